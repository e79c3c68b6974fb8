// Harness of the Shotbox and Master Snapshot page tests: the register pages' fixture
// (tests/pages/register_harness.h) with both families' tables, page state and cell tables back to
// their first contents, their list values as the server sends them, and the edit grid's cells
// touched and read back.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/reglist.h"
#include "pages/registers/master_snapshot.h"
#include "pages/registers/shotbox_pages.h"
#include "pages/registers/shotbox_regs.h"
#include "tests/pages/register_harness.h"
#include "tests/support/pixel_probes.h"

namespace whole_regs_test {

using namespace page_test;

constexpr uint32_t kShotboxStore = 0x64110000, kShotboxEdit = 0x64110001, kShotboxLock = 0x64120000,
                   kShotboxCopy = 0x64130000, kShotboxMove = 0x64140000, kShotboxSwap = 0x64150000,
                   kShotboxDelete = 0x64160000, kShotboxRename = 0x64170000;
constexpr uint32_t kMasterStore = 0x63110000, kMasterEdit = 0x63110001, kMasterLock = 0x63120000,
                   kMasterCopy = 0x63130000, kMasterMove = 0x63140000, kMasterSwap = 0x63150000,
                   kMasterDelete = 0x63160000, kMasterRename = 0x63170000;

constexpr char kShotboxList[] = "Shotbox@Register@Store/Recall@List";
constexpr char kMasterList[] = "Snapshot@Master Snapshot@Store/Recall@List";

inline std::string Join(const std::vector<std::string>& parts) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) text += (i ? "," : "") + parts[i];
  return text;
}

// A shotbox list value line of the build's part count: number, name, lock, auto run, then the
// fields (the others empty).
inline std::string ShotboxLine(int32_t n, const std::string& name, const std::string& lock = "",
                               const std::string& auto_run = "", const std::map<int32_t, std::string>& fields = {}) {
  std::vector<std::string> parts = {std::to_string(n), name, lock, auto_run};
  for (int32_t f = 0; f < SHOTBOX_FIELDS; ++f) parts.push_back(fields.count(f) ? fields.at(f) : "");
  return std::string(kShotboxList) + "#" + Join(parts);
}

// A master snapshot list value of the build's part count: number, name, exist text, lock text,
// then the field values (the others 0).
inline std::string MasterValue(int32_t n, const std::string& name, const std::string& exist = "",
                               const std::string& lock = "", const std::map<int32_t, int32_t>& fields = {}) {
  std::vector<std::string> parts = {std::to_string(n), name, exist, lock};
  for (int32_t f = 0; f < MASTER_SNAPSHOT_FIELDS; ++f) parts.push_back(std::to_string(fields.count(f) ? fields.at(f) : 0));
  return Join(parts);
}
inline std::string MasterLine(int32_t n, const std::string& name, const std::string& exist = "",
                              const std::string& lock = "", const std::map<int32_t, int32_t>& fields = {}) {
  return std::string(kMasterList) + "#" + MasterValue(n, name, exist, lock, fields);
}

// "," repeated.
inline std::string Commas(int32_t n) { return std::string(static_cast<size_t>(n), ','); }

// The screen point of an edit grid cell (inside its top-left corner).
constexpr int32_t CellX(int32_t column) { return 120 + 70 * column + 10; }
constexpr int32_t CellY(int32_t row) { return 120 + 50 * row + 10; }

class WholeRegPageTest : public RegisterPageTest {
 protected:
  void SetUp() override {
    RegisterPageTest::SetUp();
    for (ShotboxRegister& r : ShotboxTable) r = ShotboxRegister{};
    for (MasterSnapshotRegister& r : MasterSnapshotTable) r = MasterSnapshotRegister{};
    // The state and cell tables as the program starts with them.
    static const ShotboxPageState shotbox = ShotboxState;
    static const MasterSnapshotPageState master = MasterSnapshotState;
    static const WholeRegCells shotbox_cells = ShotboxCells;
    ShotboxState = shotbox;
    MasterSnapshotState = master;
    Shotbox_RestoreCells();
    ShotboxCells = shotbox_cells;
    MasterSnapshot_RestoreCells();
  }

  // A touch on an edit grid cell.
  void TouchCell(int32_t row, int32_t column) { Touch(CellX(column), CellY(row)); }

  static int32_t Inhibit(int32_t id) {
    const Button* b = ButtonOf(id);
    return b ? b->inhibit : -1;
  }
  static bool KnobValid(int32_t id) {
    const KnobObject* k = KnobWithId(id);
    return k && k->valid;
  }
};

}  // namespace whole_regs_test
