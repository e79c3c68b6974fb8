// The pane engine (list of open panes, event routing, key timers and drawing, close path) and the
// light message, confirm and progress panes with the file-transfer and external-HDD templates.
#include "components/panes.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstring>

#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/log.h"
#include "core/pages.h"
#include "core/screen_saver.h"
#include "core/services.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"

namespace {

constexpr int32_t kLogCategory = 7;

// The area saved under the first pane: everything but the page frame's top row and side column.
constexpr int16_t kSaveX = 97, kSaveY = 73;
// A pane with its shadow has to stay inside this rectangle, columns 97 to 798 and rows 73 to 598,
// because closing it puts back no other pixels. The light panes fit: their shadow ends at 200 +
// 409 = 609 across and 140 + 309 = 449 down.
constexpr uint16_t kSaveW = 702, kSaveH = 526;

// How long a pressed key other than a scroll key stays lit. Its report goes out when this time has
// run down, not at the press.
constexpr int32_t kPressFlashMs = 150;
// A held scroll key reports at the press, again after 300 ms, and from then on about every 50 ms
// until the release.
constexpr int32_t kScrollFirstRepeatMs = 300;
constexpr int32_t kScrollRepeatMs = 50;

constexpr RgbColor kDarkGround = 0x100E18;
constexpr RgbColor kGreyLabel = 0x787878;
constexpr RgbColor kGreyPullDownLabel = 0x808080;
constexpr RgbColor kBlack = 0x000000;
constexpr RgbColor kWhite = 0xFFFFFF;

PaneRecord* g_panes = nullptr;  // opening order; the last one is the top pane
// The id last given out. Popup_Alloc steps it before use and skips 0, which stands for "no pane"
// in GetTopPopup and for "the top pane" in Popup_Remove.
uint32_t g_id_counter = 0;
// Page_BuildCount when the screen under the first pane was saved.
uint32_t g_saved_page_build = 0;
// One flag for every choice key: the press hit the choice already made, so it reports nothing.
int32_t g_repeat_choice = 0;

// Walks to the end of the list; null when no pane is open. The top pane is the one that
// Popup_Event gives messages to.
PaneRecord* TopPane() {
  PaneRecord* p = g_panes;
  while (p && p->next) p = p->next;
  return p;
}

SDL_Surface* Image(int32_t id) { return Graphics_Image(id); }

bool IsScrollKey(const PaneButtonRecord& k) {
  return k.image_kind == PANE_KEY_UP || k.image_kind == PANE_KEY_DOWN;
}

// Entry keys of a directory outside the page shown are neither drawn nor pressed.
bool KeySkipped(const PaneRecord* pane, int32_t index, const PaneButtonRecord& k) {
  // Id 0 marks an unused slot inside a table. It still counts as an index, unlike a negative id,
  // which ends the table.
  if (k.id == 0) return true;
  if (pane->type == PANE_DIRECTORY && k.image_kind == PANE_KEY_PULLDOWN) {
    // Pages count from 1 with 40 entries each: page 2 shows the indices 40 to 79. The index is the
    // place in the key table, so the entry keys have to stand first in it, in their order.
    const int32_t page = static_cast<int32_t>(pane->word[1]);
    constexpr int32_t kPerPage = 40;
    if (index < (page - 1) * kPerPage || index >= page * kPerPage) return true;
  }
  return false;
}

// The message carries the key's address besides its id, since ids repeat from pane to pane.
// Handlers run before this returns and may close the pane, so a caller has to check the pane again
// before touching it or its keys.
void PostKey(PaneButtonRecord* key) {
  DispatchMessage(LMSG_PANEBTNSEL, key->id, reinterpret_cast<intptr_t>(key), 0, 0);
}

// Key timers of one tick; false when the pane was closed while a key reported itself.
bool TickKeys(PaneRecord* pane, intptr_t elapsed) {
  // Kept apart from the pane, because after a report the pane's memory may be gone and the id is
  // then the one thing left to ask with.
  const int32_t id = static_cast<int32_t>(pane->id);
  for (int32_t i = 0; pane->keys && pane->keys[i].id >= 0; ++i) {
    PaneButtonRecord* k = &pane->keys[i];
    if (KeySkipped(pane, i, *k)) continue;
    // While the whole pane still waits to be drawn its keys are held back, or the pane's own
    // drawing would paint over them.
    if (!pane->redraw && k->redraw) PaneKey_Draw(k, pane->x + k->x, pane->y + k->y);
    if (k->timer <= 0) continue;
    // Timers count down by the milliseconds since the last tick. Overshoot is dropped: a timer of
    // 50 with ticks of 20 ends at the third tick, after 60 ms.
    k->timer -= static_cast<int32_t>(elapsed);
    if (k->timer > 0) continue;
    if (IsScrollKey(*k)) {
      // Armed again before the report, so the key goes on repeating until ReleaseKeys clears the
      // timer.
      k->timer = kScrollRepeatMs;
    } else {
      // The timer reaches zero before the report, so a handler that asks Pane_AnyKeyTimer no
      // longer counts this key. The redraw flag brings back the unpressed picture at the next
      // tick.
      k->timer = 0;
      k->redraw = 1;
    }
    // Back and next keys end their flash here without a report.
    if (k->image_kind == PANE_KEY_BACK || k->image_kind == PANE_KEY_NEXT) continue;
    bool post = true;
    if (k->image_kind == PANE_KEY_CHOICE) {
      // A press on the choice already made flashes the key but is not reported. The flag is used
      // up here, so the next choice reports normally.
      post = g_repeat_choice == 0;
      g_repeat_choice = 0;
    }
    if (!post) continue;
    PostKey(k);
    // A false return tells Popup_Event to leave the pane alone; pane and k may point to freed
    // memory by now.
    if (!IsPopupOpen(id)) return false;
  }
  return true;
}

// Both corners belong to the key, matching x2 = x + width - 1 as set by Popup_InitButtons. A key
// without a picture has x2 = x - 1 and so holds no point.
bool Holds(const PaneButtonRecord& k, intptr_t x, intptr_t y) {
  return x >= k.x && x <= k.x2 && y >= k.y && y <= k.y2;
}

// A press at the pane-relative point; false when the pane was closed by a scroll key's report.
bool PressKeys(PaneRecord* pane, intptr_t x, intptr_t y) {
  const int32_t id = static_cast<int32_t>(pane->id);
  for (int32_t i = 0; pane->keys && pane->keys[i].id >= 0; ++i) {
    PaneButtonRecord* k = &pane->keys[i];
    if (KeySkipped(pane, i, *k)) continue;
    // Choice keys that are greyed (1) or hidden (2) take no press.
    if (k->image_kind == PANE_KEY_CHOICE && k->disabled != 0) continue;
    if (!Holds(*k, x, y)) continue;
    k->redraw = 1;
    if (IsScrollKey(*k)) {
      // The repeat delay is set before the report, so the timer is already running if a handler
      // looks at it, and nothing is written to the key after a report that may have freed it.
      k->timer = kScrollFirstRepeatMs;
      PostKey(k);
      if (!IsPopupOpen(id)) return false;
    } else if (k->image_kind == PANE_KEY_PULLDOWN) {
      k->selected = 1;
      k->timer = kPressFlashMs;
    } else if (k->image_kind == PANE_KEY_CHOICE) {
      // Moves the mark from the old choice to the new one. At most one key is expected to be
      // selected, so the search stops at the first it finds. If that is the pressed key itself,
      // the mark stays and the coming report is held back.
      for (int32_t j = 0; pane->keys[j].id >= 0; ++j) {
        PaneButtonRecord* other = &pane->keys[j];
        if (other->id == 0 || other->selected == 0) continue;
        if (other == k) {
          g_repeat_choice = 1;
        } else {
          other->selected = 0;
          other->redraw = 1;
        }
        break;
      }
      k->selected = 1;
      k->timer = kPressFlashMs;
    } else {
      k->timer = kPressFlashMs;
    }
  }
  return true;
}

// Letting go stops a scroll key's repeat. Other keys keep their timers, so a short tap still
// flashes for its full time and then reports.
void ReleaseKeys(PaneRecord* pane) {
  for (int32_t i = 0; pane->keys && pane->keys[i].id >= 0; ++i) {
    PaneButtonRecord* k = &pane->keys[i];
    if (IsScrollKey(*k) && k->timer > 0) {
      k->timer = 0;
      k->redraw = 1;
    }
  }
}

// How a key's label is drawn: a fixed offset or centred, the font and both colours.
struct LabelStyle {
  bool centred;
  int32_t dx, dy;
  int32_t font;
  RgbColor selected, normal;
};

// Gives the label's look for a key kind. The offsets count from the key's top left corner and are
// replaced in PaneKey_Draw when the label is centred; the first colour is for a selected key, the
// second for one that is not.
LabelStyle StyleOf(uint32_t kind) {
  switch (kind) {
    case PANE_KEY_PULLDOWN: return {false, 10, 6, 4, kBlack, kWhite};
    case PANE_KEY_SELECT: return {true, 0, 0, 4, kBlack, kWhite};
    case PANE_KEY_ENTER: return {true, 0, 0, 5, kWhite, kWhite};
    case PANE_KEY_CHOICE: return {true, 0, 0, 3, kBlack, kWhite};
    case PANE_KEY_JUMP: return {false, 10, 12, 3, kWhite, kWhite};
    case PANE_KEY_SAMPLE: return {true, 0, 0, 3, kWhite, kWhite};
    case PANE_KEY_PATTERN: return {false, 4, 4, 3, kBlack, kWhite};
    case PANE_KEY_RUN: return {false, 10, 12, 5, kBlack, kWhite};
    case PANE_KEY_TENKEY: return {false, 5, 18, 3, kWhite, kWhite};
    default: return {true, 0, 0, 7, kBlack, kBlack};  // BOX keys, scroll keys and any other kind
  }
}

// Fills the four pictures in the order PaneKey_Draw indexes them: plain, selected, pressed,
// pressed and selected. Kinds with a = b look the same selected or not; kinds with a = c show no
// change of picture while pressed.
void AssignImages(PaneButtonRecord* k) {
  int32_t a = IMG_BOX_up_off, b = IMG_BOX_up_off, c = IMG_BOX_up_on, d = IMG_BOX_up_on;
  switch (k->image_kind) {
    case PANE_KEY_BOX: a = b = IMG_BOX_key_off, c = d = IMG_BOX_key_on; break;
    case PANE_KEY_DOWN: a = b = IMG_BOX_down_off, c = d = IMG_BOX_down_on; break;
    case PANE_KEY_PULLDOWN: a = IMG_PD_p0o0, b = IMG_PD_p0o1, c = IMG_PD_p1o0, d = IMG_PD_p1o1; break;
    case PANE_KEY_SELECT:
      a = IMG_PDs_p0o0, b = IMG_PDs_p0o1, c = IMG_PDs_p1o0, d = IMG_PDs_p1o1;
      break;
    case PANE_KEY_ENTER: a = b = IMG_PDs_enter_off, c = d = IMG_PDs_enter_on; break;
    case PANE_KEY_CHOICE:
      a = IMG_UP_sel_off, b = IMG_UP_sel_off_amber, c = IMG_UP_sel_on, d = IMG_UP_sel_on_amber;
      break;
    case PANE_KEY_JUMP: a = b = IMG_JMP_Key_p0, c = d = IMG_JMP_Key_p1; break;
    case PANE_KEY_SAMPLE:
      if (k->id >= 1 && k->id <= 8) {
        // The pictures of the eight keys alternate p0, p1 in the image list, so each key is two
        // ids further on: key 3 takes IMG_OKINI_1_p0 + 4 and IMG_OKINI_1_p1 + 4. Inserting an
        // image between them would shift the later keys.
        a = c = IMG_OKINI_1_p0 + 2 * (k->id - 1);
        b = d = IMG_OKINI_1_p1 + 2 * (k->id - 1);
      } else if (k->id == 9) {
        a = c = IMG_EXE_p0o0;
        b = d = IMG_EXE_p0o1;
      } else {
        a = b = c = d = -1;
      }
      break;
    case PANE_KEY_PATTERN: a = c = IMG_PSELs_off, b = d = IMG_PSELs_org_off; break;
    case PANE_KEY_RUN: a = c = IMG_KEYFRAME_RUN_off, b = d = IMG_KEYFRAME_RUN_on; break;
    case PANE_KEY_BACK: a = b = IMG_pulldown_BACK_off, c = d = IMG_pulldown_BACK_on; break;
    case PANE_KEY_NEXT: a = b = IMG_pulldown_NEXT_off, c = d = IMG_pulldown_NEXT_on; break;
    case PANE_KEY_TENKEY: a = b = IMG_10K_key_off, c = d = IMG_10K_key_on; break;
    default: break;  // scroll up and unknown kinds
  }
  k->images[0] = Image(a);
  k->images[1] = Image(b);
  k->images[2] = Image(c);
  k->images[3] = Image(d);
}

int32_t ImageW(const SDL_Surface* s) { return s ? s->w : 0; }
int32_t ImageH(const SDL_Surface* s) { return s ? s->h : 0; }

}  // namespace

