#include "game/turn/rules/heat.h"

namespace dm {

double raiseHeat(Dice& dice, double heat, int threshold, double step) {
    return dice.roll(1, 10) >= threshold ? heat + step : heat;
}

int countActive(const Game& game, int club) {
    int n = 0;
    game.club(club).soldiers.forEach([&](const Soldier& s) {
        if (s.job != Job::Court && s.job != Job::Prison) ++n;
    });
    return n;
}

}  // namespace dm
