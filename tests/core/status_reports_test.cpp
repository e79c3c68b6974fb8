// Status report writers on fixture status files of switchers, DMEs, a panel and DCUs: faults only
// and every item, the order of the power and reference checks, skipped and unreadable files.
#include "core/status_reports.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/fixtures.h"

namespace {

// Writes small status files under a temporary root, runs the two report writers on them, and
// compares the returned number of fault lines and the text of the report. StatusReport_WriteA puts
// down faults, StatusReport_WriteB also items that are in order. The file arguments stand for
// units by position: switchers, DMEs, a panel, then DCUs; the leading number names the panel.
// Swr1() wraps both writers for a single switcher file, and Report() reads back what the latest
// call wrote.
constexpr const char* kReport = "/var/tmp/report.txt";

class StatusReport : public ::testing::Test {
 protected:
  // One file under the root; returns its device path.
  std::string File(const std::string& name, const std::string& text) const {
    const std::string path = "/var/tmp/" + name;
    // The file goes below the temporary root, but the path returned is the one without it, as that
    // is what the writers are given.
    WriteFile(root_.At(path), text);
    paths_.push_back(path);
    return path;
  }
  std::string Report() const { return ReadFile(root_.At(kReport)); }

  // A report of one switcher file as SWR1.
  int32_t Swr1(bool every_item, const std::string& text) const {
    // Held in a named string so that the pointer handed to the writer stays valid during the call.
    const std::string f = File("swr1.txt", text);
    return every_item ? StatusReport_WriteB(1, f.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, kReport)
                      : StatusReport_WriteA(1, f.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, kReport);
  }

  TempRoot root_;
  mutable std::vector<std::string> paths_;
};

}  // namespace

