#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/storage.h"
#include "game/crew/rules/new_game.h"
#include "game/frame/save_files.h"
#include "game/frame/save_format.h"
#include "tests/support/exact.h"

namespace dm {
namespace {

using nlohmann::json;

Game playedGame(City city = City::Baltimore, std::uint64_t seed = 7) {
    Game game(city, seed);
    startNewGame(game);
    game.turn = 14;
    game.difficulty = 3;
    game.totals.drugsSold = 123456;
    game.tips.mark(Tip::GoalText);
    game.stashMovement[3] = 1;
    game.player().cash = -2500;  // debts load like any other sum
    Soldier& s = game.club(2).soldiers.at(2);
    s.respect = 11.5_exact;
    s.brutality = 11;
    s.name = "";
    s.prisontime = 2.5_exact;
    Soldier& mine = game.player().soldiers.at(2);
    mine.respect = 4.3_exact;
    mine.edge = Fraction::ratio(7, 3);
    mine.heat = Fraction::ratio(3, 16);  // halved by jury payments
    mine.prisontime = Fraction::ratio(3, 8);
    game.deadGangs[3] = 9;
    return game;
}

struct Saved {
    json settings = json{{"city", "Baltimore"}, {"highScore", 900}};
    json store;
};

Saved save(const Game& game) {
    Saved out;
    save::writeSettings(game, out.settings);
    out.store = save::writeStore(game);
    return out;
}

TEST(SavedGame, ComesBackFieldForField) {
    const Game before = playedGame();
    const Saved files = save(before);
    EXPECT_EQ(files.settings["highScore"], 900);  // a save keeps the keys it does not set
    Game after(City::Baltimore, 99);
    ASSERT_FALSE(save::restore(files.settings, files.store, after).has_value());
    EXPECT_EQ(after.turn, 14);
    EXPECT_EQ(after.difficulty, 3);
    EXPECT_EQ(after.totals.drugsSold, 123456);
    EXPECT_EQ(after.stashMovement, before.stashMovement);
    EXPECT_EQ(after.deadGangs, before.deadGangs);
    EXPECT_TRUE(after.tips.seen(Tip::GoalText));
    EXPECT_EQ(after.gunOffer, before.gunOffer);
    for (int g = 1; g <= clubCount; ++g) {
        const Club& a = after.club(g);
        const Club& b = before.club(g);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.cash, b.cash);
        EXPECT_EQ(a.stash, b.stash);
        EXPECT_EQ(a.personality, b.personality);
        ASSERT_EQ(a.soldiers.count(), b.soldiers.count());
        for (int n = 1; n <= a.soldiers.count(); ++n) {
            EXPECT_EQ(a.soldiers.at(n), b.soldiers.at(n)) << "club " << g << " soldier " << n;
            const Soldier& s = a.soldiers.at(n);
            if (s.onMap()) {
                const auto& set = after.grid.at(s.square).of(g);
                EXPECT_NE(std::find(set.begin(), set.end(), &s), set.end());
            }
        }
        ASSERT_TRUE(a.lastCaptain);
        EXPECT_EQ(a.lastCaptain->name, b.lastCaptain->name);
        EXPECT_EQ(a.lastCaptain->armor, 0);  // the saved captain carries no armour
    }
    for (const Region& r : after.grid.regions()) EXPECT_EQ(r.newTurf, before.grid.at(r.square).newTurf);
    // Writing the restored game again gives the same files.
    EXPECT_EQ(save(after).store, files.store);
}

TEST(SavedGame, ANumberThatFloatingPointLeftAHairOffLoadsAsItsExactValue) {
    // Saves written before respect was kept exactly hold sums such as 2.3 - 0.5 - 0.8.
    Saved files = save(playedGame());
    json& slots = files.store["soldiers"][0][1];
    slots[15] = 0.9999999999999998;  // respect
    slots[16] = 1.9999999999999998;  // edge: six thirds
    slots[6] = 4.000000000000001;    // heat
    Game after(City::Baltimore, 99);
    ASSERT_FALSE(save::restore(files.settings, files.store, after).has_value());
    const Soldier& s = after.player().soldiers.at(2);
    EXPECT_EQ(s.respect, 1);
    EXPECT_EQ(s.edge, 2);
    EXPECT_EQ(s.heat, 4);
}

TEST(SavedGame, ALoadShowsThePlayersStashOnlyWhileHisClubLives) {
    // Saved in the second month, before the player's icon shows in a new game; rivals' stay hidden.
    for (const int playerOut : {0, 14}) {
        SCOPED_TRACE(playerOut);
        Game before = playedGame();
        before.turn = 2;
        before.deadGangs[playerClub] = playerOut;
        const Saved files = save(before);
        Game after(City::Baltimore, 99);
        ASSERT_FALSE(save::restore(files.settings, files.store, after).has_value());
        EXPECT_EQ(after.player().stashShown, playerOut == 0);
        for (int g = 2; g <= clubCount; ++g) EXPECT_FALSE(after.club(g).stashShown) << g;
    }
}

TEST(SavedGame, ADamagedSaveIsRefusedWholeAndChangesNothing) {
    const Saved good = save(playedGame());
    struct Damage {
        const char* what;
        std::function<void(Saved&)> apply;
    };
    const Damage cases[] = {
        {"a key missing", [](Saved& s) { s.store.erase("turf"); }},
        {"a wrong type", [](Saved& s) { s.store["gangs"][1][1] = "lots"; }},
        {"a soldier off the map", [](Saved& s) { s.store["soldiers"][1][0][1] = 9; }},
        {"positions not 1 to n", [](Saved& s) { s.store["soldiers"][1][1][17] = 1; }},
        {"an unknown job", [](Saved& s) { s.store["soldiers"][0][0][8] = "dance"; }},
        {"a short soldier", [](Saved& s) { s.store["soldiers"][0][0].erase(20); }},
        {"no month", [](Saved& s) { s.settings.erase("turn"); }},
        {"a stash off the map", [](Saved& s) { s.store["gangs"][0][11] = 0; }},
        {"a count that lies", [](Saved& s) { s.store["gangs"][2][2] = 4; }},
        {"a list for a table", [](Saved& s) { s.store["soldiers"] = json::object(); }},
        {"a stock below none", [](Saved& s) { s.store["gangs"][1][4] = -1; }},
        {"cash past any sum", [](Saved& s) { s.store["gangs"][0][1] = 1e300; }},
        {"an edge below none", [](Saved& s) { s.store["soldiers"][3][1][16] = -2147483648.0; }},
        {"grit far past any roster's", [](Saved& s) { s.store["soldiers"][2][0][10] = 1000000000; }},
        {"advice about a fifth club", [](Saved& s) { s.store["soldiers"][1][0][26] = 9; }},
        {"an unknown city", [](Saved& s) { s.settings["city"] = "Atlantis"; }},
        {"no city", [](Saved& s) { s.settings.erase("city"); }},
        {"heat past any number",
         [](Saved& s) { s.store["soldiers"][0][0][6] = std::numeric_limits<double>::infinity(); }},
    };
    for (const Damage& d : cases) {
        Saved bad = good;
        d.apply(bad);
        Game game(City::Baltimore, 3);
        startNewGame(game);
        const json before = save::writeStore(game);
        const auto error = save::restore(bad.settings, bad.store, game);
        EXPECT_TRUE(error.has_value()) << d.what;
        EXPECT_EQ(save::writeStore(game), before) << d.what << " was half loaded";
    }
}

TEST(SavedGame, KeepsakesAreReadKeyByKey) {
    Game game;
    save::readKeepsakes(json{{"crowns", 12}, {"style3", 1}, {"chicago", "yes"}, {"sound", false}}, game);
    EXPECT_EQ(game.keep.crowns, 12);
    EXPECT_EQ(game.styles.bought[3], 1);
    EXPECT_EQ(game.keep.chicago, 0);  // unreadable: the default stays
    EXPECT_FALSE(game.keep.musicOn);
    save::readKeepsakes(json{{"crowns", -4}}, game);
    EXPECT_EQ(game.keep.crowns, 0);
    save::readKeepsakes(json{{"crowns", 5}}, game);
    save::readKeepsakes(json{{"crowns", 1e300}, {"chicago", -1e12}}, game);  // more than the field holds
    EXPECT_EQ(game.keep.crowns, 5);
    EXPECT_EQ(game.keep.chicago, 0);
}

class SaveFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("dm-save-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(SaveFilesTest, AnInterruptedSaveComesBackOldOrNewWhole) {
    save::SaveFiles files(folder);
    const json oldSettings{{"turn", 1}}, oldStore{{"gangs", 1}};
    const json newSettings{{"turn", 2}}, newStore{{"gangs", 2}};
    ASSERT_TRUE(files.save(oldSettings, oldStore));

    // Killed while the pending file was being written: only its temporary exists.
    eng::writeWhole(folder / "ignored", "x");
    std::ofstream(folder / (std::string(save::SaveFiles::pendingName) + ".new")) << "{\"settings\":";
    files.recover();
    EXPECT_EQ(files.loadSettings(), oldSettings);
    EXPECT_EQ(files.loadStore(), oldStore);

    // Killed after the store was replaced but before the settings: the pending save is finished.
    eng::writeWhole(folder / save::SaveFiles::pendingName,
                    json{{"settings", newSettings}, {"store", newStore}}.dump());
    eng::writeWhole(folder / save::SaveFiles::storeName, newStore.dump());
    files.recover();
    EXPECT_EQ(files.loadSettings(), newSettings);
    EXPECT_EQ(files.loadStore(), newStore);
    EXPECT_FALSE(std::filesystem::exists(folder / save::SaveFiles::pendingName));

    // A pending file cut short was never committed.
    std::ofstream(folder / save::SaveFiles::pendingName) << "{\"settings\": {\"turn\": 3";
    files.recover();
    EXPECT_EQ(files.loadSettings(), newSettings);
}

TEST_F(SaveFilesTest, AFailedWriteSaysSoAndKeepsTheOldSave) {
    if (::geteuid() == 0) GTEST_SKIP() << "a read-only folder does not stop root";
    save::SaveFiles files(folder);
    ASSERT_TRUE(files.save(json{{"turn", 1}}, json{{"gangs", 1}}));
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(files.save(json{{"turn", 2}}, json{{"gangs", 2}}));
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_EQ(files.loadSettings(), (json{{"turn", 1}}));
    EXPECT_EQ(files.loadStore(), (json{{"gangs", 1}}));
}

TEST_F(SaveFilesTest, AFullDiskFailsTheWrite) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP();
    // Writing where every write fails: the whole-file writer reports it.
    EXPECT_FALSE(eng::writeWhole("/dev/full/settings.json", "{}"));
}

