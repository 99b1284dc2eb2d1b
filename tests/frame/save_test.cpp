#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>

#include "engine/storage.h"
#include "game/crew/rules/new_game.h"
#include "game/frame/save_files.h"
#include "game/frame/save_format.h"
#include "tests/support/as_player.h"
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
        // Numbers past what play makes, whose sums and products would pass a 64-bit count.
        {"a gun offer worth more than a count holds",
         [](Saved& s) {
             s.store["gangs"][0][8] = 1000000000;
             s.store["gangs"][0][9] = 9007199254740992.0;
         }},
        {"a gun offer of a million guns", [](Saved& s) { s.store["gangs"][0][8] = 1000000; }},
        {"cash of 2^53", [](Saved& s) { s.store["gangs"][2][1] = 9007199254740992.0; }},
        {"a last month of 2^53", [](Saved& s) { s.store["gangs"][1][13] = -9007199254740992.0; }},
        {"sales of 2^53", [](Saved& s) { s.settings["drugsSold"] = 9007199254740992.0; }},
        {"a month past any game", [](Saved& s) { s.settings["turn"] = 1000000000; }},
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
    // More than the field holds, or than play gives.
    for (const json& past : {json{{"crowns", 1e300}, {"chicago", -1e12}}, json{{"crowns", 2147483647}},
                             json{{"crowns", 7.5}, {"chicago", 9}}}) {
        save::readKeepsakes(past, game);
        EXPECT_EQ(game.keep.crowns, 5) << past;
        EXPECT_EQ(game.keep.chicago, 0) << past;
        EXPECT_EQ(save::crownsOf(past), 0) << past;
    }
    // A high score is shown and beaten only when play could have made it.
    const std::pair<json, std::optional<double>> scores[] = {{900, 900},
                                                             {-4100, -4100},
                                                             {1e308, std::nullopt},
                                                             {-1e308, std::nullopt},
                                                             {9223372036854775807LL, std::nullopt},
                                                             {"lots", std::nullopt}};
    for (const auto& [stored, shown] : scores)
        EXPECT_EQ(save::highScoreOf(json{{"highScore", stored}}), shown) << stored;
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
    save::SaveFiles files(folder);
    ASSERT_TRUE(files.save(json{{"turn", 1}}, json{{"gangs", 1}}));
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // A read-only folder does not stop root: the save is tried as the player.
    testing::asPlayer(folder, [&] { EXPECT_FALSE(files.save(json{{"turn", 2}}, json{{"gangs", 2}})); });
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_EQ(files.loadSettings(), (json{{"turn", 1}}));
    EXPECT_EQ(files.loadStore(), (json{{"gangs", 1}}));
}

TEST_F(SaveFilesTest, AFullDiskNeverLeavesHalfASave) {
    const json oldSettings{{"turn", 1}}, oldStore{{"gangs", 1}};
    const json newSettings{{"turn", 2}}, newStore{{"gangs", 2}};
    // The files that find no room on the disk, until they are taken out again.
    std::set<std::string> full;
    eng::setWriteFault(
        [&full](const std::filesystem::path& f) { return full.count(f.filename()) ? ENOSPC : 0; });
    const auto fill = [&](const std::string& name) { full.insert(name); };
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
        full.clear();
        // Settings written alone after it (a purchase) take the refused store with them, so that
        // the new settings never stand beside the old clubs.
        const json bought{{"turn", 2}, {"crowns", 5}};
        EXPECT_TRUE(files.saveSettings(bought));
        save::SaveFiles again(folder);
        again.recover();
        EXPECT_EQ(again.loadSettings(), bought);
        EXPECT_EQ(again.loadStore(), newStore);
        ASSERT_TRUE(files.save(oldSettings, oldStore));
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
        full.clear();
        const json reset{{"turn", 1}, {"data", false}};
        EXPECT_TRUE(restarted.saveSettings(reset));
        save::SaveFiles again(folder);
        again.recover();
        EXPECT_EQ(again.loadSettings(), reset);
        EXPECT_EQ(again.loadStore(), newStore);
        EXPECT_FALSE(std::filesystem::exists(folder / save::SaveFiles::pendingName));
    }
    eng::setWriteFault(nullptr);
}

