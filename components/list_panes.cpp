// The dark panes that offer a choice: pull-down, select grid, popup lists of signal formats, the
// favourite-colour image list, find, directory and key-frame run.
#include <SDL/SDL.h>

#include <cstdio>
#include <cstring>

#include "components/panes.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/log.h"
#include "core/services.h"
#include "kit/draw.h"
#include "kit/text.h"

namespace {

constexpr int32_t kLogCategory = 7;
constexpr int32_t kInset = 11;         // inner area of a pane without a bottom key row
constexpr int32_t kInsetKeyRow = 61;   // with a bottom row of action keys
constexpr int32_t kInsetDirectory = 56;

// The list ends at the first negative id, so an entry with id 0 still counts. A null list counts
// as empty, which lets the openers below pass their argument straight in.
int32_t CountEntries(const PaneEntry* entries) {
  int32_t n = 0;
  while (entries && entries[n].id >= 0) ++n;
  return n;
}

bool SameText(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

void CentreOn(PaneRecord* p, int32_t cx, int32_t cy) {
  p->x = cx - p->w / 2;
  p->y = cy - p->h / 2;
}

void ListPane_Close(PaneRecord* p) { Pane_Finish(p); }

// ---- Pull-down ----

int32_t PullDownPane_Event(PaneRecord* p, uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (Pane_CommonTick(p, code)) return 0;
  // A press yields PANE_RESULT_ZERO unless Pane_AnyKeyTimer reports a key; a press on an entry is
  // thus left to LMSG_PANEBTNSEL, whose a is the entry's id.
  if (code == MSG_PRESS && !Pane_AnyKeyTimer(p)) p->result = PANE_RESULT_ZERO;
  else if (code == LMSG_PANEBTNSEL && Pane_OwnKey(p, b)) p->result = static_cast<int32_t>(a);
  return 0;
}
void PullDownPane_Draw(PaneRecord* p) { Pane_DrawDarkFrame(p, kInset); }
const PaneTypeOps kPullDownOps = {PullDownPane_Event, PullDownPane_Draw, ListPane_Close};

// ---- Select ----

int32_t SelectPane_Event(PaneRecord* p, uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (Pane_CommonTick(p, code)) return 0;
  if (code != LMSG_PANEBTNSEL) return 0;
  PaneButtonRecord* key = Pane_OwnKey(p, b);
  if (!key) return 0;
  if (a == PANE_KEY_OK) {
    // Keys were built in the order of the entries, so index i means the same choice in both. The
    // caller's states change here and nowhere earlier; a pane that ends without OK leaves them as
    // they were. The end mark of either list stops the loop, and a null list copies nothing.
    for (int32_t i = 0; p->entries && p->entries[i].id >= 0 && p->keys[i].id >= 0; ++i)
      p->entries[i].state = p->keys[i].selected;
    p->result = 1;
  } else {
    key->selected = key->selected ? 0 : 1;
    key->redraw = 1;
  }
  return 0;
}
void SelectPane_Draw(PaneRecord* p) { Pane_DrawDarkFrame(p, kInsetKeyRow); }
const PaneTypeOps kSelectOps = {SelectPane_Event, SelectPane_Draw, ListPane_Close};

// ---- Popup list and image list ----

struct ListKind {
  const PaneEntry* entries;  // exactly cols x rows
  int32_t cols, rows;
};

// The id is what the pane returns, the position is what marks the current entry, and the two
// differ: the entry with id 3 sits at index 4 here, so current = 4 marks it while a touch returns
// 3. The entries with id 0 hold a grid place open so that later ones keep their column. These
// tables have no negative end mark, so CountEntries must not be used on them.
const PaneEntry kFormats0[] = {
    {1, "576i/50"},          {2, "480i/59.94"},       {0, nullptr},           {0, nullptr},
    {3, "720P/\n  50"},      {4, "720P/\n59.94"},     {5, "1080i/\n  50"},    {6, "1080i/\n59.94"},
    {8, "1080PsF/\n  23.98"}, {9, "1080PsF/\n    24"}, {10, "1080PsF/\n    25"}, {11, "1080PsF/\n  29.97"},
    {13, "1080P/\n  50"},    {14, "1080P/\n59.94"},   {0, nullptr},           {0, nullptr},
};
const PaneEntry kFormats1[] = {
    {1, "576i/50"},     {2, "480i/59.94"},   {3, "720P/\n  50"}, {4, "720P/\n59.94"},
    {5, "1080i/\n  50"}, {6, "1080i/\n59.94"}, {0, nullptr},      {0, nullptr},
};
const PaneEntry kFormats2[] = {
    {1, "576i/50"},          {2, "480i/59.94"},       {3, "720P/\n  50"},      {4, "720P/\n59.94"},
    {5, "1080i/\n  50"},     {6, "1080i/\n59.94"},    {7, "1080i/\n  60"},     {15, "Frame\nDelay"},
    {8, "1080PsF/\n  23.98"}, {9, "1080PsF/\n    24"}, {10, "1080PsF/\n    25"}, {11, "1080PsF/\n  29.97"},
    {12, "1080PsF/\n    30"}, {13, "1080P/\n  50"},    {14, "1080P/\n59.94"},   {0, nullptr},
};
const PaneEntry kFormats3[] = {
    {1, "576i/50"},          {2, "480i/59.94"},       {0, nullptr},           {0, nullptr},
    {3, "720P/\n  50"},      {4, "720P/\n59.94"},     {5, "1080i/\n  50"},    {6, "1080i/\n59.94"},
    {8, "1080PsF/\n  23.98"}, {9, "1080PsF/\n    24"}, {10, "1080PsF/\n    25"}, {11, "1080PsF/\n  29.97"},
    {13, "1080P/\n  50"},    {14, "1080P/\n59.94"},   {0, nullptr},           {15, "Frame\nDelay"},
};
const PaneEntry kFormats4[] = {
    {1, "576i/50"},      {2, "480i/59.94"},    {16, "576i/50\n(with FS)"}, {17, "480i/59.94\n(with FS)"},
    {3, "720P/\n  50"},  {4, "720P/\n59.94"},  {5, "1080i/\n  50"},        {6, "1080i/\n59.94"},
    {0, nullptr},        {0, nullptr},         {10, "1080PsF/\n    25"},   {11, "1080PsF/\n  29.97"},
    {0, nullptr},        {0, nullptr},         {0, nullptr},               {15, "Frame\nDelay"},
};
const ListKind kPopupLists[] = {
    {kFormats0, 4, 4}, {kFormats1, 4, 2}, {kFormats2, 4, 4}, {kFormats3, 4, 4}, {kFormats4, 4, 4},
};
constexpr int32_t kPopupListKinds = sizeof kPopupLists / sizeof kPopupLists[0];

const PaneEntry kSamples[] = {
    {1, "Sample"}, {2, "Sample"}, {3, "Sample"}, {4, "Sample"},
    {5, "Sample"}, {6, "Sample"}, {7, "Sample"}, {8, "Sample"},
};
const ListKind kImageLists[] = {{kSamples, 4, 2}};
constexpr int32_t kImageListKinds = sizeof kImageLists / sizeof kImageLists[0];

int32_t ChoicePane_Event(PaneRecord* p, uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (Pane_CommonTick(p, code)) return 0;
  if (code != LMSG_PANEBTNSEL) return 0;
  PaneButtonRecord* key = Pane_OwnKey(p, b);
  if (!key) return 0;
  // In these grids the key with id PANE_KEY_OK is labelled Cancel, so it gives PANE_RESULT_ZERO
  // and confirms nothing, unlike in the select pane. A disabled key leaves the result untouched.
  if (a == PANE_KEY_OK) p->result = PANE_RESULT_ZERO;
  else if (key->disabled == 0) p->result = static_cast<int32_t>(a);
  return 0;
}
void PopupListPane_Draw(PaneRecord* p) { Pane_DrawDarkFrame(p, kInsetKeyRow); }
void ImageListPane_Draw(PaneRecord* p) {
  Pane_DrawDarkFrame(p, kInsetKeyRow);
  for (int32_t i = 0; p->keys[i].id >= 0; ++i) {
    const PaneButtonRecord& k = p->keys[i];
    if (k.id < 1 || k.id > 8) continue;
    // The frame reaches 5 pixels outside the key. At the pitch of 100 the key at x = 20 is framed
    // from 15 to 108 and its neighbour from 115, so the frames do not overlap.
    Draw_RectUpd(p->x + k.x - 5, p->y + k.y - 5, p->x + k.x + 88, p->y + k.y + 70,
                 k.id == p->current ? 0xFFFFFF : 0x100E18);
  }
}
const PaneTypeOps kPopupListOps = {ChoicePane_Event, PopupListPane_Draw, ListPane_Close};
const PaneTypeOps kImageListOps = {ChoicePane_Event, ImageListPane_Draw, ListPane_Close};

// A grid of choice keys with a Cancel key below. current is the index of the key marked selected,
// and is kept as the id the image list frames: the favourite colour 7 opens it with 8, which
// frames key 8 and selects no key, the Cancel key after the grid above all.
int32_t OpenChoiceGrid(uint32_t type, const PaneTypeOps* ops, const ListKind& list, uint32_t image_kind,
                       int32_t pitch_x, int32_t pitch_y, int32_t first_x, int32_t first_y, int32_t current) {
  const int32_t cells = list.cols * list.rows;
  // The 76 added to the grid rows makes room for the Cancel key at h - 50. Four columns at pitch
  // 78 and four rows at 43 give w = 338 and h = 248, with Cancel at 139, 198.
  const int32_t w = list.cols * pitch_x + 26, h = list.rows * pitch_y + 76;
  PaneButtonRecord* keys = Pane_NewKeys(cells + 1);
  if (!keys) return 0;
  for (int32_t i = 0; i < cells; ++i)
    Pane_SetKey(&keys[i], list.entries[i].id, list.entries[i].label, image_kind,
                first_x + (i % list.cols) * pitch_x, first_y + (i / list.cols) * pitch_y);
  Pane_SetKey(&keys[cells], PANE_KEY_OK, "Cancel", PANE_KEY_ENTER, w / 2 - 30, h - 50);
  PaneRecord* p = Pane_Open(type, ops, "Popup", keys);
  if (!p) return 0;
  p->w = w;
  p->h = h;
  CentreOn(p, 400, 300);
  for (int32_t i = 0; i < cells; ++i) keys[i].selected = keys[i].disabled = 0;
  p->current = current;
  if (current >= 0 && current < cells) keys[current].selected = 1;
  return static_cast<int32_t>(p->id);
}

// ---- Find ----

constexpr int32_t kFindW = 175, kFindH = 150;
const PaneButtonRecord kFindKeys[] = {
    {16, "Find", PANE_KEY_JUMP, 46, 15},
    {17, "< Prev", PANE_KEY_TENKEY, 25, 85},
    {18, "Next >", PANE_KEY_TENKEY, 99, 85},
    {-1},
};

// Fills a 10 by 10 lamp and updates the screen itself, so SetFindPopupBusy can change it without a
// redraw of the pane. word[0] holds the busy flag.
void DrawFindLamp(const PaneRecord* p) {
  Fill_RectUpd(p->x + 20, p->y + 20, p->x + 30, p->y + 30, p->word[0] ? 0x00DDD4 : 0x505050);
}

int32_t FindPane_Event(PaneRecord* p, uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (Pane_CommonTick(p, code)) return 0;
  // a and b are measured from the pane's corner, so with w = 175 the x range 0 to 174 is inside
  // and 175 is outside. While word[0] is set, a press outside does not end the pane.
  if (code == MSG_PRESS && p->word[0] == 0 && (a < 0 || a >= p->w || b < 0 || b >= p->h)) {
    p->result = PANE_RESULT_ZERO;
  } else if (code == LMSG_PANEBTNSEL && a == 16) {
    PaneButtonRecord* key = Pane_OwnKey(p, b);
    if (key && key->disabled == 0) p->result = 16;
  }
  return 0;
}
void FindPane_Draw(PaneRecord* p) {
  Pane_DrawDarkFrame(p, kInset);
  DrawFindLamp(p);
}
const PaneTypeOps kFindOps = {FindPane_Event, FindPane_Draw, ListPane_Close};

// ---- Directory ----

constexpr int32_t kDirX = 157, kDirY = 105;
constexpr int32_t kDirPerPage = 40, kDirRows = 8;
// Ids of the two page keys. They share one key array with the entries, so an entry must not use
// 10000 or 10001 as its id, or its press would turn the page.
constexpr int32_t kDirBack = 10000, kDirNext = 10001;
enum DirectoryWord { kDirPages = 0, kDirPage = 1 };

PaneButtonRecord* FindKey(PaneRecord* p, int32_t id) {
  for (int32_t i = 0; p->keys[i].id >= 0; ++i)
    if (p->keys[i].id == id) return &p->keys[i];
  return nullptr;
}

void SetDisabled(PaneButtonRecord* key, uint32_t disabled) {
  if (!key) return;
  key->disabled = disabled;
  key->redraw = 1;
}

int32_t DirectoryPane_Event(PaneRecord* p, uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (Pane_CommonTick(p, code)) return 0;
  if (code == LMSG_PANEBTNSEL) {
    if (Pane_OwnKey(p, b)) p->result = static_cast<int32_t>(a);
    return 0;
  }
  if (code != MSG_PRESS) return 0;
  PaneButtonRecord* pressed = nullptr;
  // The position in the press message is not matched against the keys; the first key with a
  // running timer is taken as the one pressed. This needs the timer to be started before the pane
  // gets MSG_PRESS.
  for (int32_t i = 0; p->keys[i].id >= 0 && !pressed; ++i)
    if (p->keys[i].timer > 0) pressed = &p->keys[i];
  if (!pressed) {
    if (a < 0 || b < 0 || a > p->w || b > p->h) p->result = PANE_RESULT_ZERO;
    return 0;
  }
  const int32_t pages = static_cast<int32_t>(p->word[kDirPages]);
  if (pressed->id == kDirBack) {
    if (p->word[kDirPage] > 1) {
      p->word[kDirPage] -= 1;
      p->redraw = 1;
    }
    // Tested after the step, so the key is disabled as soon as page 1 is reached: from page 2 of
    // 3, Back goes to page 1, disables itself and enables Next.
    if (p->word[kDirPage] == 1) SetDisabled(pressed, 1);
    SetDisabled(FindKey(p, kDirNext), 0);
  } else if (pressed->id == kDirNext) {
    if (p->word[kDirPage] < pages) {
      p->word[kDirPage] += 1;
      p->redraw = 1;
    }
    if (p->word[kDirPage] == pages) SetDisabled(pressed, 1);
    SetDisabled(FindKey(p, kDirBack), 0);
  } else {
    // One entry at most is marked, so the search stops at the first other selected key and unmarks
    // it. The mark on the pressed key is not set here.
    for (int32_t i = 0; p->keys[i].id >= 0; ++i) {
      PaneButtonRecord* other = &p->keys[i];
      if (other == pressed || !other->selected) continue;
      other->selected = 0;
      other->redraw = 1;
      break;
    }
  }
  return 0;
}

void DirectoryPane_Draw(PaneRecord* p) {
  Pane_DrawDarkFrame(p, kInsetDirectory);
  char text[32];
  std::snprintf(text, sizeof text, "Page:%d/%d", static_cast<int>(p->word[kDirPage]),
                static_cast<int>(p->word[kDirPages]));
  Draw_TextUpd(p->x + 15, p->y + p->h - 45, text, 9, 0xFFFFFF);
}
const PaneTypeOps kDirectoryOps = {DirectoryPane_Event, DirectoryPane_Draw, ListPane_Close};

// ---- Key-frame run ----

const PaneButtonRecord kKeyFrameRunKeys[] = {
    {1, "\n  EFF\nLOOP", PANE_KEY_PATTERN, 144, 30},
    {2, "STOP\nNEXT\nKF", PANE_KEY_PATTERN, 210, 30},
    {3, "\nNORM", PANE_KEY_PATTERN, 144, 95},
    {4, "\n REV", PANE_KEY_PATTERN, 210, 95},
    {5, "\nNORM\n/ REV", PANE_KEY_PATTERN, 144, 160},
    {6, "\n FF", PANE_KEY_PATTERN, 210, 160},
    {7, "\n  RE\nWIND", PANE_KEY_PATTERN, 177, 225},
    {8, "\n RUN", PANE_KEY_RUN, 158, 285},
    {255, "Close", PANE_KEY_ENTER, 169, 360},
    {-1},
};

int32_t KeyFrameRunPane_Event(PaneRecord* p, uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (Pane_CommonTick(p, code)) return 0;
  // Of the keys, Close alone sets a result. Keys 1 to 8 set none, so the pane stays up while they
  // are used.
  if (code == LMSG_PANEBTNSEL && a == 255 && Pane_OwnKey(p, b)) p->result = PANE_RESULT_ZERO;
  return 0;
}
void KeyFrameRunPane_Draw(PaneRecord* p) { Pane_DrawDarkFrame(p, kInsetKeyRow); }
const PaneTypeOps kKeyFrameRunOps = {KeyFrameRunPane_Event, KeyFrameRunPane_Draw, ListPane_Close};

}  // namespace

int32_t OpenPullDownPopup(PaneEntry* entries, int32_t x, int32_t y) {
  constexpr int32_t kInner = 15, kRowPitch = 42, kColumnPitch = 92, kLowestTop = 465, kRightLimit = 700;
  const int32_t n = CountEntries(entries);
  PaneButtonRecord* keys = Pane_NewKeys(n);
  if (!keys) return 0;
  int32_t col = 0, row = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (i > 0) {
      ++row;
      // Starts another column when the top of the next key would lie below 465. With y = 200, row
      // 6 would start at 200 + 15 + 252 = 467, so each column holds six keys. The first key is
      // exempt and is placed even when y is already too low.
      if (y + kInner + row * kRowPitch > kLowestTop) {
        row = 0;
        ++col;
      }
    }
    Pane_SetKey(&keys[i], entries[i].id, entries[i].label, PANE_KEY_PULLDOWN, kInner + col * kColumnPitch,
                kInner + row * kRowPitch);
  }
  PaneRecord* p = Pane_Open(PANE_PULLDOWN, &kPullDownOps, "PullDown", keys);
  if (!p) return 0;
  int32_t right = 0, bottom = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (keys[i].x2 > right) right = keys[i].x2;
    if (keys[i].y2 > bottom) bottom = keys[i].y2;
  }
  p->w = right + kInner;
  p->h = bottom + kInner;
  // Moves the pane left when its right side plus 9 would pass 700: x = 600 and w = 200 give 700 -
  // 9 - 200 = 491. The top gets no such shift, as the columns were already broken to suit y.
  p->x = x + p->w + 9 > kRightLimit ? kRightLimit - 9 - p->w : x;
  p->y = y;
  return static_cast<int32_t>(p->id);
}