// ---- Engine ----------------------------------------------------------------------------------

PaneRecord* Popup_Alloc() {
  // The box is closed before the screen is saved below, so the saved area is taken after it has
  // gone.
  Box_Close();
  ScreenSaverWake();
  auto* pane = static_cast<PaneRecord*>(MemCalloc(1, sizeof(PaneRecord)));
  if (!pane) {
    Log(9, kLogCategory, "Popup_Alloc: alloc error !");
    return nullptr;
  }
  // The screen is saved for the first pane alone, and before anything of that pane is drawn. One
  // saved area serves the whole stack; later panes would otherwise save the pixels of the panes
  // beneath them.
  if (!g_panes) {
    Screen_SaveRect(kSaveX, kSaveY, kSaveW, kSaveH);
    g_saved_page_build = Page_BuildCount();
  }
  pane->redraw = 1;
  if (PaneRecord* top = TopPane()) top->next = pane;
  else g_panes = pane;
  // After 0xFFFFFFFF the counter wraps to 0 and is moved on to 1, so no pane gets the id that
  // means "none".
  if (++g_id_counter == 0) g_id_counter = 1;
  pane->id = g_id_counter;
  return pane;
}

// Hands the table to the pane, which writes to it and, through Pane_Finish, frees it. It therefore
// has to come from Pane_NewKeys or Pane_CopyKeys and not be one of the constant tables.
void Popup_InitButtons(PaneRecord* pane, PaneButtonRecord* keys) {
  if (!pane) return;
  pane->keys = keys;
  for (int32_t i = 0; keys && keys[i].id >= 0; ++i) {
    PaneButtonRecord* k = &keys[i];
    AssignImages(k);
    // The touch area comes from the plain picture: one 94 pixels wide at x 153 gives x2 = 153 + 94
    // - 1 = 246. The coordinates are relative to the pane, so the pane may be placed afterwards.
    k->x2 = k->x + ImageW(k->images[0]) - 1;
    k->y2 = k->y + ImageH(k->images[0]) - 1;
    k->timer = 0;
    k->redraw = 1;
    // Choice keys keep the mark set by whoever filled the table, so a pane can open with the
    // present choice already lit.
    if (k->image_kind != PANE_KEY_CHOICE) k->selected = 0;
  }
}

