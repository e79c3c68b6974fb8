// The M/E banks' DME wipe pages: the key DME Wipe Adjust page with its pattern-select and Remove From
// Begin sub-pages, and the bank DME Wipe pages (1ch, 2ch, 3ch, Edge/Direction, Modify, Remove From
// Begin). One record pattern per page, from which the records of every bank, side and key are made.
#include "components/dme_pattern.h"
#include "core/page_tables.h"
#include "pages/operation/dme_wipe_adjust.h"
#include "pages/operation/dme_wipe_edge.h"
#include "pages/operation/dme_wipe_modify.h"
#include "pages/operation/dme_wipe_patterns.h"
#include "pages/operation/dme_wipe_remove.h"
#include "pages/operation/me_family.h"
#include "pages/status/catalogue.h"

namespace {

// The selector descriptors of the DME wipe-pattern component, by page.
enum SelectorRecord : int32_t {
  kNoSelector = -1,
  kKey1ch = 0,
  kKey1chLayout1 = 1,
  kKey1chLayout2 = 2,
  kKey2ch = 3,
  kBank1ch = 4,
  kBank1chLayout1 = 5,
  kBank1chLayout2 = 6,
  kBank2ch = 7,
  kBank2chLayout1 = 8,
  kBank3ch = 9,
};
// The selector stands before the knob column; kNoSelector: the page has none.
constexpr PageComponent SelectorComponent(SelectorRecord selector) {
  if (selector == kNoSelector) return {0, nullptr, 0};
  return {KIND_DME_PATTERN, &DmePatternRecords[selector], 0};
}

constexpr uint32_t kKeyTransition = 0x11160000;
constexpr uint32_t kKeyAdjust = 0x11160003;
constexpr uint32_t kBankModify = 0x11650000;

constexpr int32_t kKeys = MeSpan_Count(MeSpan::Keys);
constexpr int32_t kBanks = MeSpan_Count(MeSpan::Banks);
constexpr int32_t kMainBanks = MeSpan_Count(MeSpan::MainBanks);
// PGM/PST: its main-side DSK1..DSK4 among the key records, its main side among the main banks.
constexpr int32_t kPgmMainKeys = MeRow(ME_ROW_PGM) * ME_SIDES * ME_SIDE_KEYS;
constexpr int32_t kPgmMain = MeRow(ME_ROW_PGM);

constexpr MeRecordPattern KeyPage(uint32_t id, const char *tail2, const char *tail3, uint32_t parent,
                                  const ButtonRecord *buttons, const StatusBoxDef *status, const PageProcPair *code,
                                  SelectorRecord selector, int32_t first = 0, int32_t count = kKeys) {
  MeRecordPattern p{};
  p.id = id;
  p.span = MeSpan::Keys;
  p.tail[0] = "Transition";
  p.tail[1] = tail2;
  p.tail[2] = tail3;
  p.parent = parent;
  p.side_key = 0;
  p.tabs = MeKeyTabs;
  p.tab = ME_TAB_TRANSITION;
  p.buttons = buttons;
  p.knobs = MeNoKnobs;
  p.status = status;
  p.code = code;
  p.before_knobs = SelectorComponent(selector);
  p.first = first;
  p.count = count;
  return p;
}

constexpr MeRecordPattern BankPage(uint32_t id, MeSpan span, const char *tail2, const char *tail3, uint32_t parent,
                                   uint32_t tab, const ButtonRecord *buttons, const ButtonRecord *buttons_mp2,
                                   const PageProcPair *code, SelectorRecord selector, int32_t first, int32_t count) {
  MeRecordPattern p{};
  p.id = id;
  p.span = span;
  p.tail[0] = "DME Wipe";
  p.tail[1] = tail2;
  p.tail[2] = tail3;
  p.parent = parent;
  p.side_key = ME_SIDE_DME_WIPE;
  p.tabs = MeDmeWipeTabs;
  p.tab = tab;
  p.buttons = buttons;
  p.buttons_mp2 = buttons_mp2;
  p.knobs = MeNoKnobs;
  p.code = code;
  p.before_knobs = SelectorComponent(selector);
  p.first = first;
  p.count = count;
  return p;
}

constexpr MeRecordPattern kPatterns[] = {
    // Key DME wipe pages.
    KeyPage(kKeyAdjust, "DME Wipe Adjust", nullptr, kKeyTransition, MeKeyDmeWipeAdjustRecordButtons, KeyStatusSet,
            &MeKeyDmeWipeAdjustPair, kNoSelector),
    KeyPage(0x11160004, "DME Wipe Adjust", "1ch Pattern Select", kKeyAdjust, nullptr, nullptr, nullptr, kKey1ch),
    KeyPage(0x11160104, "DME Wipe Adjust", "1ch Pattern Select", kKeyAdjust, nullptr, nullptr, nullptr, kKey1chLayout1),
    KeyPage(0x11160204, "DME Wipe Adjust", "1ch Pattern Select", kKeyAdjust, nullptr, nullptr, nullptr, kKey1chLayout2,
            kPgmMainKeys, ME_SIDE_KEYS),
    KeyPage(0x11160005, "DME Wipe Adjust", "2ch Pattern Select", kKeyAdjust, nullptr, nullptr, nullptr, kKey2ch),
    // No three-channel pattern is offered to a key: the page has no selector.
    KeyPage(0x11160006, "DME Wipe Adjust", "3ch Pattern Select", kKeyAdjust, nullptr, nullptr, nullptr, kNoSelector),
    KeyPage(0x11160007, "DME Wipe Adj", "Remove From Begin", kKeyAdjust, MeKeyRemoveFromBeginButtons, nullptr,
            &MeKeyRemoveFromBeginPair, kNoSelector),
    // Bank DME wipe pages.
    BankPage(0x11610000, MeSpan::Banks, "1ch", nullptr, 0, ME_DME_WIPE_TAB_1CH, nullptr, nullptr, nullptr, kBank1ch, 0,
             kBanks),
    BankPage(0x11610100, MeSpan::Banks, "1ch", nullptr, 0, ME_DME_WIPE_TAB_1CH, nullptr, nullptr, nullptr,
             kBank1chLayout1, 0, kBanks),
    BankPage(0x11610200, MeSpan::MainBanks, "1ch", nullptr, 0, ME_DME_WIPE_TAB_1CH, nullptr, nullptr, nullptr,
             kBank1chLayout2, kPgmMain, 1),
    BankPage(0x11620000, MeSpan::Banks, "2ch", nullptr, 0, ME_DME_WIPE_TAB_2CH, nullptr, nullptr, &MeDmeWipe2chPair,
             kBank2ch, 0, kBanks),
    BankPage(0x11620100, MeSpan::MainBanks, "2ch", nullptr, 0, ME_DME_WIPE_TAB_2CH, nullptr, nullptr, &MeDmeWipe2chPair,
             kBank2chLayout1, 0, kMainBanks),
    BankPage(0x11630000, MeSpan::Banks, "3ch", nullptr, 0, ME_DME_WIPE_TAB_3CH, nullptr, nullptr, &MeDmeWipe2chPair,
             kBank3ch, 0, kBanks),
    BankPage(0x11640000, MeSpan::Banks, "Edge/Direction", nullptr, 0, ME_DME_WIPE_TAB_EDGE_DIRECTION,
             MeDmeWipeEdgeDirectionButtons, MeDmeWipeEdgeDirectionMp2Buttons, &MeDmeWipeEdgeDirectionPair, kNoSelector,
             0, kBanks),
    BankPage(kBankModify, MeSpan::Banks, "Modify", nullptr, 0, ME_DME_WIPE_TAB_MODIFY, MeDmeWipeModifyButtons, nullptr,
             &MeDmeWipeModifyPair, kNoSelector, 0, kBanks),
    BankPage(0x11650001, MeSpan::Banks, "Modify", "Remove From Begin", kBankModify, ME_DME_WIPE_TAB_MODIFY,
             MeDmeWipeRemoveFromBeginButtons, nullptr, &MeDmeWipeRemoveFromBeginPair, kNoSelector, 0, kBanks),
};

constexpr PageRecord DmeWipeRecord(int32_t i) { return MeTable_Record(kPatterns, i, MePattern_Record); }

constexpr int32_t kSlots = 512;
static_assert(MeTable_Count(kPatterns) < kSlots, "the table's slots hold every record and the end");
static_assert(MeTable_Count(kPatterns) == (build::FourMe ? 244 + 76 : 292 + 91), "every DME wipe page of every bank");

}  // namespace

// The slots after the last record are end records; the first of them ends the table.
const PageRecord MeDmeWipePages[] = {ME_EXPAND_256(DmeWipeRecord, 0), ME_EXPAND_256(DmeWipeRecord, 256)};