int32_t OpenSelectPopup(PaneEntry* entries, int32_t cols, int32_t rows) {
  // cols is a divisor below, so it must not be 0. rows goes into the height alone and does not
  // limit how many entries are placed.
  if (cols < 1) cols = 1;
  if (rows < 1) rows = 1;
  const int32_t n = CountEntries(entries);
  PaneButtonRecord* keys = Pane_NewKeys(n + 1);
  if (!keys) return 0;
  for (int32_t i = 0; i < n; ++i)
    Pane_SetKey(&keys[i], entries[i].id, entries[i].label, PANE_KEY_SELECT, 15 + (i % cols) * 64,
                15 + (i / cols) * 44);
  const int32_t w = cols * 64 + 26, h = rows * 44 + 76;
  Pane_SetKey(&keys[n], PANE_KEY_OK, "OK", PANE_KEY_ENTER, w / 2 - 30, h - 50);
  PaneRecord* p = Pane_Open(PANE_SELECT, &kSelectOps, "Select", keys);
  if (!p) return 0;
  p->w = w;
  p->h = h;
  CentreOn(p, 400, 300);
  // The pane keeps the caller's pointer and writes the states through it on OK, so the array must
  // live as long as the pane does.
  p->entries = entries;
  for (int32_t i = 0; i < n; ++i) keys[i].selected = entries[i].state ? 1 : 0;
  return static_cast<int32_t>(p->id);
}

