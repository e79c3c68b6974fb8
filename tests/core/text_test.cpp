// Text helpers: bounded copies, comparisons, name sanitisers, key/value lines, number and flag texts.
#include "core/text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/support/log_echo.h"

namespace {

// A buffer pre-filled with 'x' so that every byte the routine writes shows.
struct Buffer {
  // The text and its terminator must fit in the 32 bytes; everything after them stays 'x'.
  explicit Buffer(const char* initial = "") {
    std::memset(bytes, 'x', sizeof bytes);
    std::memcpy(bytes, initial, std::strlen(initial) + 1);
  }
  // Sizes passed to the routines must stay below 32, because the tests also read the byte at index
  // size.
  char bytes[32];
};

}  // namespace

TEST(SafeStrCopy, CopiesWithinTheSizeAndAlwaysTerminates) {
  struct Case { const char* src; size_t size; const char* want; } cases[] = {
      {"0123456789", 10, "012345678"},  // 10 characters into 10 bytes keep 9
      {"0123456789", 11, "0123456789"},
      {"0123456789", 1, ""},
      {"", 5, ""},
      {nullptr, 5, ""},                 // a null source gives the empty text
  };
  for (const auto& c : cases) {
    Buffer b;
    EXPECT_EQ(SafeStrCopy(b.bytes, c.src, c.size), b.bytes);
    EXPECT_STREQ(b.bytes, c.want) << c.size;
    // The byte at index size is the first one outside the limit: with size 10 the routine may
    // write bytes 0 to 9, and byte 10 must still be 'x'.
    EXPECT_EQ(b.bytes[c.size], 'x') << "wrote past the size";
  }
}

TEST(SafeStrCopy, SizeZeroWritesNothingAndTailBytesKeepTheirContents) {
  Buffer b("old");
  SafeStrCopy(b.bytes, "new text", 0);
  EXPECT_STREQ(b.bytes, "old");

  Buffer c;
  SafeStrCopy(c.bytes, "ab", 6);
  // Byte 2 ends the text and byte 5, the last within the size, is also set to zero, while bytes 3
  // and 4 stay untouched. The explicit length is needed because the expected text contains zero
  // bytes.
  EXPECT_EQ(std::string(c.bytes, 6), std::string("ab\0xx\0", 6));
}

TEST(SafeStrCat, AppendsWhatFitsAndAlwaysTerminates) {
  struct Case { const char* dst; const char* src; size_t size; const char* want; } cases[] = {
      {"abc", "def", 10, "abcdef"},
      {"abc", "defghij", 8, "abcdefg"},
      {"abc", "def", 4, "abc"},         // size = strlen(dst) + 1: nothing appended
      {"abcdef", "xyz", 4, "abc"},      // an existing text longer than size - 1 is cut
      {"abc", nullptr, 10, "abc"},
      {"", "def", 3, "de"},
  };
  for (const auto& c : cases) {
    Buffer b(c.dst);
    EXPECT_EQ(SafeStrCat(b.bytes, c.src, c.size), b.bytes);
    EXPECT_STREQ(b.bytes, c.want) << c.dst << " + " << (c.src ? c.src : "(null)");
    // When the size falls inside the old text, the byte there is still the old one: "abcdef" with
    // size 4 gets its terminator at byte 3 and keeps 'e' at byte 4. Otherwise the byte is filler.
    EXPECT_EQ(b.bytes[c.size], c.size < std::strlen(c.dst) + 1 ? c.dst[c.size] : 'x');
  }
  Buffer z("keep");
  SafeStrCat(z.bytes, "more", 0);
  EXPECT_STREQ(z.bytes, "keep");
}

