// The lieutenants' reports: what each of the player's lieutenants says this month and which
// action buttons his report offers. Building a report makes the month's draws it needs.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/game.h"
#include "game/rivals/rules/advice_actions.h"

namespace dm {

inline constexpr std::string_view intelligenceLabel = "Intelligence";
inline constexpr std::string_view reportsTitle = "Lieutenant Reports";
inline constexpr std::string_view reportsEnd = "End";
/// The region a rival report names when no square qualifies.
inline constexpr std::string_view noRegionName = "Loma Mar";

struct LieutenantReport {
    std::shared_ptr<Soldier> lieutenant;
    std::string name;
    std::string text;                   // ends with its padding lines
    std::vector<ReportButton> buttons;  // 0 to 2, left to right
};

/// The report of the player's lieutenant at this roster position. The first report of the month
/// draws his quarrel target (taking 1 respect from both) or the rival he speaks of; later reports
/// reuse them.
LieutenantReport lieutenantReport(Game& game, int position);

/// Every lieutenant's report in crew order: the panel's content.
std::vector<LieutenantReport> lieutenantReports(Game& game);

}  // namespace dm
