// The drawing of the Key Frame > Region Select page: the region keys with their number strips,
// texts and underlines, the selection frame, and the detail panel of the selected key.
#include <cstdint>

#include "components/timeline.h"
#include "core/graphics.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/effect/key_frame_region_select.h"
#include "pages/setup_panel/ten_key.h"

namespace {

// kBackground has the same value that SelectFlexiPad clears the page with. Title strips, erased
// frames and emptied detail boxes blend in only while the two agree.
constexpr RgbColor kBackground = 0x100E18, kWhite = 0xFFFFFF, kAmber = 0xE48B1B, kGrey = 0x787878;
constexpr RgbColor kGreen = 0x00FF00, kRed = 0xFF0000, kFrameLine = 0xB4B4B4, kBlack = 0x000000;
constexpr int32_t kTextFont = 3, kTitleFont = 5;

// The images of a key size: a key, the selected key, a reference region, a region in use.
struct KeyImages {
  int32_t off, on, gr, an;
};
constexpr KeyImages kSmallImages = {IMG_PSELs_off, IMG_PSELs_on, IMG_PSELs_off_gr, IMG_PSELs_off_an};
constexpr KeyImages kLargeImages = {IMG_PSELs_flexi_off, IMG_PSELs_flexi_on, IMG_PSELs_flexi_off_gr,
                                    IMG_PSELs_flexi_off_an};

// The size-dependent parts: the selection frame's reach right and down, and the underline.
struct KeySize {
  // Measured from the key's left and top, not from its far edges: a small key 46 wide with a reach
  // of 49 gets a frame 3 beyond its right side.
  int32_t frame_reach;
  int32_t underline_x, underline_length, underline_y;  // the three lines at bottom - y, - y - 1, - y - 2
};
constexpr KeySize kSmallSize = {49, 8, 30, 6};
constexpr KeySize kLargeSize = {59, 12, 32, 11};

// The outline of a detail panel: a box with a pointed top whose apex points at its key copy.
struct Line {
  int32_t x, y, length;
};
struct DetailOutline {
  // The apex sits on the bottom edge of detail[0]: y 140 small, 150 large. The two top horizontals
  // stop short of each other so that the slanted lines fill the gap; in the small outline they
  // leave about 535 to 566 open for slants ending at 536 and 564.
  int32_t apex_x, apex_y, base_y;  // slanted lines from the apex to (apex_x + 14, base_y) and (apex_x - 14, base_y)
  Line horizontal[3];
  Line vertical[2];
};
constexpr DetailOutline kSmallOutline = {
    550, 140, 160, {{410, 160, 125}, {566, 160, 126}, {410, 379, 282}}, {{410, 160, 219}, {692, 160, 219}}};
constexpr DetailOutline kLargeOutline = {
    550, 150, 170, {{400, 170, 135}, {566, 170, 126}, {400, 405, 292}}, {{400, 170, 235}, {692, 170, 235}}};

// A group frame: a white rectangle, a background strip across its top edge and a title.
struct Box {
  int32_t x0, y0, x1, y1;
};
struct GroupFrame {
  const char* title;
  Box frame, strip, title_box;
};
constexpr GroupFrame kSmallGroups[2] = {
    {" Ref Region Select ", {429, 193, 669, 260}, {437, 188, 569, 198}, {404, 183, 600, 204}},
    {" Region Select ", {429, 303, 669, 369}, {437, 298, 549, 308}, {399, 293, 585, 313}},
};
constexpr GroupFrame kLargeGroups[2] = {
    {" Ref Region Select ", {412, 201, 682, 277}, {420, 195, 552, 205}, {387, 190, 593, 213}},
    {" Region Select ", {412, 307, 682, 383}, {420, 301, 532, 311}, {382, 296, 578, 319}},
};

const KeyImages& ImagesOf(const KeyFrameRegionLayout& layout) { return layout.large ? kLargeImages : kSmallImages; }
const KeySize& SizeOf(const KeyFrameRegionLayout& layout) { return layout.large ? kLargeSize : kSmallSize; }

void Blit(int32_t image, const KeyRect& r) { Blit_Surface(r.left, r.top, Graphics_Image(image)); }

// Keys count from 1 and the records from 0, with no bounds check here. A touched_key of 0 means no
// key and must not get this far.
const TenKeyButton& Record(int32_t key) { return TenKeyRecord[key - 1]; }

// The label a key face shows: that of its first slot holding a region, else slot 1's.
const char* FaceLabel(const TenKeyButton& r) {
  for (int32_t j = 0; j < TENKEY_SLOTS; ++j)
    if (r.code[j] != TENKEY_NO_REGION) return r.label[j];
  return r.label[0];
}

void DrawLabel(const KeyRect& r, const char* label, RgbColor colour) {
  Draw_TextCentered(r.left + 1, r.top - 1, r.right - 2, r.bottom - 1, label, kTextFont, colour);
}

// The text of a key face (or the detail panel's key copy) with the colour and underline rules.
void DrawFaceText(const KeyRect& r, const KeySize& size, int32_t key, const char* label) {
  // Unavailability is judged by the label drawn, and its grey overrides both the key's colour and
  // the red of the underline.
  const bool unavailable = KeyFrameRegionSelectPage_IsUnavailable(label) != 0;
  DrawLabel(r, label, unavailable ? kGrey : KeyFrameRegionSelectPage_KeyTextColour(key));
  if (!KeyFrameRegionSelectPage_IsPartlyInUse(key)) return;
  // For the small key copy with left 528 and bottom 140, the lines start at x 536, are 30 long and
  // lie at y 134, 133 and 132.
  for (int32_t i = 0; i < 3; ++i)
    Draw_HLine(r.left + size.underline_x, r.bottom - size.underline_y - i, size.underline_length,
               unavailable ? kGrey : kRed);
}

void DrawFace(const KeyFrameRegionLayout& layout, int32_t key, bool on) {
  const KeyRect& r = layout.rect[key - 1];
  Blit(on ? ImagesOf(layout).on : ImagesOf(layout).off, r);
  DrawFaceText(r, SizeOf(layout), key, FaceLabel(Record(key)));
}

KeyRect FrameRect(const KeyFrameRegionLayout& layout, int32_t key) {
  const KeyRect& r = layout.rect[key - 1];
  const int32_t reach = SizeOf(layout).frame_reach;
  // KeyRect is ordered top, left, right, bottom, so the values here are not in x, y order. The top
  // edge goes 16 above the key, further than the 3 on the left, because the number strip lies
  // above the face.
  return {r.top - 16, r.left - 3, r.left + reach, r.top + reach};
}
void DrawFrame(const KeyRect& f, RgbColor colour) { Draw_Rect(f.left, f.top, f.right, f.bottom, colour); }
void ShowRect(const KeyRect& f) { Screen_UpdateRect(f.left, f.top, f.right, f.bottom); }

void DrawOutline(const DetailOutline& o) {
  Draw_Line(o.apex_x, o.apex_y, o.apex_x + 14, o.base_y, kFrameLine);
  Draw_Line(o.apex_x, o.apex_y, o.apex_x - 14, o.base_y, kFrameLine);
  for (const Line& l : o.horizontal) Draw_HLine(l.x, l.y, l.length, kFrameLine);
  for (const Line& l : o.vertical) Draw_VLine(l.x, l.y, l.length, kFrameLine);
}

void DrawGroup(const GroupFrame& g) {
  Draw_Rect(g.frame.x0, g.frame.y0, g.frame.x1, g.frame.y1, kWhite);
  // The strip must come after the rectangle, to cut its top edge, and before the title, which it
  // would otherwise paint over.
  Fill_Rect(g.strip.x0, g.strip.y0, g.strip.x1, g.strip.y1, kBackground);
  Draw_TextCentered(g.title_box.x0, g.title_box.y0, g.title_box.x1, g.title_box.y1, g.title, kTitleFont, kWhite);
}

}  // namespace