TEST(BoundedCopies, CopyNPadsAndCopyBoundedChecksItsArguments) {
  Buffer b;
  Str_CopyN(b.bytes, "ab", 5);
  // A count of 5 writes six bytes: two letters, three zeros of padding and a terminator at byte 5.
  // The destination must therefore have room for one byte more than the count.
  EXPECT_EQ(std::string(b.bytes, 7), std::string("ab\0\0\0\0x", 7));
  Str_CopyN(b.bytes, "abcdefgh", 3);
  EXPECT_STREQ(b.bytes, "abc");

  struct Case { size_t size, len; const char* want; } cases[] = {
      {10, 3, "abc"},     // size > len: len characters
      {4, 6, "abc"},      // else size - 1
      {4, 4, "abc"},
      {1, 5, ""},
  };
  // With size and length both 4 there is no room for four characters and the terminator, so three
  // are kept.
  for (const auto& c : cases) {
    Buffer d;
    EXPECT_EQ(Str_CopyBounded(d.bytes, "abcdefgh", c.size, c.len), d.bytes);
    EXPECT_STREQ(d.bytes, c.want) << c.size << "/" << c.len;
  }
  Buffer d("keep");
  // A zero size or a null pointer returns null instead of the destination, and the buffer stays as
  // it was.
  EXPECT_EQ(Str_CopyBounded(d.bytes, "abc", 0, 2), nullptr);
  EXPECT_EQ(Str_CopyBounded(nullptr, "abc", 4, 2), nullptr);
  EXPECT_EQ(Str_CopyBounded(d.bytes, nullptr, 4, 2), nullptr);
  EXPECT_STREQ(d.bytes, "keep");
}

TEST(CaseHelpers, CompareContainAndConvertOnlyAscii) {
  EXPECT_EQ(Str_CaseCompare("Key1", "kEY1"), 0);
  EXPECT_LT(Str_CaseCompare("abc", "ABD"), 0);
  EXPECT_EQ(Str_CaseCompareN("Matte Adjust", "MATTE", 5), 0);
  EXPECT_NE(Str_CaseCompareN("Matte Adjust", "MATTX", 5), 0);

  EXPECT_EQ(Str_ContainsNoCase("Engineering Setup", "SETUP"), 1);
  EXPECT_EQ(Str_ContainsNoCase("Engineering Setup", "menu"), 0);
  // An empty search text counts as contained in any text.
  EXPECT_EQ(Str_ContainsNoCase("any", ""), 1);
  char text[] = "Mixed Case";
  Str_ContainsNoCase(text, "case");
  EXPECT_STREQ(text, "Mixed Case");  // arguments are not changed

  // The dash ends the hex escape; without it the 'b' would be read as another hex digit. The byte
  // E9 is outside ASCII and must survive both conversions.
  char t[] = "aZ09\xe9-b";
  Str_ToUpper(t);
  EXPECT_STREQ(t, "AZ09\xe9-B");
  Str_ToLower(t);
  EXPECT_STREQ(t, "az09\xe9-b");
}

TEST(CaseHelpers, CutAtControlTreatsBytesFromAHexEightyUpAsControl) {
  struct Case { const char* in; const char* want; } cases[] = {
      {"line\r\n", "line"}, {"tab\there", "tab"}, {"caf\xc3\xa9", "caf"}, {"plain", "plain"},
  };
  for (const auto& c : cases) {
    char t[32];
    SafeStrCopy(t, c.in, sizeof t);
    // The text ends at the first such byte, and printable characters after it are lost too:
    // "tab\there" becomes "tab".
    Str_CutAtControl(t);
    EXPECT_STREQ(t, c.want);
  }
}

