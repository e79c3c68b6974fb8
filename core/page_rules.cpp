// The page lookup's rules as rows of data (which ids, when, what becomes of them), in the order the
// lookup applies them, and CreatePage's redirections that run before the lookup.
#include "core/page_rules.h"

#include <cstring>

#include "build4/key_flags.h"
#include "build4/unit_config.h"
#include "components/side_column.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "core/screen_saver.h"
#include "core/services.h"
#include "core/settings.h"
#include "framememory/framememory.h"
#include "macros/menu_macro.h"
#include "pages/setup_panel/key_row.h"
#include "pages/setup_system/format_converter.h"
#include "pages/setup_system/unit_config.h"

namespace {

// ---- Model and mode tests ------------------------------------------------------------------------

// The largest switcher model: 1024 in swmenu5, 2048 in swmenu4, wherever a rule names 1024.
constexpr int32_t kBig = build::FourMe ? 2048 : 1024;
constexpr uint32_t kMp2Offset = 0x04000000;  // from a bank page to its MP2 side

bool SwrIs(int32_t model) { return SwrModelType == model; }
// Model types are single bits: one test covers a list of models.
bool SwrAny(int32_t models) { return (SwrModelType & models) != 0; }
// These two ask about SetupTargetModelType and not SwrModelType, the variable behind SwrIs and
// SwrAny. Some rules combine both kinds, as C_Fc8Refused does, so exchanging one for the other
// changes which pages open.
bool TargetIs(int32_t model) { return SetupTargetModelType == model; }
bool TargetAny(int32_t models) { return (SetupTargetModelType & models) != 0; }
bool FourDme() { return Swr_HasFourDmeChannels() != 0; }
bool Mp2() { return IsMp2Available() != 0; }
bool ThreeD() { return ThreeDMode != 0; }
bool NewFm() { return NewFrameMemoryMode != 0; }
bool Dme1Model(int32_t model) { return GL_DmeModel[0] == model; }
bool F129() { return Dme_OkUnitHasFunction129() != 0; }
bool F31() { return Swr_HasFunction31() != 0; }
bool Model64Mode6() { return Dme_IsModel64Mode6() != 0; }
bool ModelOption() { return Swr_HasModelOption(SwrModelType) != 0; }
// The first switcher's FC of either kind (swmenu4 asks of switcher 1).
bool HasFc() { return Board_HasFc(build::FourMe ? 1 : 0) != 0; }
bool FcAltUsable() {
#if SW_ME_COUNT == 5
  return Format_FcAltUsable() != 0;
#else
  return false;
#endif
}
bool HasFcAlt() {
#if SW_ME_COUNT == 5
  return Board_HasFcAlt(0) != 0;
#else
  return false;
#endif
}
// Gives -1 without an active switcher. The callers look for formats 0 to 3 and therefore test for
// >= 0 as well, or -1 would pass as a low format.
int32_t FirstSwrFormat() {
  const DeviceRecord* swr = Device_ActiveSwr(0);
  return swr ? swr->format : -1;
}

// A page id is read by its hexadecimal digits: 0x24170200 has top byte 0x24, second-level digit 1,
// third-level digit 7, then a layout byte 0x02 and a sub-page byte 0x00. Many rules below pick a
// layout by adding to bits 8 to 15, which TableHoldsIgnoringLayout leaves out of its comparison.
uint32_t Top(uint32_t id) { return id >> 24; }
uint32_t Digit2(uint32_t id) { return (id >> 20) & 0xF; }  // second-level tab
uint32_t Digit3(uint32_t id) { return (id >> 16) & 0xF; }  // third-level tab
bool TopNibble1or8(uint32_t id) { return (id >> 28) == 1 || (id >> 28) == 8; }

// The M/E bank top bytes of this build (main side, then the MP2 side).
bool IsBankTop(uint32_t top) {
  switch (top) {
    case 0x11: case 0x12: case 0x13: case 0x14: case 0x15: case 0x16: case 0x17: case 0x18:
    case 0x81: case 0x85:
      return true;
    case 0x82: case 0x86:
      return !build::FourMe;
    default:
      return false;
  }
}

// The bank of a page's top byte, normal or MP2 side; false for others.
bool BankOfTop(uint32_t top, MeBank* bank) {
  // IsBankTop goes first so that 0x82 and 0x86 stop here in swmenu4. When this line returns false,
  // *bank has not been written.
  if (!IsBankTop(top)) return false;
  return MeBank_FromTopByte(top, bank);
}

// The configuration bank number (0 PGM/PST, 1.. M/E) of an MP2-side top byte, -1 for others.
int32_t Mp2SideBank(uint32_t top) {
  // PGM/PST is bank 0, so callers must test for < 0 and not for zero: 0x18 gives 0, a valid bank,
  // while the main-side 0x14 gives -1.
  switch (top) {
    case 0x15: return 1;
    case 0x16: return 2;
    case 0x17: return 3;
    case 0x18: return 0;
    case 0x85: return 4;
    case 0x86: return build::FourMe ? -1 : 5;
    default: return -1;
  }
}

// ---- Rows ----------------------------------------------------------------------------------------

// Which ids a row applies to: (id & mask) equal to one of the listed ids, or inside lo..hi.
struct Match {
  // Two forms share this struct: lo <= hi means a range, and the builders Id and Form set lo 1 and
  // hi 0 to select the list. Any has mask 0 with range 0..0, so every id masks to 0 and matches.
  uint32_t mask;
  uint32_t lo, hi;
  uint32_t ids[8];
};
constexpr Match Id(uint32_t a, uint32_t b = 0, uint32_t c = 0, uint32_t d = 0, uint32_t e = 0,
                   uint32_t f = 0, uint32_t g = 0, uint32_t h = 0) {
  return {0xFFFFFFFFu, 1, 0, {a, b, c, d, e, f, g, h}};
}
// Ids whose masked bits equal one of the listed values (the other bits are free).
constexpr Match Form(uint32_t mask, uint32_t a, uint32_t b = 0, uint32_t c = 0, uint32_t d = 0,
                     uint32_t e = 0, uint32_t f = 0, uint32_t g = 0, uint32_t h = 0) {
  return {mask, 1, 0, {a, b, c, d, e, f, g, h}};
}
constexpr Match Range(uint32_t lo, uint32_t hi, uint32_t mask = 0xFFFFFFFFu) { return {mask, lo, hi, {}}; }
// Every id; the condition decides.
constexpr Match Any() { return {0, 0, 0, {}}; }

bool Matches(const Match& m, uint32_t id) {
  const uint32_t v = id & m.mask;
  if (m.lo <= m.hi) return v >= m.lo && v <= m.hi;
  for (uint32_t listed : m.ids) {
    if (listed == 0) break;
    if (v == listed) return true;
  }
  return false;
}

using Cond = bool (*)(uint32_t id);
using Map = uint32_t (*)(uint32_t id);  // the new id, 0 to refuse

// Set replaces the id, Add moves it by an offset, Refuse makes it 0 and Use lets a function
// decide. A function given to Use may also refuse by returning 0, as MapFormatConverter does.
enum class Act : uint8_t { Set, Add, Refuse, Use };
struct Effect {
  Act act;
  uint32_t value;
  Map map;
};
constexpr Effect Set(uint32_t id) { return {Act::Set, id, nullptr}; }
constexpr Effect Add(uint32_t offset) { return {Act::Add, offset, nullptr}; }
constexpr Effect Refuse() { return {Act::Refuse, 0, nullptr}; }
constexpr Effect Use(Map map) { return {Act::Use, 0, map}; }

enum class Builds : uint8_t { Both, Five, Four };
constexpr Builds kFive = Builds::Five;
constexpr Builds kFour = Builds::Four;

struct PageRule {
  Match match;
  Cond when;  // null: always
  Effect effect;
  Builds builds = Builds::Both;
};

bool ForThisBuild(Builds b) {
  return b == Builds::Both || (b == Builds::Four) == build::FourMe;
}

// The working id after one row, 0 when the row refuses it.
uint32_t Apply(const Effect& e, uint32_t id) {
  switch (e.act) {
    case Act::Set: return e.value;
    case Act::Add: return id + e.value;
    case Act::Refuse: return 0;
    case Act::Use: return e.map(id);
  }
  return id;
}

// Every row in order on the working id (a changed id meets the later rows); 0 once refused.
template <size_t N>
uint32_t ApplyRows(const PageRule (&rows)[N], uint32_t id) {
  // The id changes as it passes down the table, so row order is part of the rules. With model 256
  // and the model option, 0x14610000 becomes 0x14610200 in kVariants; the later row for 0x10610000
  // masks it to 0x10610200 and passes it by. Without the option that later row gives 0x14610100.
  for (const PageRule& row : rows) {
    if (!ForThisBuild(row.builds) || !Matches(row.match, id)) continue;
    if (row.when && !row.when(id)) continue;
    id = Apply(row.effect, id);
    if (id == 0) return 0;
  }
  return id;
}

// ---- Step 1: variants by units, options and modes ------------------------------------------------

// Global Effect pages by the combine pattern of a group of four channels.
uint32_t CombineVariant(uint32_t base, const int32_t group[4], int32_t flag) {
  // Four channel flags become a layout offset. For base 0x42110000 the flags 1,1,1,0 give
  // 0x42110200 and 0,0,1,1 give 0x42110500. Four set flags are handled after the table, since flag
  // chooses between 0x700 and 0x600 there. Any remaining mix, such as 1,1,0,0 or all zero, gets
  // 0x100, so the result is never the bare base.
  struct Pattern {
    int32_t g[4];
    uint32_t variant;
  };
  static const Pattern kPatterns[] = {
      {{1, 1, 1, 0}, 0x200}, {{0, 1, 1, 0}, 0x300}, {{0, 1, 1, 1}, 0x400}, {{0, 0, 1, 1}, 0x500},
  };
  // Reduced to 0 or 1 because memcmp compares whole integers byte by byte: a channel stored as 2
  // would otherwise match no pattern.
  const int32_t g[4] = {group[0] ? 1 : 0, group[1] ? 1 : 0, group[2] ? 1 : 0, group[3] ? 1 : 0};
  for (const Pattern& p : kPatterns)
    if (std::memcmp(p.g, g, sizeof g) == 0) return base + p.variant;
  if (g[0] && g[1] && g[2] && g[3]) return base + (flag ? 0x700 : 0x600);
  return base + 0x100;
}

bool Combined(int32_t channel) { return GlobalEffectCombine[channel - 1] != 0; }

uint32_t MapGlobalEffectTop(uint32_t id) {
  if (ThreeD()) return 0x42000400;
  if (FourDme()) return Dme1Model(6) ? 0x42000500 : 0x42000200;
  if (Dme1Model(5)) return 0x42000100;
  return id;
}
// Returning the id unchanged hands 0x42110000 on to the next row, MapGe11Combine, which then picks
// by combine state; the variants set here no longer match that row. With model 6 the four-channel
// variant is skipped.
uint32_t MapGe11Channels(uint32_t id) {
  if (FourDme() && !Dme1Model(6)) return 0x42110900;
  if (Dme1Model(5)) return 0x42110800;
  return id;
}
uint32_t MapGe11Combine(uint32_t) { return CombineVariant(0x42110000, CombineGroup1, Combined(3)); }
uint32_t MapGe21Combine(uint32_t) { return CombineVariant(0x42210000, CombineGroup2, Combined(7)); }
// Some variant comes out in every case, down to 0x42120200. Layout 0x100 needs channel 3 combined
// together with 2 or 4; 2 and 4 without 3 are not enough.
uint32_t MapGe12(uint32_t) {
  if (ThreeD()) return 0x42120400;
  if (FourDme() && !Model64Mode6()) return 0x42120300;
  if ((Combined(2) && Combined(3)) || (Combined(3) && Combined(4))) return 0x42120100;
  return 0x42120200;
}
uint32_t MapGe22(uint32_t) {
  if (ThreeD()) return 0x42220400;
  if (FourDme()) return 0x42220300;
  if ((Combined(6) && Combined(7)) || (Combined(7) && Combined(8))) return 0x42220100;
  return 0x42220200;
}
uint32_t MapGe13(uint32_t id) {
  if (ThreeD()) return 0x42130300;
  if (FourDme() && !Dme1Model(6)) return 0x42130200;
  if (Dme1Model(5)) return 0x42130100;
  return id;
}
uint32_t MapGe23(uint32_t id) {
  if (ThreeD()) return 0x42230300;
  if (FourDme()) return 0x42230100;
  return id;
}
uint32_t MapGe16(uint32_t id) {
  if (ThreeD()) return id + 0x200;
  if (FourDme()) return id + 0x100;
  return id;
}
uint32_t MapGe17(uint32_t id) {
  if (ThreeD()) return 0x42170200;
  if (F129()) return 0x42170100;
  return id;
}
uint32_t MapGe27(uint32_t id) {
  if (ThreeD()) return 0x42270300;
  if (F129() || Model64Mode6()) return 0x42270100;
  return id;
}
// Unit Config: the layout of the unit kind chosen on the Unit Config page.
uint32_t MapUnitConfig(uint32_t) {
  // A null row becomes empty text, since strncmp may not be given null; it then matches no prefix
  // and ends at 0x73160908. A Menu row ends there too unless the setup target is model 1 or 2, and
  // so does a PNL row outside swmenu4. The table row for this function also lists 0x73160108 and
  // 0x73160308, so a request for a finished layout is decided anew.
  const char* row = UnitConfig_SelectedRow();
  if (!row) row = "";
  if (std::strncmp(row, "SWR", 3) == 0) return 0x73160308;
  if (build::FourMe && std::strncmp(row, "PNL", 3) == 0) return 0x73160408;
  if (std::strncmp(row, "Menu", 4) == 0 && TargetAny(1 | 2)) return 0x73160208;
  return 0x73160908;
}
uint32_t MapStatusTop(uint32_t id) {
  if (SwrIs(256) && ModelOption()) return 0x33110200;
  if (Mp2()) return 0x33110100;
  return id;
}
uint32_t MapDmeTop(uint32_t id) {
  // The two programs list opposite cases, so reference bits named in neither list part ways: bits
  // 1 give 0x41110200 in swmenu4 and 0x41110100 in swmenu5.
  if (build::FourMe) return id + ((Dme_RefModelBits() == 128 || Dme_RefModelBits() == 8) ? 0x100 : 0x200);
  const int32_t bits = Dme_RefModelBits();
  return id + ((bits == 2 || bits == 4 || bits == 64) ? 0x200 : 0x100);
}
uint32_t MapDme61(uint32_t id) {
  const int32_t bits = Dme_RefModelBits();
  return id + ((bits == 2 || bits == 4 || bits == 64) ? 0x200 : 0x100);
}
// The DME that the reference channel names: DME1 when a low channel (or none) is the reference.
uint32_t MapDme21(uint32_t) {
  if (build::FourMe && Dme_RefModelBits() == 128) return 0x41210100;
  if (Dme_OkUnitHasFunction130()) return 0x41210100;
  // A nonzero low nibble or a reference of 0 picks index 0; high bits without low ones pick 1. So
  // 0x14 and 0 give DME1, and 0x10 gives the second entry.
  const int32_t dme = ((SYS_DMEReference & 0x0F) || SYS_DMEReference == 0) ? 0 : 1;
  const int32_t model = GL_DmeModel[dme];
  if ((model == 4 || model == 2 || model == 6) && GL_DmeSdiIF[dme]) return 0x41210200;
  return 0x41210100;
}
uint32_t MapFormatConverter(uint32_t id) {
  // The 1080P page comes before the FC test, so it opens without asking for an FC. In the other
  // cases a missing FC gives 0, the answer that refuses the page.
  if (!build::FourMe && Format_Is1080P()) return 0x73130104;
  return HasFc() ? id : 0;
}
uint32_t MapFcAlt3(uint32_t id) {
  if (TargetIs(512)) return 0;
  if (build::FourMe || FcAltUsable()) return id;
  return (!HasFc() || F31() || ThreeD()) ? 0 : id;
}
uint32_t MapDme41or44x1(uint32_t id) {
  if (build::FourMe && Dme_RefModelBits() == 128) return id;
  if (Model64Mode6()) return id + 0x200;
  if (FourDme()) return id + 0x100;
  return id;
}
uint32_t MapDme41(uint32_t id) {
  if (F129()) return id + 0x100;
  if (Model64Mode6()) return id + 0x200;
  return id;
}
uint32_t MapPgmDmeWipe(uint32_t id) { return id + (ModelOption() ? 0x200 : 0x100); }
// The processed-key pages of swmenu4's model 2048 by whether the key has them.
uint32_t MapProcessedKey4(uint32_t id) {
#if SW_ME_COUNT == 4
  // C_ProcessedKey2048 has already confined the id to a known bank and tabs 1 to 4, yet the place
  // is still checked, because row and key index a table. 0x16250000 gives row 1 and key 6, so
  // MeKeyFlagTable[1][5] decides: 1 adds 0x100, any other value 0x200.
  int32_t row = -1, key = 0;
  if (!PageRules_KeyFlagPlace(id, &row, &key)) return id;
  return id + (MeKeyFlagTable[row][key - 1] == 1 ? 0x100 : 0x200);
#else
  return id;
#endif
}

bool C_Model512OrBig(uint32_t) { return SwrAny(512 | kBig); }
bool C_Model256(uint32_t) { return SwrIs(256); }
bool C_Model256Option(uint32_t) { return SwrIs(256) && ModelOption(); }
bool C_Model2048(uint32_t) { return SwrIs(2048); }
bool C_ThreeD(uint32_t) { return ThreeD(); }
bool C_ThreeDOrDme7(uint32_t) { return ThreeD() || (build::FourMe && Dme1Model(7)); }
bool C_Dme1Model7(uint32_t) { return Dme1Model(7); }
bool C_FourDme(uint32_t) { return FourDme(); }
bool C_FourDmeNotRef128(uint32_t) { return FourDme() && !(build::FourMe && Dme_RefModelBits() == 128); }
bool C_Mp2(uint32_t) { return Mp2(); }
bool C_NewFmOff(uint32_t) { return !NewFm(); }
bool C_F129(uint32_t) { return F129(); }
bool C_Target256(uint32_t) { return TargetIs(256); }
bool C_Target2048(uint32_t) { return TargetIs(2048); }
bool C_1080pFcAlt(uint32_t) { return SwrFormat == FORMAT_1080P && HasFcAlt(); }
bool C_PgmDmeWipe(uint32_t id) { return SwrIs(256) && Top(id) == 0x14; }
bool C_Model256Bank(uint32_t id) { return SwrIs(256) && TopNibble1or8(id); }
bool C_ProcessedKey256(uint32_t id) {
  static const uint32_t kBanks[] = {0x11, 0x12, 0x13, 0x14, 0x81, 0x82};
  if (!SwrIs(256) || Digit2(id) < 1 || Digit2(id) > 4) return false;
  for (uint32_t b : kBanks)
    if (Top(id) == b && IsBankTop(b)) return true;
  return false;
}
bool C_ProcessedKey2048(uint32_t id) {
  if (!SwrIs(2048) || Digit2(id) < 1 || Digit2(id) > 4) return false;
  const uint32_t top = Top(id);
  return top == 0x11 || top == 0x12 || top == 0x14 || top == 0x15 || top == 0x16 || top == 0x18;
}
// swmenu4: M/E-5, and the banks a type-2048 switcher (or the first model flag) does not have.
bool C_NoSuchBank4(uint32_t id) {
  // Runs as the first row, before a variant can be chosen for a bank that is absent. The small
  // case drops M/E-3 and M/E-4 on both sides and also the 0x24 pages; a single M/E drops M/E-2 as
  // well, 0x12 and 0x16.
  const uint32_t top = Top(id);
  if (top == 0x82 || top == 0x86) return true;  // no M/E-5 in this build
  const bool small = SwrIs(2048) || CompactModelFlags[0];
  if (!small) return false;
  if (top == 0x13 || top == 0x17 || top == 0x81 || top == 0x85 || top == 0x24) return true;
#if SW_ME_COUNT == 4
  const bool single = (SwrIs(2048) && Board_MeCount() == 1) || CompactModelFlags[0];
  if (single && (top == 0x12 || top == 0x16)) return true;
#endif
  return false;
}

// Specific rows stand above general ones for the same id. On 0x42110000 the 3D row sets
// 0x42111000, which the two rows below no longer match; an id left unchanged by one row is offered
// to the next. A new row placed after an unconditional one for the same id, such as the Set for
// 0x73130000, would not be reached.
const PageRule kVariants[] = {
    {Any(), C_NoSuchBank4, Refuse(), kFour},
    {Id(0x24170000, 0x24270000), C_Model512OrBig, Add(0x100)},
    {Id(0x42000000), nullptr, Use(MapGlobalEffectTop)},
    {Id(0x42110000), C_ThreeDOrDme7, Set(0x42111000)},
    {Id(0x42110000), nullptr, Use(MapGe11Channels)},
    {Id(0x42110000), nullptr, Use(MapGe11Combine)},
    {Id(0x42210000), C_ThreeD, Set(0x42211000)},
    {Id(0x42210000), C_FourDme, Set(0x42210800)},
    {Id(0x42210000), nullptr, Use(MapGe21Combine)},
    {Id(0x42120000), C_Dme1Model7, Refuse(), kFour},
    {Id(0x42120000), nullptr, Use(MapGe12)},
    {Id(0x42220000), nullptr, Use(MapGe22)},
    {Id(0x42130000), C_Dme1Model7, Set(0x42130300), kFour},
    {Id(0x42130000), nullptr, Use(MapGe13)},
    {Id(0x42230000), nullptr, Use(MapGe23)},
    {Id(0x42160000, 0x42260000), nullptr, Use(MapGe16)},
    {Id(0x42170000), C_Dme1Model7, Refuse(), kFour},
    {Id(0x42170000), nullptr, Use(MapGe17)},
    {Id(0x42270000), nullptr, Use(MapGe27)},
    {Id(0x73160008, 0x73160108, 0x73160308), nullptr, Use(MapUnitConfig)},
    {Id(0x73310002), C_Mp2, Set(0x73310102)},
    {Id(0x33110000), nullptr, Use(MapStatusTop)},
    {Id(0x41110000), nullptr, Use(MapDmeTop)},
    {Id(0x41610000), nullptr, Use(MapDme61)},
    {Id(0x41210000), nullptr, Use(MapDme21)},
    {Id(0x41640000), nullptr, Set(0x41640200)},
    {Id(0x71510000, 0x71510001), nullptr, Use([](uint32_t id) { return id + (NewFm() ? 0x200u : 0x100u); })},
    {Id(0x71520000), C_NewFmOff, Refuse()},
    {Id(0x73130000), nullptr, Set(0x73130300)},
    {Id(0x73130004), nullptr, Use(MapFormatConverter)},
    {Id(0x73310006), C_Target256, Set(0x73310106)},
    {Id(0x73320000), nullptr, Set(0x73320200)},
    {Id(0x73320001), C_Target2048, Set(0x73320101), kFour},
    {Id(0x73320003), nullptr, Use(MapFcAlt3)},
    {Id(0x73330000, 0x73330001), nullptr, Add(0x200)},
    {Id(0x73430000, 0x73440000), C_FourDmeNotRef128, Add(0x100)},
    {Id(0x73430001), C_FourDme, Add(0x100)},
    {Id(0x73410001, 0x73440001), nullptr, Use(MapDme41or44x1)},
    {Id(0x73410000), nullptr, Use(MapDme41)},
    {Id(0x73440003, 0x73440004, 0x73440006), C_F129, Add(0x100)},
    // Switcher model 256: the PGM/PST DME wipe pattern pages, then the other banks' ones.
    {Form(0xFF0FFFFF, 0x14060004), C_PgmDmeWipe, Use(MapPgmDmeWipe)},
    {Id(0x14610000), C_Model256Option, Add(0x200)},
    {Form(0x000FFFFF, 0x00060004), C_Model256Bank, Add(0x100)},
    {Form(0xF0FFFFFF, 0x10610000, 0x10620000, 0x80610000, 0x80620000), C_Model256, Add(0x100)},
    {Range(0x61130000, 0x61130012), C_Model256, Add(0x2000)},
    {Form(0xFF0FFFFF, 0x11050000, 0x12050000, 0x13050000, 0x14050000, 0x81050000, 0x82050000),
     C_ProcessedKey256, Add(0x100)},
    {Form(0xFF0FFFFF, 0x11050000, 0x12050000, 0x14050000, 0x15050000, 0x16050000, 0x18050000),
     C_ProcessedKey2048, Use(MapProcessedKey4), kFour},
    {Id(0x23110000), C_Model2048, Set(0x23110100), kFour},
    {Id(0x73330009), C_Model2048, Set(0x73331009), kFour},
    {Id(0x73330010), C_Model2048, Set(0x73331010), kFour},
    {Id(0x31210000), C_1080pFcAlt, Add(0x100), kFive},
    {Id(0x63210002), C_NewFmOff, Refuse()},
    {Range(0x61130005, 0x61130012), C_Model512OrBig, Add(0x3000)},
};

// ---- Steps 2 and 3: the busy placeholder pages ---------------------------------------------------

// The areas with a placeholder page per second-level digit first..last: 0xTN00000.
struct PlaceholderArea {
  uint32_t top;
  uint32_t first, last;
};
const PlaceholderArea kPlaceholderAreas[] = {
    {0x21, 1, 6}, {0x25, 1, 6}, {0x31, 1, 1}, {0x54, 1, 4}, {0x62, 1, 6},
    {0x63, 1, 5}, {0x64, 1, 1}, {0x71, 1, 7}, {0x73, 1, 1}, {0x74, 1, 3},
};

const PlaceholderArea* PlaceholderAreaOf(uint32_t id) {
  for (const PlaceholderArea& a : kPlaceholderAreas)
    if (Top(id) == a.top && Digit2(id) >= a.first && Digit2(id) <= a.last) return &a;
  return nullptr;
}

// A direct request of a placeholder page.
bool C_Placeholder(uint32_t id) {
  // Only an id whose lower 20 bits are zero can be a placeholder here: 0x71400000 is one,
  // 0x71410000 is not. Bank pages use tab 7 alone, so 0x11700000 is refused and 0x11600000 passes.
  // This test has to run before BusyRedirect; after it, the placeholders that the redirect
  // produces would be refused.
  if ((id & 0x000FFFFF) != 0) return false;
  if (IsBankTop(Top(id))) return Digit2(id) == 7;
  return PlaceholderAreaOf(id) != nullptr;
}

const PageRule kPlaceholderRefusals[] = {
    {Any(), C_Placeholder, Refuse()},
};

// The placeholder of the range an id lies in, or the id itself.
uint32_t BusyPlaceholder(uint32_t id) {
  // Three schemes exist. A bank's 0x12760001 goes to 0x12700000, while its other tabs stay. In tab
  // 6 of 0x21 and 0x25 the placeholder is base + 1, so 0x21610000 gives 0x21600001, while
  // 0x21600000 and 0x21600001 stay. Elsewhere the base itself serves: 0x71420001 gives 0x71400000.
  const uint32_t top = Top(id);
  if (IsBankTop(top)) return (id & 0x00FF0000) == 0x00760000 ? (id & 0xFF000000) | 0x00700000 : id;
  const uint32_t base = id & 0xFFF00000;
  if ((top == 0x21 || top == 0x25) && Digit2(id) == 6) return id >= base + 2 ? base + 1 : id;
  if (PlaceholderAreaOf(id) && id != base) return base;
  return id;
}

bool TableHoldsIgnoringLayout(uint32_t id) {
  // The layout digit may still be missing at this point, since KeyTransitionVariant and
  // kMoreVariants run later; comparing without bits 8 to 15 finds the page anyway. 0x11160000, for
  // one, would match a record 0x11160100.
  constexpr uint32_t kLayoutBits = 0x0000FF00;
  for (const PageRecord* r = Page_Table(); r->id != PAGE_TABLE_END; ++r)
    if ((r->id & ~kLayoutBits) == (id & ~kLayoutBits)) return true;
  return false;
}

uint32_t BusyRedirect(uint32_t id) {
  // Each flag needs the busy test to hold for 0 but not for this id, so a page for which the test
  // itself holds is let through. An id that no table record resembles also stays as it is instead
  // of becoming a placeholder.
  const bool file_busy = File_IsBusy(0) && !File_IsBusy(id);
  const bool hdd_busy = FmHdd_IsBusy(0) && !FmHdd_IsBusy(id) && !FmHdd_PanelReleased;
  if (!file_busy && !hdd_busy) return id;
  return TableHoldsIgnoringLayout(id) ? BusyPlaceholder(id) : id;
}

// ---- Step 5: key-transition variants -------------------------------------------------------------

uint32_t KeyTransitionVariant(uint32_t id) {
  // Applies to third-level digit 6 of key tabs 1 to 4 with all lower digits zero: 0x11260000
  // becomes 0x11260200 when the bank's mode is 1, else 0x11260100. BankOfTop has to succeed before
  // bank is used as an index, because bank starts without a value.
  MeBank bank;
  if ((id & 0x000FFFFF) != 0x00060000 || Digit2(id) < 1 || Digit2(id) > 4) return id;
  if (!BankOfTop(Top(id), &bank)) return id;
  return id + (KeyTransitionMode[bank] == 1 ? 0x200 : 0x100);
}

// ---- Step 6: more variants and refusals ----------------------------------------------------------

uint32_t MapFcAlt2(uint32_t id) {
  if (build::FourMe) return id;
  if (FcAltUsable()) return 0x73320102;
  return (!Format_FcUsable() || ThreeD()) ? 0 : id;
}
// Key Frame path pages: the layout digit follows MP2 and the 31st function.
uint32_t MapKeyFramePath(uint32_t id) {
  // The old layout digit is cleared first, since kVariants may have put 0x2000 there for model
  // 256; adding on top would mix the two. From 0x61132001 the result is 0x61134001 with both MP2
  // and function 31, 0x61133001 with function 31 alone, 0x61131001 with MP2 alone, and 0x61130001
  // with neither.
  id &= ~0x0000F000u;
  if (Mp2() && F31()) return id + 0x4000;
  if (F31()) return id + 0x3000;
  if (Mp2()) return id + 0x1000;
  return id;
}
// The Key Frame M/E path page of a bank keeps its layout digit only in multi-program mode 2.
uint32_t MapKeyFrameBank(uint32_t id) {
  // 0x61131504 asks for bank 0: in any mode but multi-program 2 it becomes 0x61130504. In swmenu4
  // 0x61131523 has no bank and stays unchanged, which keeps -1 out of Me_ConfigMode.
  int32_t bank = -1;
  switch (id) {
    case 0x61131504: bank = 0; break;
    case 0x61131501: bank = 1; break;
    case 0x61131502: bank = 2; break;
    case 0x61131503: bank = 3; break;
    case 0x61131521: bank = 4; break;
    case 0x61131523: bank = build::FourMe ? -1 : 5; break;
    default: return id;
  }
  if (bank < 0) return id;
  return Me_ConfigMode(bank) != ME_CONFIG_MULTI_PROGRAM_2 ? id & ~0x0000F000u : id;
}
// The simple-system status page: only when every active unit is of the simplest models.
bool C_SimpleSystem(uint32_t) {
  for (int32_t i = 0; i < ActiveSwrCount; ++i)
    if (ActiveSwr[i] && ActiveSwr[i]->model_type != 1 && ActiveSwr[i]->model_type != 2) return false;
  for (int32_t i = 0; i < ActiveDmeCount; ++i)
    if (ActiveDme[i] && ActiveDme[i]->model_type != 1) return false;
  for (int32_t i = 0; i < ActivePnlCount; ++i)
    if (ActivePnl[i] && ActivePnl[i]->model_type == 512) return false;
  return true;
}

bool C_Model1248(uint32_t) { return SwrAny(1 | 2 | 4 | 8); }
bool C_Target1248(uint32_t) { return TargetAny(1 | 2 | 4 | 8); }
bool C_Dme1Model5(uint32_t) { return Dme1Model(5); }
bool C_No30or34(uint32_t) { return !Swr_HasOption30or34(); }
bool C_NoFcOr3D(uint32_t) { return ThreeD() || !HasFc(); }
bool C_Fc7Refused(uint32_t) {
  return !(TargetAny(64 | 128) && SwrFormat != FORMAT_1080P && Swr_HasModelOption(SetupTargetModelType) &&
           !ThreeD() && HasFc());
}
bool C_Fc8Refused(uint32_t) { return !TargetIs(256) || !ModelOption(); }
bool C_BothDme4NoSdi(uint32_t) {
  return GL_DmeModel[0] == 4 && GL_DmeModel[1] == 4 && !GL_DmeSdiIF[0] && !GL_DmeSdiIF[1];
}
bool C_F31(uint32_t) { return F31(); }

// These rows see ids as the earlier steps left them, so a page that already has its layout, such
// as 0x61132000 on model 256, passes by the exact row for 0x61130000.
const PageRule kMoreVariants[] = {
    {Id(0x32110000), C_FourDme, Set(0x32110100)},
    {Id(0x32130000), C_Model1248, Refuse()},
    {Form(0xFFF00000, 0x62500000), C_Dme1Model5, Refuse()},
    {Id(0x71240000, 0x71240001), C_Dme1Model5, Refuse()},
    {Id(0x73220010, 0x73310007), C_Target1248, Refuse()},
    {Id(0x73310010, 0x73310012), C_No30or34, Refuse()},
    {Id(0x73320002), nullptr, Use(MapFcAlt2)},
    {Id(0x73330006), C_NoFcOr3D, Refuse()},
    {Id(0x73330007), C_Fc7Refused, Refuse()},
    {Id(0x73330008), C_Fc8Refused, Refuse()},
    {Id(0x73370008), C_NewFmOff, Refuse()},
    {Id(0x73410001), C_BothDme4NoSdi, Refuse()},
    {Form(0xFFFF0FFF, 0x61130001, 0x61130002, 0x61130003, 0x61130004, 0x61130021, 0x61130023), nullptr,
     Use(MapKeyFramePath), kFive},
    {Form(0xFFFF0FFF, 0x61130001, 0x61130002, 0x61130003, 0x61130004, 0x61130021), nullptr,
     Use(MapKeyFramePath), kFour},
    {Id(0x61130000), C_Mp2, Add(0x1000)},
    {Id(0x61130017, 0x61130018, 0x61130019, 0x61130020, 0x61130022, 0x61130024), C_F31, Add(0x3000), kFive},
    {Id(0x61130017, 0x61130018, 0x61130019, 0x61130020, 0x61130022), C_F31, Add(0x3000), kFour},
    {Id(0x61131504, 0x61131501, 0x61131502, 0x61131503, 0x61131521, 0x61131523), nullptr,
     Use(MapKeyFrameBank)},
    {Range(0x59370000, 0x593700FF), C_SimpleSystem, Set(0x59371000)},
};

// ---- Step 8: refusals of the record found --------------------------------------------------------

bool C_SingleSimul(uint32_t id) { return SingleSimulMode && (Top(id) == 0x11 || Top(id) == 0x12); }
bool C_BankNotOperating(uint32_t id) {
  // A nonzero MeOperation entry refuses the bank's main-side pages. The MP2 tops 0x15 to 0x18,
  // 0x85 and 0x86 are not in this table.
  static const struct {
    uint32_t top;
    MeBank bank;
  } kBanks[] = {{0x11, MeBank::Me1}, {0x12, MeBank::Me2}, {0x13, MeBank::Me3},
                {0x14, MeBank::PgmPst}, {0x81, MeBank::Me4}, {0x82, MeBank::Me5}};
  for (const auto& b : kBanks)
    if (Top(id) == b.top && IsBankTop(b.top)) return MeOperation[b.bank] != 0;
  return false;
}
bool C_DmeModel8(uint32_t) { return DmeModelType == 8; }
bool C_NotBigModel(uint32_t id) { return TopNibble1or8(id) && !SwrAny(64 | 128 | 256 | 512 | kBig); }
bool C_NewFm(uint32_t) { return NewFm(); }
bool C_FrameMemoryField(uint32_t) {
  // True means refuse. FrameMemoryPages tests the same models and formats among the redirections
  // and sends such requests to 0x21110000 or 0x25110000; this condition stops ids that come to the
  // lookup without that detour.
  if (!SwrAny(1 | 2 | 16 | 32 | 64 | 128 | 512 | kBig)) return true;
  return ActiveSwrCount > 0 && FirstSwrFormat() >= 0 && FirstSwrFormat() < 4 && !ThreeD();
}
bool C_CcrConfig(uint32_t) { return CcrConfigFlag != 0; }
bool C_NoMp2(uint32_t) { return !Mp2(); }
bool C_NoMp2Side(uint32_t id) { return !Mp2() && PageId_Category(id) == 2; }
bool C_Mp2SideNotRunning(uint32_t id) {
  if (Top(id) < 0x10 || PageId_Category(id) != 2 || PageId_KeyCategory(id) != 0) return false;
  const int32_t bank = Mp2SideBank(Top(id));
  return bank >= 0 && !IsMp2OnMe(bank);
}
// M/E processed-key sub-pages "[18][1-4][1-4]5000[2-5]" on models without them.
bool C_ProcessedKeySub(uint32_t id) {
  const uint32_t low = id & 0xFFFF;
  return TopNibble1or8(id) && ((id >> 24) & 0xF) >= 1 && ((id >> 24) & 0xF) <= 4 && Digit2(id) >= 1 &&
         Digit2(id) <= 4 && Digit3(id) == 5 && low >= 2 && low <= 5 && !SwrAny(64 | 128 | 256 | 512 | kBig);
}
bool C_PanelModel4to32(uint32_t) { return PnlModel_Is4or8or16or32() != 0; }
bool C_PanelModelNot4to32(uint32_t) { return PnlModel_Is4or8or16or32() == 0; }
bool C_SwrModel1248(uint32_t) { return SwrModel_IsNot1248(SwrModelType) == 0; }
// New Frame Memory Mode off: the M/E Misc 6 pages and the key transition sub-page 7.
bool C_FmMePages(uint32_t id) {
  if (NewFm()) return false;
  if ((id & 0xF0FF0000) == 0x10760000 || (id & 0xF0FF0000) == 0x80760000) return true;
  return TopNibble1or8(id) && Digit2(id) >= 1 && Digit2(id) <= 4 && Digit3(id) == 6 && (id & 0xFFFF) == 7;
}
bool C_NoF27(uint32_t) { return Swr_HasFunction27() == 0; }
bool C_NoOptions(uint32_t) { return !Swr_HasOption30or34() && !Unit_HasOption(); }
bool C_ZeroThirdLevel(uint32_t id) {
  return ((id & 0xF00F0000) == 0x10000000 || (id & 0xF00F0000) == 0x80000000) && Digit2(id) >= 1 &&
         Digit2(id) <= 4;
}
bool C_F31Mp2Key(uint32_t id) { return F31() && SwrAny(512 | kBig) && PageId_KeyCategory(id) == 2; }
bool C_KeyBus(uint32_t) { return KeyRowMode_IsKeyBus != 0; }
bool C_KeyDeleg(uint32_t) { return KeyRowMode_IsKeyDeleg != 0; }
bool C_AnyMeConfig4(uint32_t) {
  for (int32_t bank = 1; bank <= build::MeCount; ++bank)
    if (Me_ConfigMode(bank) == ME_CONFIG_DSK) return true;
  return false;
}
bool C_NotModel1024(uint32_t) { return build::FourMe || !SwrIs(1024); }
bool C_Model512Or2048(uint32_t) { return SwrIs(512) || SwrIs(2048); }
bool C_SplitBanks(uint32_t id) {
  // Mode 3 takes away M/E-3, M/E-4 and M/E-5, mode 4 the last two, on both sides: with mode 4 the
  // 0x13 pages stay, while 0x81 and 0x85 are refused. Models other than kBig ignore the mode.
  if (!SwrIs(kBig)) return false;
  const uint32_t top = Top(id);
  const bool me4 = top == 0x81 || top == 0x85;
  const bool me5 = !build::FourMe && (top == 0x82 || top == 0x86);
  const bool me3 = top == 0x13 || top == 0x17;
  if (MeSplitMode == 3) return me4 || me5 || me3;
  if (MeSplitMode == 4) return me4 || me5;
  return false;
}
bool C_Model256Lists(uint32_t id) {
  if (!SwrIs(256)) return false;
  // Only the lower 24 bits of a form count; its leading 0x10 is dropped in the comparison, so
  // 0x10320003 refuses 0x12320003 and 0x81320003 alike.
  static const uint32_t kBankForms[] = {0x10320000, 0x10320003, 0x10320004, 0x10420000, 0x10420003,
                                        0x10420004, 0x10140000, 0x10240000, 0x10340000, 0x10440000,
                                        0x10520000, 0x10530000, 0x10550001, 0x10560000, 0x10630000};
  if (TopNibble1or8(id)) {
    const uint32_t low24 = id & 0x00FFFFFF;
    for (uint32_t form : kBankForms)
      if (low24 == (form & 0x00FFFFFF)) return true;
    const uint32_t low20 = id & 0x000FFFFF;
    if (low20 == 0x00060005 || low20 == 0x00060006) return true;
    // Processed Key sub-pages 2..4 of keys 3 and 4, and the pattern page 5 of the DME wipe.
    if ((low24 >= 0x00350002 && low24 <= 0x00350004) || (low24 >= 0x00450002 && low24 <= 0x00450004)) return true;
    if (low20 == 0x00050005) return true;
  }
  if ((id & 0xFFFF0000) == 0x22200000 || id == 0x73440003) return true;
  // PgmDskPages redirects these same three groups for CreatePage. The two lists have to stay in
  // step: a group missing there would be refused here instead of being led to another page.
  if (ModelOption() && ((id & 0xFFF00000) == 0x14300000 || (id & 0xFFF00000) == 0x14400000 || id == 0x14620000))
    return true;
  return false;
}
// Compares the last byte alone because kVariants may have added 0x100: 0x73440103 counts as 3 and
// passes, 0x73440007 is refused.
bool C_Dme34ExtraPages(uint32_t id) { return !FourDme() && (id & 0xFFFF0000) == 0x73440000 && (id & 0xFF) > 6; }
// swmenu4: key pages of keys that have no processed-key pages on model 2048.
bool C_KeyFlagOff4(uint32_t id) {
#if SW_ME_COUNT == 4
  if (!SwrIs(2048)) return false;
  // Key 1 of M/E-1 has its own ranges, which also take in the 0x1115 sub-pages 2 to 4; the switch
  // below therefore leaves key 1 of 0x11 at row -1.
  if ((id >= 0x11120000 && id <= 0x11120004) || (id >= 0x11150002 && id <= 0x11150004))
    return MeKeyFlagTable[0][0] == 0;
  // Only key pages: a bank's tabs from 5 on (the DME wipe 2ch pages 0x11620000 ...) belong to no key.
  if (Digit3(id) != 2 || (id & 0xFFFF) > 4 || Digit2(id) < 1 || Digit2(id) > 4) return false;
  // For the other keys the tab digit gives the key and the top byte the row. 0x18220001 gives row
  // 2 and key 2 + 4 = 6, so MeKeyFlagTable[2][5] decides; 0x15 and 0x16 have no row here and are
  // not refused.
  int32_t row = -1;
  int32_t key = static_cast<int32_t>(Digit2(id));
  switch (Top(id)) {
    case 0x11: row = key >= 2 ? 0 : -1; break;
    case 0x12: row = 1; break;
    case 0x14: row = 2; break;
    case 0x18: row = 2; key += 4; break;
    default: break;
  }
  if (row < 0 || key < 1 || key > 8) return false;
  return MeKeyFlagTable[row][key - 1] == 0;
#else
  (void)id;
  return false;
#endif
}
// swmenu4: the key tabs that build has no pages for.
bool C_AbsentKeyTabs4(uint32_t id) {
  const uint32_t top = Top(id);
  if (top != 0x11 && top != 0x12 && top != 0x14 && top != 0x18) return false;
  if (Digit2(id) < 1 || Digit2(id) > 4) return false;
  const uint32_t tab = Digit3(id);
  const uint32_t low = id & 0xFFFF;
  if ((tab == 4 || tab == 7) && low == 0) return true;
  if (tab == 5 && (low == 5 || low == 6)) return (id == 0x11150005 || id == 0x11150006) ? SwrIs(2048) : true;
  return false;
}
bool C_NotModel2048(uint32_t) { return !SwrIs(2048); }
bool C_Model2048Bank(uint32_t id) { return SwrIs(2048) && TopNibble1or8(id); }
bool C_RefBits128(uint32_t) { return Dme_RefModelBits() == 128; }
bool C_DmeModel128(uint32_t) { return DmeModelType == 128; }
bool C_FcConfig0(uint32_t) {
#if SW_ME_COUNT == 4
  return FcConfigWord == 0;
#else
  return false;
#endif
}

// All effects here are refusals, so the id reaches the last row unchanged and row order does not
// alter the answer. Id rows compare the whole id with its layout byte, while a Form row with
// 0xFFFF0000 takes in all layouts and sub-pages: 0x71530100 falls under 0x71530000.
const PageRule kRefusals[] = {
    {Any(), C_SingleSimul, Refuse()},
    {Any(), C_BankNotOperating, Refuse()},
    {Range(0x41130000, 0x4117FFFF), C_DmeModel8, Refuse(), kFive},
    {Range(0x41550000, 0x4156FFFF), C_DmeModel8, Refuse(), kFive},
    {Range(0x41730000, 0x4173FFFF), C_DmeModel8, Refuse(), kFive},
    {Form(0x000FFFFF, 0x00020004), C_NotBigModel, Refuse()},
    {Form(0xFF000000, 0x21000000), C_NewFm, Refuse()},
    {Form(0xFF000000, 0x25000000), C_NewFmOff, Refuse()},
    {Id(0x25170000, 0x25470000), C_Model512OrBig, Refuse()},
    {Any(), C_Model256Lists, Refuse()},
    {Any(), C_Dme34ExtraPages, Refuse()},
    {Id(0x21170000, 0x25170000), C_FrameMemoryField, Refuse()},
    {Id(0x25170000), C_CcrConfig, Refuse()},
    {Id(0x25470000), C_Model256, Refuse()},
    {Id(0x11750000, 0x12750000, 0x13750000, 0x14750000, 0x81750000, 0x82750000), C_NoMp2, Refuse()},
    {Id(0x61130017, 0x61130018, 0x61130019, 0x61130020, 0x61130022, 0x61130024), C_NoMp2, Refuse(), kFive},
    {Id(0x61130017, 0x61130018, 0x61130019, 0x61130020, 0x61130022), C_NoMp2, Refuse(), kFour},
    {Id(0x73210011), C_NoMp2, Refuse(), kFour},
    {Any(), C_NoMp2Side, Refuse()},
    {Any(), C_Mp2SideNotRunning, Refuse()},
    {Any(), C_ProcessedKeySub, Refuse()},
    {Id(0x73240002), C_PanelModel4to32, Refuse()},
    {Id(0x25250000), C_SwrModel1248, Refuse()},
    {Any(), C_FmMePages, Refuse()},
    // The WDR-6000 key delegation page 0x73210035 is not refused on panel models 4 to 32: its button
    // shows on those panels alone, so a refusal there would leave the page unreachable.
    {Id(0x73260007), C_PanelModel4to32, Refuse(), kFive},
    {Id(0x73260008), C_PanelModelNot4to32, Refuse(), kFive},
    {Id(0x25170000, 0x25470000), C_FourDme, Refuse()},
    {Id(0x25420000, 0x25640000, 0x25650000), C_NoF27, Refuse()},
    {Form(0xFFFF0000, 0x71530000), C_NoF27, Refuse()},
    {Id(0x73310009), C_No30or34, Refuse()},
    {Form(0xFFFF0000, 0x42160000, 0x42260000), C_NoOptions, Refuse()},
    {Any(), C_ZeroThirdLevel, Refuse()},
    {Any(), C_F31Mp2Key, Refuse()},
    {Id(0x73260013), C_KeyBus, Refuse(), kFive},
    // swmenu4's own Key/AUX/Function Assign page is shut the other way round: while the row delegates.
    {Id(0x73260013), C_KeyDeleg, Refuse(), kFour},
    {Id(0x61130016), C_AnyMeConfig4, Refuse()},
    {Id(0x73160011), C_NotModel1024, Refuse()},
    {Id(0x73310013), C_Model512Or2048, Refuse()},
    {Any(), C_SplitBanks, Refuse()},
    // swmenu4 only.
    {Any(), C_KeyFlagOff4, Refuse(), kFour},
    {Any(), C_AbsentKeyTabs4, Refuse(), kFour},
    {Id(0x11630000, 0x12630000, 0x14630000, 0x11720000, 0x12720000, 0x14720000), nullptr, Refuse(), kFour},
    {Id(0x71140000, 0x71140001, 0x71240000, 0x71240001, 0x73120000, 0x73120001, 0x73120002), nullptr,
     Refuse(), kFour},
    {Id(0x73130005, 0x73260007, 0x73260008, 0x73260010, 0x73260012), nullptr, Refuse(), kFour},
    {Id(0x11750000, 0x12750000, 0x14750000, 0x61130003, 0x61130021), C_Model2048, Refuse(), kFour},
    {Id(0x62510000, 0x62520000, 0x62530000, 0x62540000, 0x62550000, 0x62560000, 0x62570000), C_Model2048, Refuse(), kFour},
    {Id(0x73210001, 0x73210008, 0x73210010, 0x73210025, 0x73210026, 0x73210028, 0x73210029, 0x73210030),
     C_Model2048, Refuse(), kFour},
    {Range(0x73210012, 0x73210016), C_Model2048, Refuse(), kFour},
    {Range(0x73210032, 0x73210035), C_Model2048, Refuse(), kFour},
    {Id(0x73310005, 0x73310014), C_Model2048, Refuse(), kFour},
    {Form(0xF0FFFFFF, 0x10520000, 0x10530000, 0x10550001, 0x10560000), C_Model2048Bank, Refuse(), kFour},
    {Id(0x73220012, 0x73330011, 0x73330012, 0x73350003), C_NotModel2048, Refuse(), kFour},
    {Id(0x73240001, 0x73250008), C_Target2048, Refuse(), kFour},
    {Id(0x73440003, 0x73440007, 0x73440008, 0x73440009, 0x73440010, 0x73440011, 0x73440012), C_RefBits128,
     Refuse(), kFour},
    {Id(0x73370006), C_DmeModel128, Refuse(), kFour},
    {Id(0x73330006, 0x73330011), C_FcConfig0, Refuse(), kFour},
};

// ---- CreatePage's redirections ---------------------------------------------------------------------

// A third-level digit of 0xF asks for the tab that the page's side column row leads to.
uint32_t SideColumnThirdLevel(uint32_t id) {
  // For 0x421F0000 the first record that differs only in the third digit, say 0x42110000, is
  // taken; its side component's argument picks a row, and the third digit of that row's target
  // replaces the F. With no such record, component or row, the id comes back with its F.
  constexpr uint32_t kThird = 0x000F0000;
  if ((id & kThird) != kThird) return id;
  for (const PageRecord* r = Page_Table(); r->id != PAGE_TABLE_END; ++r) {
    if ((r->id & ~kThird) != (id & ~kThird)) continue;
    for (const PageComponent& c : r->comp) {
      if (c.kind < 1) break;
      if (c.kind != KIND_SIDE || !c.descriptor) continue;
      const SideRecord* rows = static_cast<const SideRecord*>(c.descriptor);
      for (int32_t i = 0; i < SIDE_ROWS && rows[i].id >= 1; ++i)
        if (static_cast<uint32_t>(rows[i].id) == c.argument) return (id & ~kThird) | (rows[i].target & kThird);
      return id;
    }
    return id;
  }
  return id;
}

uint32_t MacroPages(uint32_t id) {
  if (id == 0x71420002 && !MenuMacroEditFlag) return 0x71420001;
  if (id == 0x71420003 && !File_Exists(MACRO_EDIT_FILE)) return 0x71420001;
  if (id == 0x71440002 && !MenuMacroEditorOn) return 0x71440001;
  if (id == 0x71440102) return 0x71440002;
  return id;
}

uint32_t FrameMemoryPages(uint32_t id) {
  // The two frame memory areas exclude each other: a page of the wrong area becomes the first page
  // of the right one. The replaced id then meets the tests below, so 0x25470000 with the new mode
  // off ends at 0x21110000 and none of the 0x25 tests applies to it.
  if (Top(id) == 0x21 && NewFm()) id = 0x25110000;
  else if (Top(id) == 0x25 && !NewFm()) id = 0x21110000;
  if ((id == 0x21610000 || id == 0x21620000) && SwrAny(1 | 2 | 4 | 8 | 256)) id = 0x21600000;
  const bool field_models = SwrAny(1 | 2 | 16 | 32 | 64 | 128 | 512 | kBig);
  const bool low_format = ActiveSwrCount > 0 && FirstSwrFormat() >= 0 && FirstSwrFormat() < 4;
  if (id == 0x21170000 && (!field_models || low_format)) id = 0x21110000;
  if (id == 0x25170000 && (!field_models || (low_format && !ThreeD()))) id = 0x25110000;
  if (id == 0x25170000 && CcrConfigFlag) id = 0x25110000;
  if (FourDme()) {
    if (id == 0x25170000) id = 0x25110000;
    if (id == 0x25470000) id = 0x25410000;
  }
  if (id == 0x25470000 && SwrIs(256)) id = 0x25410000;
  if ((id == 0x25610000 || id == 0x25620000) && !FmHdd_IsAvailable()) id = 0x25600000;
  return id;
}

uint32_t WithoutMp2(uint32_t id) {
  if (Mp2()) return id;
  static const uint32_t kKeyAssign[] = {0x11750000, 0x12750000, 0x13750000, 0x14750000, 0x81750000, 0x82750000};
  for (uint32_t page : kKeyAssign)
    if (id == page && IsBankTop(Top(page))) return (id & 0xFF000000) | 0x00110000;
  // The layout byte is cleared for the comparison, so a variant such as 0x61133017 is caught too
  // and goes to 0x61130000.
  const uint32_t plain = id & ~0x0000FF00u;
  if ((plain >= 0x61130017 && plain <= 0x61130020) || plain == 0x61130022 || (!build::FourMe && plain == 0x61130024))
    return 0x61130000;
  // PageId_Category gives 0 for key tabs, so 0x15510000 becomes 0x11510000 here, while 0x15110000
  // stays for Mp2KeyCount to judge.
  if (PageId_Category(id) == 2) return id - kMp2Offset;
  return id;
}

uint32_t GlobalEffectPair(uint32_t id) {
  return ((id & 0xFFF00000) == 0x42200000 && Dme1Model(5) && ActiveDmeCount < 2) ? 0x42110000 : id;
}

uint32_t PgmDskPages(uint32_t id) {
  if (!SwrIs(256) || !ModelOption()) return id;
  if ((id & 0xFFF00000) == 0x14300000 || (id & 0xFFF00000) == 0x14400000) return 0x14110000;
  if ((id & 0xFFFF0000) == 0x14620000) return 0x14610000;
  return id;
}

// The non-key tabs of a bank follow the side that the panel operates.
uint32_t NonKeyTabSide(uint32_t id) {
  if (build::FourMe) return id;
  const uint32_t top = Top(id);
  const bool normal = (top >= 0x11 && top <= 0x14) || (top >= 0x81 && top <= 0x84);
  const bool mp2 = (top >= 0x15 && top <= 0x18) || (top >= 0x85 && top <= 0x88);
  if ((!normal && !mp2) || Digit2(id) < 5) return id;
  // The mode is the same from either side of a bank, as PageId_Mp2Mode maps both to one bank
  // number. With mode 1, 0x12510000 moves to 0x16510000; with mode 0, 0x16510000 moves back. Modes
  // 2 and -1 leave the page where it is.
  const int32_t mode = PageId_Mp2Mode(id);
  if (normal && mode == 1) return id + kMp2Offset;
  if (mp2 && mode == 0) return id - kMp2Offset;
  return id;
}

uint32_t Mp2SideRunning(uint32_t id) {
  const int32_t bank = Mp2SideBank(Top(id));
  if (bank < 0 || PageId_KeyCategory(id) != 0) return id;
  // An MP2-side page that NonKeyTabSide left in place, as with mode -1, goes to the main side when
  // its bank does not run MP2. Key tabs have returned above and are left to Mp2KeyCount.
  return IsMp2OnMe(bank) ? id : id - kMp2Offset;
}

// MP2-side key pages of keys 1..4 stand for keys 5..8, which a bank of four keys has not.
uint32_t Mp2KeyCount(uint32_t id) {
  // 0x16310000 stands for key 7 of M/E-2; if that bank has four keys or fewer it becomes
  // 0x12310000, key 3. The test for bank < 0 has to come before the row lookup, since main-side
  // pages give -1.
  const int32_t bank = Mp2SideBank(Top(id));
  if (bank < 0 || Digit2(id) < 1 || Digit2(id) > 4) return id;
  const int32_t row = static_cast<int32_t>(Bank_ToRow(BankIndex(bank)));
  return MeKeyCount[row] <= 4 ? id - kMp2Offset : id;
}

}  // namespace

