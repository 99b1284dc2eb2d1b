// The lieutenants' and the bandits' tests of respect, at their thresholds exactly, a step above and
// a step below, with respect reached the way play reaches it.
#include <set>

#include "game/rivals/rules/advice.h"
#include "game/rivals/rules/advice_actions.h"
#include "game/rivals/rules/bandits.h"
#include "game/rivals/rules/reports.h"
#include "game/turn/rules/matchup.h"
#include "tests/rivals/fixture.h"
#include "tests/support/exact.h"

namespace dm {
namespace {

using testing::join;

/// The finest move of respect: a common grain of its quarters, eighths and tenths.
const Fraction step = Fraction::ratio(1, 40);

class ExactRespect : public ::testing::Test {
  protected:
    ExactRespect() {
        join(game, playerClub, "Boss", Rank::Captain);
        advisor = &join(game, playerClub, "Advisor", Rank::Lieutenant);
        advisor->respect = 9;
        weak = &join(game, playerClub, "Weak", Rank::Lieutenant);
    }
    /// Whether the month's advice may be drawn from 1, the range of a disloyal lieutenant.
    bool adviceFromOne() {
        game.dice.script({1, 1});
        try {
            rollLieutenantAdvice(game);
        } catch (const std::logic_error&) {
            return false;
        }
        return true;
    }
    std::string report(int code) {
        advisor->advice = code;
        return lieutenantReport(game, advisor->index).text;
    }
    Game game;
    Soldier* advisor;
    Soldier* weak;
};

TEST_F(ExactRespect, ALieutenantBeatenDownToFourIsDisloyal) {
    // Shamed three times, with grit 9, 9 and 2: 5 - 0.1 - 0.1 - 0.8.
    weak->respect = 5;
    for (const int grit : {9, 9, 2}) {
        weak->brutality = grit;
        game.dice.script({10});  // he keeps his gun
        loserAftermath(game, playerClub,
                       {weak->index, weak->rank, game.player().soldiers.shared(weak->index)}, "Shamed");
    }
    ASSERT_EQ(weak->respect, 4);
    EXPECT_TRUE(adviceFromOne());
    const std::string disloyal = report(1);

    weak->respect = 4 - step;
    EXPECT_TRUE(adviceFromOne());
    EXPECT_EQ(report(1), disloyal);
    weak->respect = 4 + step;
    EXPECT_FALSE(adviceFromOne());
    EXPECT_NE(report(1), disloyal);
}

TEST_F(ExactRespect, TheCrewsMoodAndTheLeastLoyalGoByExactRespect) {
    // An average of exactly 7 is a mixed mood and exactly 5 a restless one; the least loyal shows
    // the whole part of 8 reached in tenths as 8.
    const struct {
        Fraction respect;
        const char* sameAs;  // the mood of this plain value
    } cases[] = {
        {5.2_exact + 0.9_exact + 0.9_exact, "6"}, {7 + step, "8"}, {7 - step, "6"},
        {3.2_exact + 0.9_exact + 0.9_exact, "4"}, {5 + step, "6"}, {5 - step, "4"},
    };
    std::set<std::string> moods;
    for (const int plain : {4, 6, 8}) {
        game.player().soldiers.forEach([&](Soldier& s) { s.respect = plain; });
        moods.insert(report(advice::mood));
    }
    ASSERT_EQ(moods.size(), 3u);
    for (const auto& c : cases) {
        game.player().soldiers.forEach([&](Soldier& s) { s.respect = c.respect; });
        const std::string mood = report(advice::mood);
        game.player().soldiers.forEach([&](Soldier& s) { s.respect = std::stoi(c.sameAs); });
        EXPECT_EQ(mood, report(advice::mood)) << c.respect.value();
    }
    game.player().soldiers.forEach([](Soldier& s) { s.respect = 9; });
    weak->respect = 6.6_exact + 0.6_exact + 0.8_exact;
    EXPECT_NE(report(advice::leastLoyal).find("Weak's Respect: 8"), std::string::npos);
}

TEST_F(ExactRespect, ASnitchAtTwoBringsTheBandits) {
    game.turn = 10;
    game.player().stash = {2, 2};
    game.player().stashShown = true;
    const struct {
        Fraction respect;
        bool come;
    } cases[] = {{1.6_exact + 0.8_exact - 0.4_exact, true}, {2 - step, true}, {2 + step, false}};
    for (const auto& c : cases) {
        weak->respect = c.respect;
        game.dice.script(c.come ? std::vector<int>{10, 1, 100} : std::vector<int>{10, 1});
        EXPECT_EQ(banditRaid(game).came, c.come) << c.respect.value();
        EXPECT_FALSE(game.dice.scripted());
    }
}

TEST_F(ExactRespect, ARivalBribedDownToOneJoinsAndTheOfferFollowsHisRespect) {
    join(game, 2, "Rival Boss", Rank::Captain);
    const struct {
        Fraction respect;
        bool joins;
    } cases[] = {{1.6_exact + 0.8_exact - 0.4_exact, true}, {2 - step, true}, {2 + step, false}};
    for (const auto& c : cases) {
        Soldier& rival = join(game, 2, "Rival");
        rival.respect = c.respect;
        const int before = game.player().soldiers.count();
        bribeRivalSoldier(game, *advisor, 2, rival);
        EXPECT_EQ(game.player().soldiers.count(), before + (c.joins ? 1 : 0)) << c.respect.value();
    }

    // The bribe's report: ready at 2 or less, unhappy up to 4, tempted above.
    advisor->adviceGang = 3;
    join(game, 3, "Tan Boss", Rank::Captain);
    Soldier& target = join(game, 3, "Target");
    auto offer = [&](const Fraction& respect) {
        target.respect = respect;
        return report(advice::rivalBribe);
    };
    const std::string ready = offer(2), unhappy = offer(3), tempted = offer(5);
    ASSERT_NE(ready, unhappy);
    ASSERT_NE(unhappy, tempted);
    EXPECT_EQ(offer(1.6_exact + 0.8_exact - 0.4_exact), ready);
    EXPECT_EQ(offer(2 + step), unhappy);
    EXPECT_EQ(offer(3.2_exact + 0.9_exact - 0.1_exact), unhappy);  // exactly 4
    EXPECT_EQ(offer(4 + step), tempted);
}

}  // namespace
}  // namespace dm