TEST(NameSanitisers, ReplaceTheirCharactersAndRefuseEmptyNames) {
  using Sanitiser = int32_t (*)(char*);
  // The result is 1 when a name is left and 0 when it is empty. The same input runs through three
  // cleaners to show where they differ: KeepDot leaves comma, semicolon and dot, and KeepPipe
  // leaves only the pipe.
  struct Case { Sanitiser f; const char* name; const char* in; const char* want; int32_t result; };
  const Case cases[] = {
      {Name_Sanitize, "Sanitize", "a b\\c/d:e,f;g*h?i\"j<k>l.m|n", "a_b_c_d_e_f_g_h_i_j_k_l_m_n", 1},
      {Name_SanitizeKeepDot, "KeepDot", "a b\\c/d:e,f;g*h?i\"j<k>l.m|n", "a_b_c_d_e,f;g_h_i_j_k_l.m_n", 1},
      {Name_SanitizeKeepPipe, "KeepPipe", "a b\\c/d:e,f;g*h?i\"j<k>l.m|n", "a_b_c_d_e_f_g_h_i_j_k_l_m|n", 1},
      {Name_CommaToUnderscore, "CommaToUnderscore", "a b,c.d|e", "a b_c.d|e", 1},
      // The first control byte ends the name; an accented letter counts as one.
      {Name_Sanitize, "Sanitize", "Caf\xe9 Noir", "Caf", 1},
      {Name_Sanitize, "Sanitize", "\xe9t\xe9", "", 0},
      {Name_SanitizeKeepDot, "KeepDot", "clip.bmp\r\n", "clip.bmp", 1},
      {Name_SanitizeKeepPipe, "KeepPipe", "", "", 0},
      {Name_Sanitize, "Sanitize", "..a", "__a", 1},
      {Name_SanitizeKeepDot, "KeepDot", ".hidden", ".hidden", 1},
      // Dots alone are cleaned like the rest where dots are replaced, and kept in a comma list.
      {Name_Sanitize, "Sanitize", "...", "___", 1},
      {Name_Sanitize, "Sanitize", "..\n", "__", 1},
      {Name_SanitizeKeepPipe, "KeepPipe", ".", "_", 1},
      {Name_SanitizeKeepPipe, "KeepPipe", "...", "___", 1},
      {Name_SanitizeKeepPipe, "KeepPipe", "..\n", "__", 1},
      {Name_CommaToUnderscore, "CommaToUnderscore", "..", "..", 1},
  };
  for (const auto& c : cases) {
    // The cleaners change the name in place, so each case works on a writable copy.
    char t[64];
    SafeStrCopy(t, c.in, sizeof t);
    EXPECT_EQ(c.f(t), c.result) << c.name << " " << c.in;
    EXPECT_STREQ(t, c.want) << c.name << " " << c.in;
  }

  // A file name whose dots are kept would name the folder or its parent when it is dots alone:
  // that cleaner refuses it.
  for (const char* dots : {".", "..", "...", "..\n"}) {
    char t[16];
    SafeStrCopy(t, dots, sizeof t);
    // "..\n" is refused as well, so the dots are judged after the control byte has been cut off.
    EXPECT_EQ(Name_SanitizeKeepDot(t), 0) << dots;
    EXPECT_STREQ(t, "") << dots;
  }
  for (const char* dots : {".", "..", "..."}) EXPECT_TRUE(Name_IsOnlyDots(dots)) << dots;
  // An empty text and null do not count as dots alone, and one other character, even a trailing
  // blank, is enough to say no.
  const char* const others[] = {"", "..a", ". ", nullptr};
  for (const char* other : others) EXPECT_FALSE(Name_IsOnlyDots(other)) << (other ? other : "null");
}

TEST(KeyValueReadLine, SplitsKeyAndValueAtBlanksAndStopsAtEnd) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::fputs("VERSION 1.20\n"
             "  \tTITLE   Upgrade package 2\r\n"
             "TARGET\n"
             "\n"
             "key\xe9value rest\n",
             file);
  std::string long_line(300, 'k');
  std::fputs((long_line + "\n").c_str(), file);
  std::rewind(file);

  struct Want { const char* key; const char* value; } wants[] = {
      {"VERSION", "1.20"}, {"TITLE", "Upgrade package 2"}, {"TARGET", ""}, {"", ""},
      {"key", "value rest"},  // a control byte ends the key like a blank
  };
  char* key = nullptr;
  char* value = nullptr;
  for (const auto& w : wants) {
    // An empty line also returns 1, with empty key and value; only the end of the file returns 0.
    // A loop over a file must go by the result and not by an empty key.
    ASSERT_EQ(KeyValue_ReadLine(file, &key, &value), 1);
    EXPECT_STREQ(key, w.key);
    EXPECT_STREQ(value, w.value);
  }
  ASSERT_EQ(KeyValue_ReadLine(file, &key, &value), 1);
  EXPECT_EQ(std::strlen(key), 255u);  // one line is at most 255 characters
  ASSERT_EQ(KeyValue_ReadLine(file, &key, &value), 1);
  // The rest of the long line is not dropped but comes back as a line of its own: 300 - 255 = 45.
  EXPECT_EQ(std::strlen(key), 45u);
  ASSERT_EQ(KeyValue_ReadLine(file, &key, &value), 0);
  std::fclose(file);
}

