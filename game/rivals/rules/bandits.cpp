/*
 * Rolls for a bandit raid on the player's stash, weighs the bandits' random strength against the
 * soldiers standing there, and hands the stash over through takeStash when the defence falls
 * short.
 */
#include "game/rivals/rules/bandits.h"

#include "game/rivals/rules/advice.h"
#include "game/turn/rules/challenge_setup.h"

namespace dm {
namespace {

constexpr int firstRaidAfterTurn = 9;
constexpr int snitchRespect = 2;  // a lieutenant this disloyal tips the bandits off
constexpr int leastStrength = 20, mostStrength = 100;

}  // namespace

BanditRaid banditRaid(Game& game) {
    game.month.checkedBandits = true;
    const int months = monthsSinceStashMove(game);
    int odds = game.dice.roll(1, 10);
    const int come = game.dice.roll(1, 5);
    const Soldier* weakest = lowestRespectLieutenant(game, playerClub);
    BanditRaid raid;
    if (!weakest) return raid;
    if (weakest->respect <= snitchRespect) odds = 1;
    // From turn 10, with 3 months since the move, the chance is 3/10 times 1/5, or 6%. A snitch
    // sets odds to 1, leaving just the 1/5 roll once months is at least 1.
    if (odds > months || come != 1 || game.turn <= firstRaidAfterTurn) return raid;
    raid.came = true;
    raid.strength = game.dice.roll(leastStrength, mostStrength);
    const Square stash = game.player().stash;
    if (game.grid.contains(stash))
        for (const Soldier* s : game.grid.at(stash).of(playerClub)) raid.defence += getPower(game.dice, *s);
    // A tie holds them off; a stash with no defence always falls, since strength is at least 20.
    if (raid.strength <= raid.defence) {
        raid.heldOff = true;
        return raid;
    }
    raid.capture = takeStash(game, stash, banditClub);
    return raid;
}

}  // namespace dm
