// Engineering Setup > KFX: the Config, Input and Output pages of the active KFX units (at most four,
// KFX1..KFX4), their tab row and the display names the Config page keeps for the panel's DCU Serial
// Port/KFX Assign page.
#pragma once
#include <cstdint>
#include <cstring>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/tabs.h"
#include "core/devices.h"
#include "core/page_record.h"

constexpr uint32_t KFX_CONFIG_PAGE = 0x73710000;
constexpr uint32_t KFX_INPUT_PAGE = 0x73720000;
constexpr uint32_t KFX_OUTPUT_PAGE = 0x73730000;

// "Config", "Input", "Output".
extern const TabRecord KfxTabs[];
constexpr uint32_t KFX_TAB_CONFIG = 1, KFX_TAB_INPUT = 2, KFX_TAB_OUTPUT = 3;
constexpr PageComponent Kfx_TabRow(uint32_t selected) { return {KIND_TABS, KfxTabs, selected}; }

constexpr int32_t KFX_UNITS = 4;  // the items name KFX1..KFX4 only
constexpr int32_t KFX_NAME_MAX = 16;

struct KfxConfigRow {
  char no[2];
  char device[8];  // "KFX1".."KFX4"
  char name[KFX_NAME_MAX + 1];
  char scu[8];
  char swr[8];
};
extern KfxConfigRow KfxConfigRows[KFX_UNITS];
extern int32_t KfxConfigRowCount;

// The active KFX units the pages list, in the system's order: at most the first four.
int32_t Kfx_ListedCount();
// Rebuilds the rows of the listed units in their order: a unit listed before keeps its row whole,
// read from a copy so that a unit moved down never overwrites the row another unit keeps; a new
// unit's row is started by fresh(row, position, unit). key(row) is the unit a row belongs to.
// Returns the new count.
template <class Row, class Key, class Fresh>
int32_t Kfx_RebuildRows(Row (&rows)[KFX_UNITS], int32_t previous_count, Key key, Fresh fresh) {
  Row previous[KFX_UNITS];
  std::memcpy(previous, rows, sizeof previous);
  const int32_t count = Kfx_ListedCount();
  for (int32_t i = 0; i < count && i < KFX_UNITS; ++i) {
    const char* unit = ActiveKfx[i]->name;
    int32_t kept = -1;
    for (int32_t j = 0; j < previous_count && j < KFX_UNITS && kept < 0; ++j)
      if (std::strcmp(key(previous[j]), unit) == 0) kept = j;
    if (kept >= 0) rows[i] = previous[kept];
    else fresh(rows[i], i, unit);
  }
  return count;
}
// The display name the Config page keeps for a unit ("KFX2" ...): the typed name, else the unit's
// own name.
const char* KfxConfig_NameOf(const char* unit);

extern const ButtonRecord KfxConfigButtons[], KfxInputButtons[], KfxOutputButtons[];
extern const ListRecord KfxConfigLists[], KfxInputLists[], KfxOutputLists[];
extern const KnobRecord KfxConfigKnobs[], KfxInputKnobs[], KfxOutputKnobs[];
extern const PageProcPair KfxConfigPair, KfxInputPair, KfxOutputPair;
int32_t KfxConfigPage_Init(int32_t on);
int32_t KfxConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t KfxInputPage_Init(int32_t on);
int32_t KfxInputPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t KfxOutputPage_Init(int32_t on);
int32_t KfxOutputPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
