/*
 * Drives the crown panel through real taps, from the customisation screen of a new game, and
 * checks the popups, the balance in memory and the settings file on disk. The store named at start
 * decides what a pack does: with none it shows a refusal, otherwise the test plays the store's
 * part through answerStore.
 */
#include "tests/extras/fixture.h"

namespace dm::testing {
namespace {

using CrownPanel = ExtrasScreens;

TEST_F(CrownPanel, WithoutAStorePacksSaySoAndTheFreeCrownComesOnce) {
    start({{"crowns", 0}});
    toCustomisation();
    ASSERT_TRUE(d().tap(">"));
    ASSERT_TRUE(d().tap("3"));
    d().requests();
    // Comparing the write time also catches a save that would write the same contents again.
    const auto before = std::filesystem::last_write_time(data_ / "settings.json");
    // Each pack says in the window that nothing is sold here; nothing is asked, credited or saved.
    for (const char* pack : {"1", "5", "10", "40"}) {
        ASSERT_TRUE(d().tap(pack));
        EXPECT_TRUE(d().shows("This build sells no crowns.")) << pack;
        ASSERT_TRUE(d().tap("OK"));
        EXPECT_FALSE(d().shows("This build sells no crowns."));
    }
    EXPECT_EQ(d().requests().dump().find("purchase"), std::string::npos);
    EXPECT_EQ(game().keep.crowns, 0);
    EXPECT_EQ(std::filesystem::last_write_time(data_ / "settings.json"), before);

    EXPECT_TRUE(d().shows("1 Free Crown!\nShare to Facebook"));
    ASSERT_TRUE(d().tap("+1"));
    EXPECT_EQ(game().keep.crowns, 1);
    EXPECT_EQ(savedSettings()["shareCrown"], 1);
    EXPECT_EQ(savedSettings()["crowns"], 1);
    EXPECT_NE(d().requests().dump().find("share"), std::string::npos);
    ASSERT_TRUE(d().tap("Close"));  // the share popup
    d().wait(2100);
    EXPECT_TRUE(
        d().shows("You earned a Crown!\n\n\nSpend Crowns to:\n\n* Buy Equipment\n\n* Unlock new clubs (when "
                  "starting a new "
                  "game)\n\n* Unlock the Zeroviz 1930 region!"));
    tapOverlay();
    ASSERT_TRUE(d().tap("+1"));
    ASSERT_TRUE(d().tap("Close"));
    d().wait(2100);
    EXPECT_EQ(game().keep.crowns, 1) << "given once";
    tapOverlay();
    ASSERT_TRUE(d().tap("3"));
    // The button outlives its reward: the plain share line stays, while the line promising a free
    // crown must be gone.
    EXPECT_TRUE(d().shows("Share to Facebook"));
    EXPECT_FALSE(d().shows("1 Free Crown!\nShare to Facebook"));
}

TEST_F(CrownPanel, AFailedPurchaseSaysSoAndALateOneStillCredits) {
    start({{"crowns", 0}}, "apple");
    toCustomisation();
    ASSERT_TRUE(d().tap(">"));
    ASSERT_TRUE(d().tap("3"));
    ASSERT_TRUE(d().tap("40"));
    // Neither a failure nor a cancellation closes the panel; only the failure is checked for a
    // footer text.
    ASSERT_TRUE(d().answerStore("failed"));
    EXPECT_EQ(stage().footer.cash->text, " failed");
    EXPECT_EQ(kinds(), (std::vector<std::string>{"avatar", "buyCrowns"}));
    ASSERT_TRUE(d().answerStore("cancelled"));
    EXPECT_EQ(kinds(), (std::vector<std::string>{"avatar", "buyCrowns"}));
    // The panel is closed before the store answers, so the 40 crowns must be credited without it,
    // and the customisation beneath must not be closed in its place.
    tapOverlay();
    ASSERT_TRUE(d().answerStore("purchased"));
    EXPECT_EQ(game().keep.crowns, 40);
    EXPECT_EQ(kinds(), std::vector<std::string>{"avatar"}) << "the customisation does not close";
    EXPECT_TRUE(d().shows("You have\n40 crowns"));
}

}  // namespace
}  // namespace dm::testing