TEST_F(SaveFilesTest, NestingFarDeeperThanASaveIsDamage) {
    // Deep enough that copying or writing the table back would run out of stack.
    const std::size_t depth = 200000;
    std::ofstream(folder / save::SaveFiles::settingsName)
        << "{\"city\": \"Baltimore\", \"data\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
    save::SaveFiles files(folder);
    save::FileState state = save::FileState::Absent;
    EXPECT_FALSE(files.loadSettings(&state).has_value());
    EXPECT_EQ(state, save::FileState::Damaged);
}

TEST(SavedGame, OnlyKeepsakesThatAreWholeAreReadFromDamagedSettings) {
    const std::pair<std::string, json> cases[] = {
        // Cut short inside a count: the count is not read as a smaller one.
        {R"({"allsound": true, "chicago": 1, "city": "Chicago", "crowns": 12)",
         json{{"allsound", true}, {"chicago", 1}}},
        {R"({"crowns": 3, "data": true, "highScore": 900, "turn": 5, "sty)",
         json{{"crowns", 3}, {"highScore", 900}}},
        // Cut inside the next key: the comma already ended the count.
        {R"({"chicago": 1, "crowns": 23, "da)", json{{"chicago", 1}, {"crowns", 23}}},
        {R"({"crowns": 23,)", json{{"crowns", 23}}},
        // A count run into the next key, or into junk, lost what stood between.
        {R"({"chicago": 1, "crowns": 3 "data": true, "sound": true)", json{{"chicago", 1}, {"sound", true}}},
        {R"({"crowns": 37x, "sound": truer, "chicago": 1})", json{{"chicago", 1}}},
        // Damage before the keepsakes costs only the key it is in.
        {"{\"city\": \"Chi\xff\xfe"
         R"(cago", "crowns": 23, "chicago": 1, "highScore": 4200, "sound": true})",
         json{{"crowns", 23}, {"chicago", 1}, {"highScore", 4200}, {"sound", true}}},
        {R"({"city": "\ud800", "crowns": 23, "chicago": 1, "highScore": 4200})",
         json{{"crowns", 23}, {"chicago", 1}, {"highScore", 4200}}},
        {R"({"crowns": 2, "turn": 5x, "chicago": 1, "data": tru, "highScore": 70})",
         json{{"crowns", 2}, {"chicago", 1}, {"highScore", 70}}},
        // Texts and tables are no keepsakes, nor is anything inside a table.
        {R"({"crowns": "lots", "style2": {"crowns": 9}, "sound": false, "shareCrown": 1, "winCrown": [)",
         json{{"sound", false}, {"shareCrown", 1}}},
        {"{\"crowns\": 4, \"data\": " + std::string(100000, '[') + "]", json{{"crowns", 4}}},
        {"not json", json::object()},
        {"[1, 2]", json::object()},
    };
    for (const auto& [text, kept] : cases) EXPECT_EQ(save::readableKeepsakes(text), kept) << text;
}