// Routes a message to the top pane. Ticks, presses and releases end here (1) while a pane is open;
// other codes reach the pane too but return 0, so they go on to whoever comes next.
int32_t Popup_Event(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  PaneRecord* pane = TopPane();
  if (!pane) return 0;
  const int32_t id = static_cast<int32_t>(pane->id);
  intptr_t ea = a, eb = b;
  if (code == MSG_TICK) {
    // A key's report may close the pane; the page still gets its tick, only the pane is gone.
    const bool open = TickKeys(pane, a);
    // What lies under the pane gets its tick under this other code, with the same arguments. It is
    // sent even when a key's report has just closed the pane.
    DispatchMessage(MSG_PANETICK, a, b, c, d);
    // The page's own tick handler may have closed the pane as well, so the id is looked up again
    // before the pane is used.
    if (!open || !IsPopupOpen(id)) return 1;
  } else if (code == MSG_PRESS) {
    // Key tables and the pane types' press handlers work with points relative to the pane. A
    // release is passed on with its arguments unchanged.
    ea = a - pane->x;
    eb = b - pane->y;
    // A find pane whose first word is set swallows presses: neither its keys nor its event handler
    // see them.
    if (pane->type == PANE_FIND && pane->word[0] != 0) return 1;
    if (!PressKeys(pane, ea, eb)) return 1;
  } else if (code == MSG_RELEASE) {
    ReleaseKeys(pane);
  }
  // The handler may close and free the pane, so the return below looks at the message code and no
  // longer at the pane.
  if (pane->ops && pane->ops->event) pane->ops->event(pane, code, ea, eb, c, d);
  return code == MSG_TICK || code == MSG_PRESS || code == MSG_RELEASE ? 1 : 0;
}

PaneRecord* Popup_Find(int32_t pane_id) {
  for (PaneRecord* p = g_panes; p; p = p->next)
    if (static_cast<int32_t>(p->id) == pane_id) return p;
  return nullptr;
}

PaneRecord* Popup_List() { return g_panes; }

// Closes at once and without an LMSG_PANEQUIT report. The type's close operation runs first if
// there is one, so that it can free what it owns, and has to end in Pane_Finish.
int32_t ClosePopup(int32_t pane_id) {
  PaneRecord* pane = Popup_Find(pane_id);
  if (!pane) return -1;
  pane->result = PANE_RESULT_SILENT;
  if (pane->ops && pane->ops->close) pane->ops->close(pane);
  else Pane_Finish(pane);
  return 0;
}

// Marks the pane and leaves the closing to its event handler, which finds the result at a tick.
// Since ticks go to the top pane, a covered pane stays open until those above it have closed.
int32_t ClosePopupOnTick(int32_t pane_id) {
  PaneRecord* pane = Popup_Find(pane_id);
  if (!pane) return -1;
  pane->result = PANE_RESULT_SILENT;
  return 0;
}

int32_t GetTopPopup() {
  const PaneRecord* top = TopPane();
  return top ? static_cast<int32_t>(top->id) : 0;
}

int32_t IsPopupOpen(int32_t pane_id) { return pane_id != 0 && Popup_Find(pane_id) ? 1 : 0; }

