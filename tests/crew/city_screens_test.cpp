// Every crew screen opens in each of the three cities, and the region popup keeps its rows right
// and reachable with four clubs on one square.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "game/crew/rules/factory.h"
#include "game/crew/rules/recruit.h"
#include "game/crew/screens/help_link.h"
#include "tests/crew/crew_screen.h"

namespace dm::testing {
namespace {

class CityScreens : public ::testing::TestWithParam<const char*> {};

TEST_P(CityScreens, EveryScreenOpensWithTheStackItShows) {
    CrewScreen c(GetParam());
    Game& game = c.game();
    const Square sq = c.emptySquare();
    // Five of every club on one square, the player snooping there so that all are listed.
    for (int club = 2; club <= clubCount; ++club)
        for (int n = 1; n <= 5; ++n) {
            auto s = createSoldier(game, 240, Rank::Scout, n <= 3 ? Job::Deal : Job::Protect, {}, club);
            s->name = fmt::format("Club {} Soldier {}", club, n);
            game.moveSoldier(club, recruitSoldier(game, club, s), sq);
        }
    Soldier& snoop = c.named(c.crew().count(), "Eyes Everywhere");
    game.moveSoldier(playerClub, snoop, sq);
    snoop.job = Job::Snoop;

    c.openRegion(sq);
    EXPECT_EQ(c.popups(), (Kinds{"region"}));
    for (int club = 1; club <= clubCount; ++club) EXPECT_TRUE(c.driver().shows(game.club(club).name));
    // The last row of the last club is reached by scrolling, and opens that soldier's card.
    c.tap("Club 4 Soldier 5");
    EXPECT_EQ(c.popups(), (Kinds{"region", "soldier"}));
    EXPECT_FALSE(c.driver().shows("Gear"));  // a rival's card
    c.closeTop();

    c.tap("Add Scout");
    EXPECT_EQ(c.popups(), (Kinds{"region", "chooseSoldier"}));
    EXPECT_TRUE(c.driver().shows("Add to: " + game.grid.at(sq).name));
    c.tap(c.crew().at(1).name);
    EXPECT_EQ(c.popups(), (Kinds{"region", "chooseSoldier", "soldier"}));
    c.tap("Gear");
    EXPECT_EQ(c.popups(), (Kinds{"region", "chooseSoldier", "soldier", "guns"}));
    for (int n = 0; n < 4; ++n) c.closeTop();
    EXPECT_TRUE(c.popups().empty());

    c.tap("crewButton.png");
    EXPECT_EQ(c.popups(), (Kinds{"crew"}));
    c.tap("infoButton.png");
    EXPECT_EQ(c.popups(), (Kinds{"info"}));
    c.closeTop();
    EXPECT_TRUE(c.popups().empty());
    EXPECT_FALSE(c.stage().layers.overlay->child(0).visible);
}

INSTANTIATE_TEST_SUITE_P(ThreeCities, CityScreens,
                         ::testing::Values("Poetown\n1985", "Sandquerque\n2010", "Chicago\n1925"));

TEST(InfoMenuScreen, OptionsSwitchAtOnceAndHelpOpensTheShippedPage) {
    CrewScreen c;
    Game& game = c.game();
    // A rival stash showing stays showing when the marks change.
    game.club(2).stashShown = true;
    c.tap("infoButton.png");
    c.tap("Color Blind");
    EXPECT_TRUE(game.totals.colorBlind);
    EXPECT_TRUE(game.club(2).stashShown);
    bool tagged = false;
    for (const Region& r : game.grid.regions())
        if (r.controller > playerClub) tagged = tagged || c.driver().shows(r.tag);
    EXPECT_TRUE(tagged);
    c.tap("Color Blind");
    EXPECT_FALSE(game.totals.colorBlind);

    c.driver().requests();
    c.tap("Sound on/off");
    EXPECT_FALSE(game.keep.allSound);
    EXPECT_EQ(c.driver().requests().size(), 0u);  // switching off is silent
    c.tap("Sound on/off");
    EXPECT_TRUE(game.keep.allSound);
    EXPECT_EQ(c.driver().requests(), nlohmann::json::parse(R"([{"sound": "Gunshot.mp3"}])"));
    c.tap("Music on/off");
    EXPECT_FALSE(game.keep.musicOn);
    c.tap("Music on/off");
    EXPECT_TRUE(game.keep.musicOn);

    c.tap("Help & Hints");
    const nlohmann::json asked = c.driver().requests();
    ASSERT_EQ(asked.size(), 1u);
    const std::string url = asked[0].value("link", "");
    ASSERT_EQ(url.rfind("file://", 0), 0u) << url;
    EXPECT_TRUE(std::filesystem::exists(url.substr(7))) << url;
    EXPECT_EQ(c.popups(), (Kinds{"info"}));  // the menu stays open
    // A web address set in its place is opened as it stands.
    EXPECT_EQ(crew::helpPageUrl("https://help.example/dravik"), "https://help.example/dravik");
}

}  // namespace
}  // namespace dm::testing