TEST(SavedGame, KeepsakesOnLinesOfTheirOwnAreReadPastDamageThatBreaksTheTable) {
    // The settings as the game writes them: one key a line, so no text or table runs past a line.
    const json saved{{"allsound", true}, {"chicago", 1}, {"city", "Chicago"},  {"colorBlind", 0},
                     {"crowns", 37},     {"data", true}, {"highScore", 98765}, {"sound", false},
                     {"style5", 1},      {"turn", 4}};
    const auto replaced = [](std::string t, const std::string& from, const std::string& to) {
        return t.replace(t.find(from), from.size(), to);
    };
    const std::string text = saved.dump(1);
    const std::string open = replaced(text, "\"Chicago\",", "\"Chicago,");  // the city's text left open
    const json all{{"allsound", true},   {"chicago", 1},   {"crowns", 37},
                   {"highScore", 98765}, {"sound", false}, {"style5", 1}};
    json lostFirst = all, lostCrowns = all;
    lostFirst.erase("allsound");
    lostCrowns.erase("crowns");
    const std::pair<std::string, json> cases[] = {
        // A text left open, a stray bracket, a lost quote: each costs only the key on its line.
        {open, all},
        {replaced(text, "\"colorBlind\": 0,", "\"colorBlind\": [0,"), all},
        {replaced(text, "\"colorBlind\": 0,", "\"colorBlind\": {0,"), all},
        {replaced(text, "\"colorBlind\": 0,", "\"colorBlind\": 0},"), all},
        {replaced(text, "\"allsound\"", "allsound\""), lostFirst},
        {replaced(text, "\"allsound\": true", "\"allsound\": [true"), lostFirst},
        // A key inside a text left open on the same line is no key.
        {replaced(text, "\"Chicago\",\n \"colorBlind\": 0,\n \"crowns", "\"Chicago, \"crowns"), lostCrowns},
        // Past such damage a count is still read only when it is whole: not cut short, not run into
        // the next line, not followed by junk.
        {open.substr(0, open.find("37") + 1), json{{"allsound", true}, {"chicago", 1}}},
        {open.substr(0, open.find("37") + 3), json{{"allsound", true}, {"chicago", 1}, {"crowns", 37}}},
        {replaced(open, "37,", "3"), lostCrowns},
        {replaced(open, "37,", "3 7,"), lostCrowns},
        {replaced(replaced(text, "\"Chicago\"", "[\"Chicago\""), "37,", "37x,"), lostCrowns},
        // Nor is a key of a table nested inside, as the game would write one.
        {replaced(text, "\"data\": true,", "\"data\": [true,\n \"extra\": {\n  \"crowns\": 9\n },"), all},
    };
    for (const auto& [damaged, kept] : cases) EXPECT_EQ(save::readableKeepsakes(damaged), kept) << damaged;
}

namespace fs = std::filesystem;

int keptAside(const fs::path& folder, const std::string& name) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder))
        n += e.path().filename().string().starts_with(name + ".damaged-");
    return n;
}

const json savedSettings{{"city", "Baltimore"}, {"data", true}, {"turn", 3},
                         {"crowns", 23},        {"chicago", 1}, {"highScore", 4200}};
const json savedStore{{"gangs", 1}};

TEST_F(SaveFilesTest, WhatIsNoSaveFileIsDamageAndIsMovedAsideOnce) {
    // Each must be told at once for what it is: a pipe would hold the game in its first read for
    // good, and a device read without end.
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"a link to an endless device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
        {"a folder",
         [](const fs::path& f) {
             fs::create_directory(f);
             std::ofstream(f / "inside") << "x";
         }},
        {"a link to a folder", [](const fs::path& f) { fs::create_directory_symlink("/", f); }},
    };
    for (const auto& c : cases)
        for (const char* name : {save::SaveFiles::settingsName, save::SaveFiles::storeName}) {
            SCOPED_TRACE(std::string(c.what) + " as " + name);
            fs::remove_all(folder);
            fs::create_directories(folder);
            ASSERT_TRUE(save::SaveFiles(folder).save(savedSettings, savedStore));
            fs::remove(folder / name);
            c.make(folder / name);
            for (int start = 1; start <= 2; ++start) {
                save::SaveFiles files(folder);
                files.recover();
                save::FileState state = save::FileState::Whole;
                if (name == std::string(save::SaveFiles::settingsName)) {
                    EXPECT_FALSE(files.loadSettings(&state));
                    EXPECT_EQ(state, start == 1 ? save::FileState::Damaged : save::FileState::Absent);
                    if (start == 1) {
                        EXPECT_EQ(files.setDamagedSettingsAside().first, save::Aside::Done);
                    }
                } else {
                    EXPECT_FALSE(files.loadStore(&state));
                    EXPECT_EQ(state, start == 1 ? save::FileState::Damaged : save::FileState::Absent);
                    if (start == 1) {
                        EXPECT_TRUE(files.keepDamaged());
                    }
                }
                // Moved aside at the first start, and nothing more at the next.
                EXPECT_EQ(keptAside(folder, name), 1);
                EXPECT_FALSE(fs::exists(fs::symlink_status(folder / name)));
            }
        }
}

