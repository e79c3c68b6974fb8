// File lists and views of the folder/clip edition: rows naming clips and stills of the register
// model, the thumbnail grid that shows them with a scroll bar, the search across folders and the
// wheel mapping onto a grid's scroll arrows.
#include <SDL/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/log.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "core/text.h"
#include "framememory/fm_clip.h"
#include "framememory/fm_model.h"
#include "framememory/framememory.h"
#include "kit/draw.h"
#include "kit/scrollbar.h"
#include "kit/text.h"

namespace {

// Builds lists of rows that point at clips and stills by index and shows them as a grid of cards.
// A list is created empty, filled once by a builder, may be sorted or narrowed by FmList_Finish,
// and is then owned by a view. Most changes just set a redraw flag on a row or on the list;
// FmView_Draw or FmView_DrawSides later paints the flagged rows in sight. Views sit in the shared
// table g_views, which the wheel mapping walks too. FmList_Search can replace a view's list, so a
// list pointer must not be kept across that call.
constexpr int32_t kLogCategory = 22;
constexpr uint32_t kClipBack = 0x899A57, kStillBack = 0x505050, kCursorFrame = 0x00DDD4, kFrame = 0xE48B1B;
constexpr uint32_t kLabel = 0xFFFFFF;
constexpr int32_t kLabelChars = 11, kRowLabelChars = 16, kSearchNameSize = 13;

// Filled from the front without gaps: entries below g_view_count are valid views, and the table
// owns them until FmView_FreeAll.
FmView* g_views[FM_VIEWS] = {};
int32_t g_view_count = 0;

// Guards the row accessors: Row does no check of its own. A null list and a cursor of -1 both fail
// here, so callers can pass the cursor straight in.
bool Valid(const FmList* l, int32_t r) { return l && r >= 0 && r < l->count; }
const FmListRow* Row(const FmList* l, int32_t r) { return l->rows[r]; }
bool IsClip(const FmListRow* row) { return row->kind == FM_LIST_CLIP; }
int32_t Index(const FmListRow* row) { return static_cast<int32_t>(row->index); }

bool HasPair(const FmListRow* row) {
  return IsClip(row) ? FMCtrl_ClipHasPair(Index(row)) != 0 : FMCtrl_StillHasPair(Index(row)) != 0;
}
bool HasMain(const FmListRow* row) {
  return IsClip(row) ? FMCtrl_ClipHasMain(Index(row)) != 0 : FMCtrl_StillHasMain(Index(row)) != 0;
}
// The channel shown: the row's side, or the sub file of a row without a main.
int32_t ShownSide(const FmListRow* row) { return HasMain(row) ? row->side : 1; }

const char* NameOf(const FmListRow* row) {
  return IsClip(row) ? FMCtrl_GetClipName(Index(row)) : FMCtrl_GetStillName(Index(row));
}

// A still name without its final "A"/"B" while the switcher names halves so.
void WithoutHalf(const FmListRow* row, const char* name, char* out, size_t size) {
  // Example: with the half naming in force, still "SKYA" becomes "SKY", while a clip called "SKYA"
  // keeps its name.
  SafeStrCopy(out, name, size);
  const size_t n = std::strlen(out);
  if (!IsClip(row) && Swr_HasFunction31() && n > 0 && (out[n - 1] == 'A' || out[n - 1] == 'B')) out[n - 1] = '\0';
}

// A row without a main file is read from side 1 whatever side is asked for. For a clip the result
// is the register of its current frame, so it changes as the clip is stepped.
int32_t RegisterOf(const FmListRow* row, int32_t side) {
  if (!HasMain(row)) side = 1;
  if (!IsClip(row)) return FMCtrl_GetStillReg(Index(row), side);
  return FMCtrl_GetClipFrameReg(Index(row), side, FMCtrl_GetClipFrame(Index(row), side));
}

// Allocates a fresh array and copies nothing, so it is for a list without rows. The new pointers
// are not initialised; entries become valid one by one as Append raises allocated.
bool Grow(FmList* l, int32_t n) {
  l->rows = new (std::nothrow) FmListRow*[static_cast<size_t>(n)];
  if (!l->rows) {
    Log(2, kLogCategory, "FmList: no memory for %d rows", n);
    return false;
  }
  return true;
}

// Does not check the array's size, so the builder must have called Grow with enough room for all
// its rows. When memory runs out, the rows added so far stay usable.
bool Append(FmList* l, uint32_t index, uint8_t kind, uint8_t side = 0) {
  FmListRow* row = new (std::nothrow) FmListRow{index, kind, 0, 0, 0, side};
  if (!row) {
    Log(2, kLogCategory, "FmList: no memory for a row, the list stops at %d", l->allocated);
    return false;
  }
  l->rows[l->allocated++] = row;
  l->count = l->allocated;
  return true;
}

void Built(FmList* l) {
  l->cursor = -1;
  l->redraw_all = 1;
}

// Extension clips are left out of a folder when three things hold together: the page test, a model
// type of 16 or 32, and a selected output other than 0 and 1.
bool LeaveOutExtClips() {
  const bool page = CurrentPageId == 0x25210000 || !PageId_InRange2x(CurrentPageId);
  return page && (SwrModelType == 16 || SwrModelType == 32) && FmClipSelected != 0 && FmClipSelected != 1;
}

// The name and kind on the selected output: a still's name without its letter, a clip's name.
bool OutputFile(char (&name)[FM_OUTPUT_NAME_SIZE + 1], int32_t* kind) {
  if (FmClipSelected < 0 || FmClipSelected >= FM_OUTPUTS) return false;
  const FmOutputState& o = FmClipOutputs[FmClipSelected];
  if (std::strcmp(o.mode, "Fil") == 0) {
    // The stored name has a leading letter before the still's own name, so "MSKY" gives "SKY". The
    // test for an empty name keeps the copy from starting past the terminator.
    SafeStrCopy(name, o.name[0] ? o.name + 1 : "", sizeof name);
    *kind = FM_LIST_STILL;
    return true;
  }
  if (std::strcmp(o.mode, "Clp") == 0) {
    char clip[FM_OUTPUT_NAME_SIZE + 1];
    if (FMCtrl_SplitClipFileName(o.name, clip, nullptr, sizeof clip, 0) != 0) return false;
    SafeStrCopy(name, clip, sizeof name);
    *kind = FM_LIST_CLIP;
    return true;
  }
  return false;
}

// The kind must match as well as the name, so a clip and a still of the same name are not
// confused. A null list gives -1.
int32_t FirstMatch(const FmList* l, const char* name, int32_t kind) {
  for (int32_t r = 0; l && r < l->count; ++r)
    if (Row(l, r)->kind == kind && std::strcmp(NameOf(Row(l, r)), name) == 0) return r;
  return -1;
}

// Needs a valid r. Only the old cursor row is deselected; other selected rows stay as they are.
// FmList_Select resets the cursor to -1, so the new cursor is written after it.
void MoveCursorTo(FmView* v, int32_t r) {
  FmList* l = v->list;
  if (Valid(l, l->cursor)) FmList_Select(l, l->cursor, 0, 0);
  FmView_ShowRow(v, r);
  l->cursor = r;
  l->rows[r]->selected = 1;
  l->rows[r]->redraw = 1;
}

bool Matches(const FmList* l, int32_t r, const char* text, bool exact) {
  const char* name = FmList_RowSearchName(l, r);
  return exact ? Str_CaseCompare(name, text) == 0 : Str_ContainsNoCase(name, text) != 0;
}

// Rows from `from` on in the search direction, `from` included. A start past the end it runs to
// (Next from the last row, Prev from the first) tests no row here; one before the other end starts
// at that end.
int32_t Scan(const FmList* l, int32_t from, bool forward, const char* text, bool exact) {
  // With 5 rows, a forward start of -3 becomes 0 and a backward start of 9 becomes 4, whereas a
  // forward start of 5 leaves the loop at once with -1.
  if (!l || l->count <= 0) return -1;
  if (forward && from < 0) from = 0;
  if (!forward && from >= l->count) from = l->count - 1;
  for (int32_t r = from; r >= 0 && r < l->count; r += forward ? 1 : -1)
    if (Matches(l, r, text, exact)) return r;
  return -1;
}

// A cell's area: the card, the pair offset and the frame margin around both.
struct CellArea {
  int32_t x0, y0, x1, y1;
};
CellArea AreaOf(const FmView* v, int32_t x, int32_t y) {
  // The corners are inclusive, hence the -1. With x 100, margin 2, pair offset 4 and cell width
  // 90, the area runs from 98 to 195.
  const int32_t m = v->margin;
  return {x - m, y - m, x + v->pair_x + v->cell_width + m - 1, y + v->pair_y + v->cell_height + m - 1};
}
void ClearArea(const CellArea& a, bool update) {
  Fill_Rect(a.x0, a.y0, a.x1, a.y1, 0);
  if (update) Screen_UpdateRect(a.x0, a.y0, a.x1, a.y1);
}
// Counts a row's pressed look down; a look that ends redraws the row.
void TickPress(FmListRow* row, int32_t elapsed_ms) {
  if (row->press == 0) return;
  // Comparing first keeps the small unsigned field from wrapping: 100 left and 40 elapsed give 60,
  // while 100 left and 120 elapsed give 0.
  row->press = elapsed_ms >= row->press ? 0 : static_cast<uint8_t>(row->press - elapsed_ms);
  if (row->press == 0) row->redraw = 1;
}
// Marks every row for redraw when the list asks so; whether it did.
bool TakeRedrawAll(FmList* l) {
  // The request is used up by this call, so a draw pass calls it once and keeps the answer for the
  // empty cells, which have no row to flag.
  const bool all = l->redraw_all != 0;
  if (all)
    for (int32_t r = 0; r < l->count; ++r) l->rows[r]->redraw = 1;
  l->redraw_all = 0;
  return all;
}

}  // namespace

