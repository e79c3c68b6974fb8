// The widget pictures: the look each name asks for, read from its name parts, and the picture
// drawn in that look with a body colour no other picture has.
#pragma once
#include <cstdint>
#include <set>
#include <string>

#include "tools/assetgen/fonts.h"
#include "tools/assetgen/paint.h"

// The body tones. Each has a base colour and a luminance window the generated bodies keep to, so
// that every state pair keeps its contrast whatever small shift makes a body unique.
enum class Tone {
  Idle,          // at rest: dark, white label
  Pressed,       // pressed, or selected with a white label: mid blue that carries white and black
  Lit,           // on: amber, black label
  LitPressed,    // on and pressed: pale amber
  Lit2,          // the third state (o2) and the reference marks: green, black label
  Lit2Pressed,
  Active,        // the current or in-use key of a group (_an): cyan, black label
  Water,         // the current view of the format-converter tabs (_water): light blue, black label
  WaterPressed,
  Disabled,      // greyed: near black, flat, grey label
  DisabledLit,   // greyed while on: muted amber, black label
  DisabledLit2,  // greyed in the third state
  DisabledLight, // greyed keys whose label is dark grey (pull-downs, format-converter tabs)
  Blank,         // an empty slot
  BoxKey,        // the keys of the message boxes: light grey, black label
  BoxKeyPressed,
  Field,         // entry fields
  Panel,         // panels and backgrounds that carry white text
  Cell,          // the key-frame path editor cells
  Plate,         // the deck icons' plate
  Ground,        // pictures that stand on the page's work area
  ListRow,       // list marks on a plain row
  ListMarked,    // list marks on a marked row (black text)
  ListDimmed,    // list marks on a dimmed marked row
  BoxPanel,      // the message icons on the box panel
  Count
};

enum class Relief { Raised, Sunken, Flat };

// The look of one widget picture, as LookOf reads it from the name.
struct Look {
  Tone tone = Tone::Idle;
  Relief relief = Relief::Raised;
  bool selected = false;  // a1: a frame inside the edge
  bool current = false;   // _an_dis: the current key, greyed: a cyan frame
};

Look LookOf(const std::string& name);

// Hands out body colours: near the tone's base, inside its luminance window, never one given
// before (or reserved).
class BodyColours {
 public:
  void Reserve(uint32_t colour) { used_.insert(colour); }
  // 0xFFFFFFFF when the window holds no free colour near the base.
  uint32_t Take(Tone t);

 private:
  std::set<uint32_t> used_;
};

struct WidgetPicture {
  Canvas canvas;
  int32_t probe_x, probe_y;  // a body pixel whose colour no other picture has
};

// Draws the named picture at its size. False when no body colour is left for it.
bool Widget_Draw(const std::string& name, int32_t w, int32_t h, const FontFiles& fonts, BodyColours& bodies,
                 WidgetPicture* out);
// A pattern picture: its body, its number large and centred, an alternate ('e' or 'm') tagged.
WidgetPicture Pattern_Draw(int32_t n, char variant, int32_t w, int32_t h, uint32_t body, uint32_t border,
                           const FontFiles& fonts);
