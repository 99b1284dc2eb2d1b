/*
 * Plays the customisation screen through the driver, from choosing a city to the intro and on to
 * play or a resumed game. The popup kinds tell which layer is open: "avatar" is the customisation,
 * "buyCrowns" the panel above it, "message" the intro or goal text. The tests share the fixture's
 * data folder across restarts within one test, which is how they check what a saved game keeps.
 */
#include "game/extras/rules/customisation.h"
#include "tests/extras/fixture.h"

namespace dm::testing {
namespace {

using Customisation = ExtrasScreens;

TEST_F(Customisation, OnlyItsOwnButtonsCloseIt) {
    start();
    toCustomisation();
    EXPECT_EQ(kinds(), std::vector<std::string>{"avatar"});
    EXPECT_EQ(game().state, GameState::Preplay);
    tapOverlay();
    EXPECT_EQ(kinds(), std::vector<std::string>{"avatar"});
    ASSERT_TRUE(d().tap("Clothes"));
    ASSERT_TRUE(d().tap(">"));
    EXPECT_EQ(kinds(), std::vector<std::string>{"avatar"}) << "a redraw keeps one entry";
    EXPECT_EQ(game().state, GameState::Preplay);
    EXPECT_TRUE(d().shows("Biker Club"));
    EXPECT_FALSE(d().shows("Next")) << "a locked pack offers its price instead";
    // Back to the owned pack first: a locked one shows no "Next", and toPlay needs that button.
    ASSERT_TRUE(d().tap("<"));
    toPlay();
    EXPECT_EQ(game().state, GameState::Play);
    EXPECT_TRUE(game().tips.seen(Tip::SetUpDone)) << "the goal message's close ran the set-up";
}

TEST_F(Customisation, TheBossFacesLeftOnHisBackdrop) {
    start();
    toCustomisation();
    for (const char* change : {"", "Clothes", ">"}) {
        SCOPED_TRACE(change);
        if (*change) {
            ASSERT_TRUE(d().tap(change));
        }
        const std::vector<float> ahead = gunsAhead();
        ASSERT_EQ(ahead.size(), 1u);
        EXPECT_LT(ahead[0], 0) << "his gun reaches left";
        for (const eng::Item& i : d().look()) {
            if (i.name.starts_with("soldier_body_")) {
                // The body's middle may lie between 140 and 180 across, whichever clothes or pack
                // are on.
                EXPECT_NEAR(i.bounds.x + i.bounds.w / 2, 160, 20) << "on the backdrop's middle";
            }
        }
    }
}

TEST_F(Customisation, ALockedPackIsBoughtWithCrownsFromTheStore) {
    start({{"crowns", 2}}, "google");
    toCustomisation();
    ASSERT_TRUE(d().tap(">"));
    ASSERT_TRUE(d().tap("3"));
    EXPECT_EQ(kinds(), (std::vector<std::string>{"avatar", "buyCrowns"}));
    EXPECT_FALSE(d().shows(boss(game()).name)) << "the name field is hidden under the panel";
    // With the panel already open this tap must neither stack a second panel nor start a purchase.
    ASSERT_TRUE(d().tap("3"));  // the price shows below the crown packs' panel, and does nothing
    EXPECT_EQ(kinds(), (std::vector<std::string>{"avatar", "buyCrowns"}));
    tapOverlay();
    EXPECT_EQ(kinds(), std::vector<std::string>{"avatar"});
    EXPECT_TRUE(d().shows(boss(game()).name)) << "and back when it closes";
    EXPECT_FALSE(game().styles.owned(Style::Biker));
    EXPECT_EQ(game().keep.crowns, 2);

    ASSERT_TRUE(d().tap("3"));
    // Read and dropped before the tap, so that the next read holds the purchase request alone.
    d().requests();
    ASSERT_TRUE(d().tap("1"));
    const auto asked = d().requests();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["purchase"], nlohmann::json::array({"com.pelmora.tolvane.onecrown"}));
    ASSERT_TRUE(d().answerStore("purchased"));
    EXPECT_EQ(game().keep.crowns, 3);
    EXPECT_EQ(kinds(), std::vector<std::string>{"avatar"}) << "the credit closes the panel";
    EXPECT_TRUE(d().shows(boss(game()).name));
    // The credit is saved at once, 2 + 1 = 3 crowns, while the pack itself is still recorded as
    // not owned.
    EXPECT_EQ(savedSettings()["crowns"], 3);
    EXPECT_EQ(savedSettings()["style2"], 0);
    EXPECT_NE(d().requests().dump().find("consume"), std::string::npos);