// A thumbnail is centred in its field: 60 pixels wide in a field of 80 starts 10 pixels in. A
// negative id or a missing thumbnail paints the field black and returns 0.
int32_t FmView_DrawThumb(const FmView* v, int32_t px, int32_t py, int32_t id) {
  SDL_Surface* thumb = id >= 0 ? FMCtrl_GetThumbnailAny(id, 1) : nullptr;
  if (thumb)
    Blit_Surface(px + v->thumb_x + (v->thumb_width - thumb->w) / 2, py + v->thumb_y + (v->thumb_height - thumb->h) / 2, thumb);
  else
    Fill_Rect(px + v->thumb_x, py + v->thumb_y, px + v->thumb_x + v->thumb_width - 1, py + v->thumb_y + v->thumb_height - 1, 0);
  return thumb ? 1 : 0;
}

// ---- Lists ---------------------------------------------------------------------------------------

FmList* FmList_New() {
  FmList* l = new (std::nothrow) FmList{nullptr, 0, 0, 0, 0};
  if (!l) Log(2, kLogCategory, "FmList_New: no memory");
  return l;
}

// Works on a list without rows and returns -1 otherwise. The array is sized for all clips and
// stills of the wanted kinds, an upper bound, and the folder filter then decides how many rows are
// used.
int32_t FmList_BuildFolder(FmList* l, int32_t mode, uint32_t, int32_t folder_number) {
  if (!l || l->allocated != 0) return -1;
  int32_t n = 0;
  if (mode == FM_LIST_CLIPS || mode == FM_LIST_BOTH) n += FMCtrl_ClipCount();
  if (mode == FM_LIST_STILLS || mode == FM_LIST_BOTH) n += FMCtrl_StillCount();
  // A folder without rows is built all the same, so the grid clears the cards it showed.
  bool room = n > 0 && Grow(l, n);
  if (mode == FM_LIST_CLIPS || mode == FM_LIST_BOTH) {
    const bool no_ext = LeaveOutExtClips();
    for (int32_t c = 0; room && c < FMCtrl_ClipCount(); ++c) {
      const FmClipEntry* e = FMCtrl_GetClip(c);
      if (!e || e->folder != folder_number || (no_ext && FMCtrl_ClipIsExt(c))) continue;
      room = Append(l, static_cast<uint32_t>(c), FM_LIST_CLIP);
    }
  }
  if (mode == FM_LIST_STILLS || mode == FM_LIST_BOTH) {
    for (int32_t s = 0; room && s < FMCtrl_StillCount(); ++s) {
      const FmStillEntry* e = FMCtrl_GetStill(s);
      if (!e || e->folder != folder_number || FMCtrl_StillIsExt(s)) continue;
      const char* name = FMCtrl_GetStillName(s);
      const size_t len = std::strlen(name);
      if (Swr_HasFunction31() && len > 0 && name[len - 1] == 'B') {
        // The "A" still stands for both halves.
        char a[FM_NAME_SIZE + 2];
        // For "SKYB" this looks up "MSKYA" and skips the row if that name exists. A "B" still
        // without its "A" partner keeps its own row.
        std::snprintf(a, sizeof a, "M%.*sA", static_cast<int>(len - 1), name);
        if (FMCtrl_NameExistsAny(a)) continue;
      }
      room = Append(l, static_cast<uint32_t>(s), FM_LIST_STILL);
    }
  }
  Built(l);
  return l->count;
}

