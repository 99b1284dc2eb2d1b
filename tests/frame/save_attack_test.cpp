// The saved game under attack, in small: a game played by taps has its monthly saves killed at
// every step, its saves mutated, and saves made onto a full disk; nothing may be lost or mixed,
// and every damaged save must load and play a month or be refused with the alert.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "game/frame/save_files.h"
#include "game/frame/save_format.h"
#include "tools/attack/campaign.h"
#include "tools/attack/files.h"
#include "tools/attack/keepsakes.h"

namespace dm {
namespace {

TEST(SaveUnderAttack, ASmallRunFindsNoFault) {
    attack::Options o;
    o.games = 1;
    o.months = 3;
#if defined(__SANITIZE_ADDRESS__)
    o.kills = 26;  // once at each file call of a save
    o.mutations = 60;
#else
    o.kills = 52;
    o.mutations = 1500;
#endif
    o.starts = 6;
    o.out = std::filesystem::temp_directory_path() / ("dravik-attack-" + std::to_string(::getpid()));
    const attack::Figures f = attack::Campaign(o).run();
    std::filesystem::remove_all(o.out);
    ASSERT_EQ(f.failureCount(), 0u) << attack::report(f, o);

    // Every step of the save was killed, and the starts found both the old save and the new one.
    EXPECT_EQ(f.kills.kills, o.kills);
    EXPECT_GE(f.kills.steps.size(), 20u);
    for (const auto& [step, t] : f.kills.steps) EXPECT_GT(t.kills, 0) << step;
    EXPECT_GT(f.kills.old, 0);
    EXPECT_GT(f.kills.fresh, 0);
    int loaded = 0, refused = 0;
    for (const auto& [kind, row] : f.mutants) {
        if (row.count(attack::Outcome::Loaded)) loaded += row.at(attack::Outcome::Loaded);
        if (row.count(attack::Outcome::Refused)) refused += row.at(attack::Outcome::Refused);
    }
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refused, 0);
    // Every save carried crowns, the unlock and a high score, and every start after a mutation
    // found those that the damage had left whole.
    EXPECT_EQ(f.keepsakesKept, o.mutations);
    // A save with no room for its first file is refused and said so; the old save stood.
    EXPECT_GT(f.disk.told, 0);
    EXPECT_GT(f.disk.old, 0);
    EXPECT_GT(f.starts, 0);
    EXPECT_EQ(f.startsRefused + f.startsOpened + f.startsNew + f.startsOther, f.starts);
    EXPECT_EQ(f.startsOther, 0);
}

using nlohmann::json;

// The settings of a save of the attack, as the game writes them.
const json carried{
    {"chicago", 1}, {"city", "Chicago"}, {"crowns", 40}, {"data", true}, {"highScore", 987654}};

std::string replaced(std::string t, const std::string& from, const std::string& to) {
    return t.replace(t.find(from), from.size(), to);
}

std::string deeplyNested(const std::string& settings) {
    const std::size_t depth = std::size_t{1} << 20;
    return replaced(settings, "{", "{\"deep\":" + std::string(depth, '[') + std::string(depth, ']') + ",");
}

TEST(SaveUnderAttack, AStartMustFindEveryKeepsakeThatStandsWholeWhereverTheDamageLies) {
    const std::string text = carried.dump(1);
    using Keys = std::vector<std::string>;
    const struct {
        const char* file;
        std::string mutated;
        Keys expected;
    } cases[] = {
        {save::SaveFiles::settingsName, deeplyNested(text), Keys{"crowns", "chicago", "highScore"}},
        {save::SaveFiles::settingsName, replaced(text, "\"Chicago\",", "\"Chicago,"),
         Keys{"crowns", "chicago", "highScore"}},
        {save::SaveFiles::settingsName, replaced(text, "\"chicago\"", "chicago\""),
         Keys{"crowns", "highScore"}},
        // Cut inside the count, or with its comma lost: not whole.
        {save::SaveFiles::settingsName, text.substr(0, text.find("40") + 1), Keys{"chicago"}},
        {save::SaveFiles::settingsName, text.substr(0, text.find("40") + 3), Keys{"crowns", "chicago"}},
        {save::SaveFiles::settingsName, replaced(text, "40,", "40"), Keys{"chicago", "highScore"}},
        {save::SaveFiles::storeName, "{", Keys{"crowns", "chicago", "highScore"}},
        {save::SaveFiles::pendingName, json{{"settings", json::object()}, {"store", json::object()}}.dump(),
         Keys{}},
        {save::SaveFiles::pendingName, "{\"settings\":", Keys{"crowns", "chicago", "highScore"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(attack::expectedKeepsakes(carried, c.file, c.mutated), c.expected)
            << c.file << ": " << c.mutated;
}

TEST(SaveUnderAttack, TheMenuOfAFolderNestedFarDeeperThanAnySaveIsReadWithoutCopyingTheTable) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("dravik-deep-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    attack::writeSave(folder, {deeplyNested(carried.dump(1)), "{}"});
    const json menu = attack::menuSettings(folder);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(save::highScoreOf(menu), 987654);
    EXPECT_EQ(save::crownsOf(menu), 40);
}

}  // namespace
}  // namespace dm