TEST_F(SaveFilesTest, ASaveFarLargerThanAnyRealOneStillLoads) {
    json big = savedSettings;
    big["unknown"] = std::string(50 << 20, 'x');
    std::ofstream(folder / save::SaveFiles::settingsName) << big.dump();
    save::FileState state = save::FileState::Absent;
    EXPECT_EQ(save::SaveFiles(folder).loadSettings(&state), big);
    EXPECT_EQ(state, save::FileState::Whole);
    // Past the bound, a file is not read at all.
    EXPECT_EQ(eng::readFile(folder / save::SaveFiles::settingsName, 1000).found, eng::Found::TooLarge);
    EXPECT_TRUE(eng::readFile(folder / save::SaveFiles::settingsName, 1000).text.empty());
}

TEST_F(SaveFilesTest, AFileThatCannotBeReadIsNeverWrittenOverNorSetAside) {
    for (const char* name :
         {save::SaveFiles::settingsName, save::SaveFiles::storeName, save::SaveFiles::pendingName}) {
        SCOPED_TRACE(name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        ASSERT_TRUE(save::SaveFiles(folder).save(savedSettings, savedStore));
        const json pending{{"settings", savedSettings}, {"store", savedStore}};
        if (name == std::string(save::SaveFiles::pendingName)) std::ofstream(folder / name) << pending.dump();
        fs::permissions(folder / name, fs::perms::none);  // as after the game was run as root
        const std::string before = eng::readWhole(folder / save::SaveFiles::settingsName).value_or("");
        testing::asPlayer(
            folder,
            [&] {
                save::SaveFiles files(folder);
                files.recover();
                save::FileState settings = save::FileState::Absent, store = save::FileState::Absent;
                files.loadSettings(&settings);
                files.loadStore(&store);
                EXPECT_TRUE(settings == save::FileState::Unreadable || store == save::FileState::Unreadable);
                ASSERT_TRUE(files.unreadable());
                EXPECT_EQ(files.unreadable()->file, name);
                EXPECT_EQ(files.unreadable()->error, EACCES);
                EXPECT_EQ(save::unreadableText(*files.unreadable()),
                          std::string("The saved game cannot be read: ") + name +
                              " is there, but it could not be read (permission denied).");
                // No save, whether whole or of the settings alone, and no copy.
                EXPECT_FALSE(files.saveSettings(json{{"city", "Chicago"}}));
                EXPECT_FALSE(files.save(json{{"city", "Chicago"}}, savedStore));
                EXPECT_FALSE(save::SaveFiles(folder).saveSettings(json{{"city", "Chicago"}}));
            },
            {folder / name});
        fs::permissions(folder / name, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(eng::readWhole(folder / save::SaveFiles::settingsName), before);
        EXPECT_TRUE(fs::exists(folder / name));
        EXPECT_EQ(keptAside(folder, save::SaveFiles::settingsName), 0);
        EXPECT_EQ(keptAside(folder, save::SaveFiles::storeName), 0);
    }
}

TEST_F(SaveFilesTest, DamagedFilesAreKeptAsideEachUnderANameOfItsOwn) {
    // Three damaged starts within one second: three copies, none written over another.
    for (const char* text : {"{not json", "{still not", "{nor this"}) {
        std::ofstream(folder / save::SaveFiles::settingsName) << text;
        save::SaveFiles files(folder);
        save::FileState state = save::FileState::Absent;
        EXPECT_FALSE(files.loadSettings(&state).has_value());
        EXPECT_EQ(state, save::FileState::Damaged);
        EXPECT_TRUE(files.keepDamaged());
    }
    std::set<std::string> copies;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().starts_with("settings.json.damaged-"))
            copies.insert(eng::readWhole(e.path()).value_or(""));
    EXPECT_EQ(copies, (std::set<std::string>{"{not json", "{still not", "{nor this"}));
    // The same damage found again is not copied again.
    EXPECT_TRUE(save::SaveFiles(folder).keepDamaged());
    EXPECT_EQ(keptAside(folder, save::SaveFiles::settingsName), 3);
}

TEST_F(SaveFilesTest, SettingAsideSaysWhatItCouldDo) {
    const std::string damaged = R"({"crowns": 23, "chicago": 1, "city": "Chi)";
    const json readable{{"crowns", 23}, {"chicago", 1}};
    {
        // The damaged file cannot be replaced: kept once, and said so at every start.
        std::ofstream(folder / save::SaveFiles::settingsName) << damaged;
        fs::create_directories(folder / "settings.json.new");
        for (int start = 1; start <= 2; ++start) {
            const auto [aside, now] = save::SaveFiles(folder).setDamagedSettingsAside();
            EXPECT_EQ(aside, save::Aside::NotReplaced);
            EXPECT_EQ(now, readable);
            EXPECT_EQ(keptAside(folder, save::SaveFiles::settingsName), 1);
            EXPECT_EQ(eng::readWhole(folder / save::SaveFiles::settingsName), damaged);
        }
        fs::remove(folder / "settings.json.new");
        EXPECT_EQ(save::SaveFiles(folder).setDamagedSettingsAside().first, save::Aside::Done);
        EXPECT_EQ(save::SaveFiles(folder).loadSettings(), readable);
        EXPECT_EQ(keptAside(folder, save::SaveFiles::settingsName), 1);
    }
    fs::remove_all(folder);
    fs::create_directories(folder);
    {
        // A folder that cannot be written: nothing kept, nothing changed.
        std::ofstream(folder / save::SaveFiles::settingsName) << damaged;
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        testing::asPlayer(folder, [&] {
            save::SaveFiles files(folder);
            const auto [aside, now] = files.setDamagedSettingsAside();
            EXPECT_EQ(aside, save::Aside::NotKept);
            EXPECT_EQ(now, readable);
            EXPECT_FALSE(files.keepDamaged());
        });
        fs::permissions(folder, fs::perms::owner_all);
        EXPECT_EQ(keptAside(folder, save::SaveFiles::settingsName), 0);
        EXPECT_EQ(eng::readWhole(folder / save::SaveFiles::settingsName), damaged);
    }
}