// Unlike the folder build, it applies no filter: extension files and both halves of a still get
// rows of their own.
int32_t FmList_BuildAll(FmList* l, int32_t mode) {
  if (!l || l->allocated != 0) return -1;
  int32_t n = 0;
  if (mode != FM_LIST_STILLS) n += FMCtrl_ClipCount();
  if (mode != FM_LIST_CLIPS) n += FMCtrl_StillCount();
  if (n > 0 && Grow(l, n)) {
    bool room = true;
    if (mode != FM_LIST_STILLS)
      for (int32_t c = 0; room && c < FMCtrl_ClipCount(); ++c) room = Append(l, static_cast<uint32_t>(c), FM_LIST_CLIP);
    if (mode != FM_LIST_CLIPS)
      for (int32_t s = 0; room && s < FMCtrl_StillCount(); ++s) room = Append(l, static_cast<uint32_t>(s), FM_LIST_STILL);
  }
  Built(l);
  return l->count;
}

// Makes two neighbouring rows for each still, side 0 and then side 1, which is why the array is
// sized at twice the still count.
int32_t FmList_BuildStillSides(FmList* l) {
  if (!l || l->allocated != 0) return -1;
  const int32_t n = FMCtrl_StillCount() * 2;
  if (n > 0 && Grow(l, n)) {
    bool room = true;
    for (int32_t s = 0; room && s < FMCtrl_StillCount(); ++s) {
      if (FMCtrl_StillIsExt(s)) continue;
      room = Append(l, static_cast<uint32_t>(s), FM_LIST_STILL, 0) && Append(l, static_cast<uint32_t>(s), FM_LIST_STILL, 1);
    }
  }
  Built(l);
  return l->count;
}

// Narrows or restores a built list without freeing rows. Rows moved behind count stay allocated,
// so a later call with pairs_only at 0 brings them back.
int32_t FmList_Finish(FmList* l, int32_t pairs_only) {
  if (!l || l->allocated == 0) return 0;
  if (pairs_only) {
    // Rows with a pair keep their order at the front; a row beyond the old count has none.
    const int32_t before = l->count;
    std::vector<FmListRow*> front, back;
    // Only rows inside the old count can pass, so repeated calls can narrow further but not widen.
    // Example: four rows of which the first and third have pairs end as those two in front, with
    // count 2 and allocated still 4.
    for (int32_t r = 0; r < l->allocated; ++r) (r < before && HasPair(l->rows[r]) ? front : back).push_back(l->rows[r]);
    std::copy(front.begin(), front.end(), l->rows);
    std::copy(back.begin(), back.end(), l->rows + front.size());
    l->count = static_cast<int32_t>(front.size());
  } else {
    // Clips before stills, each kind in index order: the order the builders make.
    std::stable_sort(l->rows, l->rows + l->allocated, [](const FmListRow* a, const FmListRow* b) {
      return a->kind != b->kind ? a->kind > b->kind : a->index < b->index;
    });
    l->count = l->allocated;
  }
  for (int32_t r = 0; r < l->count; ++r) {
    l->rows[r]->selected = 0;
    l->rows[r]->press = 0;
    // Sides go back to 0, so a list from FmList_BuildStillSides would lose the difference between
    // its two rows per still here.
    l->rows[r]->side = 0;
  }
  l->cursor = -1;
  l->redraw_all = 1;
  return 0;
}

