/*
 * Tests the customisation rules without a screen: stepping through style packs, cycling the boss's
 * clothes, hair and skin, naming him, buying the pack on show, and the intro text. The functions
 * work on the Game's current style and city and on the boss, so a test builds a Game with
 * withBoss, calls one rule and reads the boss or the styles back. City matters throughout, as it
 * changes the pack order, the cycles and the intro.
 */
#include "game/extras/rules/customisation.h"

#include <gtest/gtest.h>

#include "game/crew/rules/new_game.h"
#include "game/crew/rules/roster_names.h"
#include "game/extras/rules/intro_texts.h"

namespace dm {
namespace {

// Builds the least these rules need: a city, a pack on show and a captain to act as boss. The
// style is set directly rather than stepped to, so the boss keeps the look given here until the
// rule under test changes it.
Game withBoss(City city, Style style, Look look = {}) {
    Game game(city);
    game.styles.current = style;
    auto s = std::make_shared<Soldier>();
    s->rank = Rank::Captain;
    s->name = "Boss";
    s->look = look;
    game.player().soldiers.add(s);
    return game;
}

// Enum values don't give the order. In Chicago the steps run 1, 5, 2, 3, 4, 6, 7 and back to 1,
// and stepping backward must visit them in exact reverse. Seven steps close the ring, so a pack
// left out or met twice would show. The other two cities join Blue and Home at the ends.
TEST(StylePacks, StepOrderByCity) {
    std::vector<int> forward, backward;
    Style s = Style::Home, b = Style::Home;
    for (int i = 0; i < 7; ++i) {
        s = stepStyle(City::Chicago, s, +1);
        b = stepStyle(City::Chicago, b, -1);
        forward.push_back(static_cast<int>(s));
        backward.push_back(static_cast<int>(b));
    }
    EXPECT_EQ(forward, (std::vector<int>{5, 2, 3, 4, 6, 7, 1}));
    EXPECT_EQ(backward, (std::vector<int>{7, 6, 4, 3, 2, 5, 1}));
    EXPECT_EQ(stepStyle(City::Baltimore, Style::Blue, +1), Style::Home);
    EXPECT_EQ(stepStyle(City::Albuquerque, Style::Home, -1), Style::Blue);
}

TEST(StylePacks, StepGivesTheBossThePacksLook) {
    // To the 1920s pack in the first city: by ">" the full look, by "<" only the skin.
    Game up = withBoss(City::Baltimore, Style::Beantown, {3, 2, 4, 8, 3});
    stepPack(up, +1);
    EXPECT_EQ(up.styles.current, Style::Twenties);
    EXPECT_EQ(boss(up).look, (Look{6, 4, 6, 2, 3}));
    // The same starting look as above, but reached from the other neighbour: the pack lies between
    // Beantown and Red, so the direction of the step is what makes the two results differ.
    Game down = withBoss(City::Baltimore, Style::Red, {3, 2, 4, 8, 3});
    stepPack(down, -1);
    EXPECT_EQ(down.styles.current, Style::Twenties);
    EXPECT_EQ(boss(down).look, (Look{3, 1, 6, 1, 3}));

    Game cartel = withBoss(City::Baltimore, Style::Biker, {7, 3, 2, 5, 3});
    stepPack(cartel, +1);
    EXPECT_EQ(boss(cartel).look, (Look{4, 1, 3, 1, 1}));

    // Three steps lead from Cartel to Red, then one to Blue, and the next wraps round to Home. The
    // player's colour follows the pack, so leaving Blue must bring green back instead of keeping
    // the last colour.
    Game red = withBoss(City::Albuquerque, Style::Cartel, {7, 3, 2, 5, 3});
    stepPack(red, +1);
    stepPack(red, +1);
    stepPack(red, +1);
    EXPECT_EQ(red.styles.current, Style::Red);
    EXPECT_EQ(red.playerColorWord, "red");
    EXPECT_EQ(red.playerColor, (Rgb{0.8f, 0.1f, 0.1f}));
    stepPack(red, +1);
    EXPECT_EQ(red.playerColorWord, "blue");
    EXPECT_EQ(red.playerColor, (Rgb{0.4f, 0.4f, 0.8f}));
    stepPack(red, +1);
    EXPECT_EQ(red.playerColorWord, "green");

    // In this city a step also replaces the boss's name and look, and the step back must restore
    // both rather than keep those of the pack just left.
    Game chicago = withBoss(City::Chicago, Style::Home);
    stepPack(chicago, +1);
    EXPECT_EQ(boss(chicago).name, northSideBossName);
    EXPECT_EQ(boss(chicago).look, (Look{1, 6, 6, 5, 1}));
    stepPack(chicago, -1);
    EXPECT_EQ(boss(chicago).name, chicagoBossName);
    EXPECT_EQ(boss(chicago).look, (Look{4, 4, 5, 7, 1}));
}

TEST(BossLook, ClothesHairAndSkinCycles) {
    struct Case {
        const char* what;
        City city;
        Style style;
        // The function pointer and the member pointer let one table drive all three cycles, each
        // row naming the field that its function is expected to move.
        void (*change)(Game&);
        int Look::*field;
        int from, to;
    };
    // A cycle need not return to its lowest value: for the home pack in Baltimore skin 4 goes to
    // 2, while a boss who starts with skin 1 moves to 2 and isn't brought back. Skipped values
    // work alike, with biker top 1 going straight to 3.
    const Case cases[] = {
        {"home skin 4 wraps to 2", City::Baltimore, Style::Home, nextSkin, &Look::skin, 4, 2},
        {"skin 1 leaves for 2", City::Baltimore, Style::Home, nextSkin, &Look::skin, 1, 2},
        {"desert home skin 6 wraps to 3", City::Albuquerque, Style::Home, nextSkin, &Look::skin, 6, 3},
        {"biker skin 6 wraps to 5", City::Baltimore, Style::Biker, nextSkin, &Look::skin, 6, 5},
        {"cartel skin 5 wraps to 3", City::Baltimore, Style::Cartel, nextSkin, &Look::skin, 5, 3},
        {"red skin 4 wraps to 2", City::Chicago, Style::Red, nextSkin, &Look::skin, 4, 2},
        {"outfit skin 6 wraps to 5", City::Chicago, Style::Home, nextSkin, &Look::skin, 6, 5},
        {"biker skips top 2", City::Baltimore, Style::Biker, nextClothes, &Look::top, 1, 3},
        {"1920s skips top 6", City::Baltimore, Style::Twenties, nextClothes, &Look::top, 5, 7},
        {"outfit skips top 2", City::Chicago, Style::Home, nextClothes, &Look::top, 1, 3},
        {"top 9 wraps to 1", City::Baltimore, Style::Home, nextClothes, &Look::top, 9, 1},
        {"1920s hair 4 skips 5", City::Baltimore, Style::Twenties, nextHair, &Look::hair, 4, 6},
        {"1920s hair 6 wraps to 1", City::Baltimore, Style::Twenties, nextHair, &Look::hair, 6, 1},
        {"hair 9 wraps to 1", City::Baltimore, Style::Home, nextHair, &Look::hair, 9, 1},
    };
    for (const Case& c : cases) {
        Look look;
        look.*c.field = c.from;
        Game game = withBoss(c.city, c.style, look);
        c.change(game);
        EXPECT_EQ(boss(game).look.*c.field, c.to) << c.what;
    }
    Game plain = withBoss(City::Baltimore, Style::Home);
    // Both games are given the same scripted roll of 4, so the differing tints, 1 here and 4 in
    // the desert, come from the city.
    plain.dice.script({4});
    nextHair(plain);
    EXPECT_EQ(boss(plain).look.hairtint, 1) << "the first city's street look has one tint";
    Game desert = withBoss(City::Albuquerque, Style::Home);
    desert.dice.script({4});
    nextHair(desert);
    EXPECT_EQ(boss(desert).look.hairtint, 4);
}

TEST(BossName, FitsThePackAndTheCity) {
    Game game = withBoss(City::Baltimore, Style::Home);
    for (Style s : {Style::Home, Style::Biker, Style::Cartel, Style::Beantown, Style::Twenties, Style::Red}) {
        game.styles.current = s;
        // Each name is compared with the one from the pack before, beginning with "Boss", so a
        // call that left the name alone would fail.
        const std::string before = boss(game).name;
        newBossName(game);
        EXPECT_FALSE(boss(game).name.empty());
        EXPECT_NE(boss(game).name, before);
    }
}

TEST(BuyPack, ThreeCrownsOrNothing) {
    Game game = withBoss(City::Baltimore, Style::Cartel);
    game.keep.crowns = 2;
    EXPECT_FALSE(buyShownPack(game));
    EXPECT_FALSE(game.styles.owned(Style::Cartel));
    game.keep.crowns = 3;
    EXPECT_TRUE(buyShownPack(game));
    EXPECT_TRUE(game.styles.owned(Style::Cartel));
    EXPECT_EQ(game.keep.crowns, 0);
    // Five crowns would cover the price of 3, so only ownership can explain the refusal, and
    // nothing may be deducted.
    game.keep.crowns = 5;
    EXPECT_FALSE(buyShownPack(game)) << "an owned pack is not sold twice";
    EXPECT_EQ(game.keep.crowns, 5);
}

TEST(IntroText, AsksAfterTheBossOrTellsTheCitysWar) {
    for (City city : {City::Baltimore, City::Albuquerque}) {
        Game game = withBoss(city, Style::Home);
        // Quotes, an apostrophe and a letter outside ASCII must reach the sentence unchanged, as
        // players can type them.
        boss(game).name = "Zo\u00eb \"Q\" O'Neil";
        game.playerColorWord = "blue";
        const std::string intro = introText(game);
        EXPECT_NE(intro.find("Can Zo\u00eb \"Q\" O'Neil, representing blue,"), std::string::npos) << intro;
        EXPECT_TRUE(intro.ends_with("\n\nTap outside popups to close them.")) << intro;
    }
    Game chicago = withBoss(City::Chicago, Style::Home);
    boss(chicago).name = "Zed Quarrie";
    const std::string war = introText(chicago);
    EXPECT_EQ(war.find("Zed Quarrie"), std::string::npos) << "no names put in";
    EXPECT_NE(war.find("1924-25"), std::string::npos);
    // Clubs are numbered from 1, so the loop runs up to and including clubCount and never reads
    // entry 0.
    for (int club = 1; club <= clubCount; ++club)
        EXPECT_NE(war.find(roster_names::clubs[static_cast<std::size_t>(club)]), std::string::npos)
            << "the story names the clubs the player meets";
}

}  // namespace
}  // namespace dm
