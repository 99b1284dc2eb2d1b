// The Cash Report: the month's earnings, the crew's pay, the product's cost and the profit, the
// crew's pay and respect on a grey box, then the takings of every square where the player deals.
#pragma once

#include "game/turn/rules/earnings.h"
#include "game/turn/screens/report_page.h"

namespace dm::turn {

class CashPage : public ReportPage {
  public:
    CashPage(ui::Stage& stage, const Accounts& accounts);
    ~CashPage() override;

  private:
    /// The note on new turf, its arrow on the first new-turf line at `line` in the list.
    void newTurfNote(const std::string& text, float line);
};

}  // namespace dm::turn
