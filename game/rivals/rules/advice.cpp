/*
 * Deals each of the player's lieutenants a code for the month and offers the lookups behind it.
 * The roll first settles one range from the crew's lowest respect and the trials total, then walks
 * the roster once, so the dice are used in roster order. The lookups return pointers into the
 * roster's soldiers and null when nobody fits.
 */
#include "game/rivals/rules/advice.h"

#include <algorithm>

namespace dm {
namespace {

Soldier* lowestRespect(Game& game, int club, bool onTrialOnly) {
    Soldier* found = nullptr;
    // Respect must lie below 100 to be found at all; the strict comparison then keeps the earlier
    // soldier on a tie.
    Fraction bound = 100;
    game.club(club).soldiers.forEach([&](Soldier& s) {
        if (!s.isLieutenant() || (onTrialOnly && s.job != Job::Court)) return;
        if (s.respect < bound) {
            found = &s;
            bound = s.respect;
        }
    });
    return found;
}

/// The month's range of codes.
struct Range {
    int lo = 4, hi = 18;
};

Range adviceRange(Game& game) {
    Range range;
    const Soldier* weakest = lowestRespectLieutenant(game, playerClub);
    if (weakest && weakest->respect <= 4) range = {1, 6};
    // Trials raise only the upper end, and this must come after the line above, which sets both.
    // With a lowest respect of 3 the range is 1 to 6, but 1 to 24 once there are trials and a
    // lieutenant is in court.
    if (game.totals.trials) range.hi = lowestRespectLieutenantOnTrial(game, playerClub) ? 24 : 20;
    return range;
}

}  // namespace

Soldier* lowestRespectLieutenant(Game& game, int club) {
    return lowestRespect(game, club, false);
}

Soldier* lowestRespectLieutenantOnTrial(Game& game, int club) {
    return lowestRespect(game, club, true);
}

Soldier* findSoldierByRank(Game& game, int club, Rank rank) {
    Roster& roster = game.club(club).soldiers;
    for (int i = 1; i <= roster.count(); ++i)
        if (roster.at(i).rank == rank) return &roster.at(i);
    return nullptr;
}

const Soldier* lowestRespectLieutenant(const Game& game, int club) {
    // The search itself changes nothing, so the cast lets one body serve both forms.
    return lowestRespect(const_cast<Game&>(game), club, false);
}

const Soldier* lowestRespectLieutenantOnTrial(const Game& game, int club) {
    return lowestRespect(const_cast<Game&>(game), club, true);
}

const Soldier* findSoldierByRank(const Game& game, int club, Rank rank) {
    return findSoldierByRank(const_cast<Game&>(game), club, rank);
}

int monthsSinceStashMove(const Game& game) {
    const auto& moves = game.stashMovement;
    int months = 0;
    while (months < 10 && moves[static_cast<std::size_t>(months) + 1] == 0) ++months;
    // The count stops at the first nonzero entry from 1 on: a move in entry 1 leaves 0, reported
    // as 5, and one first met in entry 4 gives 3. Ten zeros end the loop at 10.
    return months == 0 ? 5 : months;
}

void rollLieutenantAdvice(Game& game) {
    const Range range = adviceRange(game);
    // A disbanded club may keep a lieutenant and no captain: nobody is then suspended.
    const Soldier* captain = findSoldierByRank(game, playerClub, Rank::Captain);
    const bool suspended = captain && captain->job == Job::Prison;
    // Quarrels and targets are cleared together, because a target left standing would say that a
    // quarrel was already drawn.
    game.rivals.quarrels.clear();
    game.player().soldiers.forEach([&](Soldier& s) {
        s.adviceGang = 0;
        s.adviceTarget = 0;
        // The other ranks lose their old target and gang but keep their advice code.
        if (!s.isLieutenant()) return;
        if (suspended)
            s.advice = advice::suspended;
        else if (s.job == Job::Recover || s.job == Job::Court || s.job == Job::Prison)
            s.advice = advice::none;
        else
            s.advice = game.dice.roll(range.lo, range.hi);
    });
}

}  // namespace dm
