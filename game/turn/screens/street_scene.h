// The street scene over a square's challenge: both sides' figures on a row of pavement, drawn at
// the square's first matchup and kept through its later matchups, so that the figures of those
// who are out fade on their own timers even when the player moves on to the next matchup.
#pragma once

#include <map>
#include <utility>

#include "game/turn/rules/challenge_report.h"
#include "game/turn/screens/report_page.h"

namespace dm::turn {

class StreetScene : public ReportPage {
  public:
    StreetScene(ui::Stage& stage, const MatchupPage& page);
    /// Fades the figure of a soldier who is out, `at` ms from now; it stays invisible after.
    void fade(const StreetFade& f);

  private:
    std::map<std::pair<int, int>, eng::Group*> figures_;  // by club and listed position
};

}  // namespace dm::turn
