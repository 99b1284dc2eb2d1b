/*
 * Decides who attacks and who defends on each square and writes the pairings that the report then
 * walks through. listRaids resets and fills every region's challenge and hands the sorted sides to
 * pairRaidGroups, which is also used to append later rounds. Their order matters, because the
 * front fighters meet one-on-one and the surplus is spread behind them.
 */
#include "game/turn/rules/challenge_setup.h"

#include <algorithm>

#include "game/turn/rules/heat.h"

namespace dm {

FighterRef fighterOf(const Game& game, int club, Soldier& soldier) {
    const Roster& roster = game.club(club).soldiers;
    // A soldier who has no position in the roster yields a null pointer, so callers should pass
    // one of the club's own.
    const int n = roster.positionOf(soldier);
    return {n, soldier.rank, n > 0 ? roster.shared(n) : nullptr};
}

void listRaids(Game& game) {
    TurnState& ts = game.turnState;
    ts.fit(game.grid.width(), game.grid.height());
    ts.anyRaids = false;
    for (Region& region : game.grid.regions()) {
        SquareChallenge& sc = ts.at(region.square);
        sc.attackGang = sc.defendGang = 0;
        PerClub<int> soldiers{}, dealersRaiders{};
        PerClub<bool> raider{};
        for (int g = 1; g <= clubCount; ++g) {
            for (Soldier* s : region.of(g)) {
                // A snoop value of 7 is spotted on 8, 9 or 10, and a value of 10 never is. This
                // comes before the raid check so that a spotted snoop counts as a raider and has
                // his heat raised at once.
                if (s->job == Job::Snoop && game.dice.roll(1, 10) > s->snoop) s->job = Job::Raid;
                if (s->job == Job::Raid) {
                    raider[static_cast<std::size_t>(g)] = true;
                    s->heat = raiseHeat(game.dice, s->heat, s->cunning, raidingHeat);
                }
                if (s->job == Job::Deal || s->job == Job::Raid) ++dealersRaiders[static_cast<std::size_t>(g)];
                ++soldiers[static_cast<std::size_t>(g)];
            }
        }
        int best = 0;
        for (int g = 1; g <= clubCount; ++g)
            if (raider[static_cast<std::size_t>(g)] && soldiers[static_cast<std::size_t>(g)] > best) {
                sc.attackGang = g;
                best = soldiers[static_cast<std::size_t>(g)];
                ts.anyRaids = true;
            }
        best = 0;
        for (int g = 1; g <= clubCount; ++g)
            if (g != sc.attackGang && dealersRaiders[static_cast<std::size_t>(g)] > best) {
                sc.defendGang = g;
                best = dealersRaiders[static_cast<std::size_t>(g)];
            }
        // A lone attacker keeps his attackGang, which sends raidReport to the stash branch.
        if (sc.attackGang == 0 || sc.defendGang == 0) continue;

        auto side = [&](int g) {
            std::vector<FighterRef> out;
            // Everyone the club has on the square fights, not just the dealers and raiders who
            // decided its role.
            for (Soldier* s : region.of(g)) out.push_back(fighterOf(game, g, *s));
            // Scouts first, then lieutenants, then the captain.
            std::stable_sort(out.begin(), out.end(),
                             [](const FighterRef& a, const FighterRef& b) { return a.rank < b.rank; });
            return out;
        };
        const auto attackers = side(sc.attackGang);
        const auto defenders = side(sc.defendGang);
        sc.pairings.clear();
        pairRaidGroups(game, region.square, 1, attackers, defenders);
    }
}

void pairRaidGroups(Game& game, Square square, int start, const std::vector<FighterRef>& attackers,
                    const std::vector<FighterRef>& defenders) {
    std::vector<Matchup>& list = game.turnState.at(square).pairings;
    const std::size_t pairs = std::min(attackers.size(), defenders.size());
    const std::size_t first = static_cast<std::size_t>(start - 1);
    // Keeps the earlier rounds and drops anything from start onward: start 4 with 2 pairs leaves 3
    // + 2 = 5 entries.
    list.resize(first + pairs);
    for (std::size_t i = 0; i < pairs; ++i) list[first + i] = {{attackers[i]}, {defenders[i]}};
    const bool moreAttackers = attackers.size() > defenders.size();
    const std::vector<FighterRef>& larger = moreAttackers ? attackers : defenders;
    // Five against two make 2 pairs, and the surplus goes to the first, second and first again,
    // for groups of 3 and 2. Neither side may be empty, as pairs is the divisor.
    for (std::size_t k = pairs, j = 0; k < larger.size(); ++k, ++j) {
        Matchup& m = list[first + j % pairs];
        (moreAttackers ? m.attackers : m.defenders).push_back(larger[k]);
    }
}

int getPower(Dice& dice, const Soldier& soldier) {
    // A brutality of 4, an edge of 2.7, a roll of 3 and a weapon value of 1 make 4 + 2 + 3 + 1 =
    // 10.
    return soldier.brutality + static_cast<int>(soldier.edge.floor()) + dice.roll(1, powerRollMax) +
           static_cast<int>(soldier.weapon);
}

int countControlledNeighbors(const Game& game, Square square, int club) {
    int n = 0;
    for (Square s : game.grid.neighbours(square))
        if (game.grid.at(s).controller == club) ++n;
    return n;
}

}  // namespace dm
