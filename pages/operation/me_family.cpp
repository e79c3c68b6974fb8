// The M/E page family: the bank side columns and the key tab row, then the bank and key of the page
// on screen, the model tests, jumps, side availability, the aspect copy and the sample pair.
#include "pages/operation/me_family.h"

#include <cstdio>
#include <cstring>

#include "components/list.h"
#include "components/panes.h"
#include "components/region.h"
#include "core/dispatch.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"

// ---- Side columns and the key tab row -------------------------------------------------------------

namespace {

// Builds the rows for the main side of a bank; no MP2 offset is added to the targets.
constexpr MeSideTable SideTableOf(int32_t row) {
  const uint32_t top = MeBankTop(row) << 24;
  MeSideTable t{};
  // The key number goes into bits 20 and up. For M/E-2 (top 0x12) and k = 1 the target is
  // 0x12000000 | 0x200000 | 0x10000 = 0x12210000, the Type page of Key2.
  for (int32_t k = 0; k < ME_SIDE_KEYS; ++k)
    t.row[k] = {ME_SIDE_KEY1 + k, MeKeyName(row, k), top | static_cast<uint32_t>(k + 1) << 20 | 0x10000u,
                nullptr};
  t.row[4] = {ME_SIDE_WIPE, "Wipe", top | 0x510000u, nullptr};
  t.row[5] = {ME_SIDE_DME_WIPE, "DME Wipe", top | 0x610000u, nullptr};
  t.row[6] = {ME_SIDE_MISC, "Misc", top | 0x710000u, nullptr};
  // The row with id 0 ends the column; it is the extra one in ME_SIDE_ROWS + 1.
  t.row[7] = {0, nullptr, 0, nullptr};
  return t;
}

constexpr MeSideTables SideTables() {
  MeSideTables t{};
  for (int32_t row = 0; row < ME_PAGE_BANKS; ++row) t.bank[row] = SideTableOf(row);
  return t;
}

}  // namespace

// Page records built at compile time hold the addresses of these rows. The addresses stay fixed
// while the targets in the rows change.
MeSideTables MeBankSides = SideTables();

SideRecord* MeBank_SideTable(BankRow row) {
  const int32_t r = MeRow(row);
  // A row outside the table gives null, which the caller has to test for.
  return r >= 0 && r < ME_PAGE_BANKS ? MeBankSides.bank[r].row : nullptr;
}

const TabRecord MeKeyTabs[] = {
    {ME_TAB_TYPE, "Type", 0x11110000, {}},
    {ME_TAB_EDGE, "Edge", 0x11120000, {}},
    {ME_TAB_MAIN_MASK, "Main\nMask", 0x11130000, {}},
    {ME_TAB_SUB_MASK, "Sub\nMask", 0x11140000, {}},
    // swmenu4's tab rules give the tab its resizer label, except on a compact switcher's keys that
    // have no processed-key pages.
    {ME_TAB_PROCESSED_KEY, build::FourMe ? "Processed\nKey" : "Processed\nKey /\nResizer", 0x11150000, {}},
    {ME_TAB_TRANSITION, "Transition", 0x11160000, {}},
    {ME_TAB_VIDEO_PROCESS, "Video\nProcess", 0x11170000, {}},
    {0, nullptr, 0, {}},
};

const KnobRecord MeNoKnobs[] = {ME_KNOBS_END};

// ---- Banks and keys ---------------------------------------------------------------------------------

bool MeTitle_BankRow(const char* part, BankRow* row) {
  if (!part) return false;
  for (int32_t r = 0; r < ME_PAGE_BANKS; ++r) {
    if (std::strcmp(part, MeBankName(r)) != 0) continue;
    // A null row pointer is allowed and turns the call into a plain test of the name.
    if (row) *row = BankRow(r);
    return true;
  }
  return false;
}

bool MeTitle_BankIndex(const char* part, BankIndex* bank) {
  // Left unset here and read only after MeTitle_BankRow has succeeded and filled it.
  BankRow row;
  if (!MeTitle_BankRow(part, &row)) return false;
  if (bank) *bank = Bank_FromRow(row);
  return true;
}

int32_t MeTitle_Key(const char* part) {
  if (!part) return -1;
  if (std::strncmp(part, "Key", 3) != 0 && std::strncmp(part, "DSK", 3) != 0) return -1;
  // The digit test comes first: it also stops at the terminator of a bare "Key", so part[4] is
  // read only when a digit precedes it. "Key3" gives 2, while "Key10" and "Key9" give -1.
  if (part[3] < '1' || part[3] > '8' || part[4] != '\0') return -1;
  return part[3] - '1';
}

