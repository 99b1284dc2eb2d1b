/*
 * Walks each club's roster by place and removes the soldiers marked Dead; after a removal the
 * index stays put, because the next soldier has moved into that place.
 */
#include "game/turn/rules/departures.h"

namespace dm {

int removeDeadSoldiers(Game& game) {
    int gone = 0;
    for (int g = 1; g <= clubCount; ++g) {
        Roster& roster = game.club(g).soldiers;
        for (int i = 1; i <= roster.count();) {
            if (roster.at(i).job != Job::Dead) {
                ++i;
                continue;
            }
            ++game.totals.yearsDeaths;
            ++gone;
            game.removeSoldier(g, roster.at(i));
        }
    }
    return gone;
}

}  // namespace dm
