/*
 * Plays games to their end through the drawn screens and checks the score page, the standings page
 * and what is left in the settings file. A test brings an ending about by writing defeat months
 * into deadGangs or by handing regions to the player, and then calls the checkGameOver hook, which
 * opens the score page in the turn panel. Tapping "Next" builds the standings page and settles the
 * crown, and "Done" leads back to the menu. GameOver replaces the high-score hook with a recorder,
 * while FullGameOver keeps the game's own, so its totals reach the file.
 */
#include "game/extras/rules/game_over.h"
#include "game/model/format.h"
#include "game/ui/messages.h"
#include "tests/extras/fixture.h"

namespace dm::testing {
namespace {

class GameOver : public ExtrasScreens {
  protected:
    void SetUp() override {
        ExtrasScreens::SetUp();
        begin();
    }
    /// A game in play, from settings with two crowns and no win yet.
    void begin() {
        // With winCrown at 0 the first win earns a crown, so the 2 stored here becomes 3 after a
        // win and stays 2 after a loss.
        start({{"crowns", 2}, {"winCrown", 0}});
        toCustomisation();
        toPlay();
        // The stored high score is the frame's: here a stand-in that remembers what it was asked.
        stage().hooks.recordHighScore = [this](std::int64_t total) {
            totals_.push_back(total);
            return beaten_;
        };
    }
    // The totals offered since the last clear(); exactly one per finished game shows that the page
    // asks once.
    std::vector<std::int64_t> totals_;
    // The recorder's answer: true puts "New High Score!" on page 1, false leaves it off.
    bool beaten_ = false;
};

TEST_F(GameOver, EveryEndingLeadsThroughBothPagesToTheMenu) {
    struct Ending {
        const char* what;
        bool rivals, everyRegion, player;
        const char* page1;
        const char* page2;
        int crowns;  // after "Done"
    };
    // Page 1 takes its title from the rivals, page 2 from the player's survival, so the two can
    // differ. Holding all regions with rivals alive gives "Game Over" and then "You Win!", with
    // the crown; when both sides are gone it is the other way round, without one.
    const Ending endings[] = {
        {"rivals eliminated", true, false, false, "You Win!", "You Win!", 3},
        {"every region held", false, true, false, "Game Over", "You Win!", 3},
        {"the player eliminated", false, false, true, "Game Over", "Game Over", 2},
        {"both at once", true, false, true, "You Win!", "Game Over", 2},
    };
    bool first = true;
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.what);
        // SetUp has begun the first game; the later rows need one of their own, since "Done" has
        // left the last.
        if (!first) begin();
        first = false;
        Game& g = game();
        g.turn = 30;
        stage().hooks.checkGameOver();
        EXPECT_TRUE(kinds().empty()) << "nothing has ended yet";
        // A defeat month of 0 means a living club. Rivals start at 2, so club 2 falls in month 22,
        // before the current month 30.
        if (e.rivals)
            for (int c = 2; c <= clubCount; ++c) g.deadGangs[static_cast<std::size_t>(c)] = 20 + c;
        if (e.everyRegion)
            for (Region& r : g.grid.regions()) r.controller = playerClub;
        if (e.player) g.deadGangs[playerClub] = 30;
        beaten_ = true;
        stage().hooks.checkGameOver();
        EXPECT_EQ(kinds(), std::vector<std::string>{"turn"});
        EXPECT_EQ(g.state, GameState::Quit);
        EXPECT_EQ(stage().turnPanel.title->text, e.page1);
        EXPECT_TRUE(d().shows("New High Score!"));
        ASSERT_EQ(totals_.size(), 1u);
        EXPECT_TRUE(d().shows(insertCommas(static_cast<double>(totals_[0]))));
        EXPECT_FALSE(d().shows("End Turn"));
        EXPECT_FALSE(d().shows("Black Market"));
        tapOverlay();
        EXPECT_EQ(kinds(), std::vector<std::string>{"turn"}) << "the overlay does not close it";

        ASSERT_TRUE(d().tap("Next"));
        EXPECT_TRUE(d().shows(e.page2));
        EXPECT_TRUE(d().shows("tolvaneTitle.png"));
        EXPECT_EQ(d().shows("Congratulations! You earned a Crown.\n\nPlay again on O.G. to earn more."),
                  e.crowns == 3);
        // Page 1's "Next" stays, and a second press of it builds nothing again.
        eng::Button* next = nullptr;
        // The text is a child of its button, hence parent(); the cast leaves null when that is
        // something else.
        for (const eng::Item& i : d().look())
            if (i.name == "Next") next = dynamic_cast<eng::Button*>(i.object->parent());
        ASSERT_TRUE(next) << "page 1 keeps its Next";
        const std::size_t shown = d().look().size();
        const int crowns = game().keep.crowns;
        next->onRelease();
        d().wait(50);
        EXPECT_EQ(d().look().size(), shown) << "the second page is built once";
        EXPECT_EQ(game().keep.crowns, crowns) << "and gives its crown once";
        EXPECT_EQ(kinds(), std::vector<std::string>{"turn"});
        ASSERT_TRUE(d().tap("Done"));
        EXPECT_EQ(d().engine().scenes().currentName(), "menuscene");
        const nlohmann::json kept = savedSettings();
        EXPECT_EQ(kept["crowns"], e.crowns);
        EXPECT_EQ(kept["winCrown"], e.crowns == 3 ? 1 : 0);
        EXPECT_EQ(kept["data"], false);
        totals_.clear();
    }
}