TEST_F(SaveFilesTest, WithoutAFolderNothingIsWrittenBesideTheGame) {
    const fs::path here = fs::current_path();
    fs::current_path(folder);
    for (const fs::path& none : {fs::path(), fs::path("saves"), folder / "not-made"}) {
        SCOPED_TRACE(none);
        EXPECT_EQ(save::claimFolder(none).use, save::FolderUse::None);
        save::SaveFiles files(none);
        EXPECT_FALSE(files.onDisk());
        // Played on: kept for this run, in memory.
        EXPECT_TRUE(files.save(savedSettings, savedStore));
        EXPECT_EQ(save::SaveFiles(none).loadSettings(), savedSettings);
    }
    EXPECT_FALSE(eng::writeWhole("settings.json", "{}"));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_FALSE(fs::exists(folder / "not-made"));
    fs::current_path(here);
}

TEST_F(SaveFilesTest, ASecondCopyOfTheGameLeavesTheFolderAlone) {
    // The first copy is another process, holding the folder until it dies.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        const bool ours = save::claimFolder(folder).use == save::FolderUse::Ours;
        (void)!::write(ready[1], ours ? "y" : "n", 1);
        ::pause();
        std::_Exit(0);
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'y');
    ASSERT_TRUE(fs::exists(folder / save::SaveFiles::lockName));
    {
        // This is the second copy: its saves stay in memory, and the folder keeps what it had.
        std::ofstream(folder / save::SaveFiles::settingsName) << savedSettings.dump();
        EXPECT_EQ(save::claimFolder(folder).use, save::FolderUse::Taken);
        save::SaveFiles files(folder);
        EXPECT_FALSE(files.onDisk());
        EXPECT_TRUE(files.save(json{{"city", "Chicago"}}, savedStore));
        EXPECT_EQ(eng::readWhole(folder / save::SaveFiles::settingsName), savedSettings.dump());
        EXPECT_FALSE(fs::exists(folder / save::SaveFiles::storeName));
    }
    // Once the first copy has died, a copy started now has the folder.
    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);
    const pid_t next = ::fork();
    ASSERT_GE(next, 0);
    if (next == 0) std::_Exit(save::claimFolder(folder / "." / "").use == save::FolderUse::Ours ? 0 : 1);
    int status = 0;
    ::waitpid(next, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::close(ready[0]);
    ::close(ready[1]);
}

}  // namespace
}  // namespace dm
