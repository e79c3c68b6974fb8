// The DME 3D parameter boxes: the Local and Global tables and the four small boxes of the active
// 3D parameter group.
#include <cstdint>
#include <cstring>

#include "kit/text.h"
#include "pages/status/renderers.h"
#include "pages/status/status_kit.h"

namespace {

constexpr int32_t kFont = 3;
constexpr RgbColor kOrange = 0xE48B1B;
constexpr RgbColor kGroupColour = 0x28B9AA;
constexpr RgbColor kStripe = 0x100E18;

// A code is matched as a whole value, not as a bit set, so two codes added together find no entry.
// The place of an entry in its table also picks the three values shown for it, so entries can't be
// reordered freely.
struct GroupEntry {
  uint32_t code;
  const char* name;
};
struct GroupTable {
  const GroupEntry* entries;
  int32_t count;
};

constexpr GroupEntry kLocalTarget[] = {{1, "Loc XYZ"}, {2, "Loc Size"}, {4, "Rot"}, {8, "Spin"}, {128, "Pers"}};
constexpr GroupEntry kLocalSource[] = {{1, "Loc XYZ"},   {2, "Loc Size"}, {4, "Rot"}, {8, "Spin"},
                                       {16, "Axis Loc"}, {32, "Skew"},    {64, "Asp"}};
constexpr GroupEntry kGlobalTarget[] = {{1, "Loc XYZ"}, {2, "Loc Size"}, {4, "Rot"}, {8, "Spin"}, {128, "Pers"}};
constexpr GroupEntry kGlobalSource[] = {{1, "Loc XYZ"}, {2, "Loc Size"}, {4, "Rot"}, {8, "Spin"}, {16, "Axis Loc"}};
// Indexed by kind 0 to 3, in the same order as kKindNames and the arguments of the four small
// renderers. The counts are written by hand and must equal the array lengths, as the search trusts
// them.
const GroupTable kGroups[4] = {{kLocalTarget, 5}, {kLocalSource, 7}, {kGlobalTarget, 5}, {kGlobalSource, 5}};
const char* const kKindNames[4] = {"Local Target", "Local Source", "Global Target", "Global Source"};

void ClearBox(const STObject* b) {
  Fill_Rect(b->x1 + 1, b->y1 + 1, b->x2 - 1, b->y2 - 1, ST_BLACK);
  Draw_Rect(b->x1, b->y1, b->x2, b->y2, ST_OUTER_FRAME);
}

// Labels must hold at least rows entries, and the box three values per row in X, Y, Z order. Row
// 2, for example, prints values 6, 7 and 8 at 32 pixels below the first row.
int32_t RenderTable(STObject* b, const char* header, const char* const* labels, int32_t rows) {
  if (!b) return -1;
  ClearBox(b);
  const int32_t x = b->x1;
  Draw_Text(x + 30, b->y1 + 5, header, kFont, kOrange);
  Draw_Text(x + 190, b->y1 + 5, "X", kFont, ST_WHITE);
  Draw_Text(x + 290, b->y1 + 5, "Y", kFont, ST_WHITE);
  Draw_Text(x + 390, b->y1 + 5, "Z", kFont, ST_WHITE);
  for (int32_t i = 0; i < rows; ++i) {
    const int32_t y = b->y1 + 16 * i;
    if (i % 2 == 0) Fill_Rect(x, y + 18, b->x2, y + 35, kStripe);
    Draw_Text(x + 30, y + 21, labels[i], kFont, ST_WHITE);
    Draw_Text(x + 170, y + 21, b->value[3 * i], kFont, ST_WHITE);
    Draw_Text(x + 270, y + 21, b->value[3 * i + 1], kFont, ST_WHITE);
    Draw_Text(x + 370, y + 21, b->value[3 * i + 2], kFont, ST_WHITE);
  }
  return 0;
}

// The box is cleared before the reference index is checked, so a bad index returns -1 but leaves
// an empty frame instead of old values.
int32_t RenderSmall(STObject* b, int32_t kind) {
  if (!b) return -1;
  ClearBox(b);
  if (Dme3dRefIndex != 0 && Dme3dRefIndex != 1) return -1;
  const Dme3dReference& ref = Dme3dRef[Dme3dRefIndex];
  const GroupTable& group = kGroups[kind];
  int32_t position = -1;
  for (int32_t i = 0; i < group.count && position < 0; ++i)
    if (group.entries[i].code == ref.second) position = i;
  // No active mode, or a code this kind doesn't list, is a normal state: the empty square is drawn
  // and 0 returned.
  if (ref.mode == 0 || position < 0) {
    ST_DrawEmptySquare(b->x1, b->y1);
    return 0;
  }
  return ST_DrawDme3dValues(b, group.entries[position].name, position, kind);
}

}  // namespace

int32_t ST_DrawDme3dValues(const STObject* box, const char* name, int32_t i, int32_t kind) {
  // The last test keeps all three values of the triple inside the item array; the highest index
  // read is 3 * i + 2.
  if (!box || kind < 0 || kind > 3 || i < 0 || 3 * i + 2 >= ST_ITEMS) return -1;
  const int32_t x = box->x1, y = box->y1;
  Draw_Text(x + 5, y + 8, kKindNames[kind], kFont, kOrange);
  Draw_Text(x + 9, y + 25, name, kFont, kGroupColour);
  static const char* const kAxes[3] = {"X", "Y", "Z"};
  for (int32_t a = 0; a < 3; ++a) {
    // Perspective in the Local Target table is entry 4, so its X, Y and Z come from values 12, 13
    // and 14.
    const char* value = box->value[3 * i + a];
    // Unsigned values leave room for a sign so that the columns line up.
    char line[ST_LABEL_SIZE];
    // A value of "-2.0" gives "X=-2.0" and "2.0" gives "X=  2.0".
    ST_FormatLabel(line, value[0] == '-' ? "%s=%s" : "%s=  %s", kAxes[a], value);
    Draw_Text(x + 13, y + 40 + 15 * a, line, kFont, ST_WHITE);
  }
  return 0;
}

int32_t ST_RenderDme3dLocal(STObject* box) {
  static const char* const kLabels[12] = {"Size:",           "Aspect:",         "Skew:",
                                          "Source Location:", "Target Location:", "Axis Location:",
                                          "Source Rotation:", "Target Rotation:", "Source Spin:",
                                          "Target Spin:",    "Perspective:",    "Target Loc/Size:"};
  // The row count must match the label array; twelve rows read values 0 to 35.
  return RenderTable(box, "Local", kLabels, 12);
}

int32_t ST_RenderDme3dGlobal(STObject* box) {
  static const char* const kLabels[10] = {"Size:",           "Source Location:", "Target Location:",
                                          "Axis Location:",  "Source Rotation:", "Target Rotation:",
                                          "Source Spin:",    "Target Spin:",     "Perspective:",
                                          "Target Loc/Size:"};
  // Ten rows read values 0 to 29. There are no Aspect and Skew rows, so from the second row on the
  // value indexes differ from those of the Local table.
  return RenderTable(box, "Global", kLabels, 10);
}

int32_t ST_RenderDme3dLocalTarget(STObject* box) { return RenderSmall(box, 0); }
int32_t ST_RenderDme3dLocalSource(STObject* box) { return RenderSmall(box, 1); }
int32_t ST_RenderDme3dGlobalTarget(STObject* box) { return RenderSmall(box, 2); }
int32_t ST_RenderDme3dGlobalSource(STObject* box) { return RenderSmall(box, 3); }