TEST_F(SaveFilesTest, AFullDiskNeverLeavesHalfASave) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP();
    const json oldSettings{{"turn", 1}}, oldStore{{"gangs", 1}};
    const json newSettings{{"turn", 2}}, newStore{{"gangs", 2}};
    // A temporary file that leads to /dev/full: no byte fits, until the link is removed.
    const auto fill = [&](const std::string& name) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(folder / (name + ".new"), ec))
            std::filesystem::create_symlink("/dev/full", folder / (name + ".new"));
    };
    {
        // No room for the store: nothing was replaced, the save failed and says so.
        save::SaveFiles files(folder);
        ASSERT_TRUE(files.save(oldSettings, oldStore));
        fill(save::SaveFiles::storeName);
        EXPECT_FALSE(files.save(newSettings, newStore));
        fill(save::SaveFiles::storeName);
        save::SaveFiles restarted(folder);
        restarted.recover();
        EXPECT_EQ(restarted.loadSettings(), oldSettings);
        EXPECT_EQ(restarted.loadStore(), oldStore);
        std::filesystem::remove(folder / "store.json.new");
    }
    {
        // No room for the settings once the store is new: the new save stands, and a start on a disk
        // still full reads it whole rather than the old settings beside the new store.
        save::SaveFiles files(folder);
        fill(save::SaveFiles::settingsName);
        EXPECT_TRUE(files.save(newSettings, newStore));
        fill(save::SaveFiles::settingsName);
        save::SaveFiles restarted(folder);
        restarted.recover();
        EXPECT_EQ(restarted.loadSettings(), newSettings);
        EXPECT_EQ(restarted.loadStore(), newStore);
        // Settings written alone over it (a reset) are not undone by the next start's recovery.
        std::filesystem::remove(folder / "settings.json.new");
        const json reset{{"turn", 1}, {"data", false}};
        EXPECT_TRUE(restarted.saveSettings(reset));
        save::SaveFiles again(folder);
        again.recover();
        EXPECT_EQ(again.loadSettings(), reset);
        EXPECT_EQ(again.loadStore(), newStore);
        EXPECT_FALSE(std::filesystem::exists(folder / save::SaveFiles::pendingName));
    }
}