uint32_t KeyFrameRegionSelectPage_KeyTextColour(int32_t key) {
  const int32_t reference = KeyFrameRegionSelectPage_MapRegionCode(Timeline_RefUnit);
  // Empty packed slots hold TENKEY_NO_REGION too, so without this return a missing reference would
  // match them and turn keys green. It also means that no key is amber while there is no
  // reference.
  if (reference == TENKEY_NO_REGION) return kWhite;
  const TenKeyButton& r = Record(key);
  // The reference is looked for in all slots before use is considered, so green wins over amber
  // even when an earlier slot is in use.
  for (int32_t j = 0; j < TENKEY_SLOTS; ++j)
    if (r.packed[j] == reference) return kGreen;
  for (int32_t j = 0; j < TENKEY_SLOTS; ++j)
    if (r.in_use[j] == 1) return kAmber;
  return kWhite;
}

int32_t KeyFrameRegionSelectPage_IsPartlyInUse(int32_t key) {
  // This refreshes in_use in all the records, not just this key's. Drawing a face therefore
  // changes shared flags that later drawing and PressDetail read.
  KeyFrameRegionSelectPage_UpdateInUse();
  const TenKeyButton& r = Record(key);
  int32_t used = 0;
  for (int32_t j = 0; j < TENKEY_SLOTS; ++j)
    if (r.packed[j] != TENKEY_NO_REGION && r.in_use[j] == 1) ++used;
  // Only a mixed key counts: with 3 regions, 1 or 2 in use give 1, while none or all 3 give 0. An
  // empty key gives 0 as well.
  return used != 0 && used != r.count ? 1 : 0;
}