TEST_F(GameOver, AMessageLeftUpByTheMonthClosesFirst) {
    ui::displayMessage(stage(), "You've discovered a stash in Upton.");
    ASSERT_EQ(kinds(), std::vector<std::string>{"message"});
    game().deadGangs[playerClub] = 9;
    stage().hooks.checkGameOver();
    EXPECT_EQ(kinds(), std::vector<std::string>{"turn"});
    EXPECT_FALSE(d().shows("New High Score!"));
    ui::displayMessage(stage(), "The news of the month.");
    tapOverlay();
    EXPECT_EQ(kinds(), std::vector<std::string>{"turn"}) << "a later message opens over it and closes";
    ASSERT_TRUE(d().tap("Next"));
    // No rival has a defeat month, so the standings list them as active.
    EXPECT_TRUE(d().shows("Still active"));
}

TEST_F(GameOver, TheScoreSheetListsTheRanksBelow) {
    game().player().cash = 500 * 100;  // 100 cash points
    for (int c = 2; c <= clubCount; ++c) game().deadGangs[static_cast<std::size_t>(c)] = 1;
    // On normal difficulty the bonus is 250 x (120 - turn), which is 0 in month 120.
    game().turn = 120;  // no turn bonus left
    stage().hooks.checkGameOver();
    // 100 + 5,000 for the captain: rank 10 and the nobody below it.
    EXPECT_TRUE(d().shows("5,100"));
    EXPECT_TRUE(d().shows("Rank 10\nSmall-Time Dealer"));
    EXPECT_TRUE(d().shows("Rank 11\nYou're a nobody"));
    // 5,100 lies in the band from 100 to 9,999, and the sheet starts at the rank reached.
    EXPECT_FALSE(d().shows("Rank 9\nCorner Hustler"));
    EXPECT_TRUE(
        d().shows("Cash Points:\nOriginal Captain:\nTurn Bonus:\n(normal difficulty)\n\nTotal Score:"));
    ASSERT_TRUE(d().tap("Next"));
    EXPECT_TRUE(d().shows("Defeated in 1 months"));
    // Every club's last captain faces right on the standings.
    const std::vector<float> ahead = gunsAhead();
    EXPECT_EQ(ahead.size(), 4u);
    for (float a : ahead) EXPECT_GT(a, 0);
}

/// Game over with the frame's own high score and keepsakes.
using FullGameOver = ExtrasScreens;

TEST_F(FullGameOver, OnlyAHigherTotalIsKeptAndTheMenuShowsTheBest) {
    struct Case {
        const char* what;
        std::optional<int> stored;  // against the game's total
        bool beaten;
    };
    const Case cases[] = {
        {"none stored", std::nullopt, true},
        {"one below", -1, true},
        {"equal", 0, false},
        {"one above", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every region held: the total is the cash points and the captain's bonus, known in advance.
        const std::int64_t total = 5000 + 2469;
        nlohmann::json settings{{"crowns", 0}};
        if (c.stored) settings["highScore"] = total + *c.stored;
        start(settings);
        toCustomisation();
        toPlay();
        // The odd 499 is less than one point's worth: (2469 x 500 + 499) / 500 gives 2469.
        game().player().cash = 2469 * 500 + 499;
        for (Region& r : game().grid.regions()) r.controller = playerClub;
        ASSERT_EQ(finalScore(game(), endTest(game())).total, total);
        stage().hooks.checkGameOver();
        EXPECT_EQ(d().shows("New High Score!"), c.beaten);
        // Only the first row has nothing stored, and it is a beaten one, so the empty optional is
        // not read.
        const std::int64_t best = c.beaten ? total : total + *c.stored;
        EXPECT_EQ(savedSettings()["highScore"], best) << "in the file as soon as the page shows";
        ASSERT_TRUE(d().tap("Next"));
        ASSERT_TRUE(d().tap("Done"));
        d().wait(600);
        EXPECT_TRUE(d().shows("High Score:\n" + insertCommas(static_cast<double>(best))));
    }
}

TEST_F(FullGameOver, TheThirdCityGivesTheCrownWithoutANote) {
    start({{"crowns", 0}, {"winCrown", 0}, {"chicago", 1}});
    toCustomisation("Chicago\n1925");
    toPlay();
    for (int c = 2; c <= clubCount; ++c) game().deadGangs[static_cast<std::size_t>(c)] = 8;
    stage().hooks.checkGameOver();
    ASSERT_TRUE(d().tap("Next"));
    EXPECT_TRUE(d().shows("You Win!"));
    EXPECT_FALSE(d().shows("Congratulations! You earned a Crown.\n\nPlay again on O.G. to earn more."));
    EXPECT_FALSE(d().shows("Spend Crowns to unlock new style packs or unlock Zeroviz 1930!"));
    ASSERT_TRUE(d().tap("Done"));
    EXPECT_EQ(savedSettings()["crowns"], 1);
    EXPECT_EQ(savedSettings()["winCrown"], 1);
}

}  // namespace
}  // namespace dm::testing
