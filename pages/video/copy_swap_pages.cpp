// The page records of the Copy/Swap menu area (0x31), with the area's side column and tab row.
#include "components/frame.h"
#include "components/side_column.h"
#include "components/tabs.h"
#include "core/page_tables.h"
#include "core/build_config.h"
#include "files/file_inhibit.h"
#include "pages/video/copy_format_converter.h"
#include "pages/video/copy_swap.h"

namespace {

// The side column remembers the page left through each key.
SideRecord g_copy_swap_side[] = {
    {1, "Copy/Swap", 0x31110000, nullptr},
    {2, "Copy", 0x31210000, nullptr},
    {0, nullptr, 0, nullptr},
};
constexpr uint32_t kSideCopySwap = 1, kSideCopy = 2;

constexpr TabRecord kCopySwapTabs[] = {
    {1, "M/E", 0x31110000, {}},   {2, "Key", 0x31120000, {}},   {3, "Wipe", 0x31130000, {}},
    {4, "DME Wipe", 0x31140000, {}}, {5, "Matte", 0x31150000, {}}, {6, "Color", 0x31160000, {}},
    {7, "DME", 0x31170000, {}},   {0, nullptr, 0, {}},
};

constexpr PageRecord CopySwapRecord(uint32_t id, const char* title, uint32_t tab, const ButtonRecord* buttons,
                                    const ListRecord* lists, const PageProcPair& code) {
  return {id,
          {"Copy/Swap", "Copy/Swap", title},
          {{KIND_FRAME, FRAME_STD, 0},
           {KIND_SIDE, g_copy_swap_side, kSideCopySwap},
           {KIND_TABS, kCopySwapTabs, tab},
           {KIND_BUTTONS, buttons, 0},
           {KIND_LIST, lists, 0},
           {KIND_KNOBS, CopySwapKnobs, 0},
           {KIND_PAGE_CODE, &code, 0}}};
}

constexpr TabRecord kCopyTabs[] = {{1, "Format\nConverter", 0x31210000, {}}, {0, nullptr, 0, {}}};

constexpr PageRecord CopyFormatConverterRecord(uint32_t id, const KnobRecord* knobs) {
  return {id,
          {"Copy/Swap", "Copy", "Format Converter"},
          {{KIND_FRAME, FRAME_STD, 0},
           {KIND_SIDE, g_copy_swap_side, kSideCopy},
           {KIND_TABS, kCopyTabs, 1},
           {KIND_BUTTONS, CopyFormatConverterButtons, 0},
           {KIND_LIST, CopyFormatConverterLists, 0},
           {KIND_KNOBS, knobs, 0},
           {KIND_PAGE_CODE, &CopyFormatConverterPair, 0}}};
}

}  // namespace

const PageRecord CopySwapPages[] = {
    // The group top: the file-transfer notice.
    {0x31100000, {"Copy/Swap", "Copy/Swap"},
     {{KIND_FRAME, FRAME_STD, 0}, {KIND_SIDE, g_copy_swap_side, kSideCopySwap}, {KIND_PAGE_CODE, &FileInhibitPair, 0}}},
    CopySwapRecord(0x31110000, "M/E", 1, CopySwapButtons, CopySwapPlainLists, CopySwapMePair),
    CopySwapRecord(0x31120000, "Key", 2, CopySwapButtons, CopySwapSplitLists, CopySwapKeyPair),
    CopySwapRecord(0x31130000, "Wipe", 3, CopySwapWipeButtons, CopySwapSplitLists, CopySwapWipePair),
    // Reached by its page number only: the Wipe page with the Sub Wipe choice.
    CopySwapRecord(0x31130100, "Wipe", 3, CopySwapWipeSubButtons, CopySwapSplitLists, CopySwapWipePair),
    CopySwapRecord(0x31140000, "DME Wipe", 4, CopySwapDmeWipeButtons, CopySwapSplitLists, CopySwapDmeWipePair),
    CopySwapRecord(0x31150000, "Matte", 5, CopySwapButtons, CopySwapSplitLists, CopySwapMattePair),
    CopySwapRecord(0x31160000, "Color", 6, CopySwapButtons, CopySwapSplitLists, CopySwapColorPair),
    CopySwapRecord(0x31170000, "DME", 7, CopySwapDmeButtons, CopySwapPlainLists, CopySwapDmePair),
    CopyFormatConverterRecord(0x31210000, CopyFormatConverterKnobs),
#if SW_ME_COUNT != 4
    // Opened in place of 0x31210000 at 1080p with the second kind of FC board: no Num knob.
    CopyFormatConverterRecord(0x31210100, CopyFormatConverterKnobs1080p),
#endif
    {PAGE_TABLE_END, {}, {}},
};
