// The DME Spot Lighting family: the buttons, lists and knobs of its nine pages, then the page code:
// the unit check every page starts with, the Spot Lighting switches and light markers, the texture
// pattern chooser with its factory and user lists, the light Copy/Swap, the Light pages' shape
// switch and the Light Color Adjust pages.
#include "pages/effect/dme_spot_lighting.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "components/button_ops.h"
#include "components/button_procs.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/effect/dme_frame.h"

// Last known state of each light's switch, 1 for on. The Spot Lighting page and the three Light
// pages both write it, so a switch changed on a Light page still yields the right marker back on
// the Spot Lighting page.
int32_t DmeSpotLightOn[DME_SPOT_LIGHTS] = {0, 0, 0};
// The one state block shared by all pages of the family. It starts zeroed, which means unit 0, the
// factory list (kFactoryList is 0) and a texture page not yet prepared.
DmeSpotState DmeSpot = {};

// ---- Buttons, lists and knobs -----------------------------------------------------------------------------

namespace {
constexpr const char* kSpotOff = "~@Spot Lighting#false";
// The Light jump buttons draw the marker of a light that is on.
constexpr ButtonClassProcs kLightJumpProcs = {BT_DefaultPress, BT_DrawLightJump, BT_DefaultUpdate};
constexpr int32_t kSurfaceTextureKnobs = 76;
}  // namespace

// The page code addresses these rows by button number: 19 and 20 yield to the test sphere, 37 goes
// with the Texture surface, 50 and 51 need the full set. Renumbering a row means changing
// ShowSpotButtons, OnSpotValue and DmeSpotLightingPage_Init with it.
const ButtonRecord DmeSpotLightingButtons[] = {
    DmeToggle(17, "Spot\nLighting", "~@Spot Lighting#*"),
    DmeChoice(18, "Flat", "Surface Select", "~@Surface Select#Flat"),
    DmeButton(19, BT_SELECT, "Texture", "Surface Select", {{"~@Surface Select#Texture"}},
              KnobCode(kSurfaceTextureKnobs)),
    DmeChoice(20, "Non Linear", "Surface Select", "~@Surface Select#Non Linear"),
    DmeToggle(22, "Test\nSphere", "~@Test Sphere#*"),
    DmeChoice(33, "Move", "Surface Axis", "~@Surface Axis#Move"),
    DmeChoice(34, "Fix", "Surface Axis", "~@Surface Axis#Fix"),
    DmeToggle(35, "X", "~@Texture Cyclic@X#*", nullptr, "Texture Cyclic"),
    DmeToggle(36, "Y", "~@Texture Cyclic@Y#*", nullptr, "Texture Cyclic"),
    DmeJump(37, "Texture Ptn\nSelect", "#41560001"),
    DmeJump(38, "Copy/Swap", "#41560002"),
    DmeButton(49, BT_JUMP, "Light 1", nullptr, {{"#41560003", kSpotOff}}, KNOB_NONE, kLightJumpProcs),
    DmeButton(50, BT_JUMP, "Light 2", nullptr, {{"#41560005", kSpotOff}}, KNOB_NONE, kLightJumpProcs),
    DmeButton(51, BT_JUMP, "Light 3", nullptr, {{"#41560007", kSpotOff}}, KNOB_NONE, kLightJumpProcs),
    DME_BUTTONS_END,
};

// These are LOCAL items: the page's own code reacts to them. User and Factory lead to ShowList,
// and Set sends the number of the chosen row to the server.
const ButtonRecord DmeTexturePtnSelectButtons[] = {
    DmeChoice(49, "User", "Init Stat", "LOCAL@Init Stat#User"),
    DmeChoice(50, "Factory", "Init Stat", "LOCAL@Init Stat#Factory"),
    DmeButton(54, BT_MOMENTARY, "Set", nullptr, {{"LOCAL@TexturePtnSel@Set#*"}}),
    DME_BUTTONS_END,
};

