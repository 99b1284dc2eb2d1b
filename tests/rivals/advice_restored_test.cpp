// A saved game resumed from the menu deals its lieutenants' advice afresh, and that roll knows of
// the cases still pending in the saved month.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "game/frame/mapscene.h"
#include "game/rivals/rules/advice.h"
#include "tests/rivals/fixture.h"
#include "tests/rivals/reports_screen.h"
#include "tools/driver/driver.h"

namespace dm::testing {
namespace {

// Both drivers get the same folder, so the second finds what the first saved. The fixed seed makes
// the rolls repeat from run to run.
tools::DriverOptions on(const std::filesystem::path& data) {
    tools::DriverOptions o;
    o.data = data;
    o.seed = 5;
    return o;
}

// Works only while the map is the current scene; on another scene the cast gives null, which is
// then dereferenced.
Game& gameOf(tools::Driver& d) {
    return dynamic_cast<frame::MapScene*>(d.engine().scenes().current())->game();
}

TEST(AdviceRestored, TheRollOfAResumedGameSeesItsPendingCases) {
    const std::filesystem::path data = testFolder("advice-restored");
    constexpr int freeLieutenants = 20;
    {
        // This driver lives in its own block, so it is gone before the second one opens the same
        // folder.
        tools::Driver d(on(data));
        ASSERT_TRUE(d.tap("Poetown\n1985"));
        d.wait(300);
        ASSERT_TRUE(d.tap("Regular"));
        d.wait(200);
        ASSERT_TRUE(d.tap("Next"));
        d.wait(200);
        for (int i = 0; i < 4 && !d.popups().empty(); ++i) d.tapAt(8, 420);
        Game& game = gameOf(d);
        // Removal closes up the list, so taking place 1 until the roster is empty reaches every
        // soldier.
        Roster& crew = game.player().soldiers;
        while (!crew.empty()) game.removeSoldier(playerClub, crew.at(1));
        join(game, playerClub, "Boss", Rank::Captain);
        join(game, playerClub, "Accused", Rank::Lieutenant, Job::Court).lawyer = 1;
        for (int i = 0; i < freeLieutenants; ++i)
            join(game, playerClub, "Lieutenant " + std::to_string(i), Rank::Lieutenant);
        // The flag must survive the save, because it is checked again after the resume, before the
        // advice is looked at.
        game.totals.trials = true;
        dynamic_cast<frame::MapScene*>(d.engine().scenes().current())->stage().hooks.saveGame();
    }
    tools::Driver d(on(data));
    ASSERT_TRUE(d.tap("Resume"));
    d.wait(300);
    Game& game = gameOf(d);
    ASSERT_TRUE(game.totals.trials);
    int most = 0, free = 0;
    game.player().soldiers.forEach([&](const Soldier& s) {
        if (!s.isLieutenant()) return;
        // The accused is himself pending trial, so he gives no advice and is left out of the count
        // of free lieutenants.
        if (s.job == Job::Court) {
            EXPECT_EQ(s.advice, advice::none);
            return;
        }
        ++free;
        EXPECT_GE(s.advice, 4);
        EXPECT_LE(s.advice, advice::snitchLast);
        most = std::max(most, s.advice);
    });
    EXPECT_EQ(free, freeLieutenants);
    // Twenty draws from 4 to 24: codes above 18 come only with the pending case seen.
    EXPECT_GT(most, advice::partyLast);
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

}  // namespace
}  // namespace dm::testing
