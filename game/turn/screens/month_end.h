// The end of the month on the Turn panel: each tap of "End Turn" or "Next" runs one step of the
// sequence and shows its page; the page before is destroyed first, with everything it drew and
// every timer it started. The last step closes the month.
#pragma once

#include <memory>

#include "game/turn/rules/end_of_turn.h"
#include "game/turn/screens/rating_prompt.h"
#include "game/turn/screens/report_page.h"
#include "game/turn/screens/street_scene.h"

namespace dm::turn {

class MonthEnd {
  public:
    explicit MonthEnd(ui::Stage& stage) : stage_(stage) {}
    MonthEnd(const MonthEnd&) = delete;
    MonthEnd& operator=(const MonthEnd&) = delete;

    /// One tap of the Turn panel's "End Turn" or "Next".
    void next();

  private:
    EndOfTurnHooks hooks();
    void leavePage();
    void show(EotStep& step);
    void showChallenge(ChallengePage& page);
    void reportFrame();
    void closeTurnPanel();
    void afterClose(const MonthClosed& closed);
    void showBandits(const BanditRaid& raid);
    void refreshMap();

    ui::Stage& stage_;
    std::unique_ptr<ReportPage> page_;
    std::unique_ptr<StreetScene> street_;  // kept through the matchups of one square
    std::unique_ptr<RatingPrompt> prompt_;
};

}  // namespace dm::turn
