// The page records of the Effect menu area (0x62): the Effect Status page and the seven Effect
// 1-99 pages, with the Effect side column and the Effect 1-99 tab row.
#include "components/frame.h"
#include "core/page_tables.h"
#include "pages/effect/effect_199.h"
#include "pages/effect/effect_regs.h"

namespace {

constexpr PageComponent Frame() { return {KIND_FRAME, FRAME_STD, 0}; }
constexpr PageComponent Side(uint32_t lit) { return {KIND_SIDE, EffectSide, lit}; }
constexpr PageComponent Tabs(uint32_t selected) { return {KIND_TABS, Effect199Tabs, selected}; }
constexpr PageComponent Lists(const ListRecord* lists) { return {KIND_LIST, lists, 0}; }
constexpr PageComponent Buttons(const ButtonRecord* buttons) { return {KIND_BUTTONS, buttons, 0}; }
constexpr PageComponent Knobs(const KnobRecord* knobs) { return {KIND_KNOBS, knobs, 0}; }
constexpr PageComponent Code(const PageProcPair& pair) { return {KIND_PAGE_CODE, &pair, 0}; }

// An Effect 1-99 page: frame, side column, tab row, lists, buttons, knobs and page code.
#define EFFECT_199_PAGE(id, title, tab, lists, buttons, knobs, pair)                                    \
  {id, {"Effect", "Effect 1-99", title},                                                               \
   {Frame(), Side(EFFECT_SIDE_EFFECT_199), Tabs(tab), Lists(lists), Buttons(buttons), Knobs(knobs), Code(pair)}}

}  // namespace

const PageRecord EffectPages[] = {
    {0x62000000, {"Effect", "Status"},
     {Frame(), Side(EFFECT_SIDE_NONE), Buttons(EffectStatusButtons), Knobs(EffectStatusKnobs),
      Code(EffectStatusPagePair)}},
    EFFECT_199_PAGE(0x62210000, "Attribute", 1, Effect199SingleLists, EffectAttributeButtons, EffectAttributeKnobs,
                    EffectAttributePagePair),
    EFFECT_199_PAGE(0x62220000, "Lock", 2, Effect199SingleLists, EffectLockButtons, EffectRangeKnobs,
                    EffectLockPagePair),
    EFFECT_199_PAGE(0x62230000, "Copy/Merge", 3, Effect199PairLists, EffectCopyMergeButtons, EffectCopyKnobs,
                    EffectCopyMergePagePair),
    EFFECT_199_PAGE(0x62240000, "Move", 4, Effect199PairLists, EffectMoveButtons, EffectCopyKnobs,
                    EffectMovePagePair),
    EFFECT_199_PAGE(0x62250000, "Swap", 5, Effect199PairLists, EffectSwapButtons, EffectSwapKnobs,
                    EffectSwapPagePair),
    EFFECT_199_PAGE(0x62260000, "Delete", 6, Effect199SingleLists, EffectDeleteButtons, EffectRangeKnobs,
                    EffectDeletePagePair),
    EFFECT_199_PAGE(0x62270000, "Rename", 7, Effect199RenameLists, EffectRenameButtons, EffectRegisterKnobs,
                    EffectRenamePagePair),
    {PAGE_TABLE_END, {}, {}},
};
#undef EFFECT_199_PAGE