// Returns the id to look up, or 0 for a refused page. The order matters: unit variants come first,
// the placeholder refusal comes before the redirect that produces placeholders, and kMoreVariants
// comes last because some of its rows rework layouts set by kVariants.
uint32_t PageRules_BeforeLookup(uint32_t id) {
  constexpr uint32_t kErrorListPage = 0x99000000;
  id = ApplyRows(kVariants, id);
  if (id) id = ApplyRows(kPlaceholderRefusals, id);
  // A refused page stops here: going on with 0 would give File_IsBusy and FmHdd_IsBusy the same
  // argument that BusyRedirect uses for its general question.
  if (id == 0) return 0;
  id = BusyRedirect(id);
  if (id == kErrorListPage) ScreenSaverWake();
  id = KeyTransitionVariant(id);
  return ApplyRows(kMoreVariants, id);
}

int32_t PageRules_RefusedAfterLookup(uint32_t id) { return ApplyRows(kRefusals, id) == 0 ? 1 : 0; }

// Each step takes the id left by the one before. SideColumnThirdLevel comes early so that the
// steps comparing whole ids see a real tab in place of F, and the steps that choose between main
// and MP2 side come last, on the page already settled by the others.
uint32_t PageRules_Redirect(uint32_t id) {
#if SW_ME_COUNT == 4
  // The layout 0x0b keeps this id clear of the MapKeyFramePath row, whose mask retains that digit
  // and so finds 0x61130b04 instead of 0x61130004.
  if (SwrIs(2048) && Board_MeCount() == 1 && id == 0x61130004) id = 0x61130b04;
#endif
  id = SideColumnThirdLevel(id);
  id = MacroPages(id);
  id = FrameMemoryPages(id);
  id = WithoutMp2(id);
  id = GlobalEffectPair(id);
  id = PgmDskPages(id);
  id = NonKeyTabSide(id);
  id = Mp2SideRunning(id);
  return Mp2KeyCount(id);
}

bool PageRules_KeyFlagPlace(uint32_t page_id, int32_t* row, int32_t* key) {
  // MP2 tops hold keys 5 to 8: 0x18350000 gives row 2 and k = 3 + 4 = 7. *row and *key are written
  // only on true, and k is kept within 1..MeKeyFlagKeys so that callers may index with key - 1.
  int32_t r = -1;
  int32_t k = static_cast<int32_t>(Digit2(page_id));
  switch (Top(page_id)) {
    case 0x11: r = 0; break;
    case 0x12: r = 1; break;
    case 0x14: r = 2; break;
    case 0x15: r = 0; k += 4; break;
    case 0x16: r = 1; k += 4; break;
    case 0x18: r = 2; k += 4; break;
    default: return false;
  }
  if (k < 1 || k > MeKeyFlagKeys) return false;
  *row = r;
  *key = k;
  return true;
}