TEST_F(SaveFilesTest, NestingFarDeeperThanASaveIsDamage) {
    // Deep enough that copying or writing the table back would run out of stack.
    const std::size_t depth = 200000;
    std::ofstream(folder / save::SaveFiles::settingsName)
        << "{\"city\": \"Baltimore\", \"data\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
    save::SaveFiles files(folder);
    bool damaged = false;
    EXPECT_FALSE(files.loadSettings(&damaged).has_value());
    EXPECT_TRUE(damaged);
}

TEST(SavedGame, OnlyKeepsakesThatAreWholeAreReadFromDamagedSettings) {
    const std::pair<std::string, json> cases[] = {
        // Cut short inside a count: the count is not read as a smaller one.
        {R"({"allsound": true, "chicago": 1, "city": "Chicago", "crowns": 12)",
         json{{"allsound", true}, {"chicago", 1}}},
        {R"({"crowns": 3, "data": true, "highScore": 900, "turn": 5, "sty)",
         json{{"crowns", 3}, {"highScore", 900}}},
        // Texts and tables are no keepsakes, nor is anything inside a table.
        {R"({"crowns": "lots", "style2": {"crowns": 9}, "sound": false, "shareCrown": 1, "winCrown": [)",
         json{{"sound", false}, {"shareCrown", 1}}},
        {"{\"crowns\": 4, \"data\": " + std::string(100000, '[') + "]", json{{"crowns", 4}}},
        {"not json", json::object()},
        {"[1, 2]", json::object()},
    };
    for (const auto& [text, kept] : cases) EXPECT_EQ(save::readableKeepsakes(text), kept) << text;
}

TEST_F(SaveFilesTest, DamagedFilesAreKeptAside) {
    save::SaveFiles files(folder);
    std::ofstream(folder / save::SaveFiles::settingsName) << "{not json";
    bool damaged = false;
    EXPECT_FALSE(files.loadSettings(&damaged).has_value());
    EXPECT_TRUE(damaged);
    const auto kept = files.keepDamaged();
    EXPECT_TRUE(std::filesystem::exists(kept));
}

}  // namespace
}  // namespace dm
