/*
 * Plays out the hits on one beaten soldier and records them as a timed scene. If the first-round
 * allowance leaves no hits, he joins his side's next-round list at once; otherwise each hit rolls
 * its own die and the results add up to one outcome. Callers compare the returned text with the
 * playsOn and killed constants, so the wording is part of the contract.
 */
#include "game/turn/rules/hits.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/turn/rules/challenge_setup.h"
#include "game/turn/rules/succession.h"

namespace dm {
namespace {

void lower(int& stat) {
    stat = std::max(1, stat - 1);
}

}  // namespace

std::string takeHits(Game& game, ChallengeEvents& events, Square square, int club, const FighterRef& loser,
                     int hits, bool isAttacker, int shooterClub, const std::vector<FighterRef>& shooters,
                     int pos) {
    TurnState& ts = game.turnState;
    Soldier& s = *loser.soldier;

    ContestScene scene;
    scene.at = ts.currentDelay - popupLead;
    scene.targetLeft = isAttacker;
    scene.shooterClub = shooterClub;
    // The shooters' group must not be empty: the shrugged shot reads the first shooter, and each
    // later shot rolls from 1 to this number.
    const int shown = std::min(static_cast<int>(shooters.size()), shootersShown);
    for (int i = 0; i < shown; ++i) scene.shooters.push_back(shooters[static_cast<std::size_t>(i)].soldier);
    auto flashes = [&](int shooter) {
        return scene.shooters[static_cast<std::size_t>(shooter - 1)]->weapon != Weapon::Knife;
    };

    if (ts.firstRound && (s.job == Job::Protect || s.job == Job::Raid)) {
        --hits;
        scene.shots.push_back({ts.currentDelay, 1, flashes(1)});
    }
    // Also catches a call with no hits at all. The soldier keeps his job and square, and no dice
    // are rolled.
    if (hits <= 0) {
        const FighterRef ref{loser.index, s.rank, loser.soldier};
        if (isAttacker) {
            ts.anotherRoundA = true;
            ts.nextRoundAttackers.push_back(ref);
        } else {
            ts.anotherRoundD = true;
            ts.nextRoundDefenders.push_back(ref);
        }
        events.contest.scenes.push_back(std::move(scene));
        return std::string(playsOn);
    }

    bool expelled = false;
    int shamed = 0, months = 0;
    double spacing = 0;
    const bool guarded = countControlledNeighbors(game, square, club) > 0;
    for (int i = 1; i <= hits; ++i) {
        spacing += game.dice.roll(1, 8) / 10.0;
        // The sum of the spacings and the hit number both grow, so with a positive pos each shot
        // comes later than the one before.
        const int offset = static_cast<int>(std::lround(shotSpacing * (spacing + i) * pos));
        ts.actionDelay = offset;
        const int shooter = game.dice.roll(1, shown);
        scene.shots.push_back({ts.currentDelay + offset, shooter, flashes(shooter)});

        // Armor turns a rolled 1 into a 2, shamed instead of expelled. With no controlled neighbor
        // a 2 becomes a 1 again, so there the armored man is expelled on a 1, and the unarmored on
        // a 1 or a 2.
        int die = game.dice.roll(1, 6) + (s.armor == 1 ? 1 : 0);
        if (!guarded && die == 2) die = 1;
        if (die == 1 && !expelled) {
            expelled = true;
            s.job = Job::Dead;
            ++ts.deadCount[static_cast<std::size_t>(club)];
            if (s.isCaptain()) events.messages.push_back(replaceCaptain(game, club, s).message);
        } else if (die == 2) {
            ++shamed;
            months += game.dice.roll(shamedMonthsFrom, shamedMonthsTo);
            const int stat = game.dice.roll(1, 3);
            if (stat == 1) lower(s.cunning);
            if (stat == 2) lower(s.hustle);
            lower(s.brutality);
            lower(s.snoop);
        } else if (die == 1 || die == 3) {
            // A hurt adds months only while no shame has come before it; a 1 after the expulsion
            // lands here too.
            if (shamed == 0) months += game.dice.roll(hurtMonthsFrom, hurtMonthsTo);
        }
    }
    events.contest.scenes.push_back(std::move(scene));

    // Leaves before the job is set again below, which would overwrite Dead and hide him from
    // removeDeadSoldiers.
    if (expelled) return std::string(killed);
    game.moveSoldier(club, s, {});
    if (months > 0) {
        s.job = Job::Recover;
        ++ts.woundCount[static_cast<std::size_t>(club)];
    } else {
        s.job = Job::Idle;
    }
    // Stored as one more than the months reported, so a man who escaped unhurt gets 1.
    s.recovery = months + 1;
    const std::string_view outcome = shamed > 0 ? "Shamed" : months > 0 ? "Feelings hurt" : "Escaped";
    return fmt::format("{}, {} months of recovery", outcome, months);
}

}  // namespace dm