void FmList_Free(FmList* l) {
  if (!l) return;
  // Runs to allocated, not count, because a narrowed list still owns the rows behind its count.
  for (int32_t r = 0; r < l->allocated; ++r) delete l->rows[r];
  delete[] l->rows;
  delete l;
}

int32_t FmList_IsRow(const FmList* l, int32_t r) { return Valid(l, r) ? 1 : 0; }

// Changes one row and drops the cursor, even when the row was not the cursor. With find_cursor
// set, the first selected row becomes the cursor again.
int32_t FmList_Select(FmList* l, int32_t r, int32_t selected, int32_t find_cursor) {
  if (!Valid(l, r)) return -1;
  l->rows[r]->selected = selected ? 1 : 0;
  l->rows[r]->redraw = 1;
  l->cursor = -1;
  if (find_cursor) FmList_CursorToFirstSelected(l);
  return 0;
}

int32_t FmList_SelectCursor(FmList* l, int32_t r, int32_t selected, int32_t set_cursor) {
  if (!Valid(l, r)) return -1;
  l->rows[r]->selected = selected ? 1 : 0;
  l->rows[r]->redraw = 1;
  l->cursor = set_cursor ? r : -1;
  return 0;
}

int32_t FmList_SelectAll(FmList* l, int32_t selected, int32_t cursor_to_first) {
  if (!l || l->count <= 0) return -1;
  for (int32_t r = 0; r < l->count; ++r) l->rows[r]->selected = selected ? 1 : 0;
  l->redraw_all = 1;
  l->cursor = cursor_to_first ? 0 : -1;
  return 0;
}

int32_t FmList_SelectRange(FmList* l, int32_t first, int32_t n) {
  if (!l || l->count <= 0 || n > l->count) return -1;
  FmList_SelectAll(l, 0, 0);
  // A range that runs past the end is moved back, not shortened: with 10 rows, first 8 and n 4
  // select rows 6 to 9.
  if (first + n > l->count) first = l->count - n;
  for (int32_t r = first; r < first + n; ++r) FmList_Select(l, r, 1, 0);
  // Set after the loop, because each FmList_Select call resets the cursor to -1.
  l->cursor = first;
  return 0;
}

int32_t FmList_CursorToFirstSelected(FmList* l) {
  if (!l) return -1;
  l->cursor = -1;
  for (int32_t r = 0; r < l->count; ++r)
    if (l->rows[r]->selected) {
      l->cursor = r;
      l->rows[r]->redraw = 1;
      break;
    }
  return l->cursor;
}

int32_t FmList_FindAndSelect(FmView* v, const char* name, int32_t kind, int32_t old_top) {
  if (!v || !v->list || !name) return -1;
  const int32_t r = FirstMatch(v->list, name, kind);
  if (r < 0) return -1;
  MoveCursorTo(v, r);
  // MoveCursorTo has scrolled the row's line to the top; if the row was already in sight from
  // old_top, the old position is put back. With old_top 8 and 12 visible cells, row 15 keeps the
  // view still and row 20 does not.
  if (old_top >= 0 && old_top <= r && r < old_top + v->visible) {
    v->top = old_top;
    FmView_ClampTop(v);
  }
  return r;
}

int32_t FmList_SelectOutputFile(FmView* v) {
  if (!v || !v->list) return -1;
  char name[FM_OUTPUT_NAME_SIZE + 1];
  int32_t kind = 0;
  if (!OutputFile(name, &kind)) return -1;
  const int32_t r = FirstMatch(v->list, name, kind);
  if (r >= 0) MoveCursorTo(v, r);
  return r;
}

// Makes the selection mirror the selected output without moving the cursor or scrolling. Rows
// whose state changes are flagged for redraw, the others are left alone.
int32_t FmList_MarkOutputFile(FmView* v) {
  if (!v || !v->list) return -1;
  char name[FM_OUTPUT_NAME_SIZE + 1] = "";
  int32_t kind = -1;
  // No row has kind -1, so an output without a clip or still clears the whole selection.
  if (!OutputFile(name, &kind)) kind = -1;
  FmList* l = v->list;
  for (int32_t r = 0; r < l->count; ++r) {
    const uint8_t want = l->rows[r]->kind == kind && std::strcmp(NameOf(l->rows[r]), name) == 0 ? 1 : 0;
    if (l->rows[r]->selected != want) l->rows[r]->redraw = 1;
    l->rows[r]->selected = want;
  }
  return 0;
}

// Fails with -1 for a row without a pair, since there is no second side to turn to.
int32_t FmList_ToggleSide(FmList* l, int32_t r) {
  if (!Valid(l, r) || !HasPair(l->rows[r])) return -1;
  l->rows[r]->side = static_cast<uint8_t>(1 - l->rows[r]->side);
  l->rows[r]->redraw = 1;
  return 0;
}

int32_t FmList_SetSide(FmList* l, int32_t r, int32_t side) {
  if (!Valid(l, r) || !HasPair(l->rows[r])) return -1;
  l->rows[r]->side = side ? 1 : 0;
  l->rows[r]->redraw = 1;
  return 0;
}

int32_t FmList_SetSideAll(FmList* l, int32_t side) {
  if (!l || l->count <= 0) return -1;
  for (int32_t r = 0; r < l->count; ++r)
    if (HasPair(l->rows[r])) l->rows[r]->side = side ? 1 : 0;
  l->redraw_all = 1;
  return 0;
}

int32_t FmList_RowHasPair(const FmList* l, int32_t r) { return Valid(l, r) && HasPair(Row(l, r)) ? 1 : 0; }
int32_t FmList_RowHasMain(const FmList* l, int32_t r) { return Valid(l, r) && HasMain(Row(l, r)) ? 1 : 0; }
const char* FmList_RowName(const FmList* l, int32_t r) { return Valid(l, r) ? NameOf(Row(l, r)) : ""; }

