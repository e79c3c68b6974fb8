// The swmenu4 panel pages' fixtures start and end on a page that requests no other: a page left
// on screen by an earlier test (a setting page whose port changed type) asks for its assign page
// when it closes, which would replace the page a test shows first. The lines that page sent on
// entry are read off before the test begins (GPI Output subscribes Tally/GPI Output Config too).
#pragma once
#include "core/pages.h"
#include "pages/setup_devices/gpi/panel_gpi.h"

namespace panel4_test {

template <class Base>
class SettledPageTest : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    ToNeutralPage();
    this->Sent();
  }
  void TearDown() override {
    ToNeutralPage();
    Base::TearDown();
  }

 private:
  void ToNeutralPage() {
    if (CurrentPageId != PNL_GPI_OUTPUT_PAGE) this->Show(PNL_GPI_OUTPUT_PAGE);
    RequestedPageId = 0;
    this->Settle();  // the flashes and touches an earlier test left end here
  }
};

}  // namespace panel4_test