namespace {
// Marks every key of the pane with this id and has it drawn again. Id 0 is refused because it
// means an unused slot. A pane that has no such key still gives 0.
int32_t MarkKey(int32_t pane_id, int32_t key_id, uint32_t disabled) {
  PaneRecord* pane = Popup_Find(pane_id);
  if (!pane || key_id == 0) return -1;
  for (int32_t i = 0; pane->keys && pane->keys[i].id >= 0; ++i) {
    if (pane->keys[i].id != key_id) continue;
    pane->keys[i].disabled = disabled;
    pane->keys[i].redraw = 1;
  }
  return 0;
}
}  // namespace

int32_t DisablePopupButton(int32_t pane_id, int32_t key_id) { return MarkKey(pane_id, key_id, 1); }
int32_t HidePopupButton(int32_t pane_id, int32_t key_id) { return MarkKey(pane_id, key_id, 2); }

// Takes the pane off the list, frees the record and repairs the screen. It does not free the key
// table or the type's own data, so Pane_Finish and the close operations do that beforehand.
void Popup_Remove(int32_t pane_id) {
  PaneRecord* pane = pane_id == 0 ? TopPane() : Popup_Find(pane_id);
  if (!pane) return;
  PaneRecord** link = &g_panes;
  while (*link != pane) link = &(*link)->next;
  *link = pane->next;
  MemFree(pane);
  // A page built under the panes (the start page under the start-up pane) makes the saved pixels
  // those of the page before it: the last pane to close builds the page on screen again, which
  // draws it whole, and while other panes stay open the saved pixels stay off the screen.
  const bool page_changed = Page_BuildCount() != g_saved_page_build;
  if (page_changed && !g_panes && CreatePage(CurrentPageId) == 0) return;
  // With the page unchanged the saved pixels go back even when panes remain, and those are then
  // drawn over them. With a changed page this line is reached with no pane left only if CreatePage
  // failed, and the old pixels then at least cover the closed pane.
  if (!page_changed || !g_panes) Screen_RestoreRect();
  Popup_RedrawAll();
}

// Draws in opening order, so a later pane covers an earlier one just as before.
void Popup_RedrawAll() {
  for (PaneRecord* p = g_panes; p; p = p->next) {
    if (p->ops && p->ops->draw) p->ops->draw(p);
    // Only the top pane draws its keys at the ticks; a pane below it shows them now.
    if (!p->next) continue;
    for (int32_t i = 0; p->keys && p->keys[i].id >= 0; ++i) {
      PaneButtonRecord* k = &p->keys[i];
      if (!KeySkipped(p, i, *k) && k->redraw) PaneKey_Draw(k, p->x + k->x, p->y + k->y);
    }
  }
}

// Draws one key at a screen position, which the caller forms from the pane's and the key's
// coordinates. Popup_InitButtons must have run, since the size comes from x2 and y2 and the
// pictures from the table it filled.
void PaneKey_Draw(PaneButtonRecord* key, int32_t x, int32_t y) {
  if (!key) return;
  const LabelStyle style = StyleOf(key->image_kind);
  SDL_Surface* first = key->images[0];
  const int32_t w = key->x2 - key->x + 1, h = key->y2 - key->y + 1;
  const bool pressed = key->timer > 0;
  int32_t dx = style.dx, dy = style.dy;
  if (style.centred && key->label) {
    // The extent holds the width in the low 16 bits and the height in the high 16. A label 20 wide
    // on a picture 64 wide starts at (64 - 20) / 2 = 22.
    const int32_t extent = Text_Extent(key->label, style.font);
    dx = (ImageW(first) - (extent & 0xFFFF)) / 2;
    dy = (ImageH(first) - ((extent >> 16) & 0xFFFF)) / 2 + 1;
  }
  const uint32_t kind = key->image_kind;
  // A hidden choice key is painted over with the ground colour of Pane_DrawDarkFrame, so it blends
  // in on a pane with that frame.
  if (kind == PANE_KEY_CHOICE && key->disabled == 2) {
    Fill_Rect(x, y, x + w - 1, y + h - 1, kDarkGround);
  } else if (kind == PANE_KEY_CHOICE && key->disabled == 1) {
    Blit_Surface(x, y, Image(IMG_UP_sel_dis));
    Draw_Text(x + dx + 1, y + dy + 1, key->label, style.font, kGreyLabel);
  } else if (kind == PANE_KEY_PULLDOWN && key->disabled != 0) {
    Blit_Surface(x, y, Image(IMG_PD_dis));
    Draw_Text(x + dx + 1, y + dy + 1, key->label, style.font, kGreyPullDownLabel);
  } else if (kind == PANE_KEY_BACK || kind == PANE_KEY_NEXT) {
    SDL_Surface* image = pressed ? key->images[2] : key->images[0];
    if (key->disabled) image = Image(kind == PANE_KEY_BACK ? IMG_pulldown_BACK_dis : IMG_pulldown_NEXT_dis);
    Blit_Surface(x, y, image);
  } else {
    // Index 0 is plain, 1 selected, 2 pressed, 3 both: a selected key during its flash uses 2 + 1
    // = 3.
    SDL_Surface* image = key->images[(pressed ? 2 : 0) + (key->selected ? 1 : 0)];
    // Select keys have a third state, 2, with pictures of its own that are not in the table of
    // four; its label takes the selected colour, as any nonzero state does.
    if (kind == PANE_KEY_SELECT && key->selected == 2)
      image = Image(pressed ? IMG_PDs_p1o2 : IMG_PDs_p0o2);
    Blit_Surface(x, y, image);
    if (key->label) {
      // The label moves one pixel right and down while the key is lit, as if it were pushed in.
      const int32_t shift = pressed ? 1 : 0;
      Draw_TextWrap(x + dx + shift, y + dy + shift, ImageW(first) - dx - 2, ImageH(first) - dy,
                    key->label, style.font, key->selected ? style.selected : style.normal, 0);
    }
  }
  Screen_UpdateRect(x, y, x + w - 1, y + h - 1);
  key->redraw = 0;
}

// The next pane gets the value after this one: setting 41 makes the next id 42, and setting
// 0xFFFFFFFF makes it 1.
void Popup_SetIdCounter(uint32_t counter) { g_id_counter = counter; }

// ---- Helpers of the pane types ---------------------------------------------------------------

PaneButtonRecord* Pane_NewKeys(int32_t n) {
  if (n < 0) n = 0;
  auto* keys = static_cast<PaneButtonRecord*>(MemCalloc(static_cast<size_t>(n) + 1, sizeof(PaneButtonRecord)));
  if (!keys) {
    Log(9, kLogCategory, "Pane key table: alloc error !");
    return nullptr;
  }
  keys[n].id = -1;
  return keys;
}

