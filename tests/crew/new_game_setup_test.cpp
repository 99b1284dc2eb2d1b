/*
 * Builds a started game for a city, style pack and seed, runs setUpNewGame on it and checks both
 * the returned NewGameSetUp and the changed Game. Outside Chicago the tests look at the captain,
 * the notes and the restyled looks; in Chicago they look at the fixed rosters, whose men, names
 * and squares replace the ordinary start. Anything the set-up overwrites, such as a name or the
 * old stash, is copied before the call. The last test checks hint placement, which is plain
 * arithmetic and needs no game.
 */
#include "game/crew/rules/new_game_setup.h"

#include <gtest/gtest.h>

#include "game/crew/rules/factory.h"
#include "game/crew/rules/fixed_rosters.h"
#include "game/crew/rules/new_game.h"
#include "game/crew/rules/roster_names.h"

namespace dm {
namespace {

// The pack is chosen before the start, so startNewGame and the later set-up both run under it.
// Tests that pass no seed share seed 3 and so begin from the same dice.
Game newGame(City city, Style pack, std::uint64_t seed = 3) {
    Game game(city, seed);
    game.styles.current = pack;
    startNewGame(game);
    return game;
}

/// Every soldier in a square's set stands there; every soldier on the map is in his square's set,
/// except the ones listed as waiting.
void expectSetsMatch(const Game& game, int waitingClub = 0, int waitingFrom = 0) {
    // Two passes in opposite directions: this one catches a set entry whose man stands elsewhere
    // or is not in the club's roster, the second a man on the map whose square does not list him.
    for (const Region& region : game.grid.regions())
        for (int g = 1; g <= clubCount; ++g)
            for (const Soldier* s : region.of(g)) {
                EXPECT_EQ(s->square, region.square);
                EXPECT_TRUE(game.club(g).soldiers.holds(*s));
            }
    for (int g = 1; g <= clubCount; ++g)
        game.club(g).soldiers.forEach([&](const Soldier& s) {
            // A man off the map has no region to look up, so he must leave before grid.at is
            // called.
            if (!s.onMap()) return;
            const auto& set = game.grid.at(s.square).of(g);
            // Compares addresses: the set must point at this very soldier, not at one with equal
            // fields.
            const bool in = std::find(set.begin(), set.end(), &s) != set.end();
            // Clubs count from 1, so the default waitingClub of 0 matches none and nobody is
            // excused. The comparison below is strict both ways: a waiting man who is found in the
            // set fails too.
            const bool waiting = g == waitingClub && s.index >= waitingFrom;
            EXPECT_EQ(in, !waiting) << g << " " << s.index;
        });
}

// A pack bought in the customisation saves, and the save sorts the idle soldiers first.
TEST(SetUpNewGame, CaptainSortedAwayByASaveKeepsHisNameAndTheNotes) {
    for (const City city : {City::Baltimore, City::Chicago}) {
        Game game = newGame(city, Style::Biker);
        game.player().soldiers.at(1).name = "Boss Chosen";
        // false sorts before true, so the men off the map come first. The captain deals at home
        // from the start while men 2, 4 and 5 are idle, so one of those takes slot 1.
        game.player().soldiers.sort([](const Soldier& a, const Soldier& b) { return a.onMap() < b.onMap(); });
        // Without this check the test could pass with the captain never having left his slot.
        ASSERT_FALSE(game.player().soldiers.at(1).isCaptain());
        const NewGameSetUp setUp = setUpNewGame(game);
        const Soldier& first = game.player().soldiers.at(1);
        EXPECT_TRUE(first.isCaptain());
        EXPECT_EQ(first.name, "Boss Chosen");
        EXPECT_EQ(setUp.captain, first.square);
        EXPECT_TRUE(first.onMap());
    }
}

TEST(SetUpNewGame, HomePackOutsideTheThirdCityOnlyPlacesTheNotes) {
    Game game = newGame(City::Baltimore, Style::Home);
    // Holds copies, because the set-up changes soldiers in place and a pointer would only compare
    // a man with himself.
    std::vector<Soldier> before;
    game.player().soldiers.forEach([&](const Soldier& s) { before.push_back(s); });
    const NewGameSetUp setUp = setUpNewGame(game);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(game.player().soldiers.at(n), before[static_cast<std::size_t>(n - 1)]);
    EXPECT_FALSE(setUp.recolored);
    EXPECT_FALSE(setUp.rostersApplied);
    EXPECT_TRUE(setUp.drawNotes);
    EXPECT_EQ(setUp.captain, game.player().stash);
    EXPECT_EQ(setUp.placeNote, "Select a gray region to place dealers and expand your turf.");
    EXPECT_EQ(setUp.colourNote, "green regions are under your control.\n\nTap on a message to dismiss it.");
    EXPECT_TRUE(game.tips.seen(Tip::PlaceDealersNote));
    EXPECT_TRUE(game.tips.seen(Tip::PlayerColourNote));
    EXPECT_TRUE(game.tips.seen(Tip::SetUpDone));
}

TEST(SetUpNewGame, ColourPacksRecolourAndGiveStreetLooks) {
    Game game = newGame(City::Albuquerque, Style::Blue);
    const std::string boss = game.player().soldiers.at(1).name;
    const NewGameSetUp setUp = setUpNewGame(game);
    EXPECT_TRUE(setUp.recolored);
    EXPECT_EQ(game.player().soldiers.at(1).name, boss);
    // Starts at 2 because the captain is not restyled like the others; his name is checked above.
    for (int n = 2; n <= 5; ++n) {
        const Soldier& s = game.player().soldiers.at(n);
        EXPECT_TRUE(s.look.skin >= 1 && s.look.skin <= 4);
        EXPECT_EQ(s.look.hairtint, 1);
    }
    EXPECT_EQ(game.grid.at(game.player().stash).controller, playerClub);
}

TEST(SetUpNewGame, CartelRestyleDrawsSkinNameThenTint) {
    // Looks and names are drawn from the dice, so one seed would show only four men; 300 seeds
    // show 1200.
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Game game = newGame(City::Baltimore, Style::Cartel, seed);
        setUpNewGame(game);
        for (int n = 2; n <= 5; ++n) {
            const Soldier& s = game.player().soldiers.at(n);
            EXPECT_TRUE(s.look.skin == 3 || s.look.skin == 4);
            // The tint depends on the name, so the name has to be settled before the tint is.
            if (hasRojo(s.name)) {
                EXPECT_EQ(s.look.hairtint, 3);
                EXPECT_EQ(s.look.hair, 5);
            } else {
                EXPECT_EQ(s.look.hairtint, 1);
            }
        }
    }
}

TEST(FixedRosters, ThirdCityClubsTakeTheirRosters) {
    struct Case {
        Style pack;
        // Slot 0 is a filler, since clubs count from 1. In the Twenties row club 1 takes roster 2
        // and club 2 takes roster 1; clubs 3 and 4 keep their own.
        std::array<int, 5> rosterOf;  // by club
    };
    for (const Case& c : {Case{Style::Home, {0, 1, 2, 3, 4}}, Case{Style::Twenties, {0, 2, 1, 3, 4}},
                          Case{Style::Biker, {0, 1, 2, 3, 4}}}) {
        Game game = newGame(City::Chicago, c.pack);
        game.player().soldiers.at(1).name = "Boss Chosen";
        const NewGameSetUp setUp = setUpNewGame(game);
        EXPECT_TRUE(setUp.rostersApplied);
        EXPECT_FALSE(setUp.drawNotes);
        // The notes count as seen even though none are to be drawn here.
        EXPECT_TRUE(game.tips.seen(Tip::PlaceDealersNote));
        for (int g = 1; g <= clubCount; ++g) {
            const int roster = c.rosterOf[static_cast<std::size_t>(g)];
            const Club& club = game.club(g);
            EXPECT_EQ(club.name, roster_names::clubs[static_cast<std::size_t>(roster)]);
            // Indexed by roster, not by club: under the Twenties pack the player's club has roster
            // 2 and so 25 men.
            const std::array sizes{0, 29, 25, 24, 26};
            EXPECT_EQ(club.soldiers.count(), sizes[static_cast<std::size_t>(roster)]);
            EXPECT_EQ(club.soldiers.count(), fixedRosterSize(roster));
            EXPECT_EQ(club.lastCaptain.get(), &club.soldiers.at(1));
            const std::string captain = club.soldiers.at(1).name;
            // The player's captain keeps the name he was given; a rival's captain takes the first
            // name of his roster.
            EXPECT_EQ(captain, g == playerClub ? "Boss Chosen" : roster_names::soldier(roster, 1));
            for (int i = 2; i <= club.soldiers.count(); ++i) {
                const std::string_view fixed = roster_names::soldier(roster, i);
                // An empty entry means the roster fixes no name for that man, so whatever he is
                // called is accepted.
                if (!fixed.empty()) {
                    EXPECT_EQ(club.soldiers.at(i).name, fixed);
                }
            }
        }
        // Club 4 has roster 4 under all three packs. Its men from 19 on have a square but are not
        // yet in that square's set.
        expectSetsMatch(game, 4, 19);
    }
}

TEST(FixedRosters, TheOutfitInDetail) {
    Game game = newGame(City::Chicago, Style::Home);
    // Copied now because the set-up moves the stash to the roster's own square.
    const Square oldCorner = game.player().stash;
    setUpNewGame(game);
    const Roster& men = game.player().soldiers;
    // The first five: the roster's grit and hustle, large arms, dealing, re-aged.
    const int grit[] = {6, 7, 8, 9, 5};
    for (int i = 1; i <= 5; ++i) {
        const Soldier& s = men.at(i);
        EXPECT_EQ(s.brutality, grit[i - 1]);
        // Grit and hustle add up to 16 for these five: the first has 6 and 10, the fifth 5 and 11.
        EXPECT_EQ(s.hustle, 16 - grit[i - 1]);
        EXPECT_EQ(s.weapon, Weapon::LargeArms);
        EXPECT_EQ(s.job, Job::Deal);
        EXPECT_TRUE(s.age >= 284 && s.age <= 360);
    }
    EXPECT_EQ(men.at(3).edge, 5);  // the roster's override over the usual 2
    EXPECT_EQ(men.at(1).edge, 2);
    EXPECT_EQ(men.at(1).rank, Rank::Captain);
    EXPECT_EQ(men.at(4).rank, Rank::Lieutenant);
    EXPECT_EQ(men.at(6).rank, Rank::Lieutenant);
    EXPECT_EQ(men.at(1).square, (Square{2, 2}));
    EXPECT_EQ(men.at(18).square, (Square{1, 1}));
    // The men made for the roster.
    for (int i = 6; i <= 29; ++i) {
        const Soldier& s = men.at(i);
        // The last digit sets the grit: man 6 gets 7 and hustle 4, man 10 gets 1 and hustle 10,
        // man 29 gets 10 and hustle 1.
        EXPECT_EQ(s.brutality, i % 10 + 1);
        EXPECT_EQ(s.hustle, 11 - s.brutality);
        EXPECT_EQ(s.edge, i % 3 + 1);
        EXPECT_EQ(s.weapon, Weapon::SmallArms);
        EXPECT_EQ(s.respect, 6);
        EXPECT_EQ(s.index, i);
        EXPECT_TRUE(s.age >= 264 && s.age <= 360);
    }
    EXPECT_EQ(game.player().stash, (Square{2, 2}));
    EXPECT_EQ(game.grid.at(3, 4).newTurf[1], 0);
    EXPECT_EQ(game.grid.at(6, 3).newTurf[1], 0);
    EXPECT_EQ(game.grid.at(3, 5).newTurf[1], 2);
    EXPECT_EQ(game.grid.at(7, 1).newTurf[1], 2);
    // The old home must be emptied, unless it was (1,1), where the roster itself posts man 18.
    if (oldCorner != Square{1, 1}) {
        EXPECT_TRUE(game.grid.at(oldCorner).of(1).empty());
    }
}

TEST(FixedRosters, NorthSideAndTheStockyards) {
    Game game = newGame(City::Chicago, Style::Twenties);
    setUpNewGame(game);
    const Roster& north = game.player().soldiers;
    EXPECT_EQ(north.at(3).job, Job::Protect);
    EXPECT_EQ(north.at(3).rank, Rank::Lieutenant);
    EXPECT_EQ(north.at(3).edge, 8);
    EXPECT_EQ(north.at(1).brutality, 8);  // 1 mod 5 + 7
    // 4 mod 5 + 7 = 11, and hustle is again what is left of 16.
    EXPECT_EQ(north.at(4).brutality, 11);
    EXPECT_EQ(north.at(4).hustle, 5);
    EXPECT_EQ(game.player().stash, (Square{7, 1}));

    const Roster& yards = game.club(4).soldiers;
    EXPECT_EQ(yards.at(3).hustle, 3);
    EXPECT_EQ(yards.at(3).edge, 12);
    EXPECT_EQ(game.club(4).stash, (Square{5, 5}));
    // These eight have their square and job already, but the set of (1,1) stays empty, as checked
    // below.
    for (int i = 19; i <= 26; ++i) {
        EXPECT_EQ(yards.at(i).square, (Square{1, 1}));
        EXPECT_EQ(yards.at(i).job, Job::Deal);
    }
    EXPECT_TRUE(game.grid.at(1, 1).of(4).empty());
    // The colouring sees the eighteen posted men only: sixteen dealers and two protectors.
    int dealers = 0;
    // Population follows the sets, so the eight waiting dealers of the 26 men are not counted.
    for (const Region& region : game.grid.regions()) dealers += region.population[4];
    EXPECT_EQ(dealers, 16);
    EXPECT_EQ(yards.at(26).name, roster_names::soldier(4, 26));
    EXPECT_TRUE(roster_names::soldier(4, 8).empty());
    EXPECT_EQ(game.grid.at(3, 5).newTurf[4], 0);
}

TEST(FixedRosters, ThirdCityRestyleKeepsLooksButTakesFixedNames) {
    Game game = newGame(City::Chicago, Style::Biker);
    setUpNewGame(game);
    for (int n = 2; n <= 5; ++n) {
        const Soldier& s = game.player().soldiers.at(n);
        EXPECT_TRUE(s.look.skin == 5 || s.look.skin == 6);
        // The restyle decides the skin, but the name comes from roster 1, the player's under this
        // pack.
        EXPECT_EQ(s.name, roster_names::soldier(1, n));
    }
}

TEST(FixedRosters, EveryNamedManHasANameOfHisOwn) {
    for (int roster = 1; roster <= fixedRosterCount; ++roster) {
        std::vector<std::string_view> seen;
        for (int i = 1; i <= fixedRosterSize(roster); ++i) {
            const std::string_view name = roster_names::soldier(roster, i);
            // Unnamed men are skipped first, or two empty names would count as a duplicate.
            if (name.empty()) continue;
            // Counted before the name is added, or it would find itself. The list restarts for
            // each roster, so only names within one roster are compared.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), name), 0) << name;
            seen.push_back(name);
        }
        // Named men by roster: 25 of 29, 20 of 25, 21 of 24 and 11 of 26.
        const std::array<std::size_t, 5> named{0, 25, 20, 21, 11};
        EXPECT_EQ(seen.size(), named[static_cast<std::size_t>(roster)]);
    }
}

TEST(HintPlacement, LeftFromColumnFourAboveFromRowFour) {
    // side comes to about 85.71. For (4,3) x is 342.86 - 160 - 85.71 = 97.14, where 160 is half
    // the width, and y is 257.14 + 40 = 297.14.
    constexpr double side = 500.0 / 7 * 6 / 5, width = 320;
    struct Case {
        Square at;
        double x, y;
        // 1 is neither shifted left nor above, 2 left only, 3 both, 4 above only.
        int direction;
    };
    const Case cases[] = {
        {{3, 3}, 3 * side, 3 * side + 40, 1},
        {{4, 3}, 4 * side - 160 - side, 3 * side + 40, 2},
        {{4, 4}, 4 * side - 160 - side, 4 * side - 40 - side, 3},
        {{2, 5}, 2 * side, 5 * side - 40 - side, 4},
    };
    for (const Case& c : cases) {
        const HintPlacement p = hintPlacement(c.at, side, width);
        EXPECT_DOUBLE_EQ(p.x, c.x);
        EXPECT_DOUBLE_EQ(p.y, c.y);
        EXPECT_EQ(p.direction, c.direction);
    }
    // The optional last argument moves the hint left by that much: 171.43 becomes 161.43.
    EXPECT_DOUBLE_EQ(hintPlacement({2, 2}, side, width, 10).x, 2 * side - 10);
}

}  // namespace
}  // namespace dm