// The result lives in one static buffer that the next call overwrites, so use or copy it first.
// The half letter is dropped, so a search for "SKY" finds "SKYA" as an exact match under half
// naming.
const char* FmList_RowSearchName(const FmList* l, int32_t r) {
  static char name[kSearchNameSize];
  if (!Valid(l, r)) return "";
  WithoutHalf(Row(l, r), NameOf(Row(l, r)), name, sizeof name);
  return name;
}

const char* FmList_RowLabel(const FmList* l, int32_t r) {
  static char label[kRowLabelChars + 1];
  if (!Valid(l, r)) return "";
  char name[kRowLabelChars + 1];
  WithoutHalf(Row(l, r), NameOf(Row(l, r)), name, sizeof name);
  // The suffix marks the sub file, either chosen by side or shown because there is no main. The
  // buffer holds 16 characters, so names of up to 12 leave room for all of " (S)".
  const bool sub = Row(l, r)->side != 0 || !HasMain(Row(l, r));
  std::snprintf(label, sizeof label, sub ? "%s (S)" : "%s", name);
  return label;
}

int32_t FmList_RowRegister(const FmList* l, int32_t r, int32_t side) {
  return Valid(l, r) ? RegisterOf(Row(l, r), side) : -1;
}

// Gives null for a side without a register. An invalid row sets both results to null and returns
// -1, so the outputs are written either way when their pointers are given.
int32_t FmList_RowFileNames(const FmList* l, int32_t r, const char** main, const char** sub) {
  const char* names[2] = {nullptr, nullptr};
  if (Valid(l, r)) {
    const FmListRow* row = Row(l, r);
    for (int32_t side = 0; side < 2; ++side) {
      const int32_t id = IsClip(row) ? FMCtrl_GetClipFrameReg(Index(row), side, 0) : FMCtrl_GetStillReg(Index(row), side);
      names[side] = id >= 0 ? FMCtrl_GetNameAny(id) : nullptr;
    }
  }
  if (main) *main = names[0];
  if (sub) *sub = names[1];
  return Valid(l, r) ? 0 : -1;
}

const char* FmList_CursorFileName(const FmList* l) {
  if (!l || !Valid(l, l->cursor)) return nullptr;
  const FmListRow* row = Row(l, l->cursor);
  const int32_t side = ShownSide(row);
  const int32_t id = IsClip(row) ? FMCtrl_GetClipFrameReg(Index(row), side, 0) : FMCtrl_GetStillReg(Index(row), side);
  return id >= 0 ? FMCtrl_GetNameAny(id) : nullptr;
}

// Prefers side 0 whatever side the row shows, and falls back to side 1 when there is no main file.
// FmList_CursorFileName follows the shown side instead.
const char* FmList_CursorMainFileName(const FmList* l) {
  if (!l || !Valid(l, l->cursor)) return nullptr;
  const FmListRow* row = Row(l, l->cursor);
  const int32_t side = HasMain(row) ? 0 : 1;
  const int32_t id = IsClip(row) ? FMCtrl_GetClipFrameReg(Index(row), side, 0) : FMCtrl_GetStillReg(Index(row), side);
  return id >= 0 ? FMCtrl_GetNameAny(id) : nullptr;
}

int32_t FmList_GetFrameCount(const FmList* l, int32_t r) {
  if (!Valid(l, r) || !IsClip(Row(l, r))) return 1;
  int32_t n = FMCtrl_GetClipFrameCount(Index(Row(l, r)), ShownSide(Row(l, r)));
  // In these formats two stored frames count as one, rounded up: 4 frames give 2 and 5 give 3.
  if (Format_Is720pOrDual() && n >= 1) n = (n + 1) / 2;
  return n;
}

int32_t FmList_GetFrame(const FmList* l, int32_t r) {
  if (!Valid(l, r) || !IsClip(Row(l, r))) return 0;
  int32_t f = FMCtrl_GetClipFrame(Index(Row(l, r)), ShownSide(Row(l, r)));
  if (Format_Is720pOrDual() && f >= 1) f = (f + 1) / 2;
  return f;
}

int32_t FmList_SetFrame(FmList* l, int32_t r, int32_t frame) {
  if (!Valid(l, r) || !IsClip(l->rows[r])) return -1;
  // The reverse of FmList_GetFrame: frame 2 is stored as 4, and reading gives (4 + 1) / 2 = 2
  // again.
  if (Format_Is720pOrDual()) frame *= 2;
  FMCtrl_SetClipFrame(Index(l->rows[r]), ShownSide(l->rows[r]), frame);
  l->rows[r]->redraw = 1;
  return 0;
}

int32_t FmList_SetCursorFrame(FmList* l, int32_t frame) { return l ? FmList_SetFrame(l, l->cursor, frame) : -1; }

// A clip row plays when an output with play at 1 holds its index. A still row plays when the clip
// name split from its file name is that of a playing clip; a still whose name does not split is
// never playing.
int32_t FmList_RowIsPlaying(const FmList* l, int32_t r) {
  if (!Valid(l, r)) return 0;
  const FmListRow* row = Row(l, r);
  char clip_name[FM_OUTPUT_NAME_SIZE + 1] = "";
  if (!IsClip(row)) {
    char file[FM_OUTPUT_NAME_SIZE + 1];
    std::snprintf(file, sizeof file, "M%s", NameOf(row));
    if (FMCtrl_SplitClipFileName(file, clip_name, nullptr, sizeof clip_name, 0) != 0) return 0;
  }
  for (const FmOutputClip& o : FmClipOutputClips) {
    if (o.clip < 0 || o.play != 1) continue;
    if (IsClip(row) ? o.clip == Index(row) : std::strcmp(FMCtrl_GetClipName(o.clip), clip_name) == 0) return 1;
  }
  return 0;
}

