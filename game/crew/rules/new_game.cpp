/*
 * Sets up the first turn: deals the map corners to the clubs, then resets each club's stores and
 * fills its roster from one shared table of starting ranks. Within a club the captain comes first,
 * because his step sets the boss age and the city's name style before any soldier is created.
 * Fixed values for the player and the hustle correction are written over what createSoldier
 * returned.
 */
#include "game/crew/rules/new_game.h"

#include <array>

#include "game/crew/rules/factory.h"
#include "game/crew/rules/guns.h"

namespace dm {
namespace {

constexpr Money startingCash = 10000;
/// Below this sum of the five starting hustles, soldier 3 trades grit for hustle.
constexpr int leanHustle = 23;

/// Captain's age in months by city; the game-over bonus reads it too.
constexpr int bossAgeOf(City city) {
    switch (city) {
        case City::Baltimore:
            return 252;
        case City::Albuquerque:
            return 356;
        case City::Chicago:
            return 350;
    }
    return 252;
}

/// Rival play styles by club, raised in the third city.
constexpr std::array<int, clubCount + 1> personalities{0, 0, 3, 2, 1};
// Added to a rival's base style: 3, 2 and 1 become 6, 5 and 4.
constexpr int chicagoPersonality = 3;

struct Starter {
    Rank rank;
    bool playerDeals;  // the player's soldier starts dealing; a rival's always does
};
// Indexed by soldier number from 1, so entry 0 is a filler. In the player's crew soldiers 1 and 3
// deal and the others start idle.
constexpr std::array<Starter, startingGangSize + 1> starters{{
    {Rank::Scout, false},
    {Rank::Captain, true},
    {Rank::Lieutenant, false},
    {Rank::Scout, true},
    {Rank::Scout, false},
    {Rank::Scout, false},
}};

}  // namespace

PerClub<Square> assignHomeCorners(Game& game) {
    const int w = game.grid.width(), h = game.grid.height();
    // One roll picks who gets the first corner and the rest follow in club order: a 3 deals them
    // to clubs 3, 4, 1 and 2.
    int r = game.dice.roll(1, clubCount);
    PerClub<Square> corners{};
    for (Square corner : {Square{1, 1}, Square{1, h}, Square{w, 1}, Square{w, h}}) {
        corners[static_cast<std::size_t>(r)] = corner;
        game.grid.at(corner).newTurf[static_cast<std::size_t>(r)] = 0;
        r = r % clubCount + 1;
    }
    return corners;
}

// Ages are in months. For n 1 game.bossAge must already be set. Desert scouts start at 293 to 308,
// those of club 3 at 331 to 346; its lieutenant, at 373, is older than the captain's 356.
int startingAge(Game& game, int club, int n) {
    const bool desert = game.city == City::Albuquerque;
    const int older = desert && club == 3 ? 38 : 0;  // the desert city's club 3 is an older crowd
    if (n == 1) return game.bossAge;
    if (n == 2) return (game.city == City::Baltimore ? 245 : 335) + older;
    return game.dice.roll(220, 235) + (desert ? 73 : 0) + older;
}

void giveChicagoBossLook(Soldier& captain) {
    captain.look.skin = 5;
    captain.look.top = 7;
    captain.look.hair = 4;
    captain.look.hairtint = 4;
    captain.name = std::string(chicagoBossName);
}

void startNewGame(Game& game) {
    const PerClub<Square> corners = assignHomeCorners(game);
    game.turn = 1;
    newGunOffer(game);
    for (int g = 1; g <= clubCount; ++g) {
        Club& club = game.club(g);
        const Square home = corners[static_cast<std::size_t>(g)];
        const bool player = g == playerClub;
        club.soldiers.clear();
        club.cash = startingCash;
        club.small = 1;
        club.large = club.heavy = club.armor = 0;
        club.lostStash = club.stashShown = false;  // the player's icon shows from turn 3
        for (int n = 1; n <= startingGangSize; ++n) {
            const Starter& starter = starters[static_cast<std::size_t>(n)];
            // Must precede startingAge, which reads bossAge for the captain.
            if (n == 1) {
                game.bossAge = bossAgeOf(game.city);
                game.styles.nameForCity(game.city);
            }
            const bool deals = !player || starter.playerDeals;
            const int age = startingAge(game, g, n);
            auto soldier = createSoldier(game, age, starter.rank, deals ? Job::Deal : Job::Idle,
                                         deals ? home : Square{}, g);
            Soldier& s = *soldier;
            if (n == 1) {
                if (player) {
                    club.name = "Your Crew";
                    s.cunning = s.brutality = s.snoop = 10;
                    if (game.city == City::Chicago) giveChicagoBossLook(s);
                } else {
                    club.name = s.name + "'s Crew";
                    club.personality = personalities[static_cast<std::size_t>(g)] +
                                       (game.city == City::Chicago ? chicagoPersonality : 0);
                }
                club.lastCaptain = soldier;
            }
            if (player && n == 3) {
                s.brutality = 5;
                s.hustle = 6;
            }
            s.lawyer = s.advice = s.adviceTarget = s.adviceGang = s.armor = 0;
            s.respect = 6;
            club.soldiers.add(soldier);
            if (deals) game.moveSoldier(g, s, home);
        }
        // Summed once the whole crew is in, for rivals too. A total of 22 triggers the trade, 23
        // does not; for the player it replaces the 5 and 6 set above.
        int hustle = 0;
        club.soldiers.forEach([&](const Soldier& s) { hustle += s.hustle; });
        if (hustle < leanHustle) {
            club.soldiers.at(3).hustle = 9;
            club.soldiers.at(3).brutality = 2;
        }
        club.stash = home;
    }
}

}  // namespace dm
