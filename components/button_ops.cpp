// Operations that page code calls on single buttons of the current page: grey, hide, relabel, move,
// rebind and read buttons by id, and set values the page computed itself.
#include "components/button_ops.h"

#include <cstring>

#include "components/buttons.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/text.h"

namespace {

Button* Find(int32_t id) {
  for (int32_t n = 0; n < BTObjectCount; ++n)
    if (BTObjects[n].id == id) return &BTObjects[n];
  return nullptr;
}

bool IsServerItem(const char* path) { return path[0] != '\0' && !BT_IsLocalPath(path); }

void RedrawAll() {
  for (int32_t n = 0; n < BTObjectCount; ++n) BTObjects[n].redraw = 1;
  BT_RequestGroupRedraw();
}

// Steps shared by the rebinding operations: the item takes the new "path#value", the button
// forgets its lit state and its read flag.
void Rebind(Button& b, int32_t i, const char* text) {
  BT_SetItemText(b.item[i], text);
  b.state = BT_STATE_NONE;
  b.redraw = 1;
  b.read = 0;
}

bool ValidItem(int32_t i) { return i >= 0 && i < BT_ITEMS; }

}  // namespace

int32_t BT_SetLabel(int32_t id, const char* text) {
  if (!text) return -1;
  if (Button* b = Find(id)) {
    b->label = text;
    b->redraw = 1;
  }
  return 0;
}

int32_t BT_SetLink(int32_t id, KnobLink link) {
  if (Button* b = Find(id)) {
    b->link = link;
    b->redraw = 1;
  }
  return 0;
}

int32_t BT_SetInhibit(int32_t id, int32_t on) {
  Button* b = Find(id);
  if (!b) return 0;
  if (!on) {
    b->inhibit = BT_RELEASED;
  } else {
    if (b->id == BT_GetSelected() && !b->link.IsSelectOnly()) BT_Deselect();
    b->inhibit = BT_GREYED;
  }
  b->redraw = 1;
  return 0;
}

int32_t BT_SetInhibitAll(int32_t on) {
  for (int32_t n = 0; n < BTObjectCount; ++n) {
    Button& b = BTObjects[n];
    if (b.inhibit == BT_HIDDEN) continue;
    if (on) {
      if (b.id == BT_GetSelected()) BT_Deselect();
      b.inhibit = BT_GREYED;
    } else {
      b.inhibit = BT_RELEASED;
    }
    b.redraw = 1;
  }
  return 0;
}

int32_t BT_SetHiddenQuick(int32_t id, int32_t on) {
  if (Button* b = Find(id)) {
    if (on) {
      if (b->id == BT_GetSelected()) BT_Deselect();
      b->inhibit = BT_HIDDEN;
    } else {
      b->inhibit = BT_RELEASED;
    }
    b->redraw = 1;
  }
  return 0;
}

int32_t BT_SetHidden(int32_t id, int32_t on) {
  BT_SetHiddenQuick(id, on);
  RedrawAll();
  return 0;
}

int32_t BT_SetGroup(int32_t id, const char* caption) {
  if (Button* b = Find(id)) b->caption = caption;
  RedrawAll();
  return 0;
}

int32_t BT_IsOn(int32_t id) {
  const Button* b = Find(id);
  return b && b->state == BT_STATE_ON ? 1 : 0;
}

int32_t BT_GetState(int32_t id) {
  const Button* b = Find(id);
  return b ? b->state : -1;
}

int32_t BT_GetInhibit(int32_t id) {
  const Button* b = Find(id);
  return b ? b->inhibit : -1;
}

const char* BT_GetCaption(int32_t id) {
  const Button* b = Find(id);
  return b ? b->caption : nullptr;
}

int32_t BT_SetState(int32_t id, int32_t state) {
  Button* b = Find(id);
  if (!b) return -1;
  b->state = state;
  b->redraw = 1;
  return 0;
}

int32_t BT_SetType(int32_t id, int32_t type) {
  if (Button* b = Find(id)) {
    b->type = type;
    b->redraw = 1;
  }
  return 0;
}

int32_t BT_SetRect(int32_t id, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  if (Button* b = Find(id)) {
    b->x0 = x0;
    b->y0 = y0;
    b->x1 = x1;
    b->y1 = y1;
    b->redraw = 1;
  }
  return 0;
}

int32_t BT_SetValue(const char* text, int32_t undecided) {
  if (!text) return -1;
  // Each call keeps its own copy: an update procedure may call this again before the loop ends.
  char copy[BT_TEXT_SIZE];
  SafeStrCopy(copy, text, sizeof copy);
  const char* value = Path_CutValue(copy);
  for (int32_t n = 0; n < BTObjectCount; ++n) {
    Button& b = BTObjects[n];
    if (std::strcmp(b.item[0].path, copy) != 0) continue;
    if (b.procs.update) b.procs.update(b, 0, copy, value);
    if (b.type == BT_SELECT || b.type == BT_SELECT_CLEAR)
      b.undecided = std::strcmp(value, b.item[0].value) == 0 ? undecided : 0;
    else
      b.undecided = undecided;
    b.redraw = 1;
  }
  return 0;
}

int32_t BT_ChangeItem(int32_t id, int32_t item, const char* text) {
  Button* b = Find(id);
  if (!b || !ValidItem(item)) return -1;
  ButtonItem& it = b->item[item];
  if (IsServerItem(it.path)) Net_SendCommandF("remove %s", it.path);
  Rebind(*b, item, text);
  if (IsServerItem(it.path)) Net_SendCommandF("add %s", it.path);
  return 0;
}

int32_t BT_AddItem(int32_t id, int32_t item, const char* text) {
  Button* b = Find(id);
  if (!b || !ValidItem(item)) return -1;
  Rebind(*b, item, text);
  ButtonItem& it = b->item[item];
  // As in BT_ChangeItem: a LOCAL item is the panel's own and must not reach the server, and an
  // empty path names nothing; the text channel itself would send either.
  if (IsServerItem(it.path)) Net_SendCommandF("add %s", it.path);
  return 0;
}

int32_t BT_ReadItem(int32_t id, int32_t item, const char* text) {
  Button* b = Find(id);
  if (!b || !ValidItem(item)) return -1;
  ButtonItem& it = b->item[item];
  // Read flag 1 makes every item of the button a read item, which no create removes: what the
  // button had added stays subscribed, on purpose.
  Rebind(*b, item, text);
  b->read = 1;
  // As in BT_ChangeItem: a LOCAL item is the panel's own and is never read from the server.
  if (IsServerItem(it.path)) Net_SendCommandF("read %s", it.path);
  return 0;
}
