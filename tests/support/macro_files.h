// Menu-macro registers for tests: the text of a register file, and registers given their events
// by the engine itself, from a saved file under the temporary root.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "macros/menu_macro.h"
#include "tests/support/fixtures.h"

namespace macro_test {

// One event: its DME values and its texts, each with its line end.
struct EventTexts {
  uint32_t ref_ch = 0;
  uint32_t sel_ch = 0;
  std::vector<std::string> texts;
};

inline std::string RegisterName(const char* dir, int reg) {
  char path[64];
  std::snprintf(path, sizeof path, "%s/mm_reg%02d.tmp", dir, reg);
  return path;
}
inline std::string SavedPath(int reg) { return RegisterName("/mnt/data/Menu_Macro_tmp", reg); }
inline std::string TransferPath(int reg) { return RegisterName("/var/tmp/MenuMacro", reg); }

inline int CountTexts(const std::vector<EventTexts>& events) {
  int n = 0;
  for (const EventTexts& e : events) n += static_cast<int>(e.texts.size());
  return n;
}

// A register file as the engine writes one (count -1: the texts counted).
inline std::string FileText(int reg, const std::string& name, const std::vector<EventTexts>& events,
                            int interval = 500, int lock = 0, int count = -1) {
  char line[128];
  std::snprintf(line, sizeof line, "#FName: mm_reg%02d.tmp.##################\nHeader:%s,%d,%d\nInterval:%d\n", reg,
                name.c_str(), lock, count < 0 ? CountTexts(events) : count, interval);
  std::string text = line;
  for (const EventTexts& e : events) {
    std::snprintf(line, sizeof line, "DME CH:%08X,%08X\n", e.ref_ch, e.sel_ch);
    text += line;
    for (size_t i = 0; i < e.texts.size(); ++i) {
      const std::string& t = e.texts[i];
      if (i > 0) text += "Contnue:" + t;
      else if (t.rfind("Event@Pause Set#", 0) == 0) text += "Pause:" + t.substr(16);
      else text += "Event:" + t;
    }
  }
  return text;
}

// Events of one text each.
inline std::vector<EventTexts> OneTextEvents(const std::vector<std::string>& texts) {
  std::vector<EventTexts> events;
  for (const std::string& t : texts) events.push_back(EventTexts{0, 0, {t}});
  return events;
}

// Register reg takes the events from its saved file, as at start-up.
inline void LoadRegister(const TempRoot& root, int reg, const std::vector<EventTexts>& events, int interval = 500,
                         const std::string& name = "", int lock = 0) {
  WriteFile(root.At(SavedPath(reg)),
            FileText(reg, name.empty() ? "MMCR" + std::to_string(reg) : name, events, interval, lock));
  MenuMacro_Load(reg - 1);
}

// The texts of a list of events, in order.
inline std::vector<std::vector<std::string>> Texts(const MenuMacroEvent* e) {
  std::vector<std::vector<std::string>> out;
  for (; e; e = e->next) {
    std::vector<std::string> texts;
    char text[MENU_MACRO_TEXT_SIZE];
    for (int32_t n = 1; MenuMacro_GetEventText(0, n, e, text, 0, sizeof text) > 0; ++n) texts.push_back(text);
    out.push_back(texts);
  }
  return out;
}

}  // namespace macro_test
