// Test helpers for the buttons: the program's text channel to a scripted server, the screen with
// the generated images, a fixture page table with the real buttons and knob column and a recording
// page code, and probes of the widget images.
#pragma once
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "components/buttons.h"
#include "components/knobs.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/net.h"
#include "core/page_record.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text.h"
#include "kit/draw.h"
#include "tests/support/screen.h"
#include "tests/support/server_link.h"

// What reached the page's own code.
struct PageCodeSeen {
  uint32_t code;
  std::string a, b;  // texts of LMSG_BTNSEL (path, value), LMSG_KNOBCREATE (title in b), values
  intptr_t c;
};
inline std::vector<PageCodeSeen>& PageCodeLog() {
  static std::vector<PageCodeSeen> log;
  return log;
}
inline std::vector<PageCodeSeen> PageCodeOf(uint32_t code) {
  std::vector<PageCodeSeen> out;
  for (const PageCodeSeen& s : PageCodeLog())
    if (s.code == code) out.push_back(s);
  return out;
}

inline const char* Text(intptr_t p) { return p ? reinterpret_cast<const char*>(p) : ""; }

inline int32_t ButtonPageCode(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  if (code == LMSG_BTNSEL || code == MSG_ITEM) PageCodeLog().push_back({code, Text(a), Text(b), c});
  else if (code == LMSG_KNOBCREATE) PageCodeLog().push_back({code, "", Text(b), a});
  else if (code == MSG_TICK && a == 0) PageCodeLog().push_back({code, "", "", 0});
  return 0;
}

inline int32_t PageCodeKind(const void* d, uint32_t) { return d ? 0 : 1; }

// The real buttons and knob column, the page code recorder; no other kind.
inline const PageKindOps* ButtonFixtureKinds() {
  const PageKindOps* own = Page_ProgramKinds();
  static const PageKindOps kinds[KIND_COUNT] = {
      {nullptr, nullptr},
      {nullptr, nullptr},
      own[KIND_BUTTONS],
      {nullptr, nullptr},
      {nullptr, nullptr},
      own[KIND_KNOBS],
      {nullptr, nullptr},
      {nullptr, nullptr},
      {PageCodeKind, ButtonPageCode},
  };
  return kinds;
}

// A page of the fixture table: title parts, the button table and the knob column of its record.
struct FixturePage {
  uint32_t id;
  std::vector<const char*> title;
  const ButtonRecord* buttons;
  const KnobRecord* knobs = nullptr;
};

// The colour of one pixel of a widget image (0xFFFFFFFF when it is not loaded or outside).
inline RgbColor ImagePixel(int32_t image, int32_t x, int32_t y) {
  SDL_Surface* s = Graphics_Image(image);
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h || s->format->BytesPerPixel != 4) return 0xFFFFFFFF;
  SDL_LockSurface(s);
  const uint32_t pixel =
      *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4);
  SDL_UnlockSurface(s);
  uint8_t r, g, b;
  SDL_GetRGB(pixel, s->format, &r, &g, &b);
  return (static_cast<RgbColor>(r) << 16) | (static_cast<RgbColor>(g) << 8) | b;
}

inline bool StartsWith(const std::string& text, const std::string& head) {
  return text.compare(0, head.size(), head) == 0;
}

// The lines that begin with the command word and a blank.
inline std::vector<std::string> Only(const std::vector<std::string>& lines, const std::string& word) {
  return LinesOf(lines, {word});
}

// A row with the generic procedures.
inline ButtonRecord Row(int32_t id, const char* label, int32_t type, int32_t x0, int32_t y0,
                        std::vector<const char*> items, KnobLink link = KNOB_NONE,
                        uint32_t read = 0, const char* caption = nullptr) {
  ButtonRecord r = {};
  r.id = id;
  r.label = label;
  r.caption = caption;
  r.type = type;
  r.x0 = x0;
  r.y0 = y0;
  r.x1 = x0 + 84;
  r.y1 = y0 + 65;
  r.procs = BT_GENERIC;
  for (size_t i = 0; i < items.size() && i < BT_ITEMS; ++i) r.item[i] = items[i];
  r.link = link;
  r.read = read;
  return r;
}
constexpr ButtonRecord kTableEnd = {};

class ButtonTest : public ScriptedServerTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ScriptedServerTest::SetUp());
    PageCodeLog().clear();  // an earlier test's report markers have the same names
    Page_InstallKinds(ButtonFixtureKinds());
  }

  // Installs the fixture table: each page with its buttons, its knob column and the page code.
  void UsePages(const std::vector<FixturePage>& pages) {
    static const int kPageCodeMark = 0;
    records_.assign(pages.size() + 1, PageRecord{});
    for (size_t i = 0; i < pages.size(); ++i) {
      PageRecord& r = records_[i];
      r.id = pages[i].id;
      for (size_t t = 0; t < pages[i].title.size() && t < PAGE_TITLE_PARTS; ++t) r.title[t] = pages[i].title[t];
      int n = 0;
      if (pages[i].buttons) r.comp[n++] = {KIND_BUTTONS, pages[i].buttons, 0};
      if (pages[i].knobs) r.comp[n++] = {KIND_KNOBS, pages[i].knobs, 0};
      r.comp[n++] = {KIND_PAGE_CODE, &kPageCodeMark, 0};
    }
    records_.back().id = PAGE_TABLE_END;
    Page_InstallTable(records_.data());
  }
  void UsePage(uint32_t id, std::vector<const char*> title, const ButtonRecord* buttons,
               const KnobRecord* knobs = nullptr) {
    UsePages({{id, title, buttons, knobs}});
  }

  // Builds a page as the main loop does and draws it.
  void Show(uint32_t id) {
    ASSERT_EQ(CreatePage(id), 0) << std::hex << id;
    Tick(0);
  }
  void Touch(int32_t x, int32_t y) {
    DispatchMessage(MSG_PRESS, x, y, 1, 0);
    DispatchMessage(MSG_RELEASE, x, y, 0, 0);
  }

  // Command lines sent since the previous call, without the page engine's own lines.
  std::vector<std::string> Sent() override {
    std::vector<std::string> out;
    for (const std::string& line : ScriptedServerTest::Sent()) {
      if (StartsWith(line, "put TopMenu@SubMenuSite#")) continue;
      if (line == "read Engineering Setup@System@Install@Unit Config@FC Config") continue;
      out.push_back(line);
    }
    return out;
  }

  // The server reports item values; returns once the program has dispatched them.
  void Report(const std::vector<std::pair<std::string, std::string>>& values) {
    std::vector<std::string> lines;
    for (const auto& v : values) lines.push_back(v.first + "#" + v.second);
    ReportLines(lines);
  }
  void Report(const std::string& path, const std::string& value) { Report({{path, value}}); }
  bool MarkerDispatched(const std::string& marker) const override {
    for (const PageCodeSeen& s : PageCodeLog())
      if (s.code == MSG_ITEM && s.a == marker) return true;
    return false;
  }

  // Whether the button's rectangle shows the widget image at a few points of its face.
  static bool ShowsImage(int32_t x0, int32_t y0, int32_t image) {
    static const int32_t kPoints[][2] = {{2, 2}, {80, 3}, {4, 62}, {81, 63}};
    for (const auto& p : kPoints)
      if (Probe(x0 + p[0], y0 + p[1]) != ImagePixel(image, p[0], p[1])) return false;
    return true;
  }

  std::vector<PageRecord> records_;
};