// List 1 shows the pattern in use, list 2 the patterns to choose from.
const ListRecord DmeTexturePtnSelectLists[] = {
    {1, 2, 1, 100, 76, {"No", "Texture Pattern"}, {50, 180}, {1, 1}, 0, 1, 0, 76, 120, 0},
    {2, 2, 10, 418, 76, {"No", "Texture Pattern"}, {50, 180}, {1, 1}, 0, 1, 0, 76, 318, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Knob 1 chooses a row (its range follows the list); the page binds knob 2 to the Amp item.
const KnobRecord DmeTexturePtnSelectKnobs[] = {
    {1, "No", 16, 1, DME_FACTORY_PATTERNS, "Panel@Common@Knob0", 1},
    {2, "Amp", 2, 0, 100, "LOCAL", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

// Button 54 starts inhibited on each entry and is released by CopyOrSwap once a copy or swap has
// been sent.
const ButtonRecord DmeLightCopySwapButtons[] = {
    DmeButton(49, BT_MOMENTARY, "Copy", nullptr, {{"LOCAL@Copy/Swap@Copy#*"}}),
    DmeButton(50, BT_MOMENTARY, "Swap", nullptr, {{"LOCAL@Copy/Swap@Swap#*"}}),
    DmeButton(54, BT_MOMENTARY, "Undo", nullptr, {{"LOCAL@Copy/Swap@Undo#*"}}),
    DME_BUTTONS_END,
};

// List 1 chooses the source light and list 2 the target. Each works as a pair with the knob of the
// same number, so the page code can pass one index for both.
const ListRecord DmeLightCopySwapLists[] = {
    {1, 2, 15, 100, 76, {"No", "Name"}, {40, 190}, {1, 1}, 0, 1, 0, 76, 428, 0},
    {2, 2, 15, 420, 76, {"No", "Name"}, {40, 190}, {1, 1}, 0, 1, 0, 76, 428, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// The knobs count lights from 1 while copy_from and copy_to count from 0; the page code converts
// at every crossing.
const KnobRecord DmeLightCopySwapKnobs[] = {
    {1, "From", 16, 1, DME_SPOT_LIGHTS, "Panel@Common@Knob0", 1},
    {2, "To", 16, 1, DME_SPOT_LIGHTS, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

namespace {

// What the three Light pages differ in.
struct LightTexts {
  const char* label;
  const char* switch_item;
  const char* color_adjust;
};
constexpr LightTexts kLightTexts[DME_SPOT_LIGHTS] = {
    {"Light 1", "~@Light 1#*", "#41560004"},
    {"Light 2", "~@Light 2#*", "#41560006"},
    {"Light 3", "~@Light 3#*", "#41560008"},
};
// Each light's knob tables of Spot Mode Point and Line, Shape and Ring.
constexpr int32_t kFirstLightKnobCode = 83, kLightKnobCodes = 4;
constexpr int32_t kPointKnobs = 0, kLineKnobs = 1, kShapeKnobs = 2, kRingKnobs = 3;
// The codes run light by light in blocks of four. The Shape table of Light 2 is LightKnobs(1, 2) =
// 83 + 4 * 1 + 2 = 89, and the last one, Ring of Light 3, is 94.
constexpr KnobLink LightKnobs(int32_t light, int32_t which) {
  return KnobCode(kFirstLightKnobCode + kLightKnobCodes * light + which);
}

// Rows in LightRows without the end marker; the array has one more element for it. Adding a button
// there means raising this count.
constexpr int32_t kLightButtonCount = 18;
// Builds the whole button table of one light at compile time, so the three pages differ only in
// what kLightTexts and the knob codes supply. Test Sphere is given by its full path because it is
// the same item as on the Spot Lighting page and not one of the light's own.
constexpr std::array<ButtonRecord, kLightButtonCount + 1> LightRows(int32_t n) {
  const LightTexts& t = kLightTexts[n];
  return {{
      DmeToggle(17, t.label, t.switch_item),
      DmeChoice(18, "Parallel", "Spot Mode", "~@Spot Mode#Parallel"),
      DmeButton(19, BT_SELECT, "Point", "Spot Mode", {{"~@Spot Mode#Point"}}, LightKnobs(n, kPointKnobs)),
      DmeButton(20, BT_SELECT, "Line", "Spot Mode", {{"~@Spot Mode#Line"}}, LightKnobs(n, kLineKnobs)),
      DmeChoice(21, "Whole", "Spot Mode", "~@Spot Mode#Whole"),
      DmeToggle(22, "Test\nSphere", "DME@Light/Trail@Spot Lighting@Test Sphere#*"),
      DmeChoice(33, "Source", "Axis Select", "~@Axis Select#Source"),
      DmeChoice(34, "Target", "Axis Select", "~@Axis Select#Target"),
      DmeChoice(35, "FRGD", "Area Select", "~@Area Select#FRGD"),
      DmeChoice(36, "BKGD", "Area Select", "~@Area Select#BKGD"),
      DmeChoice(37, "Both", "Area Select", "~@Area Select#Both"),
      DmeToggle(38, "Surface\nFlat", "~@Surface Flat#*"),
      // The knob table follows the Shape Speed switch.
      DmeButton(49, BT_TOGGLE, "Shape", nullptr, {{"LOCAL@Shape#*", "~@Shape Speed"}}, LightKnobs(n, kShapeKnobs)),
      DmeToggle(50, "Shape\nSpeed", "~@Shape Speed#*"),
      DmeButton(51, BT_TOGGLE, "Ring", nullptr, {{"~@Ring#*", "~@Ring Speed", "~@Spot Mode"}},
                LightKnobs(n, kRingKnobs)),
      DmeToggle(52, "Ring\nSpeed", "~@Ring Speed#*"),
      DmeJump(53, "Light Color\nAdjust", t.color_adjust),
      DmeToggle(54, "Light\nInvert", "~@Light Invert#*"),
      DME_BUTTONS_END,
  }};
}
// These arrays must stay objects of static lifetime, since DmeLightButtons keeps bare pointers to
// their first rows.
constexpr auto kLight1Rows = LightRows(0);
constexpr auto kLight2Rows = LightRows(1);
constexpr auto kLight3Rows = LightRows(2);

}  // namespace

// Indexed by light number from 0, like the other per-light tables here; each entry points to rows
// closed by the end marker.
const ButtonRecord* const DmeLightButtons[DME_SPOT_LIGHTS] = {kLight1Rows.data(), kLight2Rows.data(),
                                                              kLight3Rows.data()};

// ColorAdjustProc tests for 19 and 20 by number, and the page inhibits 17 to 20 as one span on a
// unit without the full set.
const ButtonRecord DmeLightColorAdjustButtons[] = {
    DmeChoice(17, "Mix", "Fill Blending Mode", "~@Fill Blending Mode#Mix"),
    DmeChoice(18, "Multiply", "Fill Blending Mode", "~@Fill Blending Mode#Multiply"),
    // Their knob tables come with the record.
    DmeButton(19, BT_SELECT, "Flat\nColor", "Fill Source",
              {{"~@Fill Source#Flat Color", "~@Fill Blending Mode#Multiply"}}, KNOB_SELECT_ONLY),
    DmeButton(20, BT_SELECT, "Hue\nRotation", "Fill Source",
              {{"~@Fill Source#Hue Rotation", "~@Fill Blending Mode#Multiply"}}, KNOB_SELECT_ONLY),
    DME_BUTTONS_END,
};

const PageProcPair DmeSpotLightingPagePair = {DmeSpotLightingPage_Proc, DmeSpotLightingPage_Init};
const PageProcPair DmeTexturePtnSelectPagePair = {DmeTexturePtnSelectPage_Proc, DmeTexturePtnSelectPage_Init};
const PageProcPair DmeLightCopySwapPagePair = {DmeLightCopySwapPage_Proc, DmeLightCopySwapPage_Init};
// A page procedure is not told which light it serves, so each light has its own thin functions
// that pass a fixed index to the shared LightProc, LightInit, ColorAdjustProc and ColorAdjustInit.
const PageProcPair DmeLight1PagePair = {DmeLight1Page_Proc, DmeLight1Page_Init};
const PageProcPair DmeLight2PagePair = {DmeLight2Page_Proc, DmeLight2Page_Init};
const PageProcPair DmeLight3PagePair = {DmeLight3Page_Proc, DmeLight3Page_Init};
const PageProcPair DmeLight1ColorAdjustPagePair = {DmeLight1ColorAdjustPage_Proc, DmeLight1ColorAdjustPage_Init};
const PageProcPair DmeLight2ColorAdjustPagePair = {DmeLight2ColorAdjustPage_Proc, DmeLight2ColorAdjustPage_Init};
const PageProcPair DmeLight3ColorAdjustPagePair = {DmeLight3ColorAdjustPage_Proc, DmeLight3ColorAdjustPage_Init};

// ---- Page code ---------------------------------------------------------------------------------------------------

namespace {

// Because all pages go through this one object, unit and full_set survive a page change: what one
// page finds out on entry is what its leaving call relies on later.
DmeSpotState& S = DmeSpot;

constexpr uint32_t kSpotLightingPage = 0x41560000;
constexpr uint32_t kTexturePtnSelectPage = 0x41560001;
constexpr uint32_t kCopySwapPage = 0x41560002;
// Light pages and their color pages alternate: Light 2 is 0x41560005 and its color page
// 0x41560006. The same ids stand as text in the jump buttons, so the two must change together.
constexpr uint32_t kLightPages[DME_SPOT_LIGHTS] = {0x41560003, 0x41560005, 0x41560007};
constexpr uint32_t kColorAdjustPages[DME_SPOT_LIGHTS] = {0x41560004, 0x41560006, 0x41560008};

// This base ends in "@" but the light bases do not. What remains after a light base therefore
// starts with "@", as in "@Shape Speed", while what remains after this one is a plain name such as
// "Test Sphere".
constexpr const char* kSpotBase = "DME@Light/Trail@Spot Lighting@";
constexpr const char* kLightBases[DME_SPOT_LIGHTS] = {"DME@Light/Trail@Spot Lighting@Light 1",
                                                      "DME@Light/Trail@Spot Lighting@Light 2",
                                                      "DME@Light/Trail@Spot Lighting@Light 3"};
// "<light base>@Light <n>": the light's switch.
constexpr const char* kLightSwitchItems[DME_SPOT_LIGHTS] = {"DME@Light/Trail@Spot Lighting@Light 1@Light 1",
                                                            "DME@Light/Trail@Spot Lighting@Light 2@Light 2",
                                                            "DME@Light/Trail@Spot Lighting@Light 3@Light 3"};

// The unit check every page of the family starts with: with at least one active DME unit (or, on
// the Light 1 page, without that test) and a reference channel, the spot unit is remembered and
// the result is whether it is of model setting 1, 2 or 6. Otherwise the check does not apply
// (-1) and the page sets itself up on the unit remembered before.
int32_t UnitCheck(bool needs_active_unit = true) {
  // A negative index means there is no reference channel. In that case, or with no active unit
  // where one is required, the function returns before it touches S.unit.
  const int32_t index = Dme_RefChannelIndex();
  if ((needs_active_unit && ActiveDmeCount < 1) || index < 0) return -1;
  // Stored even when the model then fails the check, so a leaving call sees the failing model and
  // does not remove items that were never added.
  S.unit = index;
  return Dme_IsFullSetModel(GL_DmeModel[index]) ? 1 : 0;
}
int32_t SpotUnitModel() {
  // The range test guards the table; an index outside it gives -1, which is none of the accepted
  // model settings.
  return (S.unit >= 0 && S.unit < static_cast<int32_t>(std::size(GL_DmeModel))) ? GL_DmeModel[S.unit] : -1;
}
bool SpotUnitIs1Or2() {
  const int32_t setting = SpotUnitModel();
  return setting == 1 || setting == 2;
}

void Subscribe(const char* word, const char* path) { Net_SendCommandF("%s %s", word, path); }

// ---- Spot Lighting ----

// The marker under a Light jump button: three lines, then the button's surroundings shown.
constexpr int32_t kMarkerX[DME_SPOT_LIGHTS] = {117, 215, 313};
// Draws straight onto the screen, outside the button's own drawing, so it has to publish the area
// itself. The rectangle is larger than the three lines: for Light 1 it spans x 112 to 196 and y
// 448 to 513.
void DrawLightMarker(int32_t light) {
  const int32_t x = kMarkerX[light];
  Draw_HLine(x, 502, 75, 0xE48B1B);
  Draw_HLine(x, 503, 75, 0xC86E05);
  Draw_HLine(x, 504, 75, 0xE48B1B);
  Screen_UpdateRect(x - 5, 448, x + 79, 513);
}

// Sets the buttons from the state kept since the last visit, so the page looks right before the
// server has reported anything; OnSpotValue then corrects it item by item.
void ShowSpotButtons() {
  if (S.spot_on) {
    // The test sphere excludes the Texture and Non Linear surfaces, so its flag serves directly as
    // the inhibit value.
    Dme_InhibitEach({19, 20}, S.test_sphere);
    Dme_InhibitEach({50, 51}, 0);
  } else {
    Dme_InhibitEach({19, 20, 50, 51});
  }
  BT_SetInhibit(37, S.surface_texture ? 0 : 1);
  BT_SetInhibit(38, 0);
}

// Takes the item name with the common base already removed. Names it does not know fall through
// without effect, which matters because any path under the base that is not a light switch ends up
// here.
void OnSpotValue(const char* item, const char* value) {
  const bool is_true = std::strcmp(value, "true") == 0;
  if (std::strcmp(item, "Test Sphere") == 0) {
    S.test_sphere = is_true ? 1 : 0;
    Dme_InhibitEach({19, 20}, S.test_sphere);
  } else if (std::strcmp(item, "Spot Lighting") == 0) {
    if (!is_true) {
      S.spot_on = 0;
      return;
    }
    S.spot_on = 1;
    // Without the full set these four buttons stay inhibited even though Spot Lighting is on.
    if (S.full_set) {
      Dme_InhibitEach({19, 20}, S.test_sphere);
      Dme_InhibitEach({50, 51}, 0);
    } else {
      Dme_InhibitEach({19, 20, 50, 51});
    }
  } else if (std::strcmp(item, "Surface Select") == 0) {
    S.surface_texture = std::strcmp(value, "Texture") == 0 ? 1 : 0;
    if (S.surface_texture) BT_SetInhibit(37, S.full_set ? 0 : 1);
  }
}

void OnLightSwitch(int32_t light, const char* value) {
  // The marker is drawn only on the change from off to on; a repeated "true" leaves the screen
  // alone.
  if (std::strcmp(value, "true") == 0) {
    if (!DmeSpotLightOn[light]) DrawLightMarker(light);
    DmeSpotLightOn[light] = 1;
    return;
  }
  // The page is built again without the marker.
  if (DmeSpotLightOn[light] == 1) Dme_RequestPage(kSpotLightingPage);
  DmeSpotLightOn[light] = 0;
}

// ---- Texture Ptn Select ----

constexpr const char* kExistItem = "DME@Light/Trail@Spot Lighting@Texture Ptn Select@Exist";
constexpr const char* kNameItem = "DME@Light/Trail@Spot Lighting@Texture Ptn Select@Name@DME";
constexpr const char* kSetItem = "DME@Light/Trail@Spot Lighting@Texture Ptn Select@Set";
constexpr const char* kAmpItem = "DME@Light/Trail@Spot Lighting@Texture Ptn Select@Init Stat@Amp";
constexpr const char* kInitStatusPrefix = "Engineering Setup@System@Start Up@Init Status@DME";
constexpr int32_t kExistBytes = 8;
// Two hexadecimal digits a byte: 8 bytes make 16 digits and 64 pattern bits.
constexpr size_t kExistDigits = 2 * kExistBytes;
// kSwitchingList equals neither real list. With it in list_mode, both early returns in ShowList
// are passed and the list is filled again whatever was shown before.
constexpr int32_t kFactoryList = 0, kUserList = 1, kSwitchingList = -1;
constexpr int32_t kFirstUser = DME_USER_PATTERN_BASE + 1;

// User names are cleared on every entry because they belong to one unit; OnExist asks for those of
// the unit now in use. Factory names need no server and are made up here.
void BuildPatternTables() {
  for (int32_t n = 0; n < DME_FACTORY_PATTERNS; ++n) {
    std::snprintf(S.factory[n].number, sizeof S.factory[n].number, "%d", n + 1);
    std::snprintf(S.factory[n].name, sizeof S.factory[n].name, "Texture Pattern %d", n + 1);
  }
  for (int32_t n = 0; n < DME_USER_PATTERNS; ++n) {
    std::snprintf(S.user[n].number, sizeof S.user[n].number, "%d", kFirstUser + n);
    S.user[n].name[0] = '\0';
  }
}

// Fills list 2 with the user or the factory patterns, returns to the first row and gives knob 1
// the matching range. Calls come from the page's entry, from the User and Factory buttons and from
// the server's init status. Any word other than "User" selects the factory list.
void ShowList(const char* v) {
  // Until the page has built its pattern tables there is nothing valid to show.
  if (!S.texture_ready) return;
  char post[NET_LINE_SIZE];
  if (std::strcmp(v, "User") == 0) {
    // The list is already up. Returning here keeps the row the operator has chosen, and ends the
    // matter if the post below leads back to this function.
    if (S.list_mode == kUserList) return;
    List_Clear(2);
    for (int32_t r = 0; r < DME_USER_PATTERNS; ++r) {
      List_SetCell(2, 0, r, S.user[r].number);
      const bool named = S.user[r].name[0] != '\0';
      if (named) List_SetCell(2, 1, r, S.user[r].name);
      // Row attribute 1 marks a user number with no known pattern. Right after entry that is every
      // row, until OnExist and OnName report otherwise.
      List_SetRowAttr(2, r, named ? 0 : 1);
    }
    S.current_row = 0;
    List_SetCurrentRow(2, 0);
    // The range comes before the value, so that the first user number is set against the user
    // range and not the factory one.
    NB_SetRange(1, kFirstUser, DME_USER_PATTERN_BASE + DME_USER_PATTERNS);
    NB_SetVar(1, kFirstUser);
    S.list_mode = kUserList;
    std::snprintf(post, sizeof post, "LOCAL@Init Stat#User");
  } else {
    if (S.list_mode == kFactoryList) return;
    List_Clear(2);
    for (int32_t r = 0; r < DME_FACTORY_PATTERNS; ++r) {
      List_SetCell(2, 0, r, S.factory[r].number);
      List_SetCell(2, 1, r, S.factory[r].name);
    }
    S.current_row = 0;
    List_SetCurrentRow(2, 0);
    NB_SetRange(1, 1, DME_FACTORY_PATTERNS);
    NB_SetVar(1, 1);
    S.list_mode = kFactoryList;
    std::snprintf(post, sizeof post, "LOCAL@Init Stat#%s", v);
  }
  // Posts the choice to the LOCAL item the User and Factory buttons are bound to, so they also
  // follow a change that came from the server or from the page's entry.
  Local_Post(post);
}

// "0100000000000000": bit j of byte i stands for user pattern 8i + j + 1.
void OnExist(const char* value) {
  // A value that is too short is dropped without a log entry. Digits beyond the sixteenth are
  // neither checked nor read.
  if (std::strlen(value) < kExistDigits) return;
  for (size_t i = 0; i < kExistDigits; ++i) {
    // The cast is required: isxdigit is undefined for a negative char. All digits are checked
    // before the first one is used, so a malformed value neither sends a read nor changes a row.
    if (!std::isxdigit(static_cast<unsigned char>(value[i]))) {
      Log(5, NUM_LOG_CATEGORY, "Texture Ptn Select Exist: [%s] refused, not %d bytes in hexadecimal", value,
          kExistBytes);
      return;
    }
  }
  for (int32_t i = 0; i < kExistBytes; ++i) {
    const char digits[3] = {value[2 * i], value[2 * i + 1], '\0'};
    int32_t byte = 0;
    if (!Num_ReadHex("Texture Ptn Select Exist byte", digits, 0, 0xFF, &byte)) return;
    for (int32_t j = 0; j < 8; ++j) {
      // The second byte as "08" has bit 3 set: 8 * 1 + 3 + 1 = 12, so user pattern 12 exists and
      // its row in the list is 11.
      const int32_t n = 8 * i + j + 1;
      if (byte & (1 << j)) {
        // Only the existence is known at this point; the name arrives later as an item of its own
        // and is filled in by OnName. Units count from 0 here and from 1 in the path.
        Net_SendCommandF("read %s%d@%d", kNameItem, S.unit + 1, n);
        if (S.list_mode == kUserList) List_SetRowAttr(2, n - 1, 0);
      } else if (S.list_mode == kUserList) {
        List_SetRowAttr(2, n - 1, 1);
      }
    }
  }
}

// "...@Name@DME<spot unit + 1>@<n>": the names of the unit the page asked about, whichever of the
// four it is; a name of another unit is not one of this unit's patterns.
void OnName(const char* rest, const char* value) {
  char unit_prefix[16];
  // The "@" belongs to the prefix, so what is left is the bare pattern number: for unit index 1,
  // "2@12" leaves "12".
  std::snprintf(unit_prefix, sizeof unit_prefix, "%d@", S.unit + 1);
  const char* number = nullptr;
  if (!listener::HasPrefix(rest, unit_prefix, &number)) return;
  int32_t n = 0;
  // The range given here also protects the index n - 1 into S.user.
  if (!Num_Read("Texture pattern name number", number, 1, DME_USER_PATTERNS, &n)) return;
  DmePatternRow& row = S.user[n - 1];
  // The name is kept even while the factory list is up, so that ShowList can use it when the
  // operator switches to the user patterns.
  SafeStrCopy(row.name, value, sizeof row.name);
  if (S.list_mode == kUserList) List_SetCell(2, 1, n - 1, row.name);
  // Set may have been reported before this name was known, which leaves list 1 with a number and
  // an empty name. The remembered set_value lets the name be added now.
  if (S.set_value == DME_USER_PATTERN_BASE + n) {
    SafeStrCopy(S.set.name, row.name, sizeof S.set.name);
    List_SetCell(1, 1, 0, S.set.name);
  }
}

// Shows the pattern in use in the single row of list 1. The number selects the table: 1 and up are
// factory patterns, DME_USER_PATTERN_BASE + 1 and up are user patterns, and a number between the
// two ranges is ignored.
void OnSet(const char* value) {
  if (!S.texture_ready) return;
  int32_t v = 0;
  if (!Num_Read("Texture Ptn Select Set", value, 1, DME_USER_PATTERN_BASE + DME_USER_PATTERNS, &v)) return;
  const DmePatternRow* from = nullptr;
  if (v <= DME_FACTORY_PATTERNS) from = &S.factory[v - 1];
  else if (v >= kFirstUser) from = &S.user[v - kFirstUser];
  if (!from) return;
  S.set_value = v;
  std::snprintf(S.set.number, sizeof S.set.number, "%d", v);
  SafeStrCopy(S.set.name, from->name, sizeof S.set.name);
  List_SetCell(1, 0, 0, S.set.number);
  List_SetCell(1, 1, 0, S.set.name);
}

// With FirstNumber this converts between rows and pattern numbers. Factory row 4 is number 5; user
// row 4 is kFirstUser + 4. Both go by list_mode, so their results mean nothing across a list
// change.
int32_t ListRows() { return S.list_mode == kUserList ? DME_USER_PATTERNS : DME_FACTORY_PATTERNS; }
int32_t FirstNumber() { return S.list_mode == kUserList ? kFirstUser : 1; }

// ---- Copy/Swap ----

const char* const kLightNumbers[DME_SPOT_LIGHTS] = {"1", "2", "3"};
const char* const kLightNames[DME_SPOT_LIGHTS] = {"Light 1", "Light 2", "Light 3"};

void CopyOrSwap(const char* word) {
  // Copying or swapping a light with itself is refused without a message. Since both choices are 0
  // after entry, the buttons do nothing until the operator changes one.
  if (S.copy_from == S.copy_to) return;
  // The lights are sent counted from 0: Light 1 to Light 3 goes out as "0,2".
  Net_SendCommandF("put DME@Light/Trail@Spot Lighting@Copy/Swap@%s#%d,%d", word, S.copy_from, S.copy_to);
  BT_SetInhibit(54, 0);
}

// ---- Light n ----

void LightShapeItem(int32_t light, const char* word, const char* tail) {
  // LightShapeItem(1, "add", "@Angle@Shape Ptn") sends "add DME@Light/Trail@Spot Lighting@Light
  // 2@Shape@Angle@Shape Ptn".
  Net_SendCommandF("%s %s@Shape%s", word, kLightBases[light], tail);
}

int32_t LightProc(int32_t light, uint32_t code, intptr_t a, intptr_t b) {
  constexpr int32_t kShapeButton = 49, kRingButton = 51, kShapePatternKnob = 1;
  const int32_t s = BT_GetSelected();
  // Runs for every message: as soon as another button is selected, the pending touch is forgotten.
  // The next touch on Shape then only selects it again and does not switch the shape off.
  if (s != kShapeButton) S.shape_pending[light] = 0;
  const char* base = kLightBases[light];
  switch (code) {
    case MSG_ITEM: {
      const char* rest = nullptr;
      if (!a || !listener::HasPrefix(Dme_Text(a), base, &rest)) break;
      const char* value = Dme_Text(b);
      // Each switch item begins with its light's base, so skipping the length of the base leaves
      // "@Light 1" and the like to compare with the remainder.
      if (std::strcmp(rest, kLightSwitchItems[light] + std::strlen(base)) == 0) {
        DmeSpotLightOn[light] = value[0] == 't' ? 1 : 0;
      } else if (std::strcmp(rest, "@Shape@Angle@Shape Ptn") == 0) {
        int32_t n = 0;
        // Knob 1 shows the shape pattern only while the Shape button is selected; at other times
        // the reported value is ignored.
        if (s == kShapeButton && Num_Read("Shape pattern", value, 0, INT32_MAX, &n)) NB_SetVar(kShapePatternKnob, n);
      } else if (std::strcmp(rest, "@Shape Speed") == 0) {
        // The Shape button's knob table changes with the speed switch, so the pattern item is
        // added again for the table now in place.
        if (s == kShapeButton) LightShapeItem(light, "add", "@Angle@Shape Ptn");
      } else if (std::strcmp(rest, "@Shape") == 0) {
        char post[NET_LINE_SIZE];
        std::snprintf(post, sizeof post, "LOCAL@Shape#%s", value);
        // The button is bound to LOCAL@Shape, not to the server's item, so the reported state has
        // to be passed on for the button to show it.
        Local_Post(post);
        S.shape_on[light] = value[0] == 't' ? 1 : 0;
        // Ring is blocked only for a Parallel or Whole spot with the shape off. The shape and the
        // spot mode arrive as separate items in no fixed order, so both branches work out the same
        // condition.
        BT_SetInhibit(kRingButton, (!S.shape_on[light] && S.wide_spot[light]) ? 1 : 0);
      } else if (std::strcmp(rest, "@Spot Mode") == 0) {
        S.wide_spot[light] = (std::strcmp(value, "Parallel") == 0 || std::strcmp(value, "Whole") == 0) ? 1 : 0;
        BT_SetInhibit(kRingButton, (S.wide_spot[light] && !S.shape_on[light]) ? 1 : 0);
      }
      break;
    }
    case LMSG_BTNSEL:
      if (!Dme_TextIs(a, "LOCAL@Shape")) break;
      // The first touch switches the shape on (and selects the button); the next one, while
      // selected, switches it off.
      if (!S.shape_on[light]) {
        Net_SendCommandF("put %s@Shape#true", base);
        LightShapeItem(light, "add", "@Angle@Shape Ptn");
        S.shape_pending[light] = 1;
      } else if (S.shape_pending[light]) {
        Net_SendCommandF("put %s@Shape#false", base);
        S.shape_pending[light] = 0;
      } else if (s == kShapeButton) {
        // The shape was already on when the button was selected, for instance from an earlier
        // visit. This touch only brings up the pattern and arms the switch; the touch after it
        // turns the shape off.
        LightShapeItem(light, "add", "@Angle@Shape Ptn");
        S.shape_pending[light] = 1;
      }
      break;
    case LMSG_KNOBVAR:
      if (a == kShapePatternKnob) Net_SendCommandF("put %s@Shape@Angle@Shape Ptn#%d", base, static_cast<int32_t>(b));
      break;
    case LMSG_KNOBDEFAULT:
      if (a == kShapePatternKnob && s == kShapeButton) LightShapeItem(light, "default", "@Angle@Shape Ptn");
      break;
    default: Dme_RebuildOnRefChange(code, kLightPages[light]); break;
  }
  return 0;
}

int32_t LightInit(int32_t light, int32_t on) {
  // Light 2 and 3 speak for the full set only after their own check.
  const bool shares_full_set = light > 0;
  if (!on) {
    if (SpotUnitIs1Or2() && (!shares_full_set || S.full_set)) {
      LightShapeItem(light, "remove", "");
      LightShapeItem(light, "remove", "@Angle@Shape Ptn");
    }
    return 0;
  }
  // Cleared before the check, so that a page refused below leaves with full_set at 0 and removes
  // nothing.
  if (shares_full_set) S.full_set = 0;
  // Only 0 refuses the page. A result of -1 carries on like 1, using the unit remembered earlier.
  if (UnitCheck(shares_full_set) == 0) {
    Dme_InhibitGrid();
    return 0;
  }
  // Pending touch and spot mode start afresh, since the button selection of the previous visit no
  // longer counts and the server will report the mode.
  S.shape_pending[light] = 0;
  S.wide_spot[light] = 0;
  if (shares_full_set) S.full_set = 1;
  LightShapeItem(light, "add", "");
  LightShapeItem(light, "add", "@Angle@Shape Ptn");
  return 0;
}

// ---- Light Color Adjust ----

int32_t ColorAdjustProc(int32_t light, uint32_t code, intptr_t a, intptr_t b) {
  if (code == MSG_ITEM) {
    // A multiplied fill has no source to adjust.
    const int32_t s = BT_GetSelected();
    // strstr finds the item under whichever light it belongs to, so one test serves all three
    // color pages.
    if (std::strstr(Dme_Text(a), "Light Color Adjust@Fill Blending Mode") && Dme_TextIs(b, "Multiply") &&
        (s == 19 || s == 20))
      Dme_SwitchOffDeselect();
    return 0;
  }
  Dme_RebuildOnRefChange(code, kColorAdjustPages[light]);
  return 0;
}

// Light 2 and 3: the full set is theirs to say; they remove a shape pattern item they never add.
int32_t ColorAdjustInit(int32_t light, int32_t on) {
  if (!on) {
    if (SpotUnitIs1Or2() && S.full_set) LightShapeItem(light, "remove", "@Angle@Shape Ptn");
    return 0;
  }
  S.full_set = 0;
  const int32_t check = UnitCheck();
  // Here -1 differs from 1: the buttons stay usable, but full_set remains 0 and leaving the page
  // sends no remove.
  if (check == 0) Dme_InhibitSpan(17, 20);
  else if (check == 1) S.full_set = 1;
  return 0;
}

}  // namespace

// ---- Spot Lighting page ----

int32_t DmeSpotLightingPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM) {
    Dme_RebuildOnRefChange(code, kSpotLightingPage);
    return 0;
  }
  const char* item = nullptr;
  if (!a || !listener::HasPrefix(Dme_Text(a), kSpotBase, &item)) return 0;
  const char* value = Dme_Text(b);
  // The light switches are compared by full path first, because they lie under the same base as
  // the items OnSpotValue handles.
  for (int32_t n = 0; n < DME_SPOT_LIGHTS; ++n)
    if (std::strcmp(Dme_Text(a), kLightSwitchItems[n]) == 0) {
      OnLightSwitch(n, value);
      return 0;
    }
  OnSpotValue(item, value);
  return 0;
}

int32_t DmeSpotLightingPage_Init(int32_t on) {
  if (!on) {
    // A unit refused on entry fails this test too, so no remove goes out for switches that were
    // never added.
    if (Dme_IsFullSetModel(SpotUnitModel())) {
      Subscribe("remove", kLightSwitchItems[0]);
      if (S.full_set) {
        Subscribe("remove", kLightSwitchItems[1]);
        Subscribe("remove", kLightSwitchItems[2]);
      }
    }
    return 0;
  }
  if (UnitCheck() == 0) {
    Dme_InhibitSpan(17, 20);
    BT_SetInhibit(22, 1);
    Dme_InhibitSpan(33, 38);
    Dme_InhibitSpan(49, 51);
    return 0;
  }
  Subscribe("add", kLightSwitchItems[0]);
  // Also set when the check gave -1. It tells the leaving call that the switches of Light 2 and 3
  // were added below.
  S.full_set = 1;
  Subscribe("add", kLightSwitchItems[1]);
  Subscribe("add", kLightSwitchItems[2]);
  ShowSpotButtons();
  return 0;
}

// ---- Texture Ptn Select page ----

int32_t DmeTexturePtnSelectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      const char* path = Dme_Text(a);
      const char* value = Dme_Text(b);
      const char* rest = nullptr;
      if (listener::HasPrefix(path, kExistItem)) OnExist(value);
      else if (listener::HasPrefix(path, kNameItem, &rest)) OnName(rest, value);
      else if (std::strcmp(path, kSetItem) == 0) OnSet(value);
      else if (listener::HasPrefix(path, kInitStatusPrefix)) ShowList(value);
      break;
    }
    case LMSG_BTNSEL:
      if (Dme_TextIs(a, "LOCAL@Init Stat")) {
        ShowList(Dme_Text(b));
      } else if (Dme_TextIs(a, "LOCAL@TexturePtnSel@Set")) {
        // A user row without a name has no pattern behind it, so Set does nothing there.
        if (S.list_mode == kUserList && S.user[S.current_row].name[0] == '\0') break;
        Net_SendCommandF("put %s#%d", kSetItem, S.current_row + FirstNumber());
      }
      break;
    case LMSG_LISTSEL:
      // Only list 2 can be chosen from; list 1 merely displays. The row and knob 1 are kept in
      // step in both directions: a row moves the knob here, and the knob moves the row in the next
      // case.
      if (a == 2 && b >= 0 && b < ListRows()) {
        S.current_row = static_cast<int32_t>(b);
        NB_SetVar(1, S.current_row + FirstNumber());
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= FirstNumber() && b < FirstNumber() + ListRows()) {
        S.current_row = static_cast<int32_t>(b) - FirstNumber();
        List_SetCurrentRow(2, S.current_row);
      }
      break;
    default: Dme_RebuildOnRefChange(code, kTexturePtnSelectPage); break;
  }
  return 0;
}

int32_t DmeTexturePtnSelectPage_Init(int32_t on) {
  if (!on) {
    if (SpotUnitIs1Or2() && S.texture_ready) {
      // Names the remembered unit and not the current reference channel, so the remove matches the
      // add even when the operator has moved to another unit in between.
      Net_SendCommandF("remove %s@DME%d", kExistItem, S.unit + 1);
      Subscribe("remove", kSetItem);
    }
    return 0;
  }
  if (UnitCheck() == 0) {
    Dme_InhibitEach({49, 50, 54});
    return 0;
  }
  // Holds off ShowList and OnSet while the tables are being rebuilt.
  S.texture_ready = 0;
  BuildPatternTables();
  Blit_SurfaceUpd(364, 96, Graphics_Image(IMG_hidariya));
  S.texture_ready = 1;
  // The list shown on the last visit comes back. It has to be saved first, because list_mode is
  // then overwritten to force the refill.
  const int32_t shown_last = S.list_mode;
  S.list_mode = kSwitchingList;
  ShowList(shown_last != kFactoryList ? "User" : "Factory");
  Net_SendCommandF("add %s@DME%d", kExistItem, S.unit + 1);
  Subscribe("add", kSetItem);
  NB_ChangeItem(2, kAmpItem);
  Dme_InhibitEach({49, 50, 54}, 0);
  return 0;
}

// ---- Copy/Swap page ----

int32_t DmeLightCopySwapPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case LMSG_LISTSEL:
      // List and knob of the same number belong together, so the index of the message names the
      // choice to change as well as the control to update: row 2 of list 1 sets knob 1 to 3.
      if ((a == 1 || a == 2) && b >= 0 && b < DME_SPOT_LIGHTS) {
        (a == 1 ? S.copy_from : S.copy_to) = static_cast<int32_t>(b);
        NB_SetVar(static_cast<int32_t>(a), static_cast<double>(b + 1));
      }
      break;
    case LMSG_KNOBVAR:
      if ((a == 1 || a == 2) && b >= 1 && b <= DME_SPOT_LIGHTS) {
        (a == 1 ? S.copy_from : S.copy_to) = static_cast<int32_t>(b) - 1;
        List_SetCurrentRow(static_cast<int32_t>(a), static_cast<int32_t>(b) - 1);
      }
      break;
    case LMSG_BTNSEL:
      if (Dme_TextIs(a, "LOCAL@Copy/Swap@Copy")) CopyOrSwap("Copy");
      else if (Dme_TextIs(a, "LOCAL@Copy/Swap@Swap")) CopyOrSwap("Swap");
      else if (Dme_TextIs(a, "LOCAL@Copy/Swap@Undo"))
        Net_SendCommand("put DME@Light/Trail@Spot Lighting@Copy/Swap@Undo#true");
      break;
    default: Dme_RebuildOnRefChange(code, kCopySwapPage); break;
  }
  return 0;
}

int32_t DmeLightCopySwapPage_Init(int32_t on) {
  if (!on) return 0;
  if (UnitCheck() == 0) {
    Dme_InhibitEach({49, 50, 54});
    return 0;
  }
  for (int32_t list = 1; list <= 2; ++list) {
    for (int32_t r = 0; r < DME_SPOT_LIGHTS; ++r) {
      List_SetCell(list, 0, r, kLightNumbers[r]);
      List_SetCell(list, 1, r, kLightNames[r]);
    }
    List_SetCurrentRow(list, 0);
    NB_SetVar(list, 1);
  }
  // Matches the first rows and the knob value 1 set in the loop above.
  S.copy_from = S.copy_to = 0;
  Dme_InhibitEach({49, 50}, 0);
  BT_SetInhibit(54, 1);
  Blit_SurfaceUpd(385, 250, Graphics_Image(IMG_migiya));
  return 0;
}

// ---- Light pages ----

int32_t DmeLight1Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return LightProc(0, code, a, b);
}
int32_t DmeLight2Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return LightProc(1, code, a, b);
}
int32_t DmeLight3Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return LightProc(2, code, a, b);
}
int32_t DmeLight1Page_Init(int32_t on) { return LightInit(0, on); }
int32_t DmeLight2Page_Init(int32_t on) { return LightInit(1, on); }
int32_t DmeLight3Page_Init(int32_t on) { return LightInit(2, on); }

// ---- Light Color Adjust pages ----

int32_t DmeLight1ColorAdjustPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return ColorAdjustProc(0, code, a, b);
}
int32_t DmeLight2ColorAdjustPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return ColorAdjustProc(1, code, a, b);
}
int32_t DmeLight3ColorAdjustPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return ColorAdjustProc(2, code, a, b);
}

// Light 1 tests the model bit and subscribes the shape pattern in any case.
int32_t DmeLight1ColorAdjustPage_Init(int32_t on) {
  if (!on) {
    // Sent without any condition because the add below is unconditional as well; the two have to
    // stay paired.
    LightShapeItem(0, "remove", "@Angle@Shape Ptn");
    return 0;
  }
  if (Dme_RefLacksFullSet()) Dme_InhibitSpan(17, 20);
  LightShapeItem(0, "add", "@Angle@Shape Ptn");
  return 0;
}
int32_t DmeLight2ColorAdjustPage_Init(int32_t on) { return ColorAdjustInit(1, on); }
int32_t DmeLight3ColorAdjustPage_Init(int32_t on) { return ColorAdjustInit(2, on); }