// Part 0 is the bank and part 1 the key, the order in which MePattern_Record writes titles. On a
// bank page part 1 is a name such as "DME Wipe", so MePage_Key gives -1.
bool MePage_BankRow(BankRow* row) { return MeTitle_BankRow(Page_TitlePart(0), row); }
bool MePage_BankIndex(BankIndex* bank) { return MeTitle_BankIndex(Page_TitlePart(0), bank); }
int32_t MePage_Key() { return MeTitle_Key(Page_TitlePart(1)); }

// An absent part becomes "", so callers can pass the result straight to strcmp, as
// MeModel_SplitTakesBank does.
const char* MePage_Bank() {
  const char* part = Page_TitlePart(0);
  return part ? part : "";
}

const char* MePage_KeyName() {
  const char* part = Page_TitlePart(1);
  return part ? part : "";
}

const char* MeKey_Partner(const char* key) {
  const int32_t k = MeTitle_Key(key);
  if (k < 0) return "";
  // Keys pair up two by two: 0-1, 2-3, 4-5, 6-7. The PGM/PST row names its keys DSK.
  const int32_t partner = k ^ 1;
  // Row 0 stands for every M/E row, since they share the Key names. "DSK3" is key 2, its partner
  // 3, and the result "DSK4".
  return MeKeyName(std::strncmp(key, "DSK", 3) == 0 ? MeRow(ME_ROW_PGM) : 0, partner);
}

int32_t MeKey_IsThirdOrFourth(const char* key) {
  const int32_t k = MeTitle_Key(key);
  // Text that names no key gives -1 from MeTitle_Key and so 0 here.
  return k == 2 || k == 3 ? 1 : 0;
}

int32_t MeKey_IsFirstOrSecond(const char* key) {
  const int32_t k = MeTitle_Key(key);
  return k == 0 || k == 1 ? 1 : 0;
}

// ---- Model tests ---------------------------------------------------------------------------------------

bool MeModel_IsCompact() { return SystemType == ME_MODEL_COMPACT; }
// In the swmenu4 build the compact and split constants are both 2048, so both tests hold for the
// same system type. In the other build they exclude each other.
bool MeModel_IsSplit() { return SystemType == ME_MODEL_SPLIT; }
bool MeModel_IsLarge() { return SystemType == 64 || SystemType == 128 || SystemType == 512 || MeModel_IsSplit(); }
bool MeModel_HasResizer() { return MeModel_IsLarge() || MeModel_IsCompact(); }

bool MeModel_SplitTakesBank() {
  if (!MeModel_IsSplit()) return false;
  const char* bank = MePage_Bank();
  const bool me2 = std::strcmp(bank, "M/E-2") == 0;
  const bool me3 = std::strcmp(bank, "M/E-3") == 0;
  // With mode 3 only a page of M/E-2 gives true; with mode 4 a page of M/E-3 does too. Other modes
  // and banks give false.
  if (MeSplitMode == ME_SPLIT_WITHOUT_ME2) return me2;
  if (MeSplitMode == ME_SPLIT_WITHOUT_ME2_ME3) return me2 || me3;
  return false;
}

// ---- Page jumps ---------------------------------------------------------------------------------------

int32_t MePage_Jump(uint32_t me1_key1_page) {
  uint32_t page = me1_key1_page;
  // The id is adjusted in place, hence the local copy. The jump itself is only a request left in
  // RequestedPageId.
  PageId_Adjust(&page);
  RequestedPageId = page;
  return 0;
}

int32_t MePage_BankJump(uint32_t me1_page) {
  BankRow row;
  // When the title names no bank, the result is -1 and an earlier request is left as it was.
  if (!MePage_BankRow(&row)) return -1;
  // On M/E-2, 0x11610000 becomes 0x12610000. Side and key are passed as 0, so a jump from an
  // MP2-side page lands on the main side.
  RequestedPageId = MePage_Of(me1_page, MeBankTop(MeRow(row)), 0, 0);
  return 0;
}

// ---- Sides and format ---------------------------------------------------------------------------------