int32_t OpenPopupList(int32_t kind, int32_t current) {
  if (kind < 0 || kind >= kPopupListKinds) {
    Log(5, kLogCategory, "OpenPopupList: no list kind %d", kind);
    return 0;
  }
  return OpenChoiceGrid(PANE_POPUP_LIST, &kPopupListOps, kPopupLists[kind], PANE_KEY_CHOICE, 78, 43, 14,
                        14, current);
}

int32_t OpenPopupListEx(int32_t kind, int32_t current) {
  if (kind < 0 || kind >= kImageListKinds) {
    Log(5, kLogCategory, "OpenPopupListEx: no list kind %d", kind);
    return 0;
  }
  return OpenChoiceGrid(PANE_IMAGE_LIST, &kImageListOps, kImageLists[kind], PANE_KEY_SAMPLE, 100, 90, 20,
                        25, current);
}

int32_t OpenFindPopup(int32_t x, int32_t y, int32_t busy) {
  PaneRecord* p = Pane_Open(PANE_FIND, &kFindOps, "Find", Pane_CopyKeys(kFindKeys));
  if (!p) return 0;
  p->x = x;
  p->y = y;
  p->w = kFindW;
  p->h = kFindH;
  p->word[0] = busy ? 1 : 0;
  p->keys[0].selected = 1;
  return static_cast<int32_t>(p->id);
}