// A pane writes timers, marks and pictures into its keys, so a constant table has to be copied for
// each opening. A null table gives an empty one.
PaneButtonRecord* Pane_CopyKeys(const PaneButtonRecord* table) {
  int32_t n = 0;
  while (table && table[n].id >= 0) ++n;
  PaneButtonRecord* keys = Pane_NewKeys(n);
  if (keys && n > 0) std::memcpy(keys, table, sizeof(PaneButtonRecord) * static_cast<size_t>(n));
  return keys;
}

// Takes over the key table whatever happens: the pane frees it when it closes, and it is freed
// here if no pane can be made. Null keys give null, so the result of Pane_NewKeys can be passed on
// unchecked. The title is kept as a pointer and must outlive the pane.
PaneRecord* Pane_Open(uint32_t type, const PaneTypeOps* ops, const char* title, PaneButtonRecord* keys) {
  if (!keys) return nullptr;
  PaneRecord* p = Popup_Alloc();
  if (!p) {
    MemFree(keys);
    return nullptr;
  }
  p->type = type;
  p->ops = ops;
  p->title = title;
  Popup_InitButtons(p, keys);
  return p;
}

void Pane_SetKey(PaneButtonRecord* key, int32_t id, const char* label, uint32_t image_kind, int32_t x,
                 int32_t y) {
  key->id = id;
  key->label = label;
  key->image_kind = image_kind;
  key->x = x;
  key->y = y;
}

// Draws the shadow, the raised border and the dark ground. The inset leaves a strip of border
// colour at the bottom: with h = 300 and an inset of 50 the ground ends at y + 250.
void Pane_DrawDarkFrame(PaneRecord* pane, int32_t bottom_inset) {
  const int32_t x = pane->x, y = pane->y, w = pane->w, h = pane->h;
  Fill_ShadowAlpha(x + 9, y + 9, x + w + 9, y + h + 9, x, y, x + w, y + h, kBlack, 140);
  Fill_Rect(x, y, x + w, y + h, 0x6E7E7B);
  Fill_Rect(x + 10, y + 10, x + w - 11, y + h - bottom_inset, kDarkGround);
  Draw_HLine(x, y, w + 1, 0xBEBEBE);
  Draw_VLine(x, y, h + 1, 0xBEBEBE);
  Draw_HLine(x + 1, y + 1, w - 1, 0x919696);
  Draw_VLine(x + 1, y + 1, h - 1, 0x919696);
  Draw_HLine(x, y + h, w + 1, 0x1E1E1E);
  Draw_VLine(x + w, y, h + 1, 0x1E1E1E);
  Draw_HLine(x + 1, y + h - 1, w - 1, 0x3C4141);
  Draw_VLine(x + w - 1, y + 1, h - 1, 0x3C4141);
  Screen_UpdateRect(x, y, x + w + 9, y + h + 9);
  // The frame has just painted over the keys, so all are marked; the next tick draws those of the
  // top pane, and Popup_RedrawAll those of a covered one.
  for (int32_t i = 0; pane->keys && pane->keys[i].id >= 0; ++i) pane->keys[i].redraw = 1;
  pane->redraw = 0;
}

// The part of a tick shared by the pane types: draw if needed, then close if a result has been
// set. On 1 the pane is freed, and the caller has to return without touching it.
int32_t Pane_CommonTick(PaneRecord* pane, uint32_t code) {
  if (code != MSG_TICK) return 0;
  if (pane->redraw && pane->ops && pane->ops->draw) pane->ops->draw(pane);
  if (pane->result == 0) return 0;
  pane->ops->close(pane);
  return 1;
}

// The last step of every close. Data that the type itself allocated has to be freed before this
// call, because the pane's words are gone afterwards.
void Pane_Finish(PaneRecord* pane) {
  MemFree(pane->keys);
  pane->keys = nullptr;
  const int32_t id = static_cast<int32_t>(pane->id);
  // A result of 0 means "still open", so a pane that wants to report 0 sets PANE_RESULT_ZERO,
  // which is turned into 0 here. Id and results are copied out first because Popup_Remove frees
  // the pane.
  const int32_t result = pane->result == PANE_RESULT_ZERO ? 0 : pane->result;
  const bool report = pane->result != PANE_RESULT_SILENT;
  Popup_Remove(id);
  // Sent last, when the pane is off the list and the screen repaired, so a handler may open the
  // next pane right away.
  if (report) DispatchMessage(LMSG_PANEQUIT, id, result, 0, 0);
}

// Compares addresses without reading through the pointer, so a key from another pane, or one
// already freed, is turned down. The id alone would not do: 1 is "OK" in one pane and "Yes" in
// another.
PaneButtonRecord* Pane_OwnKey(PaneRecord* pane, intptr_t key_pointer) {
  auto* key = reinterpret_cast<PaneButtonRecord*>(key_pointer);
  for (int32_t i = 0; pane->keys && pane->keys[i].id >= 0; ++i)
    if (&pane->keys[i] == key) return key;
  return nullptr;
}

int32_t Pane_AnyKeyTimer(const PaneRecord* pane) {
  for (int32_t i = 0; pane->keys && pane->keys[i].id >= 0; ++i)
    if (pane->keys[i].timer > 0) return 1;
  return 0;
}

// ---- Message, confirm and progress panes -----------------------------------------------------

