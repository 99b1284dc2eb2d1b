// Taking a lieutenant's advice on the real screen: the panel closes, the footer and the map follow
// the change and the outcome's message shows over the Turn panel. With DRAVIK_REPORT_SHOTS naming a
// folder, each outcome is written there as a picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/model/format.h"
#include "game/rivals/rules/advice.h"
#include "tests/rivals/reports_screen.h"
#include "tests/support/exact.h"

namespace dm::testing {
namespace {

// Popups are compared as whole lists in order, so an extra or leftover one fails the test too.
const std::vector<std::string> turnOnly{"turn"};
const std::vector<std::string> messageOverTurn{"turn", "message"};
const std::vector<std::string> panelOverTurn{"turn", "intelligence"};

std::string footerCash(ReportsScreen& screen) {
    return screen.stage().footer.cash->text;
}
// Matches the footer's form, with the sign after the dollar and space: -6000 gives "$ -6,000".
std::string cashText(Money cash) {
    return "$ " + insertCommas(static_cast<double>(cash));
}

// One row of the table: the advice code to plant, an optional change to the fresh game, the button
// to tap and what the screen must show afterwards.
struct Taken {
    const char* label;
    int code;
    std::function<void(ReportsScreen&)> setUp;
    const char* button;
    Money cashBefore;
    std::vector<std::string> popupsAfter;
    /// The message the outcome shows, from the game as the tap left it; empty for none.
    std::function<std::string(ReportsScreen&)> message;
};

// The target is stored as a crew index, so this finds the right man only while the roster keeps
// its order.
Soldier& quarrelTarget(ReportsScreen& s) {
    return s.crew().at(s.advisor().adviceTarget);
}
/// The rival soldier a bribe goes to in these cases.
Soldier& firstRival(ReportsScreen& r) {
    Roster& rivals = r.rival().soldiers;
    int n = 1;
    while (rivals.at(n).isCaptain()) ++n;
    // Places count from 1. The rival club must have someone who is not a captain, or the search
    // runs past the end.
    return rivals.at(n);
}
// Puts all rivals at 9 and then lowers one, which makes him the least loyal. A 2 drops to 1 and he
// joins; an 8 drops to 7 and he stays.
void rivalRespect(ReportsScreen& r, const Fraction& respect) {
    r.advisor().adviceGang = rivalClub;
    r.rival().soldiers.forEach([&](Soldier& s) { s.respect = 9; });
    firstRival(r).respect = respect;
}

TEST(AdviceTaken, EveryActionClosesThePanelAndShowsWhatItDid) {
    // Message functions run after the tap, so they read names and sums from the changed game. A
    // man won by a bribe is last in the crew, while one merely weakened is still found among the
    // rivals.
    const std::vector<Taken> cases{
        {"shut up",
         advice::quarrel,
         {},
         "Shut Up",
         10000,
         messageOverTurn,
         [](ReportsScreen& s) {
             return "+3 respect for " + quarrelTarget(s).name + "\n\n-1 respect for " + advisorName;
         }},
        {"agree",
         advice::quarrel,
         {},
         "I agree",
         10000,
         messageOverTurn,
         [](ReportsScreen& s) {
             return std::string("+3 respect for ") + advisorName + "\n\n-1 respect for " +
                    quarrelTarget(s).name;
         }},
        {"bribe joins", advice::rivalBribe, [](ReportsScreen& s) { rivalRespect(s, 2); }, "Give $5,000",
         10000, messageOverTurn,
         [](ReportsScreen& s) { return s.crew().at(s.crew().count()).name + " has joined your club."; }},
        {"bribe weakens", advice::rivalBribe, [](ReportsScreen& s) { rivalRespect(s, 8); }, "Give $5,000",
         3000, messageOverTurn,
         [](ReportsScreen& s) {
             return "You've weakened " + firstRival(s).name +
                    "'s loyalty but he's not yet ready to join your club.";
         }},
        {"side deal",
         advice::sideDeal,
         {},
         "Go for it",
         10000,
         messageOverTurn,
         [](ReportsScreen& s) {
             // The deal is rolled, so the expected text is worked out from its results: cash above
             // the starting 10,000 is the payout, and the advisor's heat is the gain, as he starts
             // with none.
             return "You earned $" + insertCommas(static_cast<double>(s.game().player().cash - 10000)) +
                    "\n\n+" + shortNumber(s.advisor().heat) + " heat for " + advisorName;
         }},
        {"intimidate",
         advice::intimidate,
         {},
         "Go for it",
         10000,
         messageOverTurn,
         [](ReportsScreen&) { return std::string("Heat reduced for every scout in your club"); }},
        {"bonus",
         advice::crewBonus,
         {},
         "Give $20,000",
         20001,
         messageOverTurn,
         [](ReportsScreen&) { return std::string("+1 respect for all your scouts.\n\n\n-$20,000"); }},
        {"expel the disloyal", 1, [](ReportsScreen& s) { s.otherLieutenant().respect = 3; }, "Expel Him",
         10000, messageOverTurn,
         [](ReportsScreen&) { return std::string(otherLieutenantName) + " was expelled from the club."; }},
        {"expel the snitch", advice::snitchFirst,
         [](ReportsScreen& s) { s.otherLieutenant().job = Job::Court; }, "Expel him", 10000, messageOverTurn,
         [](ReportsScreen&) { return std::string(otherLieutenantName) + " was expelled from the club."; }},
        {"jury",
         advice::juryFirst,
         [](ReportsScreen& s) { s.otherLieutenant().job = Job::Court; },
         "Pay $10,000",
         5000,
         turnOnly,
         {}},
    };
    ReportsScreen screen("Poetown\n1985");
    // Null when the variable is unset, and then no pictures are written.
    const char* shots = std::getenv("DRAVIK_REPORT_SHOTS");
    for (const Taken& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh game for each row keeps one row's expulsion or bribe from reaching the next.
        screen.rebuild();
        screen.game().player().cash = c.cashBefore;
        // Cash was written straight into the game, so the footer has to be told before the panel
        // opens.
        screen.stage().showCash();
        screen.advisor().advice = c.code;
        // Runs after the advice code is set and before the panel opens, so the panel is built from
        // the finished state.
        if (c.setUp) c.setUp(screen);
        screen.openPanel();
        ASSERT_TRUE(screen.driver().tap(c.button));
        EXPECT_EQ(screen.driver().popups(), c.popupsAfter);
        EXPECT_FALSE(screen.driver().shows("Lieutenant Reports"));
        // The jury row has no message function, and calling an empty one would throw.
        if (c.message) {
            EXPECT_TRUE(screen.driver().shows(c.message(screen))) << c.message(screen);
        }
        // Compares the footer with the game's own cash, which shows that the action refreshed it
        // and did not merely change the sum.
        EXPECT_EQ(footerCash(screen), cashText(screen.game().player().cash));
        EXPECT_EQ(screen.advisor().advice, advice::none);
        if (shots)
            screen.driver().shot(std::filesystem::path(shots) / ("taken-" + std::string(c.label) + ".png"));
        screen.closeAll();
    }
}

TEST(AdviceTaken, TheJuryLeavesTheCashBelowZeroInTheFooter) {
    ReportsScreen screen("Poetown\n1985");
    screen.game().player().cash = 4000;
    screen.advisor().advice = advice::juryLast;
    screen.openPanel();
    ASSERT_TRUE(screen.driver().tap("Pay $10,000"));
    // 4,000 - 10,000 = -6,000: the jury is paid without a check on funds, unlike the crew bonus.
    EXPECT_EQ(footerCash(screen), "$ -6,000");
    EXPECT_TRUE(screen.driver().shows("$ -6,000"));
}

TEST(AdviceTaken, ABonusTheClubCannotPayLeavesThePanelAndTheAdvice) {
    ReportsScreen screen("Poetown\n1985");
    screen.game().player().cash = 20000;
    screen.advisor().advice = advice::crewBonus;
    screen.openPanel();
    ASSERT_TRUE(screen.driver().tap("Give $20,000"));
    // The refused tap leaves the panel open with no message over it. One dollar more, as in the
    // table above, pays the bonus and closes it.
    EXPECT_EQ(screen.driver().popups(), panelOverTurn);
    EXPECT_EQ(screen.advisor().advice, advice::crewBonus);
    EXPECT_EQ(screen.game().player().cash, 20000);
}

TEST(AdviceTaken, AnExpulsionRedrawsTheSquareAndUsesUpTheAdviceOfAnAdvisorWhoMovedUp) {
    ReportsScreen screen("Poetown\n1985");
    Game& game = screen.game();
    // The disloyal lieutenant stands before the advisor in the crew list, on a square of the map.
    Soldier& other = screen.otherLieutenant();
    other.respect = 3;
    // Moves the named man ahead of everyone. Testing that the other is not him keeps the order
    // strict, as a sort requires.
    game.player().soldiers.sort([](const Soldier& a, const Soldier& b) {
        return a.name == otherLieutenantName && b.name != otherLieutenantName;
    });
    const Square square{2, 2};
    game.moveSoldier(playerClub, other, square);
    std::vector<Square> redrawn;
    // Keeps the screen's own hook and calls it from the recorder, so the markers are still redrawn
    // while the squares are noted.
    auto redraw = screen.stage().hooks.refreshMarkers;
    screen.stage().hooks.refreshMarkers = [&](Square s) {
        redrawn.push_back(s);
        if (redraw) redraw(s);
    };
    screen.advisor().advice = 2;
    screen.openPanel();
    ASSERT_TRUE(screen.driver().tap("Expel Him"));
    // Exactly one redraw, of the square he left.
    EXPECT_EQ(redrawn, std::vector<Square>{square});
    EXPECT_TRUE(game.grid.at(square).of(playerClub).empty());
    screen.closeAll();
    screen.openPanel();
    // Reopening shows the advisor's advice is spent, although his place in the crew changed while
    // it was carried out.
    EXPECT_TRUE(screen.driver().shows(
        "No advice from lieutenants in jail, recovering or who already gave advice this turn.\n .\n ."));
}

TEST(AdviceTaken, WithNoCaptainTheAdviceIsDealtAndEveryButtonWorks) {
    ReportsScreen screen("Poetown\n1985");
    Game& game = screen.game();
    auto dropCaptain = [&] {
        // Looked up by name at each call, because a rebuild makes a new crew and brings the
        // captain back.
        Soldier& captain = screen.named(captainName);
        game.removeSoldier(playerClub, captain);
    };
    dropCaptain();
    rollLieutenantAdvice(game);
    EXPECT_GE(screen.advisor().advice, 4);
    // With no case pending the roll stops at 18; the codes above that need a soldier awaiting
    // trial.
    EXPECT_LE(screen.advisor().advice, 18);
    for (int code = advice::loyaltyFirst; code <= advice::snitchLast; ++code) {
        SCOPED_TRACE(code);
        screen.rebuild();
        dropCaptain();
        screen.otherLieutenant().respect = 3;
        // Snitch advice is about a man with a pending case, so the other lieutenant goes to court
        // for those codes and is idle for the rest.
        screen.otherLieutenant().job = code >= advice::snitchFirst ? Job::Court : Job::Idle;
        // Enough for any of the payments, including the bonus, which needs more than 20,000.
        screen.game().player().cash = 30000;
        screen.advisor().advice = code;
        screen.openPanel();
        for (const char* label :
             {"Shut Up", "Give $5,000", "Go for it", "Give $20,000", "Expel Him", "Expel him", "Pay $10,000"})
            if (screen.driver().shows(label)) {
                ASSERT_TRUE(screen.driver().tap(label));
                EXPECT_EQ(screen.advisor().advice, advice::none);
                // The tap has closed the panel, so the remaining labels are not tried.
                break;
            }
        screen.closeAll();
    }
}

}  // namespace
}  // namespace dm::testing
