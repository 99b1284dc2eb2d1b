// The player's cases in court: the Arrests page, where a lawyer is hired for every new case before
// "Next" shows again, and the verdicts page of the next end of the month.
#pragma once

#include <array>
#include <vector>

#include "game/turn/rules/court.h"
#include "game/turn/screens/report_page.h"

namespace dm::turn {

class ArrestsView : public ReportPage {
  public:
    ArrestsView(ui::Stage& stage, ArrestsPage page);
    ~ArrestsView() override;

  private:
    void hire(int n, int code);
    void refresh();
    ArrestsPage page_;
    eng::Group* list_ = nullptr;
    std::vector<std::array<eng::Button*, 4>> buttons_;
    std::vector<bool> settled_;
};

class VerdictsView : public ReportPage {
  public:
    VerdictsView(ui::Stage& stage, const VerdictsPage& page);
    ~VerdictsView() override;
};

}  // namespace dm::turn
