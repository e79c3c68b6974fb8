// Favourites of the Home page: groups of page and macro buttons kept by the server.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int32_t FAV_GROUPS = 10;            // groups 1..10
constexpr int32_t FAV_BUTTONS = 15;           // buttons 1..15 of a group
constexpr int32_t FAV_NAME_LENGTH = 24;       // group and button names, without the terminator
constexpr int32_t FAV_CODE_TEXT_SIZE = 8;     // "1154. 1", "MMCR 23" and the terminator
constexpr uint32_t FAV_TYPE_PAGE = 0;
constexpr uint32_t FAV_TYPE_MACRO = 1;
constexpr int32_t FAV_KIND_MACRO = 8;         // Favorites_GetButtonKind of a macro button

// One shortcut button; "|" in a name marks a line break.
struct FavoriteButton {
  uint32_t type;                        // FAV_TYPE_PAGE or FAV_TYPE_MACRO
  uint32_t code;                        // page id, or the macro register as two decimal digits
                                        // in hexadecimal notation (register 23 is 0x23); 0 = empty
  char code_text[FAV_CODE_TEXT_SIZE];   // shown above the button
  uint32_t colour;                      // colour number 0..7 of a page button
  char name[FAV_NAME_LENGTH + 1];
};

// The tables mirror what the server reports; they change only through incoming values.
extern FavoriteButton FavoriteTable[FAV_GROUPS][FAV_BUTTONS];
extern char FavoriteGroupNames[FAV_GROUPS][FAV_NAME_LENGTH + 1];
// The current group (0..9) and button (0..14), set by the favourites pages.
extern int32_t FavoriteCurrentGroup;
extern int32_t FavoriteCurrentButton;
// The colour of new page buttons.
extern uint32_t FavoriteDefaultColour;

// The operation-setup listener's uses: a group name (group n 1..10) and a shortcut value of five
// comma fields for group n. 0, or -1 when refused and nothing was stored.
int32_t Favorites_SetGroupName(int32_t n, const char* text);
int32_t Favorites_ParseShortcut(int32_t n, const char* value);
// The page-number boxes' uses: empty buttons of the current group, and storing into its buttons.
int32_t Favorites_CountEmpty();
int32_t Favorites_AddCurrentPage();
int32_t Favorites_PutPageButton(uint32_t page_id);
// code: the register in two-digit hexadecimal notation (0x23 for register 23).
int32_t Favorites_PutMacroButton(int32_t macro_register);
// Kind of button n of the current group: 0 empty, 8 menu macro, otherwise its colour number 0..7.
int32_t Favorites_GetButtonKind(int32_t button);

// The commands to the server; group and button are indexes (0..9, 0..14), sent plus one.
int32_t Favorites_PutGroupName(int32_t group, const char* name);
int32_t Favorites_PutShortcut(int32_t group, int32_t button, uint32_t type, uint32_t code,
                              uint32_t colour, const char* name);
// Sends the default name of the group when it has none, so that a group holding buttons is named.
int32_t Favorites_EnsureGroupName(int32_t group);
// "Group Name|#<n>" for group index 0..9.
int32_t Favorites_DefaultGroupName(int32_t group, char* out, size_t size);
// The name a page button gets when none is given.
int32_t Favorites_DefaultName(uint32_t page_id, char* out, size_t size);
// The code text of a button record as the tables keep it.
int32_t Favorites_FormatCode(uint32_t type, uint32_t code, char* out, size_t size);
// The register 1..99 that a macro code names (0x23 -> 23), or -1.
int32_t Favorites_MacroRegister(uint32_t code);

// Asks the favourites pages on screen to redraw their data at the next tick; they take the request.
int32_t Favorites_RequestRefresh();
int32_t Favorites_TakeRefresh();

// Copies in to out replacing each "|" by a line break (mode 0), a blank (mode 1) or nothing (any
// other mode). out must hold strlen(in) + 1 characters; the text never grows. -1 for a null text.
int32_t Text_ReplaceBars(int32_t mode, const char* in, char* out);
