/*
 * Ranks the player's soldiers by comparing four-part keys, in which the first unequal part
 * decides, and sorts the roster with that comparison.
 */
#include "game/rivals/rules/crew_order.h"

#include <tuple>

namespace dm {
namespace {

int jobClass(Job job) {
    switch (job) {
        case Job::Idle:
            return 1;
        case Job::Recover:
            return 3;
        case Job::Court:
            return 4;
        case Job::Prison:
            return 5;
        default:
            return 2;  // at work, on trial or on his way out
    }
}

}  // namespace

bool soldierOrder(const Soldier& a, const Soldier& b) {
    // Hustle is negated to put the higher first: 5 and 2 compare as -5 and -2.
    return std::make_tuple(jobClass(a.job), a.square.y, -a.hustle, a.square.x) <
           std::make_tuple(jobClass(b.job), b.square.y, -b.hustle, b.square.x);
}

void sortSoldiers(Game& game) {
    game.player().soldiers.sort(soldierOrder);
}

}  // namespace dm
