/*
 * Applies a month's average pay to a club's respect. One band is picked for the whole club, then
 * each soldier's own cunning may deepen the loss.
 */
#include "game/turn/rules/respect.h"

namespace dm {

Money respectOffset(const Game& game, int club) {
    Money offset = club == playerClub ? difficultyOffset.at(static_cast<std::size_t>(game.difficulty)) : 0;
    if (game.city == City::Chicago && game.club(club).name != favouredClub) offset -= 100;
    return offset;
}

RespectChange updateRespect(Game& game, int club, Money avgPay) {
    const Money offset = respectOffset(game, club);
    const RespectBand* band = &respectBands.back();
    // The first band that fits wins, so they must stay sorted downwards. With offset 100, pay of
    // 1600 misses the 1500 band and lands in the 1400 one.
    for (const RespectBand& b : respectBands)
        if (&b != &respectBands.back() && avgPay > b.above + offset) {
            band = &b;
            break;
        }
    const bool lowPay = avgPay <= lowPayLine + offset;
    const int cunningShare = game.difficulty == 4 ? 8 : 10;

    RespectChange result{band->trend, 0};
    game.club(club).soldiers.forEach([&](Soldier& s) {
        Fraction change = band->change;
        if (lowPay) change -= Fraction::ratio(s.cunning, cunningShare);
        if (!s.isCaptain()) s.respect += change;
        if (s.respect > maxRespect) s.respect = maxRespect;
        if (s.respect < minRespect) {
            s.respect = minRespect;
            if (!s.isCaptain()) {
                // Only marked here; endTurn's removeDeadSoldiers call comes later. Respect of
                // exactly 1 stays.
                s.job = Job::Dead;
                ++result.leavers;
            }
        }
    });
    return result;
}

}  // namespace dm