// Returns folder_number for a hit in the view's own list, the folder's number plus 256 when
// another list was put into the view, and -1 for no new hit. It sets the cursor but neither
// selects the row nor scrolls, so that is left to the caller.
int32_t FmList_Search(FmView* v, int32_t start, int32_t mode, int32_t folder_number, int32_t pairs_only,
                      const char* text, int32_t forward, int32_t exact_first) {
  if (!v || !v->list || !text) return -1;
  FmList* l = v->list;
  const int32_t folders = FMCtrl_FolderCount();
  const int32_t slot = FMCtrl_FindFolderSlot(folder_number);
  if (slot < 0) return -1;
  const bool has_cursor = l->count > 0 && Valid(l, l->cursor);
  const int32_t cursor_kind = has_cursor ? Row(l, l->cursor)->kind : -1;
  const int32_t cursor_index = has_cursor ? Index(Row(l, l->cursor)) : -1;
  // Phase 1 looks for the whole name and phase 2 for a part of it; without exact_first the search
  // begins at phase 2.
  for (int32_t phase = exact_first ? 1 : 2; phase <= 2; ++phase) {
    const bool exact = phase == 1;
    const int32_t r = Scan(l, start, forward != 0, text, exact);
    if (r >= 0) {
      if (r == l->cursor) return -1;
      l->cursor = r;
      return folder_number;
    }
    bool next_phase = false;
    int32_t s = slot;
    // Visits the folders in a ring and ends with the starting one: with 4 folders and slot 2,
    // forward gives 3, 0, 1, 2. That last visit covers the rows that the scan from start left out.
    for (int32_t step = 0; step < folders && !next_phase; ++step) {
      s = forward ? (s + 1 >= folders ? 0 : s + 1) : (s - 1 < 0 ? folders - 1 : s - 1);
      FmList* other = FmList_New();
      if (!other) return -1;
      const int32_t number = FMCtrl_GetFolderNumber(s);
      FmList_BuildFolder(other, mode, 0, number);
      if (mode != FM_LIST_BOTH) FmList_Finish(other, pairs_only);
      const int32_t m = Scan(other, forward ? 0 : other->count - 1, forward != 0, text, exact);
      if (m < 0) {
        FmList_Free(other);
        continue;
      }
      // Arriving back at the cursor's own file means that this phase has no other hit. After the
      // exact phase the partial one still gets its turn; after the partial phase the search ends.
      if (Row(other, m)->kind == cursor_kind && Index(Row(other, m)) == cursor_index) {
        FmList_Free(other);
        if (!exact) return -1;
        next_phase = true;
        continue;
      }
      // The view takes over the new list and the old one is gone, so pointers to it or its rows
      // are invalid from here on.
      FmList_Free(l);
      other->cursor = m;
      v->list = other;
      return number + 256;
    }
  }
  return -1;
}

// ---- Views ---------------------------------------------------------------------------------------

FmView* FmView_Create() {
  if (g_view_count >= FM_VIEWS) return nullptr;
  FmView* v = new (std::nothrow) FmView{};
  if (!v) return nullptr;
  v->list = FmList_New();
  if (!v->list) {
    delete v;
    return nullptr;
  }
  g_views[g_view_count++] = v;
  return v;
}

int32_t FmView_Open(FmView* v) {
  if (!v || std::find(g_views, g_views + g_view_count, v) == g_views + g_view_count) return -1;
  v->visible = v->columns * v->rows;
  ScrollBar_Create(v->bar, v->bar_x, v->bar_y, v->bar_height);
  FmView_ClampTop(v);
  return 0;
}

// Frees the views together with their lists, so pointers from FmView_Create and FmView_Get are
// invalid afterwards.
int32_t FmView_FreeAll() {
  for (int32_t i = 0; i < g_view_count; ++i) {
    FmList_Free(g_views[i]->list);
    delete g_views[i];
    g_views[i] = nullptr;
  }
  g_view_count = 0;
  return 0;
}

int32_t FmView_Count() { return g_view_count; }
FmView* FmView_Get(int32_t i) { return i >= 0 && i < g_view_count ? g_views[i] : nullptr; }

int32_t FmView_ClampTop(FmView* v) {
  if (!v || v->columns <= 0) return -1;
  const int32_t count = v->list ? v->list->count : 0;
  // The number of the last line, counted from 0. With 18 rows in 4 columns it is 4; with 3 lines
  // in sight the top line can be at most 2, so top is at most 8, and the bar gets 5 lines.
  const int32_t lines = (count - 1) / v->columns;
  if (v->top / v->columns > lines - (v->rows - 1)) v->top = (lines - (v->rows - 1)) * v->columns;
  // Comes after the upper limit, which goes negative when the list is shorter than the view.
  if (v->top < 0) v->top = 0;
  ScrollBar_SetRange(v->bar, v->top / v->columns, v->rows, lines + 1);
  return 0;
}

// Puts the row's line at the top as far as the end of the list allows, keeping top a multiple of
// columns: row 13 in 4 columns asks for top 12.
int32_t FmView_ShowRow(FmView* v, int32_t r) {
  if (!v || v->columns <= 0) return -1;
  v->top = (r / v->columns) * v->columns;
  FmView_ClampTop(v);
  if (v->list) v->list->redraw_all = 1;
  return 0;
}

