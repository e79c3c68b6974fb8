// The Shotbox pages with register lists: the lists, buttons and knobs of Store/Recall, Lock, Copy,
// Move, Swap, Delete and Rename, the shotbox row of the shared page code and the page pairs: the
// register list in seven views (six in swmenu4), a range locked or deleted, one register renamed,
// a range copied, moved or swapped between two lists.
#include "core/net.h"
#include "pages/registers/shotbox_pages.h"
#include "pages/registers/shotbox_regs.h"

// ---- Descriptor tables -------------------------------------------------------------------------------

// The 14-column register list: number, name, lock, auto run and ten columns of the shown view.
#define SHOTBOX_LIST(single, page_marks, block)                                                               \
  {1, 14, 11, 100, 98, {"No", "Name", "L/E", "AR", "", "", "", "", "", "", "", "", "", ""},                   \
   {20, 90, 30, 30, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38},                                                  \
   {1, 1, 1, 1, LIST_SEPARATOR_NONE, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, single, page_marks, 98, 363, block}
// The one-register pages, Store/Recall and Rename, use this list; Lock and Delete use the range
// list below, which has the same columns but different selection flags. A record of zeros ends
// each table.
const ListRecord ShotboxRegisterLists[] = {SHOTBOX_LIST(1, 0, 0), {0}};
const ListRecord ShotboxRangeLists[] = {SHOTBOX_LIST(0, 1, 1), {0}};
#undef SHOTBOX_LIST
#define SHOTBOX_PAIR_LIST(id, x)                                                                          \
  {id, 4, 12, x, 86, {"No", "Name", "L/E", "AR"}, {30, 110, 30, 60}, {1, 1, 1, LIST_SEPARATOR_NONE}, 0, 0, 1, \
   86, 373, 1}
// Ids 1 and 2 match the knobs that hold each list's first register, as the shared range code uses
// one number for both. The columns add up to 230, so the list at 100 ends before the one at 420.
const ListRecord ShotboxPairLists[] = {SHOTBOX_PAIR_LIST(1, 100), SHOTBOX_PAIR_LIST(2, 420), {0}};
#undef SHOTBOX_PAIR_LIST

// Jumps to page 0x64110001, the Edit page's record in the page table; the two numbers must stay
// the same.
const ButtonRecord ShotboxStoreButtons[] = {BT_GridButton(49, 49, BT_JUMP, "Edit", nullptr, {{"#64110001"}}), {}};
// The word is both the caption and, twice, part of the path: "Lock" gives
// LOCAL@Shotbox@Register@Lock@Lock#*. It must be a string literal, since the pieces are joined by
// the compiler.
#define SHOTBOX_OPERATION(word, type) \
  BT_GridButton(49, 49, type, word, nullptr, {{"LOCAL@Shotbox@Register@" word "@" word "#*"}})
// The word puts the toggle under its own page's path, so Copy, Move and Swap each have a separate
// W/o Name item.
#define SHOTBOX_WITHOUT_NAME(word) \
  BT_GridButton(50, 50, BT_TOGGLE, "W/o Name", nullptr, {{"LOCAL@Shotbox@Register@" word "@W/o Name#*"}})
// Lock is a toggle because it has a state to show; Copy, Move, Swap and Delete act once per press.
const ButtonRecord ShotboxLockButtons[] = {SHOTBOX_OPERATION("Lock", BT_TOGGLE), {}};
const ButtonRecord ShotboxCopyButtons[] = {SHOTBOX_OPERATION("Copy", BT_MOMENTARY), SHOTBOX_WITHOUT_NAME("Copy"), {}};
const ButtonRecord ShotboxMoveButtons[] = {SHOTBOX_OPERATION("Move", BT_MOMENTARY), SHOTBOX_WITHOUT_NAME("Move"), {}};
const ButtonRecord ShotboxSwapButtons[] = {SHOTBOX_OPERATION("Swap", BT_MOMENTARY), SHOTBOX_WITHOUT_NAME("Swap"), {}};
const ButtonRecord ShotboxDeleteButtons[] = {SHOTBOX_OPERATION("Delete", BT_MOMENTARY), {}};
// A jump key, unlike the other operations, although its path has the same form.
const ButtonRecord ShotboxRenameButtons[] = {SHOTBOX_OPERATION("Rename", BT_JUMP_KEY), {}};
#undef SHOTBOX_OPERATION
#undef SHOTBOX_WITHOUT_NAME

// Also used by the Edit page, which pushes its own knob 3 on top when a field is assigned.
const KnobRecord ShotboxRegisterKnobs[] = {{1, "Shotbox Reg", 16, 1, SHOTBOX_REGISTERS, "Panel@Common@Knob0", 7}, {0}};
// Num stays on knob 3 although knob 2 is unused here, so the count is on the same knob on all
// pages that have one.
const KnobRecord ShotboxRangeKnobs[] = {{1, "Shotbox Reg", 16, 1, SHOTBOX_REGISTERS, "Panel@Common@Knob0", 7},
                                        {3, "Num", 16, 1, SHOTBOX_REGISTERS, "Panel@Common@Knob2", 7},
                                        {0}};
// Shared by Copy and Move, which both go from list 1 to list 2.
const KnobRecord ShotboxCopyKnobs[] = {{1, "From Reg", 16, 1, SHOTBOX_REGISTERS, "Panel@Common@Knob0", 7},
                                       {2, "To Reg", 16, 1, SHOTBOX_REGISTERS, "Panel@Common@Knob1", 7},
                                       {3, "Num", 16, 1, SHOTBOX_REGISTERS, "Panel@Common@Knob2", 7},
                                       {0}};
// Same ids and ranges as the Copy knobs, but named by side, since a swap has no source or target.
const KnobRecord ShotboxSwapKnobs[] = {{1, "Left Reg", 16, 1, SHOTBOX_REGISTERS, "Panel@Common@Knob0", 7},
                                       {2, "Right Reg", 16, 1, SHOTBOX_REGISTERS, "Panel@Common@Knob1", 7},
                                       {3, "Num", 16, 1, SHOTBOX_REGISTERS, "Panel@Common@Knob2", 7},
                                       {0}};

// The functions named in these pairs are generated by the macros at the end of the code, so a page
// added here needs a line there as well.
const PageProcPair ShotboxStoreRecallPagePair = {ShotboxStoreRecallPage_Proc, ShotboxStoreRecallPage_Init};
const PageProcPair ShotboxLockPagePair = {ShotboxLockPage_Proc, ShotboxLockPage_Init};
const PageProcPair ShotboxCopyPagePair = {ShotboxCopyPage_Proc, ShotboxCopyPage_Init};
const PageProcPair ShotboxMovePagePair = {ShotboxMovePage_Proc, ShotboxMovePage_Init};
const PageProcPair ShotboxSwapPagePair = {ShotboxSwapPage_Proc, ShotboxSwapPage_Init};
const PageProcPair ShotboxDeletePagePair = {ShotboxDeletePage_Proc, ShotboxDeletePage_Init};
const PageProcPair ShotboxRenamePagePair = {ShotboxRenamePage_Proc, ShotboxRenamePage_Init};

// ---- The shotbox family ----------------------------------------------------------------------------------

namespace {

// Used twice: in the read command and as the family's list_item, against which incoming items are
// matched. Sharing one text keeps the request and its answers on the same path.
constexpr char kListItem[] = "Shotbox@Register@Store/Recall@List";

// Every shotbox page but Edit asks for the whole list on entry.
void ReadList() { Net_SendCommandF("read %s", kListItem); }
// Adapts the register test to the plain function the family record takes. The index is 0-based and
// goes straight into the table, so the caller must keep it in range; the same holds for Name.
bool Locked(int32_t index) { return Shotbox_IsLocked(ShotboxTable[index]); }
const char* Name(int32_t index) { return ShotboxTable[index].name; }
// Lets the shared pair code start a shotbox operation through one entry. There is no default case,
// so a new WholeRegPair value does nothing here until it gets its own line.
void Pair(WholeRegPair operation) {
  switch (operation) {
    case WholeRegPair::Copy: Shotbox_Copy(); break;
    case WholeRegPair::Move: Shotbox_Move(); break;
    case WholeRegPair::Swap: Shotbox_Swap(); break;
  }
}

}  // namespace

// The values are matched to the members of WholeRegFamily by position, so the order must follow
// that type. The shared list and pair pages reach the shotbox through this record, and the Edit
// page takes list_item from it. It points at the same ShotboxState as the Edit page, so the
// current register carries over between them.
const WholeRegFamily ShotboxFamily = {
    &ShotboxState,
    &ShotboxViewTabs,
    kListItem,
    "Shotbox@Register@Store/Recall@Current Register",
    "LOCAL@Shotbox@Register",
    nullptr,
    false,
    "Shotbox Delete",
    Shotbox_ParseListEntry,
    Shotbox_EnterListCells,
    Shotbox_LeaveListCells,
    Shotbox_BuildList,
    Shotbox_BuildPairLists,
    ReadList,
    Locked,
    Name,
    Shotbox_Lock,
    Shotbox_Delete,
    Shotbox_SendRename,
    Pair,
    Shotbox_SendRecall,
};

// ---- Page pairs ------------------------------------------------------------------------------------------

#define SHOTBOX_LIST_PAGE(Name, page)                                                            \
  int32_t Shotbox##Name##Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) { \
    return WholeReg_ListProc(ShotboxFamily, WholeRegPage::page, code, a, b);                   \
  }                                                                                            \
  int32_t Shotbox##Name##Page_Init(int32_t on) { return WholeReg_ListInit(ShotboxFamily, WholeRegPage::page, on); }
// Takes a single name because it serves both as part of the function names and as the WholeRegPair
// value. The list pages need two, as the next lines show.
#define SHOTBOX_PAIR_PAGE(Name)                                                                  \
  int32_t Shotbox##Name##Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) { \
    return WholeReg_PairProc(ShotboxFamily, WholeRegPair::Name, code, a, b);                   \
  }                                                                                            \
  int32_t Shotbox##Name##Page_Init(int32_t on) { return WholeReg_PairInit(ShotboxFamily, WholeRegPair::Name, on); }
// The page is called StoreRecall but its WholeRegPage value is Store, which is why the macro has a
// second argument. Each line expands to complete function definitions and so takes no semicolon.
SHOTBOX_LIST_PAGE(StoreRecall, Store)
SHOTBOX_LIST_PAGE(Lock, Lock)
SHOTBOX_LIST_PAGE(Delete, Delete)
SHOTBOX_LIST_PAGE(Rename, Rename)
SHOTBOX_PAIR_PAGE(Copy)
SHOTBOX_PAIR_PAGE(Move)
SHOTBOX_PAIR_PAGE(Swap)
#undef SHOTBOX_LIST_PAGE
#undef SHOTBOX_PAIR_PAGE
