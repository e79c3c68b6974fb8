// The favourites model: the server's group name and shortcut values as the operation-setup
// listener feeds them in, the code texts, the refused values, and the puts of the page-number box.
#include <cstring>
#include <string>
#include <vector>

#include "pages/operation/favorites.h"
#include "tests/pages/operation/home_harness.h"

namespace {

constexpr const char kGroup[] = "Info@Operation Setup Data@Group Name@";
constexpr const char kShortcut[] = "Info@Operation Setup Data@Shortcut Name@";

std::string Shortcut(int g, const std::string& value) { return kShortcut + std::to_string(g) + "#" + value; }
std::string Group(int g, const std::string& value) { return kGroup + std::to_string(g) + "#" + value; }

class Favorites : public home_test::ProgramTest {};

TEST_F(Favorites, ServerValuesFillTheTables) {
  Start();
  const std::string thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
  Push({Shortcut(3, "2,0,11540001,4,My|Page"), Shortcut(3, "3,0,00220000,1,Old"), Shortcut(3, "3,1,0,7,Gone"),
        Shortcut(5, "1,1,23,0,Macro"), Shortcut(5, "2,1,12345678,0,Wide"), Shortcut(5, "3,0,00220000,0,Name,with,commas"),
        Group(2, thirty), Group(4, "Studio|A")});
  const FavoriteButton& page = FavoriteTable[2][1];
  EXPECT_EQ(page.type, FAV_TYPE_PAGE);
  EXPECT_EQ(page.code, 0x11540001u);
  EXPECT_STREQ(page.code_text, "1154. 1");
  EXPECT_EQ(page.colour, 4u);
  EXPECT_STREQ(page.name, "My|Page");
  // Code 0 empties the button, whatever the other fields hold.
  const FavoriteButton& gone = FavoriteTable[2][2];
  EXPECT_EQ(gone.type, 0u);
  EXPECT_EQ(gone.colour, 0u);
  EXPECT_EQ(gone.code, 0u);
  EXPECT_STREQ(gone.name, "");
  EXPECT_STREQ(gone.code_text, "");
  EXPECT_STREQ(FavoriteTable[4][0].code_text, "MMCR 23");
  // A macro code of more than two digits stays inside the code text.
  EXPECT_LT(std::strlen(FavoriteTable[4][1].code_text), static_cast<size_t>(FAV_CODE_TEXT_SIZE));
  EXPECT_STREQ(FavoriteTable[4][1].code_text, "MMCR 12");
  EXPECT_STREQ(FavoriteTable[4][2].name, "Name,with,commas");
  EXPECT_STREQ(FavoriteTable[4][2].code_text, "0022");
  EXPECT_STREQ(FavoriteGroupNames[1], thirty.substr(0, 24).c_str());
  EXPECT_STREQ(FavoriteGroupNames[3], "Studio|A");
}

TEST_F(Favorites, RefusedValuesChangeNothing) {
  Start();
  Push(Shortcut(4, "1,0,00220000,4,Kept"));
  const std::vector<FavoriteButton> before(&FavoriteTable[0][0], &FavoriteTable[0][0] + FAV_GROUPS * FAV_BUTTONS);
  struct Case {
    const char* what;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"four fields", Shortcut(4, "1,0,00330000,4")},
      {"group 11", Shortcut(11, "1,0,00330000,4,Out")},
      {"group 0", Shortcut(0, "1,0,00330000,4,Out")},
      {"button 16", Shortcut(4, "16,0,00330000,4,Out")},
      {"button 0", Shortcut(4, "0,0,00330000,4,Out")},
      {"a type that is no number", Shortcut(4, "1,x,00330000,4,Out")},
      {"a path of five parts", std::string(kShortcut) + "4@5#1,0,00330000,4,Out"},
  };
  for (const Case& c : cases) {
    Push(c.line);
    const std::vector<FavoriteButton> now(&FavoriteTable[0][0], &FavoriteTable[0][0] + FAV_GROUPS * FAV_BUTTONS);
    EXPECT_EQ(std::memcmp(now.data(), before.data(), sizeof(FavoriteButton) * now.size()), 0) << c.what;
  }
  EXPECT_EQ(Favorites_SetGroupName(11, "Out"), -1);
  EXPECT_EQ(Favorites_SetGroupName(0, "Out"), -1);
  EXPECT_EQ(Favorites_ParseShortcut(11, "1,0,00330000,4,Out"), -1);
  EXPECT_EQ(Favorites_ParseShortcut(4, "16,0,00330000,4,Out"), -1);
  EXPECT_EQ(Favorites_ParseShortcut(4, nullptr), -1);
  for (int32_t g = 0; g < FAV_GROUPS; ++g) EXPECT_STREQ(FavoriteGroupNames[g], "") << g;
}

