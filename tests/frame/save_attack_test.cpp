// The saved game under attack, in small: a game played by taps has its monthly saves killed at
// every step, its saves mutated, and saves made onto a full disk; nothing may be lost or mixed,
// and every damaged save must load and play a month or be refused with the alert.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tools/attack/campaign.h"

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
}

}  // namespace
}  // namespace dm