int32_t FmView_ShowRowLast(FmView* v, int32_t r) {
  if (!v || v->columns <= 0) return -1;
  // Puts the row's line at the bottom: row 13 with 4 columns and 12 visible cells gives 12 + 4 -
  // 12 = 4, so rows 4 to 15 show.
  v->top = (r / v->columns) * v->columns + v->columns - v->visible;
  FmView_ClampTop(v);
  if (v->list) v->list->redraw_all = 1;
  return 0;
}

int32_t FmView_SetTopLine(FmView* v, int32_t n) {
  if (!v || v->columns <= 0) return -1;
  v->top = (n - 1) * v->columns;
  FmView_ClampTop(v);
  if (v->list) v->list->redraw_all = 1;
  return 0;
}

int32_t FmView_ScrollMsg(FmView* v, int32_t mode, int32_t value) {
  if (!v || v->columns <= 0) return -1;
  const int32_t before = v->top;
  // A track position counts lines from 1, as the other frame-memory grids take it, so the top of
  // the track and the position below it both show the first line.
  if (mode == 0) v->top = (value - 1) * v->columns;
  else if (mode == 1 || mode == 2) v->top += value * v->columns;
  FmView_ClampTop(v);
  if (v->top != before && v->list) v->list->redraw_all = 1;
  return 0;
}

// Returns a cell number counted from the first visible one, not a row, and cells past the end of
// the list count too. Gaps between cards give -1.
int32_t FmView_CellAt(const FmView* v, int32_t x, int32_t y) {
  if (!v || v->columns <= 0) return -1;
  for (int32_t i = 0; i < v->visible; ++i) {
    const int32_t cx = v->x + (i % v->columns) * v->pitch_x, cy = v->y + (i / v->columns) * v->pitch_y;
    if (x >= cx && x <= cx + v->cell_width - 1 && y >= cy && y <= cy + v->cell_height - 1) return i;
  }
  return -1;
}

int32_t FmView_Press(FmView* v, int32_t cell) {
  if (!v || !v->list) return -1;
  const int32_t r = v->top + cell;
  if (!Valid(v->list, r)) return -1;
  v->list->rows[r]->press = FM_PRESS_MS;
  v->list->rows[r]->redraw = 1;
  // Sent last, after the pressed look is set; nothing here reads the list once the handler has
  // run.
  DispatchMessage(LMSG_FMREGSEL, reinterpret_cast<intptr_t>(v), r, 0, 0);
  return r;
}

// Checks the visible cells without stopping at the first hit, since several rows can show the same
// register. A clip matches through its current frame.
int32_t FmView_MarkRegister(FmView* v, int32_t id) {
  if (!v || !v->list) return -1;
  for (int32_t i = 0; i < v->visible; ++i) {
    const int32_t r = v->top + i;
    if (Valid(v->list, r) && RegisterOf(Row(v->list, r), Row(v->list, r)->side) == id) v->list->rows[r]->redraw = 1;
  }
  return 0;
}

int32_t FmView_MarkClip(FmView* v, int32_t clip) {
  if (!v || !v->list) return -1;
  for (int32_t i = 0; i < v->visible; ++i) {
    const int32_t r = v->top + i;
    if (Valid(v->list, r) && IsClip(Row(v->list, r)) && Index(Row(v->list, r)) == clip) {
      v->list->rows[r]->redraw = 1;
      break;
    }
  }
  return 0;
}

int32_t FmView_Draw(FmView* v, int32_t elapsed_ms) {
  if (!v || !v->list || v->columns <= 0) return -1;
  FmList* l = v->list;
  const bool all = TakeRedrawAll(l);
  const int32_t m = v->margin;
  for (int32_t i = 0; i < v->visible; ++i) {
    const int32_t x = v->x + (i % v->columns) * v->pitch_x, y = v->y + (i / v->columns) * v->pitch_y;
    const CellArea area = AreaOf(v, x, y);
    const int32_t r = v->top + i;
    if (!Valid(l, r)) {
      // An empty cell has no redraw flag, so it is cleared on a full redraw, which removes cards
      // left over from a longer list.
      if (all) ClearArea(area, true);
      continue;
    }
    FmListRow* row = l->rows[r];
    // Comes before the redraw test, so a press that ends in this pass is repainted in the same
    // pass.
    TickPress(row, elapsed_ms);
    if (!row->redraw) continue;
    row->redraw = 0;
    ClearArea(area, false);
    const bool pair = HasPair(row), main = HasMain(row), clip = IsClip(row);
    const bool front_shifted = row->side == 1 && main;
    if (pair) {
      // The back card takes the place that the front one leaves free: with x 100 and offset 4,
      // side 0 puts the back at 104 and the front at 100, and side 1 swaps them.
      const int32_t bx = row->side == 1 ? x : x + v->pair_x, by = row->side == 1 ? y : y + v->pair_y;
      Fill_Rect(bx, by, bx + v->cell_width - 1, by + v->cell_height - 1, clip ? kClipBack : kStillBack);
    }
    const int32_t fx = front_shifted ? x + v->pair_x : x, fy = front_shifted ? y + v->pair_y : y;
    uint32_t text_colour = kLabel;
    if (row->selected) {
      const uint32_t frame = r == l->cursor ? kCursorFrame : kFrame;
      const int32_t sx = row->side == 1 ? x + v->pair_x : x, sy = row->side == 1 ? y + v->pair_y : y;
      // Painted before the card, which then covers the middle, so a border as wide as the margin
      // remains.
      Fill_Rect(sx - m, sy - m, sx + v->cell_width + m - 1, sy + v->cell_height + m - 1, frame);
      text_colour = frame;
    }
    const bool pressed = row->press > 0;
    const int32_t image = clip ? (pressed ? IMG_FMCLIP_down : IMG_FMCLIP_up) : (pressed ? IMG_FMSTILL_down : IMG_FMSTILL_up);
    Blit_Surface(fx, fy, Graphics_Image(image));
    // The thumbnail and label move one pixel right and down while pressed, to follow the pressed
    // card image.
    const int32_t px = fx + (pressed ? 1 : 0), py = fy + (pressed ? 1 : 0);
    FmView_DrawThumb(v, px, py, RegisterOf(row, row->side));
    char label[kLabelChars + 1];
    WithoutHalf(row, NameOf(row), label, sizeof label);
    const int32_t lx = px + v->label_x, ly = py + v->label_y;
    Draw_TextFit(lx, ly, v->cell_width - v->label_x - 1, label, "..", 3, text_colour);
    if (clip) {
      if (!build::FourMe && FMCtrl_ClipIsExt(Index(row))) {
        Fill_RectAlpha(lx + 49, ly - 36, lx + 58, ly - 25, 0, 128);
        Draw_Text(lx + 50, ly - 35, "E", 3, 0x00FF00);
      }
      if (FMCtrl_GetClipAncillary(Index(row)) == 1) {
        Fill_RectAlpha(lx + 49, ly - 21, lx + 58, ly - 10, 0, 128);
        Draw_Text(lx + 50, ly - 20, "A", 3, 0xE48B1B);
      }
    }
    // Pushes the whole cell at once, which is why ClearArea above was told not to update the
    // screen itself.
    Screen_UpdateRect(area.x0, area.y0, area.x1, area.y1);
  }
  return 0;
}