int32_t MePage_SideInactive() {
  const int32_t category = PageId_Category(0);
  const int32_t mode = Me_CurrentMp2Mode();
  // Category 1 is inactive in mode 1 and category 2 in mode 0; every other combination counts as
  // active.
  return (category == 1 && mode == 1) || (category == 2 && mode == 0) ? 1 : 0;
}

// Has to run before MeAspect_RebuildIfChanged is called with the same copy, which compares against
// these words.
void MeAspect_Take(MeAspectCopy* copy) {
  for (int32_t i = 0; i < DEVICE_ASPECTS; ++i) copy->word[i] = SwrAspectFlags[i];
}

int32_t MeAspect_RebuildIfChanged(const MeAspectCopy* copy) {
  for (int32_t i = 0; i < DEVICE_ASPECTS; ++i) {
    if (copy->word[i] == SwrAspectFlags[i]) continue;
    // Requests the current page again and stops at the first difference. The copy is not refreshed
    // here, so until MeAspect_Take runs again, further calls repeat the request while the words
    // still differ.
    RequestedPageId = CurrentPageId;
    return 1;
  }
  return 0;
}

// ---- Page-code helpers --------------------------------------------------------------------------------

bool MePath_Is(intptr_t a, const char* path) {
  const char* text = reinterpret_cast<const char*>(a);
  // A null on either side counts as no match, so message words of 0 can be passed in directly.
  return text && path && std::strcmp(text, path) == 0;
}

int32_t MeLocal_Post(const char* path, const char* value) {
  char text[ME_PATH_SIZE];
  // A text that is too long is cut at its end, so the value is lost before the path.
  std::snprintf(text, sizeof text, "%s#%s", path, value);
  return Local_Post(text);
}

// ---- The sample pair ----------------------------------------------------------------------------------

namespace {

constexpr int32_t kSampleList = 1;
constexpr int32_t kSampleRows = 100;
// With a count of 7 the selection covers rows 10 to 16, well inside the 100 rows filled at entry.
constexpr int32_t kSampleFirstSelected = 10;
constexpr int32_t kSampleSelectedCount = 7;
constexpr int32_t kSampleKeepAbove = 1;  // two rows above the first stay visible
constexpr int32_t kSampleProgress = 30;
constexpr int32_t kSamplePulldownAt = 100;
constexpr int32_t kSampleSelectGrid = 2;
constexpr int32_t kSampleRegionKind = 0;

// These lists end with id -1, unlike the side, tab and knob tables, which end with 0.
PaneEntry g_sample_pulldown[] = {{1, "Sample 1", 0}, {2, "Sample 2", 0}, {3, "Sample 3", 0}, {-1, nullptr, 0}};
PaneEntry g_sample_select[] = {
    {1, "Sample 1", 0}, {2, "Sample 2", 0}, {3, "Sample 3", 0}, {4, "Sample 4", 0}, {-1, nullptr, 0}};

}  // namespace

int32_t MeSample_Proc(uint32_t code, intptr_t a, intptr_t, intptr_t, intptr_t) {
  if (code != LMSG_BTNSEL) return 0;
  if (MePath_Is(a, "LOCAL@Sample@Push Me")) {
    // The returned pane number ties the following text and progress calls to this popup, so it
    // must be opened first.
    const int32_t pane = OpenProgressPopup("Sample", "Sample progress", 1);
    AppendPopupText(pane, "\nSample text 1");
    AppendPopupText(pane, "\nSample text 2");
    SetPopupProgress(pane, kSampleProgress, "Sample");
    OpenPullDownPopup(g_sample_pulldown, kSamplePulldownAt, kSamplePulldownAt);
    OpenSelectPopup(g_sample_select, kSampleSelectGrid, kSampleSelectGrid);
    OpenRegionPopup(kSampleRegionKind, 1);
  }
  // Stands outside the path test, so every button selection sets the range again, not just "Push
  // Me".
  List_SelectRange(kSampleList, kSampleFirstSelected, kSampleSelectedCount, kSampleKeepAbove);
  return 0;
}

int32_t MeSample_Create(int32_t on) {
  if (!on) return 1;
  // Writes the numbers 0 to 99 into column 0 on entry, so the rows have text before MeSample_Proc
  // selects among them.
  for (int32_t row = 0; row < kSampleRows; ++row) List_SetCell(kSampleList, 0, row, NumString(row));
  return 0;
}

const PageProcPair MeSamplePair = {MeSample_Proc, MeSample_Create};