int32_t KeyFrameRegionSelectPage_DrawLayout(const KeyFrameRegionLayout& layout) {
  const KeyImages& images = ImagesOf(layout);
  // The faces are laid down without texts here. RedrawKeys adds them on a later tick, once
  // ParseSet has raised keys_redraw.
  for (int32_t k = 1; k <= layout.keys; ++k) {
    const KeyRect& r = layout.rect[k - 1];
    Blit_SurfaceUpd(r.left, r.top, Graphics_Image(images.off));
    PnlTenKey_DrawBand(r, Record(k));
  }
  // Used as an index unchecked, so callers bound it to the layout first, as Init and
  // SelectFlexiPad do with BoundKey.
  const int32_t selected = KfRegionSelect.selected;
  Blit(images.on, layout.rect[selected - 1]);
  DrawFrame(FrameRect(layout, selected), kWhite);
  DrawOutline(layout.large ? kLargeOutline : kSmallOutline);
  for (const GroupFrame& g : layout.large ? kLargeGroups : kSmallGroups) DrawGroup(g);
  Screen_UpdateRect(107, 74, 692, 432);
  return 0;
}

int32_t KeyFrameRegionSelectPage_DrawDetail(int32_t key) {
  const KeyFrameRegionLayout& layout = KeyFrameRegionSelectPage_Layout();
  const KeyImages& images = ImagesOf(layout);
  TenKeyButton& r = TenKeyRecord[key - 1];
  const char* labels[TENKEY_SLOTS] = {"", "", "", ""};
  int32_t held = 0;
  // Packed is cleared, then refilled without gaps: codes {none, 4, none, 32} become {4, 32, none,
  // none}, and labels follows the same order. Detail button positions, in_use and PressDetail all
  // count in this packed order, not by the original slot.
  for (int32_t j = 0; j < TENKEY_SLOTS; ++j) r.packed[j] = TENKEY_NO_REGION;
  for (int32_t j = 0; j < TENKEY_SLOTS; ++j) {
    if (r.code[j] == TENKEY_NO_REGION) continue;
    r.packed[held] = r.code[j];
    labels[held++] = r.label[j];
  }
  // OnTick compares this with Timeline_RefUnit and redraws on a difference; if it were not stored,
  // each tick would draw the panel again.
  KfRegionSelect.ref_drawn = Timeline_RefUnit;
  const int32_t reference = KeyFrameRegionSelectPage_MapRegionCode(Timeline_RefUnit);

  const KeyRect& box = layout.detail[0];
  Blit(images.off, box);
  PnlTenKey_DrawBand(box, r);
  // This call also refreshes in_use, through IsPartlyInUse, unless packed were still old. It has
  // to stay after the packing above and before the loop below, which reads the flags by packed
  // slot.
  DrawFaceText(box, SizeOf(layout), key, labels[0]);
  Screen_UpdateRect(box.left, box.top - TENKEY_BAND_HEIGHT, box.right, box.bottom);

  for (int32_t n = 1; n < KF_DETAIL_RECTS; ++n) {
    const KeyRect& b = layout.detail[n];
    const bool ref_button = n <= 4;
    // Boxes 1 to 4 are the reference buttons and 5 to 8 the region buttons, both over the same
    // slots: n = 3 and n = 7 both give slot 2.
    const int32_t j = ref_button ? n - 1 : n - 5;
    // Surplus boxes are painted over, or buttons of a key with more regions would remain. With a
    // count of 2, boxes 3, 4, 7 and 8 go blank.
    if (j >= r.count) {
      Fill_Rect(b.left, b.top, b.right, b.bottom, kBackground);
    } else {
      const bool unavailable = KeyFrameRegionSelectPage_IsUnavailable(labels[j]) != 0;
      const bool in_use = r.in_use[j] == 1;
      int32_t image = images.off;
      RgbColor colour = kWhite;
      if (ref_button) {
        // A region not in use is greyed as a reference choice, in step with PressDetail, which
        // ignores such a press.
        if (!in_use || unavailable) colour = kGrey;
        else if (r.packed[j] == reference) {
          image = images.gr;
          colour = kBlack;
        }
      } else if (unavailable) {
        colour = kGrey;
      } else if (in_use) {
        image = images.an;
        colour = kBackground;
      }
      Blit(image, b);
      DrawLabel(b, labels[j], colour);
    }
    ShowRect(b);
  }
  return 0;
}