// The still-side style (view 0, rows of FmList_BuildStillSides): each row is one file of a still.
int32_t FmView_DrawSides(int32_t elapsed_ms) {
  FmView* v = FmView_Get(0);
  if (!v || !v->list || v->columns <= 0) return -1;
  FmList* l = v->list;
  const bool all = TakeRedrawAll(l);
  const int32_t m = v->margin;
  for (int32_t i = 0; i < v->visible; ++i) {
    const int32_t x = v->x + (i % v->columns) * v->pitch_x, y = v->y + (i / v->columns) * v->pitch_y;
    const CellArea area = AreaOf(v, x, y);
    const int32_t r = v->top + i;
    // A side without a file gives a negative id and is treated like a cell past the end, so it
    // stays blank.
    const int32_t id = Valid(l, r) ? FMCtrl_GetStillReg(Index(Row(l, r)), Row(l, r)->side) : -1;
    if (id < 0) {
      if (all) ClearArea(area, true);
      continue;
    }
    FmListRow* row = l->rows[r];
    TickPress(row, elapsed_ms);
    if (!row->redraw) continue;
    row->redraw = 0;
    ClearArea(area, false);
    uint32_t text_colour = kLabel;
    if (row->selected) {
      text_colour = r == l->cursor ? kCursorFrame : kFrame;
      Fill_Rect(x - m, y - m, x + v->cell_width + m - 1, y + v->cell_height + m - 1, text_colour);
    }
    const bool pressed = row->press > 0;
    Blit_Surface(x, y, Graphics_Image(pressed ? IMG_FMSTILL_down : IMG_FMSTILL_up));
    const int32_t px = x + (pressed ? 1 : 0), py = y + (pressed ? 1 : 0);
    FmView_DrawThumb(v, px, py, id);
    // Uses the full name, half letter included, unlike the label in FmView_Draw.
    Draw_TextFit(px + v->label_x, py + v->label_y, v->cell_width - v->label_x - 1, NameOf(row), "..", 3, text_colour);
    Screen_UpdateRect(area.x0, area.y0, area.x1, area.y1);
  }
  return 0;
}

// Returns -1 for no row and -2 for a row without a file. Its message carries the row, the register
// id and the name, whereas FmView_Press sends the view and the row, so a handler must know which
// style sent it.
int32_t FmView_PressSide(int32_t cell) {
  FmView* v = FmView_Get(0);
  if (!v || !v->list) return -1;
  const int32_t r = v->top + cell;
  if (!Valid(v->list, r)) return -1;
  const int32_t id = FMCtrl_GetStillReg(Index(Row(v->list, r)), Row(v->list, r)->side);
  if (id < 0) return -2;
  v->list->rows[r]->press = FM_PRESS_MS;
  v->list->rows[r]->redraw = 1;
  DispatchMessage(LMSG_FMREGSEL, r, id, reinterpret_cast<intptr_t>(FMCtrl_GetNameAny(id)), 0);
  return r;
}

// ---- Wheel ---------------------------------------------------------------------------------------

int32_t FMClip_MapWheel(int32_t* x, int32_t* y, int32_t button) {
  if (!x || !y) return 0;
  for (int32_t i = 0; i < g_view_count; ++i) {
    const FmView* v = g_views[i];
    const ScrollBarRecord bar = ScrollBar_Get(v->bar);
    // The hit area runs from the grid's origin to the far corner of the down arrow, so it takes in
    // both the cards and the bar. The first view that contains the point wins.
    if (*x < v->x || *x > bar.down_x1 || *y < v->y || *y > bar.down_y1) continue;
    // Button 4 is wheel up in SDL 1.2; any other button passed in goes to the down arrow.
    if (button == 4) {
      *x = bar.up_x0;
      *y = bar.up_y0;
    } else {
      *x = bar.up_x0;
      *y = bar.down_y1;
    }
    return 1;
  }
  return 0;
}
