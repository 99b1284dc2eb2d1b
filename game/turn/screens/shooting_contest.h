// The shooting contest of a matchup: for each loser, the group that beat him fires at a target on
// his half of a small panel, a gunshot and a muzzle flash for every hit. It belongs to the matchup
// page: its panel, figures and every timer that builds, fires or hides it go with that page.
#pragma once

#include "game/turn/rules/contest.h"
#include "game/turn/screens/report_page.h"

namespace dm::turn {

/// Schedules the whole contest of a page on the page's timers, in the action layer.
void playContest(ReportPage& page, const Contest& contest);

}  // namespace dm::turn