TEST(NumString, PermanentTextsForTheCacheRangeAndDashesOutside) {
  EXPECT_STREQ(NumString(0), "0");
  EXPECT_STREQ(NumString(42), "42");
  EXPECT_STREQ(NumString(11334), "11334");
  EXPECT_STREQ(NumString(11335), "--");
  EXPECT_STREQ(NumString(-1), "--");
  // The pointers themselves are compared, with another number fetched in between, so a shared
  // buffer that is overwritten on each call would fail.
  const char* first = NumString(7);
  NumString(8);
  EXPECT_EQ(NumString(7), first);  // list cells keep the pointer
  EXPECT_STREQ(first, "7");
}

TEST(VersionCutBuildTag, RemovesTheTagAndEndsAtTheLineFeed) {
  // The tag runs from '#' up to a blank, an opening parenthesis, a line feed or the end.
  // "V2.10#45(beta)" therefore loses "#45" and keeps "(beta)".
  struct Case { const char* in; const char* want; } cases[] = {
      {"V1.00#123 (Mar 26 2014)", "V1.00 (Mar 26 2014)"},
      {"0.00#0", "0.00"},
      {"V2.10#45(beta)\nmore", "V2.10(beta)"},
      {"V1.00 (Mar 26 2014)\n", "V1.00 (Mar 26 2014)"},
      {"#tag", ""},
  };
  for (const auto& c : cases) {
    char line[64];
    SafeStrCopy(line, c.in, sizeof line);
    EXPECT_EQ(Version_CutBuildTag(line), 0);
    EXPECT_STREQ(line, c.want) << c.in;
  }
  std::string long_line(300, 'v');
  std::string copy = long_line;
  Version_CutBuildTag(&copy[0]);
  // Measured through c_str(), because size() still reports 300 after the terminator is written
  // into the string.
  EXPECT_EQ(std::strlen(copy.c_str()), 255u);
}

// Flags are tested against zero and not against 1, so 2 and -1 are true as well, and the negated
// form gives "false" for 2.
TEST(BoolString, AnyNonZeroFlagIsTrue) {
  EXPECT_STREQ(BoolString(1), "true");
  EXPECT_STREQ(BoolString(2), "true");
  EXPECT_STREQ(BoolString(-1), "true");
  EXPECT_STREQ(BoolString(0), "false");
  EXPECT_STREQ(BoolStringNot(2), "false");
  EXPECT_STREQ(BoolStringNot(0), "true");
}

TEST(TextFormat, AWholeTextIsKeptAndOneThatWouldBeCutIsRefusedWithALogLine) {
  // Twelve bytes hold eleven characters and the terminator, which is the limit named in the log
  // line below.
  char out[12];
  std::string log = LogEcho([&] { EXPECT_EQ(Text_Format(out, sizeof out, "Item path", "%s@%d", "Key", 12), 0); });
  EXPECT_STREQ(out, "Key@12");
  EXPECT_EQ(log, "");
  // Eleven characters fit with the terminator; twelve do not.
  EXPECT_EQ(Text_Format(out, sizeof out, "Item path", "%s", "abcdefghijk"), 0);
  EXPECT_STREQ(out, "abcdefghijk");
  // On refusal the buffer is emptied, so a caller that ignores the -1 finds no shortened text; the
  // first eleven characters appear only in the log.
  log = LogEcho([&] { EXPECT_EQ(Text_Format(out, sizeof out, "Item path", "%s", "abcdefghijkl"), -1); });
  EXPECT_STREQ(out, "");
  EXPECT_EQ(Occurrences(log, "Item path: [abcdefghijk...] is longer than 11 characters; not used"), 1) << log;
}

TEST(TextFormat, AShownTextIsCutToTheBufferAndAlwaysTerminated) {
  Buffer b;
  // "Clip-1234" has nine characters. Size 6 keeps five of them and puts the terminator at byte 5,
  // so byte 6 must still be filler.
  Text_FormatCut(b.bytes, 6, "%s-%d", "Clip", 1234);
  EXPECT_STREQ(b.bytes, "Clip-");
  EXPECT_EQ(b.bytes[6], 'x');
  Text_FormatCut(b.bytes, sizeof b.bytes, "%d", 7);
  EXPECT_STREQ(b.bytes, "7");
}
