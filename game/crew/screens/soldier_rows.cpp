/*
 * Turns a soldier's state into the text and pictures of a list row and lays a tap area over it.
 * drawSoldierRowIcons takes its images from the two file-name functions, which both fall back to
 * idle.png, so each place gets an image whatever the job or rank.
 */
#include "game/crew/screens/soldier_rows.h"

#include <cmath>

#include <fmt/format.h>

#include "game/ui/look.h"

namespace dm::crew {

std::string regionName(const Game& game, const Soldier& s) {
    // The first test that holds wins, so a soldier on the map shows his region even with prison or
    // recovery time left.
    if (s.onMap() && game.grid.contains(s.square)) return game.grid.at(s.square).name;
    // A part month counts as a whole one: 2.5 reads as 3 months.
    if (s.prisontime > 0) return fmt::format("{} months in dravik college", s.prisontime.ceil());
    if (s.recovery > 0) return fmt::format("{} months recovery", s.recovery);
    if (s.job == Job::Court || s.job == Job::Trial) return "  suspended";
    return "  idle";
}

std::string jobIconFile(Job job) {
    switch (job) {
        case Job::Deal:
            return "deal.png";
        case Job::Protect:
            return "protect.png";
        case Job::Snoop:
            return "snoop.png";
        case Job::Recover:
            return "recover.png";
        case Job::Raid:
            return "raid.png";
        case Job::Prison:
            return "prison.png";
        case Job::Court:
            return "court.png";
        default:
            return "idle.png";
    }
}

std::string rankIconFile(Rank rank) {
    switch (rank) {
        case Rank::Captain:
            return "redStar.png";
        case Rank::Lieutenant:
            return "yellowStar.png";
        default:
            return "idle.png";
    }
}

void drawSoldierRowIcons(eng::Group& group, const Soldier& soldier, float left, float y) {
    // The star, then the job icon at the left over its lower left corner; both a little above the
    // row's height, by their middles.
    ui::image(group, rankIconFile(soldier.rank), 15, 15, left + 19 + 7.5f, y - 10);
    // The icon spans left + 4 to left + 24 and the star left + 19 to left + 34, so they share 5
    // units.
    ui::image(group, jobIconFile(soldier.job), 20, 20, left + 4 + 10, y - 6);
}

eng::HitArea& rowTap(eng::Group& group, float left, float top, float width, float height,
                     std::function<void()> action) {
    auto& area = group.add<eng::HitArea>(width, height);
    area.anchor(0, 0).at(left, top);
    // The area keeps the action, so anything it captures by reference must outlive the area.
    area.onTap = [action = std::move(action)] {
        action();
        return true;
    };
    return area;
}

}  // namespace dm::crew