namespace {

constexpr int32_t kLightX = 200, kLightY = 140, kLightW = 400, kLightH = 300;
constexpr int32_t kWrapWidth = 290;
constexpr int32_t kTextFont = 4;
constexpr int32_t kMessageLines = 11;
// Fewer lines than a message pane shows, because the progress bar takes the upper part and the
// text box starts 55 pixels lower.
constexpr int32_t kProgressLines = 7;
constexpr RgbColor kLightBody = 0xCFCFCF;
constexpr RgbColor kTextBox = 0xB9B9B9;

// Type words.
constexpr int32_t kMsgIcon = 0, kMsgText = 1, kMsgFirst = 2, kMsgLines = 3;
// Word 0 is the percentage here but the icon in a message pane, and text, first line and line
// count also sit elsewhere. Code shared by both goes through TextWord, FirstWord and LinesWord.
constexpr int32_t kProgPercent = 0, kProgStatus = 1, kProgBarRedraw = 2, kProgText = 3, kProgFirst = 4,
                  kProgLines = 5, kProgState = 6;

const PaneButtonRecord kMessageKeys[] = {
    {1, "OK", PANE_KEY_BOX, 153, 247},
    {2, "", PANE_KEY_UP, 337, 66},
    {3, "", PANE_KEY_DOWN, 337, 199},
    {-1},
};
const PaneButtonRecord kConfirmKeys[] = {
    {1, "Yes", PANE_KEY_BOX, 97, 247},
    {2, "No", PANE_KEY_BOX, 210, 247},
    {3, "", PANE_KEY_UP, 337, 66},
    {4, "", PANE_KEY_DOWN, 337, 199},
    {-1},
};
const PaneButtonRecord kProgressCancelKeys[] = {
    {1, "Cancel", PANE_KEY_BOX, 153, 247},
    {2, "", PANE_KEY_UP, 337, 121},
    {3, "", PANE_KEY_DOWN, 337, 199},
    {-1},
};
// Without a cancel key the scroll keys keep the ids 2 and 3, so ProgressPane_Event serves both
// tables.
const PaneButtonRecord kProgressKeys[] = {
    {2, "", PANE_KEY_UP, 337, 121},
    {3, "", PANE_KEY_DOWN, 337, 199},
    {-1},
};

bool IsProgress(const PaneRecord* p) { return p->type == PANE_PROGRESS; }
int32_t TextWord(const PaneRecord* p) { return IsProgress(p) ? kProgText : kMsgText; }
int32_t FirstWord(const PaneRecord* p) { return IsProgress(p) ? kProgFirst : kMsgFirst; }
int32_t LinesWord(const PaneRecord* p) { return IsProgress(p) ? kProgLines : kMsgLines; }
int32_t ShownLines(const PaneRecord* p) { return IsProgress(p) ? kProgressLines : kMessageLines; }
char* TextOf(const PaneRecord* p) { return reinterpret_cast<char*>(p->word[TextWord(p)]); }
const char* OrEmpty(const char* text) { return text ? text : ""; }

// The copy belongs to the caller; null text gives an empty string of one byte.
char* CopyText(const char* text) {
  const size_t n = std::strlen(OrEmpty(text));
  auto* copy = static_cast<char*>(MemAlloc(n + 1));
  if (!copy) {
    Log(9, kLogCategory, "Pane text: alloc error !");
    return nullptr;
  }
  std::memcpy(copy, OrEmpty(text), n + 1);
  return copy;
}

// Appends to a text kept with MemAlloc; the old text stays when no memory is left.
char* AppendText(char* text, const char* more) {
  const size_t n = text ? std::strlen(text) : 0, m = std::strlen(OrEmpty(more));
  auto* grown = static_cast<char*>(MemRealloc(text, n + m + 1));
  if (!grown) {
    Log(9, kLogCategory, "Pane text: alloc error !");
    return text;
  }
  std::memcpy(grown + n, OrEmpty(more), m + 1);
  return grown;
}

int32_t TextTop(const PaneRecord* p) { return p->y + (IsProgress(p) ? 120 : 65); }

void DrawTextBox(PaneRecord* p) {
  const int32_t x = p->x, y = p->y, t = TextTop(p);
  Fill_Rect(x + 31, t + 1, x + 336, y + 234, kTextBox);
  Draw_TextWrap(x + 40, t + 10, kWrapWidth, IsProgress(p) ? 100 : 160, OrEmpty(TextOf(p)), kTextFont,
                kBlack, static_cast<int32_t>(p->word[FirstWord(p)]));
  Screen_UpdateRect(x + 31, t + 1, x + 336, y + 234);
}

void DrawStateLamp(PaneRecord* p) {
  const int32_t x = p->x, y = p->y;
  constexpr int32_t kDataPortState = 3;
  if (p->word[kProgState] == kDataPortState) {
    Fill_Rect(x + 355, y + 20, x + 370, y + 35, 0xE48B1B);
    Draw_HLine(x + 355, y + 20, 16, 0x343434);
    Draw_VLine(x + 355, y + 20, 16, 0x5F5F5F);
    Draw_HLine(x + 355, y + 35, 16, 0xE8E8E8);
    Draw_VLine(x + 370, y + 20, 16, 0xDADADA);
    // The label's ground ends where the lamp begins, so the lamp keeps its left edge.
    Fill_Rect(x + 270, y + 20, x + 354, y + 35, kLightBody);
    Draw_Text(x + 270, y + 22, "FM Data Port", 2, kBlack);
  } else {
    // Any other state wipes label and lamp together, so leaving state 3 removes both.
    Fill_Rect(x + 270, y + 20, x + 370, y + 35, kLightBody);
  }
  Screen_UpdateRect(x + 270, y + 20, x + 370, y + 35);
}

void DrawProgressBar(PaneRecord* p) {
  const int32_t x = p->x, y = p->y;
  int32_t percent = static_cast<int32_t>(p->word[kProgPercent]);
  // The limits keep the fill inside its groove. At 50 percent it is 50 * 34 / 10 = 170 pixels
  // long, and at 100 it is 340 and ends at x + 370, the groove's right edge.
  if (percent < 0) percent = 0;
  if (percent > 100) percent = 100;
  Fill_Rect(x + 30, y + 70, x + 370, y + 85, 0xA0A0A0);
  Fill_Rect(x + 30, y + 86, x + 370, y + 110, kTextBox);
  Fill_Rect(x + 30, y + 70, x + 30 + percent * 34 / 10, y + 85, 0xAAFFF0);
  const char* status = reinterpret_cast<const char*>(p->word[kProgStatus]);
  if (status) Draw_TextClip(x + 40, y + 92, 280, status, kTextFont, kBlack);
  char text[16];
  std::snprintf(text, sizeof text, "%3d%%", static_cast<int>(percent));
  Draw_TextMono(x + 320, y + 92, 9, text, 5, kBlack);
  Screen_UpdateRect(x + 30, y + 70, x + 370, y + 110);
  DrawStateLamp(p);
  // Cleared here, so a full draw of the pane, which ends up here too, also settles a waiting bar
  // update.
  p->word[kProgBarRedraw] = 0;
}

void LightPane_Draw(PaneRecord* p) {
  const int32_t x = p->x, y = p->y, t = TextTop(p);
  Fill_ShadowAlpha(x + 9, y + 9, x + 409, y + 309, x, y, x + 399, y + 299, kBlack, 140);
  Fill_Rect(x, y, x + 399, y + 299, kLightBody);
  Draw_HLine(x, y, 400, 0xE8E8E8);
  Draw_HLine(x + 1, y + 1, 398, 0xDBDBDB);
  Draw_VLine(x, y + 1, 298, 0xDADADA);
  Draw_VLine(x + 1, y + 2, 296, 0xD5D5D5);
  Draw_HLine(x, y + 299, 400, 0x343434);
  Draw_HLine(x + 1, y + 298, 398, 0x919191);
  Draw_VLine(x + 399, y + 1, 298, 0x5F5F5F);
  Draw_VLine(x + 398, y + 2, 296, 0xAAAAAA);
  Fill_Rect(x + 337, t, x + 370, y + 235, 0xC3C3C3);
  const int32_t frame_h = IsProgress(p) ? 114 : 169;
  Draw_HLine(x + 30, t, 341, 0xA0A0A0);
  Draw_VLine(x + 30, t, frame_h, 0xA0A0A0);
  Draw_HLine(x + 30, y + 235, 341, 0xDCDCDC);
  Draw_VLine(x + 370, t, frame_h, 0xDCDCDC);
  int32_t icon = IMG_BOX_info;
  // The type is checked first because a progress pane keeps its percentage in this word: at 1
  // percent it would otherwise show the alert picture.
  if (!IsProgress(p) && p->word[kMsgIcon] == 1) icon = IMG_BOX_alert;
  if (!IsProgress(p) && p->word[kMsgIcon] == 2) icon = IMG_BOX_fatal;
  Blit_Surface(x + 15, y + 15, Image(icon));
  Draw_Text(x + 64, y + 20, OrEmpty(p->title), 8, kBlack);
  DrawTextBox(p);
  if (IsProgress(p)) DrawProgressBar(p);
  for (int32_t i = 0; p->keys && p->keys[i].id >= 0; ++i)
    if (p->keys[i].id != 0) PaneKey_Draw(&p->keys[i], x + p->keys[i].x, y + p->keys[i].y);
  Screen_UpdateRect(x, y, x + 410, y + 310);
  p->redraw = 0;
}

void Scroll(PaneRecord* p, int32_t step) {
  const int32_t first_word = FirstWord(p);
  int32_t first = static_cast<int32_t>(p->word[first_word]) + step;
  const int32_t last = static_cast<int32_t>(p->word[LinesWord(p)]) - ShownLines(p);
  if (first > last) first = last;
  if (first < 0) first = 0;
  p->word[first_word] = first;
  DrawTextBox(p);
}

// The text goes first, because Pane_Finish frees the record that holds its pointer.
void LightPane_Close(PaneRecord* p) {
  MemFree(TextOf(p));
  p->word[TextWord(p)] = 0;
  Pane_Finish(p);
}

int32_t MessagePane_Event(PaneRecord* p, uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (Pane_CommonTick(p, code)) return 0;
  if (code != LMSG_PANEBTNSEL || !Pane_OwnKey(p, b)) return 0;
  // The key stores the answer and the tick does the closing, so the pane is not freed while its
  // own key report is still being handled.
  if (a == 1) p->result = 1;
  else if (a == 2) Scroll(p, -1);
  else if (a == 3) Scroll(p, 1);
  return 0;
}

int32_t ConfirmPane_Event(PaneRecord* p, uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (Pane_CommonTick(p, code)) return 0;
  if (code != LMSG_PANEBTNSEL || !Pane_OwnKey(p, b)) return 0;
  // The quit report carries 1 for "Yes" and 2 for "No".
  if (a == 1) p->result = 1;
  else if (a == 2) p->result = 2;
  else if (a == 3) Scroll(p, -1);
  else if (a == 4) Scroll(p, 1);
  return 0;
}

int32_t ProgressPane_Event(PaneRecord* p, uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_TICK) {
    if (p->redraw) LightPane_Draw(p);
    if (p->word[kProgBarRedraw]) DrawProgressBar(p);
    // Checked after the drawing, since closing frees the pane and nothing may read it afterwards.
    if (p->result != 0) LightPane_Close(p);
    return 0;
  }
  if (code != LMSG_PANEBTNSEL || !Pane_OwnKey(p, b)) return 0;
  if (a == 1) p->result = 1;
  else if (a == 2) Scroll(p, -1);
  else if (a == 3) Scroll(p, 1);
  return 0;
}

