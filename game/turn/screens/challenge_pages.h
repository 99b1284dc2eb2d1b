// The pages of the challenges report in the Turn panel's list: a matchup with its winners and
// losers, a stash capture (also the bandits'), and the summary of every club's losses.
#pragma once

#include "game/turn/rules/challenge_report.h"
#include "game/turn/screens/report_page.h"
#include "game/turn/screens/street_scene.h"

namespace dm::turn {

/// A matchup page. At a square's first matchup the panel makes way for two seconds for the map,
/// the square under a blinking red frame, before the page shows.
class MatchupView : public ReportPage {
  public:
    MatchupView(ui::Stage& stage, const MatchupPage& page, StreetScene& street);
    ~MatchupView() override;

  private:
    float rows(eng::Group& list, const std::vector<ReportRow>& group, float top, bool winners,
               bool attackers);
    bool mapView_ = false;
};

/// The captures of one stash raid, each a block of the taker and the club robbed.
class StashView : public ReportPage {
  public:
    StashView(ui::Stage& stage, const StashRaid& raid);
};

class SummaryView : public ReportPage {
  public:
    SummaryView(ui::Stage& stage, const SummaryPage& page);
};

}  // namespace dm::turn
