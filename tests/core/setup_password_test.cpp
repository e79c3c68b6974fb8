// The setup password's stored forms and checks, the master password of md2.ini, and the record's
// save: protected form, the plain form of older records, a failed write that leaves the file alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/settings.h"
#include "core/setup_index.h"
#include "core/setup_password.h"
#include "tests/support/fixtures.h"
#include "tests/support/log_echo.h"

namespace {

using Field = char[SETUP_LOCK_PASSWORD_SIZE];

void Fill(Field& field, const std::string& bytes) {
  std::memset(field, 0, sizeof field);
  std::memcpy(field, bytes.data(), bytes.size() < sizeof field ? bytes.size() : sizeof field);
}
std::string Bytes(const Field& field) { return std::string(field, sizeof field); }

TEST(SetupPassword, TheFieldIsToldApartByItsForm) {
  struct Case {
    std::string bytes;
    SetupPasswordForm form;
  };
  const Case cases[] = {
      {"", SETUP_PASSWORD_EMPTY},
      {std::string("\x01\x02\x03\x04", 4), SETUP_PASSWORD_PROTECTED},
      {"abc", SETUP_PASSWORD_PLAIN},
      {std::string("\0junk", 5), SETUP_PASSWORD_PLAIN},
      {"pass-word-0123456789", SETUP_PASSWORD_UNKNOWN},  // no terminator
      {"ab\x05" "c", SETUP_PASSWORD_UNKNOWN},
      {" ~", SETUP_PASSWORD_PLAIN},  // the printable bounds
      {"ab\x1F", SETUP_PASSWORD_UNKNOWN},
      {"ab\x7F", SETUP_PASSWORD_UNKNOWN},
  };
  for (const Case& c : cases) {
    Field f;
    Fill(f, c.bytes);
    EXPECT_EQ(SetupPassword_Form(f), c.form) << c.bytes;
  }
}

TEST(SetupPassword, TheProtectedFormMatchesOnlyItsPasswordOnTheFirstSixteenCharacters) {
  Field a, b;
  SetupPassword_Protect("secret", a);
  SetupPassword_Protect("secret", b);
  EXPECT_EQ(SetupPassword_Form(a), SETUP_PASSWORD_PROTECTED);
  EXPECT_NE(Bytes(a), Bytes(b));  // a new salt each time
  EXPECT_EQ(Bytes(a).find("secret"), std::string::npos);
  for (const Field* f : {&a, &b}) {
    EXPECT_EQ(SetupPassword_Matches(*f, "secret"), 1);
    EXPECT_EQ(SetupPassword_Matches(*f, "Secret"), 0);
    EXPECT_EQ(SetupPassword_Matches(*f, "secret "), 0);
    EXPECT_EQ(SetupPassword_Matches(*f, ""), 0);
  }
  Field long_one;
  SetupPassword_Protect("abcdefghijklmnopqrst", long_one);
  EXPECT_EQ(SetupPassword_Matches(long_one, "abcdefghijklmnop"), 1);
  EXPECT_EQ(SetupPassword_Matches(long_one, "abcdefghijklmnopZZZZ"), 1);
  EXPECT_EQ(SetupPassword_Matches(long_one, "abcdefghijklmno"), 0);
  Field empty;
  SetupPassword_Protect("", empty);
  EXPECT_EQ(SetupPassword_Form(empty), SETUP_PASSWORD_EMPTY);
  EXPECT_EQ(SetupPassword_Matches(empty, ""), 1);
  EXPECT_EQ(SetupPassword_Matches(empty, "x"), 0);
}

TEST(SetupPassword, APlainPasswordIsCheckedAndProtectedAndAnUnknownFieldMatchesNothing) {
  Field plain;
  Fill(plain, "abc");
  EXPECT_EQ(SetupPassword_Matches(plain, "abc"), 1);
  EXPECT_EQ(SetupPassword_Matches(plain, "abcd"), 0);
  EXPECT_EQ(SetupPassword_ProtectPlain(plain), 1);
  EXPECT_EQ(SetupPassword_Form(plain), SETUP_PASSWORD_PROTECTED);
  EXPECT_EQ(SetupPassword_Matches(plain, "abc"), 1);
  EXPECT_EQ(SetupPassword_ProtectPlain(plain), 0);

  Field unknown;
  Fill(unknown, "pass-word-0123456789");
  EXPECT_EQ(SetupPassword_Matches(unknown, "pass-word-012345"), 0);
  EXPECT_EQ(SetupPassword_ProtectPlain(unknown), 0);
  EXPECT_EQ(Bytes(unknown), "pass-word-0123456789");
}

TEST(SetupPassword, TheMasterPasswordComesFromMd2IniAndItsEchoHidesIt) {
  ScopedWorkDir dir;
  WriteFile(dir.Path() + "/md2.ini", "SetupMasterPassword=ABC1234DEFG\n");
  const std::string echo = LogEcho([] { ASSERT_EQ(Ini_Load(), 0); });
  EXPECT_NE(echo.find("md2.ini: GL_SetupMasterPassword = [****]"), std::string::npos);
  EXPECT_EQ(echo.find("ABC1234DEFG"), std::string::npos);
  EXPECT_EQ(SetupPassword_IsMaster("ABC1234DEFG"), 1);
  EXPECT_EQ(SetupPassword_IsMaster("ABC1234DEF"), 0);
  EXPECT_EQ(SetupPassword_IsMaster(""), 0);
  // The setup lock takes the master password beside the stored one.
  const SetupLockRecord kept = SetupLockData;
  Fill(SetupLockData.password, "abc");
  EXPECT_EQ(SetupPassword_Accepts("abc"), 1);
  EXPECT_EQ(SetupPassword_Accepts("ABC1234DEFG"), 1);
  EXPECT_EQ(SetupPassword_Accepts("ABC1234DEF"), 0);
  SetupLockData = kept;
  // Without the key no master password is accepted, not even the empty one.
  WriteFile(dir.Path() + "/md2.ini", "ChatteringTime=50\n");
  ASSERT_EQ(Ini_Load(), 0);
  EXPECT_STREQ(GL_SetupMasterPassword, "");
  EXPECT_EQ(SetupPassword_IsMaster(""), 0);
  EXPECT_EQ(SetupPassword_IsMaster("ABC1234DEFG"), 0);
}

class SetupLockStore : public testing::Test {
 protected:
  void SetUp() override {
    SYS_LockItemCount = 0;
    std::memset(&SetupLockData, 0, sizeof SetupLockData);
    path_ = root_.At(SETUP_LOCK_FILE);
  }
  TempRoot root_;
  std::string path_;
};

TEST_F(SetupLockStore, APlainPasswordIsWrittenProtectedAndTheFileKeepsItsSizeAndMode) {
  std::strcpy(SetupLockData.password, "abc");
  SetupLockData.lock_on = 1;
  ASSERT_EQ(SetupLock_Store(), 0);
  const std::string written = ReadFile(path_);
  ASSERT_EQ(written.size(), 796u);
  EXPECT_EQ(written.find("abc"), std::string::npos);
  EXPECT_EQ(written[0], '\x01');
  EXPECT_EQ(SetupPassword_Matches(SetupLockData.password, "abc"), 1);
  struct stat st;
  ASSERT_EQ(::stat(path_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_FALSE(FileExists(path_ + ".tmp"));
}

TEST_F(SetupLockStore, AFailedWriteLeavesTheRecordAsItWas) {
  WriteFile(path_, "the old record");
  // The temporary file cannot be made: the old record stays whole.
  std::filesystem::create_directories(path_ + ".tmp");
  EXPECT_EQ(SetupLock_Store(), -1);
  EXPECT_EQ(ReadFile(path_), "the old record");
  std::filesystem::remove(path_ + ".tmp");
  // A folder in the record's place fails the save even for root, and no temporary file is left.
  std::filesystem::remove(path_);
  std::filesystem::create_directories(path_);
  EXPECT_EQ(SetupLock_Store(), -1);
  EXPECT_TRUE(std::filesystem::is_directory(path_));
  EXPECT_FALSE(FileExists(path_ + ".tmp"));
}

}  // namespace