const PaneTypeOps kMessageOps = {MessagePane_Event, LightPane_Draw, LightPane_Close};
const PaneTypeOps kConfirmOps = {ConfirmPane_Event, LightPane_Draw, LightPane_Close};
const PaneTypeOps kProgressOps = {ProgressPane_Event, LightPane_Draw, LightPane_Close};

// A light pane with its keys and its own copy of the text; 0 when no memory is left.
PaneRecord* OpenLight(uint32_t type, const PaneTypeOps* ops, const char* title, const char* text,
                      const PaneButtonRecord* keys) {
  PaneRecord* p = Popup_Alloc();
  if (!p) return nullptr;
  // The type has to be set before the text is stored, because TextWord and LinesWord choose their
  // word by it.
  p->type = type;
  p->ops = ops;
  p->title = title;
  p->x = kLightX;
  p->y = kLightY;
  p->w = kLightW;
  p->h = kLightH;
  Popup_InitButtons(p, Pane_CopyKeys(keys));
  char* copy = CopyText(text);
  p->word[TextWord(p)] = reinterpret_cast<intptr_t>(copy);
  p->word[LinesWord(p)] = Text_LineCount(kWrapWidth, copy, kTextFont);
  return p;
}

int32_t OpenMessageLike(uint32_t type, const PaneTypeOps* ops, const PaneButtonRecord* keys,
                        const char* title, int32_t icon, const char* text) {
  PaneRecord* p = OpenLight(type, ops, title, text, keys);
  if (!p) return 0;
  p->word[kMsgIcon] = icon;
  return static_cast<int32_t>(p->id);
}

// A progress template: kept while no pane shows it.
struct ProgressTemplate {
  const char* title;
  int32_t percent;
  const char* status;
  char* text;
  int32_t state;
};
ProgressTemplate g_xfer = {nullptr, 0, "", nullptr, 0};
ProgressTemplate g_hdd = {nullptr, 0, "", nullptr, 0};