    // The same price button now buys: 3 crowns meet the price, so no panel opens and the balance
    // falls to 0.
    ASSERT_TRUE(d().tap("3"));
    EXPECT_TRUE(game().styles.owned(Style::Biker));
    EXPECT_EQ(game().keep.crowns, 0);
    ASSERT_TRUE(d().tap("Next"));
    EXPECT_EQ(game().styles.current, Style::Biker);
    EXPECT_EQ(kinds(), std::vector<std::string>{"message"});
}

TEST_F(Customisation, ANamePastedInOneGoKeepsTheWholeCharactersThatFit) {
    // Mixes characters of 1, 2 and 4 bytes, 82 bytes in all, because the limit counts bytes and a
    // cut could fall inside a character.
    const std::string pasted = "\u00c9tienne \U0001F600\U0001F600 " + std::string(60, 'z') + "\U0001F600";
    start({{"crowns", 0}});
    toCustomisation();
    ASSERT_TRUE(d().tap(boss(game()).name));
    d().type(pasted);
    const std::string kept = boss(game()).name;
    EXPECT_EQ(kept, pasted.substr(0, kept.size()));
    EXPECT_LE(kept.size(), bossNameBytes);
    // Up to 3 bytes may stay unused, as when the next character needs 4. Dropping the whole paste
    // would fail here.
    EXPECT_GT(kept.size() + 4, bossNameBytes) << "as much as fits, not nothing";
}

TEST_F(Customisation, TheTypedNameSurvivesRedrawsSavesAndTheIntro) {
    const std::string typed = "Zo\u00eb \"Q\" O'Neil \U0001F600 and a name that goes on and on and on";
    start({{"crowns", 0}});
    toCustomisation();
    ASSERT_TRUE(d().tap(boss(game()).name));
    for (std::size_t i = 0; i < typed.size();) {  // one key at a time, as a keyboard types
        std::size_t n = 1;
        while (i + n < typed.size() && (static_cast<unsigned char>(typed[i + n]) & 0xC0) == 0x80) ++n;
        d().type(typed.substr(i, n));
        i += n;
    }
    const std::string kept = boss(game()).name;
    EXPECT_EQ(kept, typed.substr(0, kept.size()));
    EXPECT_LE(kept.size(), bossNameBytes);
    EXPECT_FALSE(kept.empty());
    ASSERT_TRUE(d().tap("Clothes"));
    EXPECT_EQ(boss(game()).name, kept);
    EXPECT_TRUE(d().shows(kept)) << "the new field shows it as its placeholder";
    ASSERT_TRUE(d().tap("Next"));
    bool named = false;
    for (const eng::Item& i : d().look()) named = named || i.name.find(kept) != std::string::npos;
    EXPECT_TRUE(named) << "the intro asks after the boss by name";
    // The first tap closes the intro and the second the goal message, so the save below is of a
    // game in play.
    tapOverlay();
    tapOverlay();
    stage().hooks.saveGame();

    // Without settings the fixture leaves the old file alone, so the new engine finds the game
    // just saved.
    start();
    ASSERT_TRUE(d().tap("Resume"));
    d().wait(300);
    EXPECT_EQ(game().player().captain()->name, kept);
}

TEST_F(Customisation, AGameSavedByAPurchaseResumesWithItsSetUpFirst) {
    start({{"crowns", 0}}, "google");
    toCustomisation();
    ASSERT_TRUE(d().tap(">"));
    ASSERT_TRUE(d().tap(">"));
    ASSERT_TRUE(d().tap("3"));
    ASSERT_TRUE(d().tap("1"));
    // The credit saves the game while the customisation is still open, before "Next" has run any
    // set-up. The resumed game must therefore make up for that step.
    ASSERT_TRUE(d().answerStore("purchased"));
    ASSERT_EQ(savedSettings()["data"], true);

    start();
    ASSERT_TRUE(d().tap("Resume"));
    d().wait(300);
    EXPECT_EQ(kinds(), std::vector<std::string>{"message"}) << "the goal message at once";
    EXPECT_EQ(game().styles.current, Style::Home) << "the pack on show was not owned";
    EXPECT_EQ(game().keep.crowns, 1);
    // Closing the goal message is what finishes the set-up and moves the state to Play.
    tapOverlay();
    EXPECT_TRUE(game().tips.seen(Tip::SetUpDone));
    EXPECT_EQ(game().state, GameState::Play);
}

TEST_F(Customisation, AnEmptiedNameStaysEmpty) {
    start();
    toCustomisation();
    ASSERT_TRUE(d().tap(boss(game()).name));
    d().type("x");
    // One key and one Backspace leave nothing, so typing starts from an empty field and not from
    // the end of the old name.
    d().engine().stage().key(eng::Key::Backspace);
    EXPECT_EQ(boss(game()).name, "");
    ASSERT_TRUE(d().tap("Hair"));
    ASSERT_TRUE(d().tap("Next"));
    EXPECT_EQ(kinds(), std::vector<std::string>{"message"});
}

}  // namespace
}  // namespace dm::testing