int32_t SetFindPopupBusy(int32_t on) {
  // Only the first find pane in the list is updated. Besides the lamp, the flag decides whether a
  // press outside ends the pane. The return value is 0 even when no find pane is open.
  for (PaneRecord* p = Popup_List(); p; p = p->next) {
    if (p->type != PANE_FIND) continue;
    p->word[0] = on ? 1 : 0;
    DrawFindLamp(p);
    break;
  }
  return 0;
}

int32_t OpenDirectoryPopup(PaneEntry* entries, int32_t, int32_t, const char* current_name) {
  const int32_t n = CountEntries(entries);
  PaneButtonRecord* keys = Pane_NewKeys(n + 2);
  if (!keys) return 0;
  int32_t page = 1, selected = -1;
  for (int32_t i = 0; i < n; ++i) {
    // Pages reuse the same places, and a page fills column by column, eight down and five across.
    // Entry 45 has slot 5 and lies at 15, 225 on page 2; entry 10 lies at 107, 99 on page 1.
    const int32_t slot = i % kDirPerPage;
    Pane_SetKey(&keys[i], entries[i].id, entries[i].label, PANE_KEY_PULLDOWN,
                15 + (slot / kDirRows) * 92, 15 + (slot % kDirRows) * 42);
    if (SameText(entries[i].label, current_name)) {
      page = i / kDirPerPage + 1;
      if (selected < 0) selected = i;
    }
  }
  Pane_SetKey(&keys[n], kDirBack, nullptr, PANE_KEY_BACK, 175, 358);
  Pane_SetKey(&keys[n + 1], kDirNext, nullptr, PANE_KEY_NEXT, 265, 358);
  PaneRecord* p = Pane_Open(PANE_DIRECTORY, &kDirectoryOps, "Directory", keys);
  if (!p) return 0;
  // Rounds up: 40 entries give 39 / 40 + 1 = 1 page and 41 give 2. For an empty list -1 / 40
  // truncates to 0, so there is still one page and both page keys are disabled.
  const int32_t pages = (n - 1) / kDirPerPage + 1;
  p->word[kDirPages] = pages;
  p->word[kDirPage] = page;
  keys[n].disabled = page == 1 ? 1 : 0;
  keys[n + 1].disabled = page == pages ? 1 : 0;
  if (selected >= 0) keys[selected].selected = 1;
  SDL_Surface* entry_image = Graphics_Image(IMG_PD_p0o0);
  p->x = kDirX;
  p->y = kDirY;
  // The pane is sized by the entry picture; without it the width falls back to 397 and the height
  // to 368.
  p->w = (entry_image ? entry_image->w : 0) + 397;
  p->h = (entry_image ? entry_image->h : 0) + 368;
  return static_cast<int32_t>(p->id);
}

int32_t OpenKeyFrameRunPopup() {
  PaneRecord* p = Pane_Open(PANE_KEYFRAME_RUN, &kKeyFrameRunOps, "", Pane_CopyKeys(kKeyFrameRunKeys));
  if (!p) return 0;
  p->x = 200;
  p->y = 100;
  p->w = 400;
  p->h = 415;
  return static_cast<int32_t>(p->id);
}
