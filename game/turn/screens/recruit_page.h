// The Recruit page, every month: the headline on the club's reputation, and a row with a
// "Recruit" button for each young recruit it draws. A recruit taken joins at once.
#pragma once

#include <vector>

#include "game/turn/rules/recruiting.h"
#include "game/turn/screens/report_page.h"

namespace dm::turn {

class RecruitPage : public ReportPage {
  public:
    RecruitPage(ui::Stage& stage, RecruitOffer offer);
    ~RecruitPage() override;

  private:
    void take(int n);
    RecruitOffer offer_;
    std::vector<eng::DisplayObject*> rows_, buttons_;
};

}  // namespace dm::turn
