/*
 * Holds the heat roll, where a threshold of 4 lets heat rise on seven rolls in ten, and the paid
 * head count.
 */
#include "game/turn/rules/heat.h"

namespace dm {

Fraction raiseHeat(Dice& dice, const Fraction& heat, int threshold, int step) {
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