TEST_F(Favorites, AddingToAFullGroupSendsNothing) {
  Start();
  std::vector<std::string> lines;
  for (int b = 1; b <= 15; ++b) lines.push_back(Shortcut(1, std::to_string(b) + ",0,00220000,0,P"));
  Push(lines);
  EXPECT_EQ(Favorites_CountEmpty(), 0);
  Sent();
  Favorites_AddCurrentPage();
  EXPECT_TRUE(Sent().empty());
  // With a button free, the page on screen goes into the first empty one.
  Push({Shortcut(1, "7,0,0,0,"), Group(1, "Named")});
  EXPECT_EQ(Favorites_CountEmpty(), 1);
  Favorites_AddCurrentPage();
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("put ") + kShortcut + "1#7,0,00110000,0,Top Menu List"});
  // The tables change only with the server's echo.
  EXPECT_EQ(FavoriteTable[0][6].code, 0u);
}

TEST_F(Favorites, DefaultNamesComeFromThePageRecords) {
  Start();
  char name[32];
  Favorites_DefaultName(0x00230001, name, sizeof name);
  EXPECT_STREQ(name, "Menu Macro Set");
  Favorites_DefaultName(0x00110000, name, sizeof name);
  EXPECT_STREQ(name, "Top Menu List");
  Favorites_DefaultName(0x12345678, name, sizeof name);
  EXPECT_STREQ(name, "");
  // On the MP2-side Main Pattern and Main Modify wipe pages of M/E-1 to M/E-3 and PGM/PST the name
  // is "Pattern" or "Modify", whatever page is named; the other banks' pages go by the records.
  const struct {
    uint32_t page;
    const char* name;
  } screens[] = {{0x15510000, "Pattern"}, {0x16510000, "Pattern"}, {0x17510000, "Pattern"},
                 {0x18510000, "Pattern"}, {0x15550000, "Modify"},  {0x16550000, "Modify"},
                 {0x17550000, "Modify"},  {0x18550000, "Modify"},  {0x85510000, "Top Menu List"},
                 {0x11510000, "Top Menu List"}};
  for (const auto& c : screens) {
    CurrentPageId = c.page;
    Favorites_DefaultName(0x00110000, name, sizeof name);
    EXPECT_STREQ(name, c.name) << std::hex << c.page;
  }
}

// A macro button's code holds the register as two decimal digits in hexadecimal notation.
TEST_F(Favorites, MacroCodesNameTheirRegisterInDecimalDigits) {
  const struct {
    uint32_t code;
    int32_t reg;
  } cases[] = {{0x01, 1},   {0x09, 9},   {0x10, 10}, {0x19, 19}, {0x23, 23}, {0x90, 90},
               {0x99, 99},  {0x00, -1},  {0x0A, -1}, {0x1F, -1}, {0x9A, -1}, {0xA0, -1}, {0x100, -1}};
  for (const auto& c : cases) EXPECT_EQ(Favorites_MacroRegister(c.code), c.reg) << std::hex << c.code;
}

TEST_F(Favorites, BarsBecomeLineBreaksBlanksOrNothing) {
  char out[16];
  const struct {
    int32_t mode;
    const char* want;
  } cases[] = {{0, "Edit\nGrp\n"}, {1, "Edit Grp "}, {2, "EditGrp"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Text_ReplaceBars(c.mode, "Edit|Grp|", out), 0);
    EXPECT_STREQ(out, c.want) << c.mode;
  }
  EXPECT_EQ(Text_ReplaceBars(0, nullptr, out), -1);
}

}  // namespace
