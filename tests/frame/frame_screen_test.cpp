// The game's frame by taps: a new game in each city, a month saved and resumed, the reset, the
// menu's unlock, and the message popup's rules.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "engine/storage.h"
#include "game/frame/mapscene.h"
#include "game/model/format.h"
#include "game/ui/messages.h"
#include "tests/support/as_player.h"
#include "tools/driver/driver.h"

namespace dm {
namespace {

using nlohmann::json;

// Runs the whole game through a Driver on a temporary folder of its own. The folder outlives the
// driver: a second start() without settings is the game closed and opened again on what it saved,
// which is how the tests check saving and resuming. A new game goes start(), newGame(),
// playMonth(); scene(), game() and stage() belong to the driver of the moment, so references taken
// from them end with the next start().
class Frame : public ::testing::Test {
  protected:
    void SetUp() override {
        data_ = std::filesystem::temp_directory_path() /
                ("dravik-frame-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(data_);
    }
    void TearDown() override {
        driver_.reset();
        // With an error code the removal does not throw out of TearDown when something cannot be
        // deleted.
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }
    void start(const json& settings = json(), const std::string& store = "none", int width = 480,
               int height = 854) {
        // The running game has to let go of the folder first; a second one on the same folder
        // would be told that it is already running and would save nothing.
        driver_.reset();
        // Null settings leave the file as the last game wrote it; an object replaces it whole.
        if (!settings.is_null()) std::ofstream(data_ / "settings.json") << settings.dump();
        tools::DriverOptions o;
        o.data = data_;
        o.seed = 9;
        o.store = store;
        o.width = width;
        o.height = height;
        driver_ = std::make_unique<tools::Driver>(o);
    }
    /// As on a first run with these settings: nothing else left in the folder.
    void startAfresh(const json& settings) {
        driver_.reset();
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        start(settings);
    }
    void newGame(const std::string& city) {
        // A failed ASSERT in a helper returns from the helper alone; the test goes on and reports
        // what follows as well.
        ASSERT_TRUE(d().tap(city));
        d().wait(300);
        setUp();
    }
    /// From the difficulty chooser to the first month's play.
    void setUp() {
        // Apart from newGame() because an alert may stand between the tap on the city and this
        // chooser.
        ASSERT_TRUE(d().tap("Regular"));
        d().wait(200);
        ASSERT_TRUE(d().tap("Next"));
        d().wait(200);
        tapOverlay();  // the city's story
        tapOverlay();  // the goal
        ASSERT_TRUE(d().popups().empty());
    }
    /// "End Turn" and "Next" until the month has closed.
    void playMonth() {
        ASSERT_TRUE(d().tap("turnButton.png"));
        ASSERT_TRUE(d().tap("End Turn"));
        // A round waits, then taps "Next" or, without one, the overlay. The limit of 60 turns a
        // month that never closes into a failed ASSERT instead of an endless loop.
        for (int taps = 0; taps < 60 && game().state != GameState::Play; ++taps) {
            d().wait(4000);
            if (!d().tap("Next")) tapOverlay();
        }
        ASSERT_EQ(game().state, GameState::Play);
        while (!d().popups().empty() && d().popups().back() == "message") tapOverlay();
    }
    // A point near the left edge that the panels in these tests leave bare, so the tap reaches the
    // overlay beneath them.
    void tapOverlay() { d().tapAt(8, 420); }
    /// The copies of unreadable settings kept under another name.
    int keptAside() {
        int n = 0;
        for (const auto& f : std::filesystem::directory_iterator(data_))
            n += f.path().filename().string().starts_with("settings.json.damaged-");
        return n;
    }
    json settings() {
        // A missing or cut file makes parse() throw, which fails the test.
        std::ifstream in(data_ / "settings.json");
        return json::parse(in);
    }
    tools::Driver& d() { return *driver_; }
    // Only to be used while a city's scene is up: on the menu the cast gives null, which one test
    // below checks directly.
    frame::MapScene& scene() { return *dynamic_cast<frame::MapScene*>(d().engine().scenes().current()); }
    Game& game() { return scene().game(); }
    ui::Stage& stage() { return scene().stage(); }
    bool overlayShown() { return stage().layers.overlay->child(0).visible; }
    /// Where the topmost item with this text or image is drawn, in content units.
    eng::Rect shownAt(const std::string& name) {
        // Items come in drawing order, so the search runs from the back to find the topmost. With
        // no match it records a failure and returns an empty rectangle, and the caller carries on.
        const std::vector<eng::Item> items = d().look();
        for (auto i = items.rbegin(); i != items.rend(); ++i)
            if (i->name == name) return i->bounds;
        ADD_FAILURE() << "nothing shows " << name;
        return {};
    }

    std::filesystem::path data_;
    std::unique_ptr<tools::Driver> driver_;
};

TEST_F(Frame, ANewGameInEachCityComesToPlay) {
    const struct {
        const char* button;
        City city;
        const char* date;
    } cities[] = {{"Poetown\n1985", City::Baltimore, "Jan 1985"},
                  {"Sandquerque\n2010", City::Albuquerque, "Jan 2010"},
                  {"Chicago\n1925", City::Chicago, "Jan 1925"}};
    for (const auto& c : cities) {
        // The third city's button carries its plain name only once chicago is 1; otherwise it
        // offers the unlock.
        start(json{{"chicago", 1}, {"crowns", 0}});
        newGame(c.button);
        EXPECT_EQ(game().city, c.city);
        EXPECT_EQ(stage().footer.date->text, c.date);
        EXPECT_EQ(stage().footer.cash->text, "$ 10,000");
        EXPECT_FALSE(overlayShown());
        EXPECT_EQ(game().player().soldiers.count(), c.city == City::Chicago ? 29 : 5);
    }
}

TEST_F(Frame, ShorterScreensRaiseTheMakersLogo) {
    // The two shortest screens share 458, so the logo rises no further below some height; at 840
    // it has come down to 478.
    const struct {
        int height;  // pixels, on a screen 480 wide
        float logoY;
    } screens[] = {{768, 458}, {816, 458}, {840, 478}};
    for (const auto& s : screens) {
        start(json(), "none", 480, s.height);
        EXPECT_FLOAT_EQ(shownAt("pelmora_logo.png").y + 15, s.logoY) << s.height;
    }
}

TEST_F(Frame, EveryWindowShapeShowsTheFooterWholeAndItsButtonsTakeTheirTaps) {
    const std::vector<std::string> buttons = {"infoButton.png", "crewButton.png", "turnButton.png"};
    // Whatever a window shows of the content area, bars included, and that the buttons lie in it
    // whole, clear of the texts above them; a window with room below keeps them where they hang.
    auto expectFooterShown = [&](const std::string& shape) {
        SCOPED_TRACE(shape);
        const eng::Rect shown = d().engine().stage().visibleContent();
        // The lower limit of the texts is taken as 10 units below the middle of the cash line.
        const float textsBottom = shownAt("$ 10,000").y + shownAt("$ 10,000").h / 2 + 10;
        for (const std::string& b : buttons) {
            const eng::Rect r = shownAt(b);
            EXPECT_GE(r.x, shown.x) << b;
            EXPECT_LE(r.x + r.w, shown.x + shown.w) << b;
            EXPECT_LE(r.y + r.h, shown.y + shown.h + 0.01f) << b;
            EXPECT_GE(r.y, textsBottom - 0.01f) << b;
        }
        // The Turn button's usual place is 27 units to either side of 490, so it ends at 517. A
        // view that reaches that far has room for it, and it must not have been moved; a shorter
        // view may raise it.
        if (shown.y + shown.h >= 517) {
            EXPECT_FLOAT_EQ(shownAt("turnButton.png").y + 27, 490);
        }
    };
    // Each button opens its panel by a tap on where it is drawn.
    auto expectTapsLand = [&] {
        // tapOverlay() closes a panel before the next button is tried, so the top of the stack is
        // the panel just opened.
        const std::pair<const char*, const char*> panels[] = {
            {"infoButton.png", "info"}, {"crewButton.png", "crew"}, {"turnButton.png", "turn"}};
        for (const auto& [button, kind] : panels) {
            const eng::Rect r = shownAt(button);
            d().tapAt(r.x + r.w / 2, r.y + r.h - 3);  // low on the button, where a cut would fall first
            d().wait(200);
            ASSERT_FALSE(d().popups().empty()) << button;
            EXPECT_EQ(d().popups().back(), kind) << button;
            tapOverlay();
            d().wait(200);
        }
    };
    // The list runs from the upright default to a square and a window more than twice as wide as
    // it is tall.
    const std::pair<int, int> shapes[] = {{480, 854}, {480, 768},  {760, 560},
                                          {300, 300}, {1000, 420}, {320, 500}};
    for (const auto& [w, h] : shapes) {
        start(json(), "none", w, h);
        newGame("Poetown\n1985");
        expectFooterShown(std::to_string(w) + "x" + std::to_string(h));
        expectTapsLand();
    }
    // A window resized while the game runs follows at once, there and back.
    start();
    newGame("Poetown\n1985");
    // The last size is the one the game started with, which shows that the layout also finds its
    // way back.
    for (const auto& [w, h] : {std::pair{760, 560}, std::pair{400, 1000}, std::pair{480, 854}}) {
        d().engine().stage().setWindow(w, h);
        expectFooterShown("resized to " + std::to_string(w) + "x" + std::to_string(h));
        expectTapsLand();
    }
}

TEST_F(Frame, AMonthIsSavedAndResumedAsItWas) {
    const struct {
        const char* button;
        int bossAge;  // a loaded game's; a new third-city game has 350
    } cities[] = {{"Poetown\n1985", 252}, {"Sandquerque\n2010", 356}, {"Chicago\n1925", 356}};
    for (const auto& c : cities) {
        SCOPED_TRACE(c.button);
        // No "data" key yet, so the menu offers the cities instead of "Resume".
        start(json{{"chicago", 1}, {"crowns", 0}});
        newGame(c.button);
        playMonth();
        EXPECT_EQ(settings()["turn"], 2);
        EXPECT_EQ(settings()["data"], true);
        // Copied out now, because the next start() destroys this game.
        const Money cash = game().player().cash;
        const std::string date = stage().footer.date->text;
        const int soldiers = game().player().soldiers.count();

        // No settings are passed, so the game opens what playMonth() left in the folder.
        start();
        EXPECT_TRUE(d().shows("Resume"));
        // A saved game in progress takes the place of the city buttons.
        EXPECT_FALSE(d().shows("Poetown\n1985"));
        EXPECT_FALSE(d().shows("New Game:"));
        // requests() hands over what has gathered since the last call, so an unused call like this
        // one clears away what came before the step under test.
        d().requests();
        ASSERT_TRUE(d().tap("Resume"));
        d().wait(300);
        ASSERT_EQ(d().requests().dump().find("Saved Game Damaged"), std::string::npos)
            << "the save was refused";
        EXPECT_EQ(game().turn, 2);
        EXPECT_EQ(game().player().cash, cash);
        EXPECT_EQ(game().player().soldiers.count(), soldiers);
        EXPECT_EQ(stage().footer.date->text, date);
        // The score shows at once, and the player's stash icon even before the third month.
        EXPECT_EQ(stage().footer.score->text,
                  insertCommas(std::floor(static_cast<double>(cash) / 500)) + " pts");
        EXPECT_TRUE(game().player().stashShown);
        EXPECT_EQ(game().bossAge, c.bossAge);
        EXPECT_TRUE(d().popups().empty());
    }
}

TEST_F(Frame, TheResetKeepsTheCrownsAndOffersANewGame) {
    start(json{{"crowns", 7}, {"highScore", 1234}});
    // The menu's own count, taken before a game loads more; the reset must bring the number back
    // to it.
    const int menuSounds = d().heldSounds();
    newGame("Poetown\n1985");
    playMonth();
    ASSERT_TRUE(d().tap("turnButton.png"));
    ASSERT_TRUE(d().tap("Reset Game"));
    EXPECT_TRUE(d().shows("Confirm Quit"));
    // Cancelling only drops the question: the turn panel is still there and the game is still in
    // play.
    ASSERT_TRUE(d().tap("Cancel"));
    EXPECT_TRUE(d().shows("End Turn"));
    EXPECT_EQ(game().state, GameState::Play);
    ASSERT_TRUE(d().tap("Reset Game"));
    ASSERT_TRUE(d().tap("Reset Game"));  // the question's own button, now on top
    d().wait(300);
    EXPECT_TRUE(d().shows("Poetown\n1985"));
    EXPECT_FALSE(d().shows("Resume"));
    EXPECT_TRUE(d().shows("High Score:\n1,234"));
    EXPECT_EQ(d().heldSounds(), menuSounds) << "the game's sounds went with it";
    // The reset clears "data", so nothing can be resumed, while crowns and high score belong to
    // the player and stay.
    const json s = settings();
    EXPECT_EQ(s["data"], false);
    EXPECT_EQ(s["crowns"], 7);
    newGame("Poetown\n1985");
    EXPECT_EQ(game().turn, 1);
    // The new game must start from its own defaults, not from values the reset one left in memory.
    EXPECT_EQ(game().crewSort, 5);
}

TEST_F(Frame, TheMenuUnlocksTheThirdCityForSixCrowns) {
    // Exactly the price, so the purchase must work at 6 and leave 0.
    start(json{{"crowns", 6}, {"data", false}});
    ASSERT_TRUE(d().tap("-unlock-\nChicago 1925"));
    EXPECT_TRUE(d().shows("Earn more crowns by setting high scores or buy more from the Black Market!"));
    ASSERT_TRUE(d().tap("Unlock"));
    EXPECT_TRUE(d().shows("Chicago\n1925"));
    // The unlock reaches the file with the next city choice.
    EXPECT_FALSE(settings().contains("chicago"));
    // Choosing a city saves the settings, and the unlock made in memory goes along: it cost 6
    // crowns and set style5 together with chicago.
    ASSERT_TRUE(d().tap("Poetown\n1985"));
    d().wait(300);
    const json s = settings();
    EXPECT_EQ(s["city"], "Baltimore");
    EXPECT_EQ(s["chicago"], 1);
    EXPECT_EQ(s["style5"], 1);
    EXPECT_EQ(s["crowns"], 0);
}

TEST_F(Frame, TheThirdCitysBlurbNamesTheBossesThePlayerWillLead) {
    start(json{{"crowns", 6}, {"data", false}});
    ASSERT_TRUE(d().tap("-unlock-\nChicago 1925"));
    std::string blurb;
    // The blurb is found by a piece of its text; if no item holds it the string stays empty and
    // the next ASSERT stops the test.
    for (const eng::Item& i : d().look())
        if (i.name.find("North Side Gang") != std::string::npos) blurb = i.name;
    ASSERT_FALSE(blurb.empty());
    ASSERT_TRUE(d().tap("Unlock"));
    ASSERT_TRUE(d().tap("Chicago\n1925"));
    d().wait(300);
    ASSERT_TRUE(d().tap("Regular"));
    d().wait(200);
    // The boss of each club the player may take, as the customisation names him and the set-up
    // keeps him: the home pack's for the Outfit, the 1920s pack's for the north side.
    const std::string outfitBoss = game().player().captain()->name;
    // Steps to the other club, whose captain replaces the first in the game at once, so his name
    // is read again.
    ASSERT_TRUE(d().tap(">"));
    ASSERT_TRUE(d().shows("1925 North Side Gang"));
    const std::string northSideBoss = game().player().captain()->name;
    ASSERT_TRUE(d().tap("Next"));
    d().wait(200);
    tapOverlay();
    tapOverlay();
    // The year in "1925 North Side Gang" belongs to the chooser; the game keeps the name without
    // it, and the blurb is checked against that form.
    ASSERT_EQ(game().player().name, "North Side Gang");
    EXPECT_EQ(game().player().captain()->name, northSideBoss);
    EXPECT_NE(blurb.find(outfitBoss + "'s Chicago Outfit"), std::string::npos) << blurb;
    EXPECT_NE(blurb.find(northSideBoss + "'s North Side Gang"), std::string::npos) << blurb;
}

TEST_F(Frame, TheUnlockCountsACrownCountTheGameCannotHoldAsNone) {
    // A plain 7 is the control. 1e300 is far beyond an int, -3 is no count and "lots" is no
    // number, and all three come out as 0 instead of a wrapped or refused value.
    const std::pair<json, const char*> cases[] = {{7, "7"}, {1e300, "0"}, {-3, "0"}, {"lots", "0"}};
    for (const auto& [stored, shown] : cases) {
        start(json{{"crowns", stored}});
        ASSERT_TRUE(d().tap("-unlock-\nChicago 1925"));
        EXPECT_TRUE(d().shows(std::string("Cost: 6 Crowns\nYou have ") + shown + " crowns")) << stored;
    }
}

TEST_F(Frame, TheMenuPlaysItsShotsAndMusicAsTheSoundSettingsSay) {
    // allsound silences everything, while sound governs only the music: with it off the 7 shots
    // are still asked for.
    const struct {
        json settings;  // null: no settings file
        int shots;
        bool music;
    } cases[] = {{json(), 7, true},
                 {json{{"allsound", true}, {"sound", true}}, 7, true},
                 {json{{"allsound", true}, {"sound", false}}, 7, false},
                 {json{{"allsound", false}, {"sound", true}}, 0, false}};
    auto heard = [](const json& requests, const std::string& file) {
        int n = 0;
        // Requests of other kinds have no "sound" and yield an empty string, which matches no
        // file.
        for (const json& r : requests) n += r.value("sound", "") == file;
        return n;
    };
    for (const auto& c : cases) {
        // A null row passes no settings, so the file of the row before has to go; otherwise it
        // would be read again.
        std::filesystem::remove(data_ / "settings.json");
        start(c.settings);
        d().wait(3000);  // the fade in, then the music 2150 ms after it
        const json asked = d().requests();
        EXPECT_EQ(heard(asked, "Gunshot.mp3"), c.shots) << c.settings;
        EXPECT_EQ(heard(asked, "SumpthinsUp.mp3"), c.music ? 1 : 0) << c.settings;
    }
    // Leaving the menu before its music starts: it never starts, there or in the game.
    start(json{{"allsound", true}, {"sound", true}});
    // One second in is before the music is due; the 3000 ms after the tap run well past the time
    // it would have started.
    d().wait(1000);
    ASSERT_TRUE(d().tap("Poetown\n1985"));
    d().wait(3000);
    EXPECT_EQ(heard(d().requests(), "SumpthinsUp.mp3"), 0);
}

TEST_F(Frame, AFinalScoreBecomesTheHighScoreOnlyWhenItBeatsIt) {
    start(json{{"crowns", 2}});
    newGame("Poetown\n1985");
    // The hook answers whether the total is a new best and, if so, has it in the file by the time
    // it returns.
    EXPECT_TRUE(stage().hooks.recordHighScore(5000));
    EXPECT_EQ(settings()["highScore"], 5000);
    EXPECT_FALSE(stage().hooks.recordHighScore(4000));
    EXPECT_EQ(settings()["highScore"], 5000);
    start();
    EXPECT_TRUE(d().shows("High Score:\n5,000"));
}

TEST_F(Frame, ACrownPackIsBoughtInEachStore) {
    // The crown pack has another product name in the Apple store than in the other two. Only a
    // Google purchase is followed by a consume request, since Google Play does not sell a
    // consumable product again until the last one has been consumed.
    const struct {
        const char* store;
        const char* asked;     // what the purchase request names
        const char* consumed;  // what is consumed after, on the Google store only
    } stores[] = {{"apple", "com.pelmora.dravikmorrant.onecrown", nullptr},
                  {"google", "com.pelmora.tolvane.onecrown", "com.pelmora.tolvane.onecrown"},
                  {"amazon", "com.pelmora.tolvane.onecrown", nullptr}};
    for (const auto& s : stores) {
        start(json{{"crowns", 3}}, s.store);
        newGame("Poetown\n1985");
        // Marked as seen so that this first-time note cannot turn up on the way to the market.
        game().tips.mark(Tip::AssignGunsNote);
        ASSERT_TRUE(d().tap("turnButton.png"));
        ASSERT_TRUE(d().tap("Black Market"));
        ASSERT_TRUE(d().tap("Buy More"));
        ASSERT_EQ(d().popups().back(), "buyCrowns") << s.store;
        d().requests();
        ASSERT_TRUE(d().tap("1"));
        const std::string asked = d().requests().dump();
        EXPECT_NE(asked.find(s.asked), std::string::npos) << s.store << ": " << asked;
        ASSERT_TRUE(d().answerStore("purchased"));
        // From 3 to 4, in the game, in the file and on the market's page, and the purchase panel
        // has closed by itself.
        EXPECT_EQ(game().keep.crowns, 4) << s.store;
        EXPECT_EQ(settings()["crowns"], 4) << s.store;
        EXPECT_EQ(d().popups().back(), "blackMarket") << s.store;
        EXPECT_TRUE(d().shows("x 4")) << s.store << ": the market counts the new crown at once";
        const std::string after = d().requests().dump();
        EXPECT_EQ(after.find("consume") != std::string::npos, s.consumed != nullptr)
            << s.store << ": " << after;
    }
}

TEST_F(Frame, ASaveFromTheReportPagesKeepsOnlyWhatOutlivesTheGame) {
    start(json{{"crowns", 1}});
    newGame("Poetown\n1985");
    playMonth();
    const json before = settings();
    // Noted so that an untouched store.json can be told from one written again with the same
    // content.
    const auto store = std::filesystem::last_write_time(data_ / "store.json");
    game().state = GameState::Cash;  // a purchase made on a report page
    // crowns outlive a game, turn belongs to it. Saved in the middle of the month's end, the 9
    // must reach the file and the 5 must not, or the file would name a month that store.json does
    // not hold.
    game().keep.crowns = 9;
    game().turn = 5;
    stage().hooks.saveGame();
    const json after = settings();
    EXPECT_EQ(after["crowns"], 9);
    EXPECT_EQ(after["turn"], before["turn"]);
    EXPECT_EQ(std::filesystem::last_write_time(data_ / "store.json"), store);
}

TEST_F(Frame, AFailedSaveSaysSoAndTheOldSaveStays) {
    start();
    newGame("Poetown\n1985");
    playMonth();
    const json before = settings();
    // A folder where the pending save must go: no write there can succeed, for root too.
    std::filesystem::create_directories(data_ / "save.pending.new");
    d().requests();
    // 7 cannot come from play here, so it tells in the file which of the two saves got through.
    game().turn = 7;
    stage().hooks.saveGame();
    EXPECT_NE(d().requests().dump().find("Not Saved"), std::string::npos);
    // The whole file is compared: a failed save may not leave part of the new month behind.
    EXPECT_EQ(settings(), before);
    std::filesystem::remove(data_ / "save.pending.new");
    ASSERT_TRUE(d().tap("OK"));
    stage().hooks.saveGame();  // the next save tries again
    EXPECT_EQ(settings()["turn"], 7);
}

TEST_F(Frame, AResetThatCannotBeSavedLeavesTheFilesAndANewGameIsPlayedWithoutSaving) {
    const struct {
        bool saved;  // a month was played and saved before the reset
        const char* told;
    } cases[] = {
        {true,
         "The game could not be saved (is a directory), so the last saved game is still there for the "
         "next start. A new game can be played now, but it cannot be saved."},
        {false,
         "The game could not be saved (is a directory), so the settings stay as they were. A new game "
         "can be played now, but it cannot be saved."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        startAfresh(json{{"crowns", 2}});
        newGame("Poetown\n1985");
        if (c.saved) playMonth();
        const json before = settings();
        std::filesystem::create_directories(data_ / "settings.json.new");  // no settings can be written
        d().requests();
        ASSERT_TRUE(d().tap("turnButton.png"));
        ASSERT_TRUE(d().tap("Reset Game"));
        ASSERT_TRUE(d().tap("Reset Game"));
        EXPECT_NE(d().requests().dump().find("Not Saved"), std::string::npos);
        EXPECT_TRUE(d().shows(c.told));
        ASSERT_TRUE(d().tap("OK"));
        d().wait(300);
        // The player plays on, and is told nothing more.
        EXPECT_FALSE(d().shows("Resume"));
        // Another city than the first, because both games stand at turn 2 in the end and only the
        // city shows which one a later "Resume" brings back.
        newGame("Sandquerque\n2010");
        playMonth();
        EXPECT_EQ(game().turn, 2);
        EXPECT_EQ(d().requests().dump().find("alert"), std::string::npos);
        EXPECT_EQ(settings(), before);
        // The next start finds what the files hold.
        std::filesystem::remove(data_ / "settings.json.new");
        start();
        // With the obstacle gone, the row that had saved a month gets its game back and the other
        // gets the menu's cities: the failed reset deleted nothing.
        EXPECT_EQ(d().shows("Resume"), c.saved);
        EXPECT_EQ(d().shows("Poetown\n1985"), !c.saved);
        if (c.saved) {
            ASSERT_TRUE(d().tap("Resume"));
            d().wait(300);
            EXPECT_EQ(game().turn, 2);
            EXPECT_EQ(game().city, City::Baltimore);
        }
    }
}

TEST_F(Frame, ACityChoiceThatCannotBeSavedIsPlayedWithoutSaving) {
    // The stored city differs from the one tapped below, so the last check can see that the choice
    // never reached the file.
    start(json{{"city", "Albuquerque"}, {"data", false}, {"crowns", 1}});
    std::filesystem::create_directories(data_ / "settings.json.new");
    d().requests();
    ASSERT_TRUE(d().tap("Poetown\n1985"));
    d().wait(300);
    EXPECT_NE(d().requests().dump().find("Not Saved"), std::string::npos);
    EXPECT_TRUE(
        d().shows("The new game cannot be saved (is a directory), so it is played without saving. Play on."));
    // The alert holds the change of scene back until "OK", so the map is not up yet.
    EXPECT_EQ(dynamic_cast<frame::MapScene*>(d().engine().scenes().current()), nullptr);
    ASSERT_TRUE(d().tap("OK"));
    d().wait(300);
    setUp();
    EXPECT_EQ(game().city, City::Baltimore);
    // The keepsakes of the settings are carried into the game even though nothing can be written.
    EXPECT_EQ(game().keep.crowns, 1);
    playMonth();
    EXPECT_EQ(game().turn, 2);
    EXPECT_EQ(d().requests().dump().find("alert"), std::string::npos);  // told once
    EXPECT_EQ(settings()["city"], "Albuquerque");
}

TEST_F(Frame, ASavedGameInAnUnknownCityIsRefusedAndKeptAside) {
    const struct {
        bool writable;
        const char* told;
    } cases[] = {{true,
                  "The saved game could not be read (the city is unknown). It has been kept aside; start a "
                  "new game from the menu."},
                 {false,
                  "The saved game could not be read (the city is unknown). It has been kept aside, but the "
                  "settings could not be saved: a new game can be played, but it cannot be saved."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        startAfresh(json{{"crowns", 3}});
        newGame("Poetown\n1985");
        playMonth();
        // A genuine save with one value changed, so the unknown city alone can be the reason for
        // the refusal.
        json atlantis = settings();
        atlantis["city"] = "Atlantis";
        start(atlantis);
        // Put in place after start(), so that only the write that follows the refusal fails.
        if (!c.writable) std::filesystem::create_directories(data_ / "settings.json.new");
        d().requests();
        ASSERT_TRUE(d().tap("Resume"));
        d().wait(300);
        EXPECT_NE(d().requests().dump().find("Saved Game Damaged"), std::string::npos);
        EXPECT_TRUE(d().shows(c.told));
        ASSERT_TRUE(d().tap("OK"));
        d().wait(300);
        // The menu offers no "Resume" in either row, although the second row's file still says
        // there is a game.
        EXPECT_FALSE(d().shows("Resume"));
        EXPECT_TRUE(d().shows("Poetown\n1985"));
        // Clearing the flag needs a write: with a writable file it becomes false, otherwise the
        // old true stays.
        EXPECT_EQ(settings()["data"], !c.writable);
        EXPECT_EQ(settings()["crowns"], 3);
        // The copy is made even where the settings cannot be saved.
        EXPECT_EQ(keptAside(), 1);
    }
}

TEST_F(Frame, UnreadableSettingsAreKeptAsideOnceWithTheKeepsakesThatCanBeRead) {
    // Cut short after the high score: what comes before it is whole.
    std::ofstream(data_ / "settings.json")
        << R"({"allsound": false, "chicago": 1, "city": "Chicago", "crowns": 8, "data": true, "highScore": 4200, "turn": 6, "sty)";
    // The first run moves the damaged file aside and writes a new one with what could be read. The
    // second run finds that new file, so it gives no alert and makes no second copy.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        start();
        EXPECT_EQ(d().requests().dump().find("Settings Damaged") != std::string::npos, run == 1);
        EXPECT_TRUE(d().shows("High Score:\n4,200"));
        EXPECT_TRUE(d().shows("Chicago\n1925"));
        EXPECT_TRUE(d().shows("Poetown\n1985"));  // the game in progress is not read
        // city, data and turn were readable too, but they belong to the lost game and are left
        // out.
        EXPECT_EQ(settings(),
                  (json{{"allsound", false}, {"chicago", 1}, {"crowns", 8}, {"highScore", 4200}}));
        EXPECT_EQ(keptAside(), 1);
    }
    // Nothing readable at all: the menu starts as on the very first run.
    std::ofstream(data_ / "settings.json") << "not json";
    // With no keepsake to rescue no new file is written either; the damaged one has merely been
    // moved away.
    start();
    EXPECT_FALSE(std::filesystem::exists(data_ / "settings.json"));
    EXPECT_TRUE(d().shows("-unlock-\nChicago 1925"));
}

// For each row the folder gets a good save, make() spoils it, and the game then runs as the
// player: tap if given, compare the alert, close it, play on. Afterwards the modes are restored
// and, where the row asks for it, the settings are compared with what they were.
TEST_F(Frame, AHostileSaveFolderNeverCostsTheGameAndEachAlertSaysWhatHappened) {
    namespace fs = std::filesystem;
    // A game in progress, so the menu shows "Resume"; rows that need the city buttons put noGame
    // in its place.
    const json saved{{"city", "Baltimore"}, {"data", true}, {"turn", 3},
                     {"crowns", 23},        {"chicago", 1}, {"highScore", 4200}};
    const json noGame{{"city", "Baltimore"}, {"crowns", 23}, {"chicago", 1}, {"highScore", 4200}};
    const auto write = [](const fs::path& file, const std::string& text) { std::ofstream(file) << text; };
    const auto readOnly = [](const fs::path& f) {
        // The owner may list and enter the folder, but nothing in it can be created, renamed or
        // removed.
        fs::permissions(f, fs::perms::owner_read | fs::perms::owner_exec);
    };
    // symlink_status looks at the entry itself, so a link to a regular file does not count as one.
    const auto regular = [](const fs::path& f) { return fs::is_regular_file(fs::symlink_status(f)); };
    // Wherever nothing can be saved, a new game is played all the same, in memory.
    const auto newGameStarts = [this] {
        EXPECT_FALSE(d().shows("Resume"));
        newGame("Poetown\n1985");
        playMonth();
        EXPECT_EQ(game().turn, 2);
    };
    // For rows whose tap has already chosen the city, so only the set-up is left.
    const auto setUpAndPlay = [this] {
        setUp();
        playMonth();
        EXPECT_EQ(game().turn, 2);
    };
    const auto savedOnDisk = [this](int turn) {
        EXPECT_EQ(settings()["turn"], turn);
        EXPECT_EQ(settings()["data"], true);
    };
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;  // in the folder that holds the saved settings
        std::vector<std::string> notHis;            // files the player may not read
        const char* tap;                            // on the menu before the alert, if any
        const char* title;                          // of the alert, if one is due
        // Text that must be drawn before "OK"; rows without an alert name something on the menu
        // instead.
        const char* told;
        // Runs as the player, with the alert closed and the same game still up.
        std::function<void()> then;
        bool leftAlone;  // the settings file is as it was
    } cases[] = {
        {"unreadable settings",
         [](const fs::path& f) { fs::permissions(f / "settings.json", fs::perms::none); },
         {"settings.json"},
         nullptr,
         "Saved Game Unreadable",
         "The saved game cannot be read: settings.json is there, but it could not be read (permission "
         "denied). It has been left as it is: a new game can be played, but it cannot be saved.",
         newGameStarts,
         true},
        {"an unreadable store",
         [&](const fs::path& f) {
             write(f / "store.json", "{}");
             fs::permissions(f / "store.json", fs::perms::none);
         },
         {"store.json"},
         "Resume",
         "Saved Game Unreadable",
         "The saved game cannot be read: store.json is there, but it could not be read (permission "
         "denied). It has been left as it is: a new game can be played, but it cannot be saved.",
         newGameStarts,
         true},
        {"a pipe for the settings",
         [](const fs::path& f) {
             // mkfifo needs the name to be free. Opening a pipe for reading normally waits for a
             // writer, and none will come.
             fs::remove(f / "settings.json");
             ::mkfifo((f / "settings.json").c_str(), 0600);
         },
         {},
         nullptr,
         "Settings Damaged",
         "The saved settings could not be read. They have been kept aside, and a new game can be started.",
         newGameStarts,
         false},
        {"a link to an endless device for the settings",
         [](const fs::path& f) {
             fs::remove(f / "settings.json");
             // Reading /dev/zero to its end never finishes, so the game must not try to take in
             // the whole of what the link leads to.
             fs::create_symlink("/dev/zero", f / "settings.json");
         },
         {},
         nullptr,
         "Settings Damaged",
         "The saved settings could not be read. They have been kept aside, and a new game can be started.",
         [] {},
         false},
        {"a link to the environment for the settings",
         [](const fs::path& f) {
             fs::remove(f / "settings.json");
             // This leads to the process's own environment variables, which must not end up in a
             // copy inside the save folder.
             fs::create_symlink("/proc/self/environ", f / "settings.json");
         },
         {},
         nullptr,
         "Settings Damaged",
         "The saved settings could not be read. They have been kept aside, and a new game can be started.",
         [this] {
             // Kept aside as the link it is: not a byte of what it led to is copied into the folder.
             for (const auto& e : fs::directory_iterator(data_)) {
                 if (e.path().filename().string().starts_with("settings.json.damaged-")) {
                     EXPECT_TRUE(fs::is_symlink(e.symlink_status()));
                 }
                 // Regular files only: reading through the link itself would find the variables
                 // and prove nothing.
                 if (fs::is_regular_file(e.symlink_status())) {
                     EXPECT_EQ(eng::readWhole(e.path()).value_or("").find("PATH="), std::string::npos);
                 }
             }
             newGame("Poetown\n1985");
         },
         false},
        {"a folder for the store",
         [](const fs::path& f) { fs::create_directory(f / "store.json"); },
         {},
         "Resume",
         "Saved Game Damaged",
         "The saved game could not be read (the saved clubs are unreadable). It has been kept aside; start "
         "a new game from the menu.",
         newGameStarts,
         false},
        {"a damaged store in a read-only folder",
         [&](const fs::path& f) {
             write(f / "store.json", R"({"gangs": )");
             readOnly(f);
         },
         {},
         "Resume",
         "Saved Game Damaged",
         "The saved game could not be read (the saved clubs are unreadable). It could not be kept aside, so "
         "it has been left as it is: a new game can be played, but it cannot be saved.",
         newGameStarts,
         true},
        {"damaged settings in a read-only folder",
         [&](const fs::path& f) {
             // The byte ff occurs in no valid UTF-8 text, and the text also breaks off in a key;
             // chicago lies before the break and can still be read.
             write(f / "settings.json", "{\"city\": \"Bal\xff\", \"crowns\": 23, \"chicago\": 1, \"da");
             readOnly(f);
         },
         {},
         nullptr,
         "Settings Damaged",
         "The saved settings could not be read, and they could not be kept aside, so they have been left as "
         "they are: a new game can be played, but it cannot be saved.",
         [&] {
             EXPECT_TRUE(d().shows("Chicago\n1925"));  // what could be read of them
             newGameStarts();
         },
         true},
        {"settings cut inside the key after the crowns",
         [&](const fs::path& f) {
             // The comma after 23 shows that the number is complete, so the crowns count although
             // the next key is cut.
             write(f / "settings.json", R"({"allsound": true, "crowns": 23, "da)");
             write(f / "store.json", "{}");
         },
         {},
         nullptr,
         "Settings Damaged",
         "The saved settings could not be read. They have been kept aside, and a new game can be started.",
         [this] {
             ASSERT_TRUE(d().tap("-unlock-\nChicago 1925"));
             EXPECT_TRUE(d().shows("Cost: 6 Crowns\nYou have 23 crowns"));
             // Only the settings were damaged, so only they are kept aside.
             for (const auto& e : fs::directory_iterator(data_))
                 EXPECT_FALSE(e.path().filename().string().starts_with("store.json.damaged-")) << e.path();
         },
         false},
        {"settings whose city's text is left open before the crowns",
         [&](const fs::path& f) {
             std::string text =
                 json{{"city", "Chicago"}, {"colorBlind", 0}, {"crowns", 37}, {"highScore", 4200}}.dump(1);
             // Takes out the closing quote of "Chicago". The city's text then runs on to the next
             // quote and the quotes after it change sides, yet the crowns and the high score
             // further down must still be found. dump(1) puts entries on lines of their own with
             // one space before them, which is what find() looks for.
             write(f / "settings.json", text.erase(text.find("\",\n \"colorBlind"), 1));
         },
         {},
         nullptr,
         "Settings Damaged",
         "The saved settings could not be read. They have been kept aside, and a new game can be started.",
         [this] {
             EXPECT_TRUE(d().shows("High Score:\n4,200"));
             ASSERT_TRUE(d().tap("-unlock-\nChicago 1925"));
             EXPECT_TRUE(d().shows("Cost: 6 Crowns\nYou have 37 crowns"));
         },
         false},
        {"settings whose crowns are damaged",
         [&](const fs::path& f) {
             const std::string text = json{{"chicago", 1}, {"city", "Baltimore"}, {"crowns", 23}}.dump(1);
             // Keeps the text up to the number and ends it with 2x, which is no JSON number, so
             // the damage lies in the crowns' own value.
             write(f / "settings.json", text.substr(0, text.find("23")) + "2x\n}");
         },
         {},
         nullptr,
         "Settings Damaged",
         "The saved settings could not be read. They have been kept aside, and a new game can be started.",
         [this] {
             // The unlock that could be read outlives the next game's saves.
             newGame("Poetown\n1985");
             // The month's save writes the file anew, so chicago must have been taken into the
             // game to still be there.
             playMonth();
             EXPECT_EQ(
                 json::parse(eng::readWhole(data_ / "settings.json").value_or("{}")).value("chicago", 0), 1);
         },
         false},
        {"a high score that no play makes",
         [&](const fs::path& f) { write(f / "settings.json", R"({"crowns": 23, "highScore": 1e308})"); },
         {},
         nullptr,
         nullptr,
         "No Score ",
         [] {},
         true},
        {"a second copy of the game",
         [](const fs::path& f) {
             // The first copy, as it holds the folder while it runs.
             const int fd = ::open((f / "running.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
             ::flock(fd, LOCK_EX);
         },
         {},
         nullptr,
         "Already Running",
         "Dravik Morrant is already running on these saved games. This copy leaves them alone, so its games "
         "cannot be saved. Play on.",
         newGameStarts,  // in memory
         true},
        {"a link from the settings' temporary file to a file outside them",
         [&](const fs::path& f) {
             write(f / "settings.json", noGame.dump());
             write(f / "outside.txt", "not the game's");
             // Settings are written to settings.json.new first. If the link were followed, the
             // save would land in outside.txt.
             fs::create_symlink(f / "outside.txt", f / "settings.json.new");
         },
         {},
         nullptr,
         nullptr,
         "New Game:",
         [&] {
             newGameStarts();
             EXPECT_EQ(eng::readWhole(data_ / "outside.txt"), "not the game's");
             // Were the link itself moved into place, the settings would be a link now.
             EXPECT_TRUE(regular(data_ / "settings.json"));
             savedOnDisk(2);
         },
         false},
        {"a pipe at the pending save's temporary file",
         [&](const fs::path& f) {
             write(f / "settings.json", noGame.dump());
             ::mkfifo((f / "save.pending.new").c_str(), 0600);
         },
         {},
         nullptr,
         nullptr,
         "New Game:",
         [&] {
             newGameStarts();  // the month's save does not wait on the pipe
             savedOnDisk(2);
         },
         false},
        {"a link from the lock file to a device",
         [&](const fs::path& f) {
             write(f / "settings.json", noGame.dump());
             // A lock on /dev/null would not be tied to this folder, so the link has to give way
             // to a real file.
             fs::create_symlink("/dev/null", f / "running.lock");
         },
         {},
         nullptr,
         nullptr,
         "New Game:",
         [&] {
             newGameStarts();
             savedOnDisk(2);
             EXPECT_TRUE(regular(data_ / "running.lock"));
         },
         false},
        {"a lock file of another user that may not be opened",
         [&](const fs::path& f) {
             write(f / "running.lock", "");
             fs::permissions(f / "running.lock", fs::perms::none);  // as a run under sudo leaves it
         },
         {"running.lock"},
         nullptr,
         "Not Saved",
         "Dravik Morrant cannot lock its saved games: running.lock is there, but it could not be opened "
         "(permission denied). So that another copy's games are not written over, this copy leaves them "
         "alone, and its games cannot be saved. Play on.",
         newGameStarts,  // in memory
         true},
        {"a read-only folder",
         [&](const fs::path& f) {
             write(f / "settings.json", noGame.dump());
             readOnly(f);
         },
         {},
         "Poetown\n1985",
         "Not Saved",
         "The new game cannot be saved (permission denied), so it is played without saving. Play on.",
         setUpAndPlay,
         true},
        {"a full disk",
         [&](const fs::path& f) {
             write(f / "settings.json", noGame.dump());
             // Makes the writes report a full disk without filling one; it stays in force until it
             // is cleared after the run.
             eng::setWriteFault([](const fs::path&) { return ENOSPC; });
         },
         {},
         "Poetown\n1985",
         "Not Saved",
         "The new game cannot be saved (no space left on device), so it is played without saving. Play on.",
         setUpAndPlay,
         true},
        {"settings unreadable for a month",
         [&](const fs::path& f) { write(f / "settings.json", noGame.dump()); },
         {},
         nullptr,
         nullptr,
         "New Game:",
         [&] {
             newGameStarts();
             savedOnDisk(2);
             // From here the month's save fails while the game in memory goes on.
             fs::permissions(data_ / "settings.json", fs::perms::none);
             d().requests();
             playMonth();
             EXPECT_NE(d().requests().dump().find("Not Saved"), std::string::npos);
             EXPECT_TRUE(d().shows("The game could not be saved. Play on: the next month tries again."));
             ASSERT_TRUE(d().tap("OK"));
             fs::permissions(data_ / "settings.json", fs::perms::owner_read | fs::perms::owner_write);
             EXPECT_EQ(settings()["turn"], 2);
             playMonth();  // the first save after it is readable again succeeds
             EXPECT_EQ(d().requests().dump().find("Not Saved"), std::string::npos);
             // Turn 2 was saved, the month to turn 3 was not, and the next one saves turn 4: the
             // missed month is not lost.
             savedOnDisk(4);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        driver_.reset();
        // A folder per row keeps links, pipes and locks of one row out of the next.
        data_ = fs::temp_directory_path() / ("dravik-hostile-" + std::to_string(std::random_device{}()));
        fs::create_directories(data_);
        write(data_ / "settings.json", saved.dump());
        c.make(data_);
        std::vector<fs::path> notHis;
        for (const auto& n : c.notHis) notHis.push_back(data_ / n);
        // Taken after make(), since "left alone" means as the row prepared it, not as the good
        // save was.
        const std::string before = eng::readWhole(data_ / "settings.json").value_or("");
        // File modes do not hold root back, so under root the permission rows would test nothing;
        // hence the game runs as the player.
        testing::asPlayer(
            data_,
            [&] {
                ::alarm(300);  // a game that waits on a pipe for good ends the check here
                start();
                // Some faults show only when the saved game is opened or a city is chosen; the
                // others are reported at the start.
                if (c.tap) {
                    ASSERT_TRUE(d().tap(c.tap));
                    d().wait(300);
                }
                const std::string alerts = d().requests().dump();
                if (c.title) {
                    EXPECT_NE(alerts.find(c.title), std::string::npos);
                } else {
                    EXPECT_EQ(alerts.find("alert"), std::string::npos);
                }
                EXPECT_TRUE(d().shows(c.told));
                if (c.title) {
                    ASSERT_TRUE(d().tap("OK"));
                }
                d().wait(300);
                c.then();
                // Ended here, as the player and with the alarm still set, so that a hang while
                // closing is caught too.
                driver_.reset();
                ::alarm(0);
            },
            notHis);
        // Left set, it would make the writes of the rows after it fail.
        eng::setWriteFault(nullptr);
        // Without write permission on the folder its entries could not be removed below.
        fs::permissions(data_, fs::perms::owner_all);
        for (const auto& n : c.notHis)
            fs::permissions(data_ / n, fs::perms::owner_read | fs::perms::owner_write);
        if (c.leftAlone) {
            EXPECT_EQ(eng::readWhole(data_ / "settings.json"), before);
        }
        if (c.notHis == std::vector<std::string>{"store.json"}) {
            EXPECT_EQ(eng::readWhole(data_ / "store.json"), "{}");
        }
        fs::remove_all(data_);
    }
}

TEST_F(Frame, WithoutAFolderTheGameIsToldSoAndPlaysOn) {
    namespace fs = std::filesystem;
    const fs::path here = fs::current_path();
    // The working folder is the empty data_, so a file written to a relative path would show up in
    // the last check.
    fs::current_path(data_);
    driver_.reset();
    tools::DriverOptions o;
    o.seed = 9;  // and no folder, as with no home
    driver_ = std::make_unique<tools::Driver>(o);
    EXPECT_NE(d().requests().dump().find("Not Saved"), std::string::npos);
    EXPECT_TRUE(d().shows("There is no folder to keep saved games in, so games cannot be saved. Play on."));
    ASSERT_TRUE(d().tap("OK"));
    newGame("Poetown\n1985");
    playMonth();
    EXPECT_EQ(game().turn, 2);
    EXPECT_EQ(d().requests().dump().find("Not Saved"), std::string::npos);  // told once
    // Ended first, so that files written on closing count too.
    driver_.reset();
    EXPECT_TRUE(fs::is_empty(data_));  // nothing beside the game
    // TearDown deletes data_, which must not be the working folder then.
    fs::current_path(here);
}

TEST_F(Frame, ASecondMessageIsDroppedAndTheOverlayFollowsTheStack) {
    start();
    newGame("Poetown\n1985");
    ui::displayMessage(stage(), "first");
    // Dropped rather than queued: closing the first leaves the stack empty.
    ui::displayMessage(stage(), "second");
    EXPECT_TRUE(d().shows("first"));
    EXPECT_FALSE(d().shows("second"));
    EXPECT_TRUE(overlayShown());
    tapOverlay();
    EXPECT_TRUE(d().popups().empty());
    EXPECT_FALSE(overlayShown());
    ui::displayMessage(stage(), "third");
    EXPECT_TRUE(d().shows("third"));
}

TEST_F(Frame, EachTapOnTheOverlayClosesOnlyTheTopAndTheTurnPanelOnlyInPlay) {
    start();
    newGame("Poetown\n1985");
    using Kinds = std::vector<std::string>;
    stage().hooks.activateRegion(Square{3, 3});
    ui::displayMessage(stage(), "Over the region.");
    ASSERT_EQ(d().popups(), (Kinds{"region", "message"}));
    tapOverlay();
    EXPECT_EQ(d().popups(), Kinds{"region"});
    tapOverlay();
    EXPECT_TRUE(d().popups().empty());

    ASSERT_TRUE(d().tap("turnButton.png"));
    game().state = GameState::Cash;  // a report page of the month's end
    ui::displayMessage(stage(), "Over a report page.");
    tapOverlay();
    EXPECT_EQ(d().popups(), Kinds{"turn"});
    tapOverlay();
    EXPECT_EQ(d().popups(), Kinds{"turn"}) << "the pages close only by their own buttons";
    game().state = GameState::Play;
    tapOverlay();
    EXPECT_TRUE(d().popups().empty());
}

TEST_F(Frame, ACardClosedOverItsRegionRebuildsTheRegionAndHoldsTheWaitingTip) {
    start();
    newGame("Poetown\n1985");
    game().tips.mark(Tip::FirstIdleCard);  // tip 6 now waits for an empty stack
    stage().hooks.activateRegion(game().player().stash);
    ASSERT_TRUE(d().tap(game().player().soldiers.at(1).name));
    ASSERT_EQ(d().popups(), (std::vector<std::string>{"region", "soldier"}));
    tapOverlay();
    EXPECT_EQ(d().popups(), std::vector<std::string>{"region"});
    EXPECT_FALSE(game().tips.seen(Tip::SaferNextToTurf))
        << "the stack was empty only while the region reopened";
    tapOverlay();
    EXPECT_TRUE(game().tips.seen(Tip::SaferNextToTurf));
    EXPECT_EQ(d().popups(), std::vector<std::string>{"message"});
    tapOverlay();

    // The Turn button closes a card and the region beneath it before the panel opens.
    stage().hooks.activateRegion(game().player().stash);
    ASSERT_TRUE(d().tap(game().player().soldiers.at(1).name));
    ASSERT_TRUE(d().tap("turnButton.png"));
    EXPECT_EQ(d().popups(), std::vector<std::string>{"turn"});
}

TEST_F(Frame, ANoteClosesByItsMarkAsByItsPanelAndTheChainGoesOn) {
    start();
    newGame("Poetown\n1985");
    const std::string colourNote = "green regions are under your control.\n\nTap on a message to dismiss it.";
    const std::string placeNote = "Select a gray region to place dealers and expand your turf.";
    ASSERT_TRUE(d().shows(colourNote));
    ASSERT_TRUE(d().shows(placeNote));
    game().tips.mark(Tip::StashDanger);  // so that a close of any note shows the next one
    ASSERT_TRUE(d().tap("X"));           // the mark of the note on top
    EXPECT_FALSE(d().shows(colourNote));
    EXPECT_TRUE(d().shows(placeNote));
    EXPECT_TRUE(d().shows("Move your stash from the Turn menu."));
    EXPECT_TRUE(game().tips.seen(Tip::MoveStashFromTurn));
}

TEST_F(Frame, EachCloseToAnEmptyStackShowsAtMostTheFirstWaitingTip) {
    // In order of precedence: with all of them waiting, each close must take the first one left.
    // message marks the tips that open a popup; the rest are notes, and the last shows nothing.
    const struct {
        Tip tip;
        const char* text;
        bool message;
    } steps[] = {
        {Tip::SaferNextToTurf, "Your scouts are safer in neighborhoods bordering neighborhoods you control",
         true},
        {Tip::TurnButtonNote,
         "Once you've placed all your scouts, use the \u2019Turn\u2019 button to end your turn.", false},
        {Tip::NeedGuns,
         "You\u2019ll need guns to participate in dravik challenges. Tap the 'Turn' button to access guns.",
         false},
        {Tip::ScoreNote, "Your score is based on your money with a bonus for how fast you win.", false},
        {Tip::PromoteAndIntel, "Don't forget to promote scouts to lieutenants", true},
        {Tip::QuietSeventhMonth, nullptr, false},
    };
    // Chicago draws no notes but still has to mark them as seen, or the steps after them would not
    // come up.
    for (const char* city : {"Poetown\n1985", "Chicago\n1925"}) {
        SCOPED_TRACE(city);
        start(json{{"chicago", 1}, {"crowns", 0}});
        newGame(city);
        const bool notesDrawn = game().city != City::Chicago;
        Tips& tips = game().tips;
        tips.mark(Tip::FirstIdleCard);
        game().turn = 7;
        // Index 1 is the current month, so index 3 is two months back; a move that recent holds
        // the stash warning off.
        game().stashMovement.fill(0);
        game().stashMovement[3] = 1;  // moved two months ago: the stash tip waits
        // A tip's message is closed by the next step; otherwise a plain message is opened to close.
        auto closeToEmpty = [&] {
            if (d().popups().empty()) ui::displayMessage(stage(), "A quiet month.");
            tapOverlay();
        };
        for (std::size_t i = 0; i < std::size(steps); ++i) {
            closeToEmpty();
            EXPECT_TRUE(tips.seen(steps[i].tip)) << i;
            // The next tip still unseen shows that one close did not use up two.
            if (i + 1 < std::size(steps)) {
                EXPECT_FALSE(tips.seen(steps[i + 1].tip)) << i;
            }
            EXPECT_EQ(d().popups().size(), steps[i].message ? 1u : 0u) << i;
            if (!steps[i].text) continue;
            bool drawn = false;
            // rfind from position 0 matches only at the start, so the steps need just the
            // beginning of a tip's text.
            for (const eng::Item& item : d().look()) drawn |= item.name.rfind(steps[i].text, 0) == 0;
            EXPECT_EQ(drawn, steps[i].message || notesDrawn) << i;
        }
        EXPECT_FALSE(tips.seen(Tip::StashDanger));
        closeToEmpty();
        EXPECT_TRUE(d().popups().empty()) << "nothing waits";
        // Starting a stash move makes one more tip due, after the list had run dry.
        game().month.movingStash = true;
        closeToEmpty();
        EXPECT_TRUE(tips.seen(Tip::MovingStash));
    }
}

TEST_F(Frame, TheTurnPanelShowsOneFirstTimeNotePerOpening) {
    start();
    newGame("Poetown\n1985");
    Tips& tips = game().tips;
    auto open = [&] {
        ASSERT_TRUE(d().tap("turnButton.png"));
        ASSERT_EQ(d().popups(), std::vector<std::string>{"turn"});
    };
    open();
    EXPECT_TRUE(d().shows("\"End turn\" starts the next turn."));
    tapOverlay();
    open();
    EXPECT_FALSE(tips.seen(Tip::BuyGunsNote)) << "it waits for the guns tip";
    tapOverlay();
    // The gun note depends on the first of these marks; with it set, the next opening may show it.
    tips.mark(Tip::NeedGuns);
    tips.mark(Tip::PromoteAndIntel);
    open();
    EXPECT_TRUE(d().shows("Buy guns on the Black Market."));
    EXPECT_FALSE(tips.seen(46));
    tapOverlay();
    open();
    EXPECT_TRUE(d().shows("Check your intelligence report every turn for vital info."));
}

TEST_F(Frame, TheTurnAndCrewButtonsLetAWaitingTipBeReadBeforeTheirPanelOpens) {
    for (const char* button : {"turnButton.png", "crewButton.png"}) {
        SCOPED_TRACE(button);
        start();
        newGame("Poetown\n1985");
        const std::string panel = std::string(button) == "turnButton.png" ? "turn" : "crew";
        game().tips.mark(Tip::FirstIdleCard);  // tip 6 waits for an empty stack
        stage().hooks.activateRegion(game().player().stash);
        ASSERT_TRUE(d().tap(button));
        EXPECT_EQ(d().popups(), std::vector<std::string>{"message"}) << "the tip, on top and alone";
        EXPECT_TRUE(game().tips.seen(Tip::SaferNextToTurf));
        tapOverlay();
        EXPECT_TRUE(d().popups().empty());
        // The first tap went to closing the region and showing the tip; with the stack now empty,
        // the second opens the panel.
        ASSERT_TRUE(d().tap(button));
        EXPECT_EQ(d().popups(), std::vector<std::string>{panel});
    }
}

TEST_F(Frame, TheTurnButtonOverTheIntroLeadsToTheGoalAndTheSetUpFirst) {
    start();
    ASSERT_TRUE(d().tap("Poetown\n1985"));
    d().wait(300);
    ASSERT_TRUE(d().tap("Regular"));
    d().wait(200);
    ASSERT_TRUE(d().tap("Next"));
    d().wait(200);
    ASSERT_EQ(d().popups(), std::vector<std::string>{"message"});  // the city's story
    // The button closes the story as a tap on the overlay would, which brings up the goal instead
    // of the turn panel; the second press closes the goal, runs the set-up and then opens it.
    ASSERT_TRUE(d().tap("turnButton.png"));
    EXPECT_EQ(d().popups(), std::vector<std::string>{"message"}) << "the goal";
    EXPECT_TRUE(game().tips.seen(Tip::GoalText));
    ASSERT_TRUE(d().tap("turnButton.png"));
    EXPECT_TRUE(game().tips.seen(Tip::SetUpDone)) << "the set-up ran in the first month";
    EXPECT_EQ(game().turn, 1);
    EXPECT_EQ(d().popups(), std::vector<std::string>{"turn"});
    EXPECT_TRUE(d().shows("\"End turn\" starts the next turn."));
}

TEST_F(Frame, MoveStashWarnsFirstOfAStashLeftTooLongInOnePlace) {
    start();
    newGame("Poetown\n1985");
    Tips& tips = game().tips;
    // With all tips seen but the two reset below, no other tip can come up when the panel closes.
    for (int t = 1; t <= tipCount; ++t) tips.mark(t);
    tips.setFlag(static_cast<int>(Tip::StashDanger), 0);
    tips.setFlag(static_cast<int>(Tip::MovingStash), 0);
    game().turn = 7;
    game().stashMovement.fill(0);  // not moved for ten months
    ASSERT_TRUE(d().tap("turnButton.png"));
    ASSERT_TRUE(d().tap("Move Stash"));
    EXPECT_TRUE(tips.seen(Tip::StashDanger));
    EXPECT_TRUE(d().shows("It's dangerous to leave your stash in one place for long."));
    EXPECT_FALSE(tips.seen(Tip::MovingStash)) << "one tip a close";
    EXPECT_EQ(game().stashMovement[1], 1) << "the month counts as a move all the same";
}

}  // namespace
}  // namespace dm