int32_t KeyFrameRegionSelectPage_ShowTouch(const KeyFrameRegionLayout& layout) {
  KeyFrameRegionSelectState& s = KfRegionSelect;
  s.touch_redraw = 0;
  // A touched key is handled before a button. Press and PressDetail set one of the two and zero
  // the other, so at most one applies.
  if (s.touched_key >= 1 && s.touched_key <= layout.keys) {
    // Off is drawn before on, and the old frame erased before the new one is drawn. When the
    // touched key is already selected, both steps hit the same key and it still ends up lit and
    // framed.
    DrawFace(layout, s.selected, false);
    DrawFace(layout, s.touched_key, true);
    const KeyRect was = FrameRect(layout, s.selected), now = FrameRect(layout, s.touched_key);
    DrawFrame(was, kBackground);
    DrawFrame(now, kWhite);
    ShowRect(was);
    ShowRect(now);
    s.selected = s.touched_key;
    return 0;
  }
  if (s.touched_button >= 5 && s.touched_button <= 8) {
    const TenKeyButton& r = Record(s.selected);
    const int32_t slot = s.touched_button - 5;
    // The slot-th label of the slots that hold a region.
    const char* label = nullptr;
    // held advances only on slots with a region, thanks to the short-circuit. With codes {none, 4,
    // none, 32}, button 6 is slot 1 and finds label[3].
    for (int32_t j = 0, held = 0; j < TENKEY_SLOTS && !label; ++j)
      if (r.code[j] != TENKEY_NO_REGION && held++ == slot) label = r.label[j];
    if (label) {
      const bool unavailable = KeyFrameRegionSelectPage_IsUnavailable(label) != 0;
      const bool in_use = r.in_use[slot] != 0;
      const KeyImages& images = ImagesOf(layout);
      Blit(in_use ? images.an : images.off, layout.detail[s.touched_button]);
      DrawLabel(layout.detail[s.touched_button], label, unavailable ? kGrey : (in_use ? kBlack : kWhite));
      // The reference button of the same slot is four boxes earlier, so button 6 also updates box
      // 2. Nothing is shown on screen here; DrawDetail, which OnTick calls next, redraws and shows
      // these boxes.
      DrawLabel(layout.detail[s.touched_button - 4], label, in_use && !unavailable ? kWhite : kGrey);
    }
  }
  if (s.touched_button >= 1 && s.touched_button <= 8) KeyFrameRegionSelectPage_RedrawKeys(layout);
  return 0;
}

int32_t KeyFrameRegionSelectPage_RedrawKeys(const KeyFrameRegionLayout& layout) {
  // Each face image is laid down again before its text, which removes an old underline or colour.
  // Frames and number strips are not redrawn here.
  for (int32_t k = 1; k <= layout.keys; ++k) DrawFace(layout, k, k == KfRegionSelect.selected);
  Screen_UpdateRect(110, 90, 390, 450);
  return 0;
}

// OnTick uses this for the Flexi Pad in place of PnlTenKey_DrawRegions, since the layout passed in
// changes with the pad mode between 7 and 15 keys.
int32_t KeyFrameRegionSelectPage_DrawFlexiLabels(const KeyFrameRegionLayout& layout) {
  for (int32_t k = 1; k <= layout.keys; ++k) PnlTenKey_DrawBand(layout.rect[k - 1], Record(k));
  PnlTenKey_ShowBands({layout.keys, layout.rect, nullptr, layout.large});
  return 0;
}