// Opens a progress pane and then copies the template's values into it. The pane has its own copy
// of the text, so the template's text can be freed while it is open; later changes to the template
// do not reach the pane.
int32_t OpenFromTemplate(const ProgressTemplate& t, int32_t cancel) {
  const int32_t id = OpenProgressPopup(OrEmpty(t.title), OrEmpty(t.text), cancel);
  PaneRecord* p = Popup_Find(id);
  if (!p) return id;
  p->word[kProgPercent] = t.percent;
  // The status is kept as a pointer, so the string has to last as long as the pane may draw it.
  p->word[kProgStatus] = reinterpret_cast<intptr_t>(OrEmpty(t.status));
  p->word[kProgState] = t.state;
  return id;
}

}  // namespace

int32_t OpenMessagePopup(const char* title, int32_t icon_kind, const char* text) {
  return OpenMessageLike(PANE_MESSAGE, &kMessageOps, kMessageKeys, title, icon_kind, text);
}

int32_t OpenConfirmPopup(const char* title, int32_t icon_kind, const char* text) {
  return OpenMessageLike(PANE_CONFIRM, &kConfirmOps, kConfirmKeys, title, icon_kind, text);
}

int32_t OpenProgressPopup(const char* title, const char* text, int32_t cancel) {
  PaneRecord* p = OpenLight(PANE_PROGRESS, &kProgressOps, title, text,
                            cancel ? kProgressCancelKeys : kProgressKeys);
  if (!p) return 0;
  p->word[kProgStatus] = reinterpret_cast<intptr_t>("");
  p->word[kProgBarRedraw] = 1;
  return static_cast<int32_t>(p->id);
}

// The pointer belongs to the pane: it ends with the pane, and AppendPopupText may replace it.
// Other pane types give null because this word means something else there.
const char* Popup_Text(int32_t pane_id) {
  const PaneRecord* p = Popup_Find(pane_id);
  if (!p || (p->type != PANE_MESSAGE && p->type != PANE_CONFIRM && !IsProgress(p))) return nullptr;
  return reinterpret_cast<const char*>(p->word[TextWord(p)]);
}

// Another pane type keeps its text and first line in these words: it is refused (-2) rather than
// overwritten.
int32_t SetPopupProgress(int32_t pane_id, int32_t percent, const char* text) {
  PaneRecord* p = Popup_Find(pane_id);
  if (!p) return -1;
  if (!IsProgress(p)) return -2;
  p->word[kProgPercent] = percent;
  // Stored without a copy, so the caller's string must stay valid while the pane is open. Null
  // leaves the status line blank.
  p->word[kProgStatus] = reinterpret_cast<intptr_t>(text);
  p->word[kProgBarRedraw] = 1;
  return 0;
}

int32_t SetPopupState(int32_t pane_id, int32_t state) {
  PaneRecord* p = Popup_Find(pane_id);
  if (!p) return -1;
  if (!IsProgress(p)) return -2;
  // Setting the same state again causes no redraw, so this can be called often without flicker.
  if (p->word[kProgState] != state) {
    p->word[kProgState] = state;
    p->word[kProgBarRedraw] = 1;
  }
  return 0;
}

int32_t AppendPopupText(int32_t pane_id, const char* text) {
  PaneRecord* p = Popup_Find(pane_id);
  if (!p) return -1;
  if (p->type != PANE_MESSAGE && p->type != PANE_CONFIRM && p->type != PANE_PROGRESS) return -2;
  char* grown = AppendText(TextOf(p), text);
  p->word[TextWord(p)] = reinterpret_cast<intptr_t>(grown);
  const int32_t lines = Text_LineCount(kWrapWidth, grown, kTextFont);
  p->word[LinesWord(p)] = lines;
  // Shows the end of the text, where the new part is: 20 lines in a message pane give 20 - 11 = 9
  // as the first line. The lines are counted anew because the added text may continue the last
  // one.
  const int32_t first = lines - ShownLines(p);
  p->word[FirstWord(p)] = first > 0 ? first : 0;
  p->redraw = 1;
  return 0;
}

int32_t PrepareXferPopup(const char* title, const char* text) {
  g_xfer.title = title;
  g_xfer.percent = 0;
  g_xfer.status = "";
  g_xfer.state = 0;
  return 0;
}

// Builds up the text the next transfer pane will open with; the first call after FreeXferText
// starts a new one. A pane already open is not changed.
int32_t AddXferText(const char* text) {
  g_xfer.text = AppendText(g_xfer.text, text);
  return 0;
}

int32_t FreeXferText() {
  MemFree(g_xfer.text);
  g_xfer.text = nullptr;
  return 0;
}

// Changes the template, not an open pane. The status is kept as a pointer and must still be valid
// when a pane opens from it and while that pane is shown.
int32_t SetXferProgress(int32_t percent, const char* text) {
  g_xfer.percent = percent;
  g_xfer.status = text;
  return 0;
}

int32_t SetXferState(int32_t, int32_t state) {
  g_xfer.state = state;
  return 0;
}

int32_t OpenXferPopup(int32_t cancel) {
  if (!g_xfer.text) g_xfer.text = CopyText("");
  return OpenFromTemplate(g_xfer, cancel);
}

int32_t PrepareHddPopup(const char* title, const char* text) {
  g_hdd.title = title;
  g_hdd.percent = 0;
  g_hdd.status = "";
  // The old text is freed before the new one is copied, so the argument must not be the template's
  // own text.
  MemFree(g_hdd.text);
  g_hdd.text = CopyText(text);
  g_hdd.state = 0;
  return 0;
}

int32_t FreeHddText() {
  MemFree(g_hdd.text);
  g_hdd.text = nullptr;
  return 0;
}

int32_t SetHddProgress(int32_t percent, const char* text) {
  g_hdd.percent = percent;
  g_hdd.status = text;
  return 0;
}

int32_t OpenHddPopup(int32_t cancel) { return OpenFromTemplate(g_hdd, cancel); }

int32_t AppendHddText(const char* text) {
  // Adds to a text that PrepareHddPopup has set up; before that, or after FreeHddText, the call
  // does nothing.
  if (g_hdd.text) g_hdd.text = AppendText(g_hdd.text, text);
  return 0;
}
