// The M/E banks' key, processed-key, key-transition and colour-conversion pages: one record pattern
// per page pair (every bank, side and key), from which the records are generated.
#include "core/page_tables.h"
#include "pages/operation/hsl_to_rgb.h"
#include "pages/operation/key_transition.h"
#include "pages/operation/me_family.h"
#include "pages/operation/me_key.h"
#include "pages/operation/processed_key.h"
#include "pages/setup_panel/xpt_pages.h"
#include "pages/status/catalogue.h"

namespace {

// Builds one key page pattern. The zeroed start matters: fields not set here, such as
// before_knobs, stay empty unless the caller fills them. A parent of 0 is given to the top page of
// a tab, and a sub page passes the id of its top page together with a second title part.
// buttons_keys34 stays null except where a page needs another button layout for keys 3 and 4.
constexpr MeRecordPattern KeyPage(uint32_t id, const char* tab_part, const char* sub_part, uint32_t parent,
                                  uint32_t tab, const ButtonRecord* buttons, const PageProcPair* code,
                                  const ButtonRecord* buttons_keys34 = nullptr) {
  MeRecordPattern p{};
  p.id = id;
  p.span = MeSpan::Keys;
  p.tail[0] = tab_part;
  p.tail[1] = sub_part;
  p.parent = parent;
  p.side_key = 0;
  p.tabs = MeKeyTabs;
  p.tab = tab;
  p.buttons = buttons;
  p.buttons_keys34 = buttons_keys34;
  p.knobs = MeNoKnobs;
  p.status = KeyStatusSet;
  p.code = code;
  return p;
}

// These ids serve both as a page's own id and as the parent of its sub pages, so the two uses
// cannot drift apart.
constexpr uint32_t kType = 0x11110000;
constexpr uint32_t kEdge = 0x11120000;
constexpr uint32_t kProcessedKey = 0x11150000;

// The key Signal Select pages: the key tab row with Type lit, a list and no status boxes.
constexpr MeRecordPattern SignalSelectPage(uint32_t id, const char* tab_part, const char* sub_part, uint32_t parent,
                                           const ListRecord* lists, const ButtonRecord* buttons,
                                           const PageProcPair* code) {
  // Starts from a key page with Type lit and then replaces the knobs, drops the status set and
  // puts the list in before_knobs. A change to KeyPage therefore reaches these pages too, except
  // in those three fields.
  MeRecordPattern p = KeyPage(id, tab_part, sub_part, parent, ME_TAB_TYPE, buttons, code);
  p.knobs = KeySignalSelectKnobs;
  p.status = nullptr;
  p.before_knobs = {KIND_LIST, lists, 0};
  return p;
}

// Processed Key and Transition each have two top patterns with equal titles and tabs, told apart
// by their ids and button tables. The 0x11150100 pattern is the one that passes a second layout
// for keys 3 and 4.
constexpr MeRecordPattern kPatterns[] = {
    KeyPage(kType, "Type", nullptr, 0, ME_TAB_TYPE, MeKeyTypeButtons, &MeKeyTypePair),
    KeyPage(0x11110001, "Type", "Chroma Adjust", kType, ME_TAB_TYPE, MeKeyChromaAdjustButtons,
            &MeKeyChromaAdjustPair),
    KeyPage(0x11110002, "Type", "Matte Adjust", kType, ME_TAB_TYPE, MeKeyMatteAdjustButtons, &MeKeyMatteAdjustPair),
    KeyPage(kEdge, "Edge", nullptr, 0, ME_TAB_EDGE, MeKeyEdgeButtons, &MeKeyEdgePair),
    KeyPage(0x11120001, "Edge", "Matte Adjust", kEdge, ME_TAB_EDGE, MeKeyEdgeMatteAdjustButtons,
            &MeKeyEdgeMatteAdjustPair),
    KeyPage(0x11120003, "Edge", "Zabton Adjust", kEdge, ME_TAB_EDGE, MeKeyZabtonAdjustButtons,
            &MeKeyZabtonAdjustPair),
    KeyPage(0x11140000, "Sub Mask", nullptr, 0, ME_TAB_SUB_MASK, MeKeySubMaskButtons, &MeKeySubMaskPair),
    KeyPage(kProcessedKey, "Processed Key", nullptr, 0, ME_TAB_PROCESSED_KEY, MeProcKeyButtons, &MeProcKeyPair),
    KeyPage(0x11150100, "Processed Key", nullptr, 0, ME_TAB_PROCESSED_KEY, MeProcKeyRotationLayout, &MeProcKeyPair,
            MeProcKeyRotationLayout34),
    KeyPage(0x11150001, "Processed Key", "Monitor", kProcessedKey, ME_TAB_PROCESSED_KEY, MeProcKeyMonitorButtons,
            &MeProcKeyMonitorPair),
    KeyPage(0x11150002, "Processed Key", "Border/Crop", kProcessedKey, ME_TAB_PROCESSED_KEY,
            MeProcKeyBorderCropButtons, &MeProcKeyBorderCropPair),
    KeyPage(0x11150003, "Processed Key", "Resizer Process", kProcessedKey, ME_TAB_PROCESSED_KEY,
            MeProcKeyResizerButtons, &MeProcKeyResizerPair),
    KeyPage(0x11150004, "Processed Key", "Enhanced Effect", kProcessedKey, ME_TAB_PROCESSED_KEY,
            MeProcKeyEnhancedButtons, &MeProcKeyEnhancedPair),
    KeyPage(0x11150005, "Processed Key", "Mask", kProcessedKey, ME_TAB_PROCESSED_KEY, MeProcKeyMaskButtons,
            &MeProcKeyMaskPair),
    KeyPage(0x11150006, "Processed Key", "Rotation", kProcessedKey, ME_TAB_PROCESSED_KEY, MeProcKeyRotationButtons,
            &MeProcKeyRotationPair),
    KeyPage(0x11160100, "Transition", nullptr, 0, ME_TAB_TRANSITION, MeKeyTransitionButtons, &MeKeyTransitionPair),
    KeyPage(0x11160200, "Transition", nullptr, 0, ME_TAB_TRANSITION, MeKeyTransition2Buttons, &MeKeyTransition2Pair),
    SignalSelectPage(0x11100000, "Signal Select", nullptr, 0, KeySignalSelectLists, KeySignalSelectButtons,
                     &KeySignalSelectPair),
    SignalSelectPage(0x11110003, "Type", "Signal Select", kType, KeyTypeSignalSelectLists,
                     KeyTypeSignalSelectButtons, &KeyTypeSignalSelectPair),
};

// Reached through its page number only: no side column and no tab row.
constexpr PageRecord kHslToRgb = {
    0x27490000,
    {"HSL to RGB"},
    {{KIND_FRAME, FRAME_STD, 0},
     {KIND_BUTTONS, HslToRgbButtons, 0},
     {KIND_KNOBS, MeNoKnobs, 0},
     {KIND_PAGE_CODE, &HslToRgbPair, 0}},
};

// Two Rotation records carry the title part as the switcher's menu tree spells it.
constexpr PageRecord WithTitleQuirk(const MeRecordPattern& p, int32_t n) {
  // The record is generated first, because the test needs the final id. Both ids come from the
  // Rotation pattern 0x11150006: 0x11250006 lies 0x00100000 above it and 0x11450006 lies
  // 0x00300000 above it. title[3] holds the second tail part, "Rotation", and is replaced for
  // these two records alone, so keep the odd spelling.
  PageRecord r = MePattern_Record(p, n);
  if (r.id == 0x11250006 || r.id == 0x11450006) r.title[3] = "Roatation";
  return r;
}

// The HSL to RGB page follows the generated records.
constexpr int32_t kPatternRecords = MeTable_Count(kPatterns);
// The extra one is the HSL to RGB page, which has no pattern and so is not in kPatternRecords.
constexpr int32_t RecordCount() { return kPatternRecords + 1; }

// With n pattern records, indexes 0 to n - 1 come from the patterns and index n is HSL to RGB.
// Higher indexes go back to MeTable_Record, which has no pattern left for them and gives the end
// records.
constexpr PageRecord KeyRecord(int32_t i) {
  return i == kPatternRecords ? kHslToRgb : MeTable_Record(kPatterns, i, WithTitleQuirk);
}

// Must equal the count of the ME_EXPAND macro used for MeKeyPages. The comparison below is strict,
// so at most 1023 records fit and one slot is left for the end record; a larger table stops the
// build.
constexpr int32_t kSlots = 1024;
static_assert(RecordCount() < kSlots, "the table's slots hold every record and the end");

}  // namespace

// The slots after the last record are end records; the first of them ends the table.
const PageRecord MeKeyPages[] = {ME_EXPAND_1024(KeyRecord, 0)};
