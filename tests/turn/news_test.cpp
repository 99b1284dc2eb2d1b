/*
 * Scripts the dice so that the news draw becomes predictable, then checks which item comes out and
 * what its text says. displayNews rolls an item number and rolls again when that item does not
 * apply, while newsItem builds the text for one given number; an empty optional means no news. The
 * last tests cover when the rating prompt is due and what a share request carries.
 */
#include "game/turn/rules/news.h"

#include <gtest/gtest.h>

#include "game/turn/rules/review.h"
#include "game/turn/rules/share.h"
#include "tests/turn/turn_fixture.h"

namespace dm {
namespace {

using testing::enlist;

std::string heading(const std::optional<std::string>& item) {
    return item ? item->substr(0, item->find(":\n\n")) : "(none)";
}

TEST(DisplayNews, TheDrawAndItsRedraws) {
    struct Case {
        City city;
        int inCourt;
        bool shakedown;
        int yearsDeaths;
        // Rolls in the order displayNews takes them. In {10, 2, 3} the 10 fails because nobody is
        // in court, the 2 turns into a captain's statement because yearsDeaths is 0, and the 3
        // picks the club.
        std::vector<int> dice;
        const char* heading;
    };
    const Case cases[] = {
        {City::Baltimore, 3, false, 1, {10, 4}, "Mayor Pettigrew"},  // too few in court
        {City::Baltimore, 4, false, 1, {10}, "Chief of Police"},
        {City::Baltimore, 0, false, 1, {11, 1}, "Poetown Sun"},  // no shakedown this month
        {City::Baltimore, 0, true, 1, {11}, "Poetown Sun"},
        {City::Baltimore, 0, true, 1, {12}, "(none)"},
        {City::Baltimore, 0, false, 1, {13}, "(none)"},
        {City::Baltimore, 0, false, 0, {10, 2, 3}, "Rival Boss"},    // no expulsions yet: a captain speaks
        {City::Chicago, 0, false, 0, {10, 8}, "Lakeshore Clarion"},  // 8 becomes 2, after that test
        {City::Albuquerque, 0, false, 1, {10, 7}, "Governor Ocampo"},
    };
    for (const Case& c : cases) {
        Game game(c.city, 1);
        game.month.shakedown = c.shakedown;
        game.totals.yearsDeaths = c.yearsDeaths;
        enlist(game, 3, {.name = "Rival Boss", .rank = Rank::Captain});
        // Goes round clubs 1 to 4, so four in court means one per club: the threshold counts
        // across clubs, not within one roster.
        for (int i = 0; i < c.inCourt; ++i) enlist(game, 1 + i % 4, {.job = Job::Court});
        game.dice.script(c.dice);
        EXPECT_EQ(heading(displayNews(game)), c.heading) << c.dice.front();
        EXPECT_FALSE(game.dice.scripted());
        // The flag is spent even when another item is drawn, as in the shakedown case that rolls
        // 12.
        EXPECT_FALSE(game.month.shakedown);
    }
}

TEST(NewsItem, TheFactsEachItemCarries) {
    Game game(City::Baltimore, 1);
    game.turn = 14;
    game.totals.yearsDeaths = 6;
    game.earnEstimate = {0, 1000, 200, -300, 100};
    EXPECT_NE(newsItem(game, 1)->find("nearly $26,000 of draviks"), std::string::npos);
    EXPECT_NE(newsItem(game, 2)->find("2 months into 1986"), std::string::npos);
    EXPECT_NE(newsItem(game, 2)->find("reached 6 for the year"), std::string::npos);
    EXPECT_NE(newsItem(game, 10, 0, 7)->find("7 members"), std::string::npos);
    // The name takes 15 characters, the colon and two newlines bring it to 18, and the opening
    // quote is the 19th.
    EXPECT_EQ(newsItem(game, 4)->substr(0, 19), "Mayor Pettigrew:\n\n\"");
    EXPECT_EQ(newsItem(game, 4)->back(), '"');

    Game chicago(City::Chicago, 1);
    // No text exists for these numbers in Chicago, hence the 8 that becomes 2 in the draw above.
    for (int n = 7; n <= 9; ++n) EXPECT_FALSE(newsItem(chicago, n)) << n;
}

TEST(DisplayNews, ACaptainOfTheFirstLivingRivalSpeaksAndNobodyWhenNoneLives) {
    Game game(City::Baltimore, 1);
    enlist(game, 2, {.name = "Two", .rank = Rank::Captain});
    game.deadGangs[3] = 4;
    game.deadGangs[4] = 6;
    game.dice.script({10, 3, 4});  // from club 4, dead, round to club 2
    EXPECT_EQ(heading(displayNews(game)), "Two");

    // Club 2 still has its captain on the roster, so the deadGangs entry alone silences him, and
    // the search must end once it has gone round.
    game.deadGangs[2] = 9;
    game.dice.script({10, 3, 2});
    EXPECT_FALSE(displayNews(game));
}

TEST(RatingPrompt, OnceFromTheSixteenthMonth) {
    Game game(City::Baltimore, 1);
    game.turn = 15;
    EXPECT_FALSE(ratingPromptDue(game));
    game.turn = 16;
    EXPECT_TRUE(ratingPromptDue(game));
    game.keep.reviewed = 1;
    EXPECT_FALSE(ratingPromptDue(game));
}

TEST(Share, TheLinkGoesOnlyWhileOneIsSet) {
    const ShareRequest with = shareRequest(shareService, combatShareMessage, "store page");
    EXPECT_EQ(with.message, "Check out this combat result\n\n");
    EXPECT_EQ(with.image, "screenCapture.png");
    EXPECT_EQ(with.link, "store page");
    EXPECT_FALSE(shareRequest(shareService, combatShareMessage, std::nullopt).link);
    EXPECT_FALSE(shareRequest(shareService, combatShareMessage, "").link);
    EXPECT_EQ(gameOverShareMessage(City::Chicago), "I own Chicago! Try to beat my high score.");
    EXPECT_EQ(cannotShareAlert("share").title, "Cannot send share message.");
}

}  // namespace
}  // namespace dm
