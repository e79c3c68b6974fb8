// Test helpers for the links, the dispatcher and the main loop: a recorder of what the dispatcher
// offered to whom, recording receivers and component kinds, the program's channels connected to
// the scripted server, and the log echo.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/dispatch.h"
#include "core/net.h"
#include "core/page_record.h"
#include "core/pages.h"
#include "core/settings.h"
#include "core/text.h"
#include "tests/support/log_echo.h"
#include "tests/support/scripted_peers.h"
#include "tests/support/server_link.h"
#include "tests/support/wait.h"

// One offered message, as "<who> <code> <a>,<b>,<c>" (code in hex) and, for values,
// "<who> item <path>#<value>".
inline std::vector<std::string>& Offers() {
  static std::vector<std::string> offers;
  return offers;
}

inline void RecordOffer(const char* who, uint32_t code, intptr_t a, intptr_t b, intptr_t c) {
  char line[1200];
  if (code == MSG_ITEM)
    std::snprintf(line, sizeof line, "%s item %s#%s", who, reinterpret_cast<const char*>(a),
                  reinterpret_cast<const char*>(b));
  else
    std::snprintf(line, sizeof line, "%s %X %ld,%ld,%ld", who, code, static_cast<long>(a),
                  static_cast<long>(b), static_cast<long>(c));
  Offers().emplace_back(line);
}

// Which receivers consume, and what a recording component answers, per test.
struct OfferAnswers {
  int32_t pane = 0;
  int32_t box = 0;
  int32_t held = 0;
  int32_t kind[KIND_COUNT] = {};
  uint32_t post_from_kind2 = 0;  // kind 2 posts this widget message when it sees a press
};
inline OfferAnswers& Answers() {
  static OfferAnswers answers;
  return answers;
}

#define LINK_RECORDER(name, label, answer)                                              \
  inline int32_t name(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {   \
    RecordOffer(label, code, a, b, c);                                                  \
    return answer;                                                                      \
  }
LINK_RECORDER(RecRegList, "reglist", 0)
LINK_RECORDER(RecFile, "file", 0)
LINK_RECORDER(RecFmStatus, "fmstatus", 0)
LINK_RECORDER(RecListeners, "listeners", 0)
LINK_RECORDER(RecPane, "pane", Answers().pane)
LINK_RECORDER(RecBox, "box", Answers().box)
LINK_RECORDER(RecScroll, "scroll", 0)
#undef LINK_RECORDER
inline int32_t RecHeld() { return Answers().held; }

inline const DispatchReceivers kRecordingReceivers = {
    {RecRegList, RecFile, RecFmStatus, RecListeners}, RecPane, RecBox, RecScroll, RecHeld};

// Recording component kinds: "kind<n>" offers; create calls as "create<n> <argument>" or
// "teardown<n>".
template <int K>
int32_t RecKindHandle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  std::string who = "kind" + std::to_string(K);
  RecordOffer(who.c_str(), code, a, b, c);
  if (K == 2 && code == MSG_PRESS && Answers().post_from_kind2)
    DispatchMessage(Answers().post_from_kind2, 1, 2, 3, 4);
  return Answers().kind[K];
}
template <int K>
int32_t RecKindCreate(const void* descriptor, uint32_t argument) {
  Offers().push_back(descriptor ? "create" + std::to_string(K) + " " + std::to_string(argument)
                                : "teardown" + std::to_string(K));
  return 0;
}

inline const PageKindOps* RecordingKinds() {
  static const PageKindOps kinds[KIND_COUNT] = {
      {nullptr, nullptr},
      {RecKindCreate<1>, RecKindHandle<1>},   {RecKindCreate<2>, RecKindHandle<2>},
      {RecKindCreate<3>, RecKindHandle<3>},   {RecKindCreate<4>, RecKindHandle<4>},
      {RecKindCreate<5>, RecKindHandle<5>},   {RecKindCreate<6>, RecKindHandle<6>},
      {RecKindCreate<7>, RecKindHandle<7>},   {RecKindCreate<8>, RecKindHandle<8>},
      {RecKindCreate<9>, RecKindHandle<9>},   {RecKindCreate<10>, RecKindHandle<10>},
      {RecKindCreate<11>, RecKindHandle<11>}, {RecKindCreate<12>, RecKindHandle<12>},
      {RecKindCreate<13>, RecKindHandle<13>}, {RecKindCreate<14>, RecKindHandle<14>},
      {RecKindCreate<15>, RecKindHandle<15>}, {RecKindCreate<16>, RecKindHandle<16>},
  };
  return kinds;
}

// A fixture page 0x11110000 with recording kinds 2, 7, 14, 15 (in that record order), a plain
// page for each other id the tests need, and the table's end.
inline const PageRecord* FixturePages() {
  static const int dummy = 0;
  static const PageRecord pages[] = {
      {0x11110000, {"M/E-1"}, {{KIND_BUTTONS, &dummy, 1}, {KIND_LIST, &dummy, 2},
                               {KIND_ENG_INFO, &dummy, 3}, {KIND_ERROR_DUMP, &dummy, 4}}},
      {0x00110000, {"Top"}, {}},
      {0x12110000, {"M/E-2"}, {}},
      {0x13110000, {"M/E-3"}, {}},
      {0x14110000, {"PGM/PST"}, {}},
      {0x32110000, {"Misc"}, {}},
      {0x33110000, {"Status"}, {}},
      {0x42110000, {"Global Effect"}, {}},
      {0x73110000, {"Engineering Setup", "System", "Network Config"}, {}},
      {0x73240000, {"Engineering Setup"}, {}},
      {0x81110000, {"M/E-4"}, {}},
      {PAGE_TABLE_END, {}, {}},
  };
  return pages;
}

// Offers recorded since `first`, optionally only those beginning with a prefix.
inline std::vector<std::string> OffersFrom(size_t first, const std::string& prefix = "") {
  std::vector<std::string> out;
  for (size_t i = first; i < Offers().size(); ++i)
    if (Offers()[i].compare(0, prefix.size(), prefix) == 0) out.push_back(Offers()[i]);
  return out;
}