// Earlier lines decide about later ones: a power fault counts once its unit's Exist:OK has been
// read, a missing reference keeps the status fault out, and a status fault keeps the lock fault
// out. The first two cases show that the order of lines changes the report.
TEST_F(StatusReport, SwitcherLinesByWriter) {
  struct Case {
    const char* name;
    const char* file;
    const char* faults_only;  // StatusReport_WriteA
    const char* every_item;   // StatusReport_WriteB
    // The same for both writers, since OK lines are not counted: the second case returns 2
    // although its full report has three lines.
    int32_t fault_lines;
  } cases[] = {
      {"power fault before its unit exists", "Power3:AC:ERROR\nPower3:Exist:OK\n", "", "", 0},
      {"power fault after", "Power3:Exist:OK\nPower3:AC:ERROR\nPower3:DC:OK\nPower3:Fan:ERROR\n",
       "SWR1 : Power3 AC Error\nSWR1 : Power3 FAN Error\n",
       "SWR1 : Power3 AC Error\nSWR1 : Power3 DC OK\nSWR1 : Power3 FAN Error\n", 2},
      {"power unit 5 and a unit that does not exist", "Power5:Exist:OK\nPower5:AC:ERROR\nPower2:Exist:ERROR\n"
       "Power2:DC:ERROR\n", "", "", 0},
      {"fans of two and three digits", "Mainframe:Fan-01:ERROR\nMainframe:Fan-102:ERROR\nMainframe:Fan-03:OK\n"
       "Mainframe:Model:QTR\n",
       "SWR1 : FAN-01 Stop Error\nSWR1 : FAN-102 Stop Error\n",
       "SWR1 : FAN-01 Stop Error\nSWR1 : FAN-102 Stop Error\nSWR1 : FAN-03 OK\n", 2},
      {"fuse", "Board:Fuse:ERROR\nBoard:Fuse:OK\n", "SWR1 : Fuse Error\n", "SWR1 : Fuse Error\nSWR1 : Fuse OK\n", 1},
      {"reference good", "Reference:Exist:OK\nReference:Status:OK\nReference:Lock:OK\n", "",
       "SWR1 : Reference OK\n", 0},
      {"no lock fault after a status fault", "Reference:Exist:OK\nReference:Status:ERROR\nReference:Lock:ERROR\n",
       "SWR1 : Reference Error\n", "SWR1 : Reference Error\n", 1},
      {"no status fault without a reference", "Reference:Exist:ERROR\nReference:Status:ERROR\n",
       "SWR1 : No Reference\n", "SWR1 : No Reference\n", 1},
      {"unlocked", "Reference:Exist:OK\nReference:Status:OK\nReference:Lock:ERROR\n",
       "SWR1 : Reference Unlocked\n", "SWR1 : Reference Unlocked\n", 1},
      {"lines shorter than their columns", "Power3:Exist:O\nMainframe:Fan-01\nBoard:Fuse:\nReference:Lock\n"
       "Powe\n", "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Swr1(false, c.file), c.fault_lines);
    EXPECT_EQ(Report(), c.faults_only);
    EXPECT_EQ(Swr1(true, c.file), c.fault_lines);
    EXPECT_EQ(Report(), c.every_item);
  }
}

TEST_F(StatusReport, LettersNameFurtherPowerUnitsInTheFullReportOnly) {
  const std::string text = "PowerA:Exist:OK\nPowerA:AC:ERROR\nPower1:DC:ERROR\n";
  // The faults-only writer takes no notice of unit A, so here the two writers return different
  // counts for the same text.
  EXPECT_EQ(Swr1(false, text), 0);
  EXPECT_EQ(Report(), "");
  EXPECT_EQ(Swr1(true, text), 1);  // unit A exists; unit 1 was never said to
  EXPECT_EQ(Report(), "SWR1 : PowerA AC Error\n");
}

TEST_F(StatusReport, EveryUnitKindInOrder) {
  const std::string swr2 = File("swr2.txt", "Mainframe:Fan-02:ERROR\n");
  const std::string dme3 = File("dme3.txt", "Mainframe:Fan-04:ERROR\nMainframe:Fan-105:ERROR\n");
  const std::string pnl = File("pnl.txt", "Mainframe:Fan-1:ERROR\nMainframe:Fan:ERROR\nBoard:Temp:ERROR\n"
                                          "Reference:Exist:OK\nReference:Status:ERROR\n");
  const std::string dcu1 = File("dcu1.txt", "Mainframe:Fan:ERROR\nMainframe:Fan-107:ERROR\nReference:Exist:OK\n"
                                            "Reference:Status:OK\nReference:Lock:ERROR\n");
  // The missing first file adds nothing. SWR2 gives 1 fault, DME3 gives 1 as its three-digit fan
  // is passed over, the panel 3 and the DCU 3, which makes 8.
  EXPECT_EQ(StatusReport_WriteA(3, "/var/tmp/missing.txt", swr2.c_str(), nullptr, nullptr, dme3.c_str(), nullptr,
                                pnl.c_str(), dcu1.c_str(), nullptr, kReport),
            8);
  EXPECT_EQ(Report(),
            "SWR2 : FAN-02 Stop Error\n"
            "DME3 : Fan-04 Stop Error\n"  // a DME has two-digit fans only
            "PNL3 : FAN-1 Stop Error\n"
            "PNL3 : Fan Stop Error\n"
            "PNL3 : Thermo Error\n"       // a panel checks only that the reference exists
            "DCU1 : Fan Stop Error\n"
            "DCU1 : FAN-107 Stop Error\n"
            "DCU1 : Reference Unlocked\n");
  // Three faults but four lines: the reference line is not counted, and it says OK because of
  // Exist:OK, although the Status line of the same file is an error.
  EXPECT_EQ(StatusReport_WriteB(3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, pnl.c_str(), nullptr,
                                nullptr, kReport),
            3);
  EXPECT_EQ(Report(), "PNL3 : FAN-1 Stop Error\nPNL3 : Fan Stop Error\nPNL3 : Thermo Error\nPNL3 : Reference OK\n");

  // Panels 1 and 4 are reported under their number; numbers outside 1 to 4 skip the panel file.
  for (int32_t panel : {1, 4}) {
    SCOPED_TRACE(panel);
    EXPECT_EQ(StatusReport_WriteA(panel, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, pnl.c_str(),
                                  nullptr, nullptr, kReport),
              3);
    EXPECT_EQ(Report().substr(0, 5), "PNL" + std::to_string(panel) + " ");
  }
  for (int32_t panel : {0, 5}) {
    SCOPED_TRACE(panel);
    EXPECT_EQ(StatusReport_WriteA(panel, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, pnl.c_str(),
                                  nullptr, nullptr, kReport),
              0);
    // The run for panel 4 left fault lines in this file, so the empty text shows that they do not
    // survive a run that has nothing to write.
    EXPECT_EQ(Report(), "");
  }
}

TEST_F(StatusReport, AReportThatCannotBeCreatedGivesNothing) {
  // The file holds a real fault, so the zeros below come from the report itself: first its folder
  // does not exist, then its path is null.
  const std::string f = File("swr1.txt", "Board:Fuse:ERROR\n");
  EXPECT_EQ(StatusReport_WriteA(1, f.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, "/var/tmp/no/such/folder/report.txt"),
            0);
  EXPECT_EQ(StatusReport_WriteB(1, f.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr),
            0);
  // The report is made anew each time.
  EXPECT_EQ(Swr1(false, "Board:Fuse:ERROR\n"), 1);
  // An empty status file after one with a fault: the count drops from 1 to 0 and the old fuse line
  // must be gone.
  EXPECT_EQ(Swr1(false, ""), 0);
  EXPECT_EQ(Report(), "");
}
