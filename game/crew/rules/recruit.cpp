/*
 * Hands the soldier over to the club's roster and returns the roster's own entry.
 */
#include "game/crew/rules/recruit.h"

namespace dm {

Soldier& recruitSoldier(Game& game, int club, std::shared_ptr<Soldier> soldier) {
    return game.club(club).soldiers.add(std::move(soldier));
}

}  // namespace dm
