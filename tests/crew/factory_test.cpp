/*
 * Checks how createSoldier turns a run of dice into a soldier and how promote raises one. Three
 * tests script the first rolls, so the order of the draws matters: cunning, brutality, snoop,
 * respect, then skin, hair, a tint where one is drawn, and the name after them. Names are checked
 * by running a name generator on a copy of the dice brought to the same position. Two more tests
 * use seeded dice in long loops and check ranges and the links between fields.
 */
#include "game/crew/rules/factory.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/crew/rules/names.h"

namespace dm {
namespace {

TEST(CreateSoldier, CaptainStatsAndArms) {
    // cunning 7, brutality 9, snoop 10 (becomes 6: cunning below 8), respect 5
    Game game(City::Baltimore);
    // Hustle takes none of these four values, so an extra roll among the stats would shift the
    // values after it and break the scripted tests.
    game.dice.script({7, 9, 10, 5});
    auto s = createSoldier(game, 300, Rank::Captain, Job::Deal, {2, 3}, 2);
    EXPECT_EQ(s->cunning, 7);
    EXPECT_EQ(s->brutality, 9);
    EXPECT_EQ(s->hustle, 10);
    EXPECT_EQ(s->snoop, 6);
    EXPECT_EQ(s->respect, 5);
    EXPECT_EQ(s->weapon, Weapon::SmallArms);
    EXPECT_EQ(s->age, 300);
    EXPECT_EQ(s->job, Job::Deal);
    EXPECT_EQ(s->square, (Square{2, 3}));
    EXPECT_EQ(s->index, 0);  // the caller numbers him

    game.dice.script({8, 5, 10, 4});  // with cunning 8 a snoop of 10 stands
    EXPECT_EQ(createSoldier(game, 300, Rank::Captain, Job::Idle, {}, 3)->snoop, 10);
}

TEST(CreateSoldier, ScoutsSplitElevenBetweenGritAndHustle) {
    Game game(City::Albuquerque, 11);
    for (int i = 0; i < 200; ++i) {
        // Rank and club move together: odd i makes scouts for clubs 2 and 4, even i makes
        // lieutenants for clubs 1 and 3.
        auto s = createSoldier(game, 250, i % 2 ? Rank::Scout : Rank::Lieutenant, Job::Idle, {}, 1 + i % 4);
        // Hustle is what brutality leaves of 11, so brutality 4 means hustle 7.
        EXPECT_EQ(s->brutality + s->hustle, 11);
        EXPECT_GE(s->cunning, 3);
        EXPECT_LE(s->cunning, 8);
        EXPECT_GE(s->respect, 4);
        EXPECT_LE(s->respect, 7);
        EXPECT_EQ(s->weapon, Weapon::Knife);
        EXPECT_TRUE(s->look.top >= 1 && s->look.top <= 9);
        EXPECT_TRUE(s->look.pants >= 1 && s->look.pants <= 4);
        EXPECT_FALSE(s->name.empty());
    }
}

using Namer = std::function<std::string(Dice&, const Game&)>;

struct LookCase {
    const char* what;
    City city;
    Style pack;
    int club;
    std::vector<int> looks;  // scripted skin, hair and, where drawn, tint: no draw where it is fixed at 1
    // The braces fill Look in the order hair, tint, skin, while the script is in draw order: draws
    // {4, 7} are skin 4 and hair 7, expected as {7, 1, 4}.
    Look expected;           // skin, hair, tint (top and pants not compared)
    Namer name;              // the generator and roster the name must come from
};

Namer street(int club) {
    return [club](Dice& d, const Game& g) { return streetName(d, g.club(club).soldiers); };
}
// The roster is passed separately because it need not be the soldier's own: the third city's rows
// for clubs 2 and 3 use the roster of club 1.
Namer european(int avoid, std::optional<int> scheme) {
    return
        [avoid, scheme](Dice& d, const Game& g) { return europeanName(d, g.club(avoid).soldiers, scheme); };
}
Namer spanish(bool first, int club) {
    return [first, club](Dice& d, const Game& g) { return spanishName(d, first, g.club(club).soldiers); };
}

TEST(CreateSoldier, LookAndNameByCityClubAndPack) {
    // In the third city the pack swaps two name schemes: with the home pack the player gets 10 and
    // club 2 gets 11, with the 1920s pack the player gets 11 and club 2 gets 10.
    const LookCase cases[] = {
        {"first city rival, any pack", City::Baltimore, Style::Cartel, 3, {4, 7}, {7, 1, 4}, street(3)},
        {"first city, home pack", City::Baltimore, Style::Home, 1, {2, 2}, {2, 1, 2}, street(1)},
        {"red pack elsewhere", City::Chicago, Style::Red, 1, {1, 9}, {9, 1, 1}, street(1)},
        {"third city, home pack", City::Chicago, Style::Home, 1, {5, 3, 4}, {3, 4, 5}, european(1, 10)},
        {"third city club 2, 1920s pack",
         City::Chicago,
         Style::Twenties,
         2,
         {6, 1, 2},
         {1, 2, 6},
         european(1, 10)},
        {"third city club 2, home pack",
         City::Chicago,
         Style::Home,
         2,
         {6, 1, 2},
         {1, 2, 6},
         european(1, 11)},
        {"third city club 3, 1920s pack",
         City::Chicago,
         Style::Twenties,
         3,
         {5, 1, 1},
         {1, 1, 5},
         european(1, 11)},
        {"third city player, 1920s pack",
         City::Chicago,
         Style::Twenties,
         1,
         {5, 8, 3},
         {8, 3, 5},
         european(1, 11)},
        {"desert, home pack, pale", City::Albuquerque, Style::Home, 1, {6, 2, 5}, {2, 5, 6}, nullptr},
        {"desert, home pack, dark: no tint draw",
         City::Albuquerque,
         Style::Home,
         1,
         {4, 2},
         {2, 1, 4},
         nullptr},
        {"desert club 2: cartel, skin 7 counts as 3",
         City::Albuquerque,
         Style::Home,
         2,
         {7, 4},
         {4, 1, 3},
         spanish(true, 2)},
        {"desert club 4: cartel, mixed names",
         City::Albuquerque,
         Style::Home,
         4,
         {5, 4},
         {4, 1, 5},
         spanish(false, 4)},
        {"cartel pack in the first city",
         City::Baltimore,
         Style::Cartel,
         1,
         {6, 3},
         {3, 1, 3},
         spanish(true, 1)},
        {"desert club 3: no hair 2",
         City::Albuquerque,
         Style::Home,
         3,
         {5, 2, 2},
         {6, 2, 5},
         european(3, std::nullopt)},
        {"biker pack: no hair 2",
         City::Baltimore,
         Style::Biker,
         1,
         {6, 2, 2},
         {6, 2, 6},
         european(1, std::nullopt)},
        {"beantown pack", City::Albuquerque, Style::Beantown, 1, {5, 2, 3}, {2, 3, 5}, european(1, 7)},
        {"1920s pack in the first city",
         City::Baltimore,
         Style::Twenties,
         1,
         {5, 4, 3},
         {4, 3, 5},
         european(1, 10)},
    };
    for (const LookCase& c : cases) {
        Game game(c.city, 5);
        game.styles.current = c.pack;
        std::vector<int> script{5, 4, 6, 7};  // cunning, brutality, snoop, respect
        script.insert(script.end(), c.looks.begin(), c.looks.end());
        game.dice.script(script);
        // The copy must be taken after scripting and before createSoldier, so that both dice start
        // level. Rolling it once per scripted value leaves it where the name is drawn; any roll
        // added between the looks and the name would put the two out of step.
        Dice mirror = game.dice;
        for (std::size_t i = 0; i < script.size(); ++i) mirror.roll(0, 10);
        auto s = createSoldier(game, 240, Rank::Scout, Job::Idle, {}, c.club);
        EXPECT_EQ(s->look.skin, c.expected.skin) << c.what;
        EXPECT_EQ(s->look.hair, c.expected.hair) << c.what;
        EXPECT_EQ(s->look.hairtint, c.expected.hairtint) << c.what;
        // The player's desert rows with the home pack have no generator, since a coin toss picks
        // it there; MixedNamesTossAFairCoin covers that case.
        if (c.name) {
            EXPECT_EQ(s->name, c.name(mirror, game)) << c.what;
        }
    }
}

TEST(CreateSoldier, MixedNamesTossAFairCoin) {
    Game game(City::Albuquerque, 5);
    game.dice.script({5, 4, 6, 7, 3, 2, 2});  // dark skin draws no tint; then the coin: Spanish
    Dice mirror = game.dice;
    for (int i = 0; i < 7; ++i) mirror.roll(0, 10);
    EXPECT_EQ(createSoldier(game, 240, Rank::Scout, Job::Idle, {}, 1)->name,
              spanishName(mirror, false, game.player().soldiers));
}

TEST(CreateSoldier, RojoMeansRedHair) {
    // Cartel soldiers across many draws: every "Rojo" among them has the reddish tint and hair 5 to 7.
    Game game(City::Albuquerque, 3);
    game.styles.current = Style::Cartel;
    int rojos = 0;
    for (int i = 0; i < 3000; ++i) {
        // Alternates between clubs 1 and 4.
        auto s = createSoldier(game, 240, Rank::Scout, Job::Idle, {}, 1 + 3 * (i % 2));
        EXPECT_TRUE(s->look.skin >= 3 && s->look.skin <= 5);
        if (hasRojo(s->name)) {
            ++rojos;
            EXPECT_EQ(s->look.hairtint, 3) << s->name;
            EXPECT_TRUE(s->look.hair >= 5 && s->look.hair <= 7) << s->name;
        } else {
            EXPECT_EQ(s->look.hairtint, 1) << s->name;
        }
    }
    // Without at least one such name the red-hair branch would never have run and the test would
    // prove nothing.
    EXPECT_GT(rojos, 0);
}

TEST(Promote, MakesALieutenantAndExplainsOnce) {
    Game game;
    Soldier scout;
    scout.square = {2, 2};
    const Promotion first = promote(game, scout);
    EXPECT_EQ(scout.rank, Rank::Lieutenant);
    EXPECT_EQ(scout.advice, -1);
    EXPECT_EQ(first.redraw, (Square{2, 2}));
    EXPECT_TRUE(first.lieutenantTip);

    // A fresh soldier in the same game: the tip stays away because the game has given it, not
    // because of anything in the soldier. His square was never set, so there is no map square to
    // redraw.
    Soldier offMap;
    const Promotion second = promote(game, offMap);
    EXPECT_FALSE(second.redraw.onMap());
    EXPECT_FALSE(second.lieutenantTip);
}

}  // namespace
}  // namespace dm
