// The soldier chooser by taps: who can be added, the line under each name by the order in force,
// and the orders it lists in.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "tests/crew/crew_screen.h"
#include "tests/support/exact.h"

namespace dm::testing {
namespace {

int shownCount(CrewScreen& c, const std::string& name) {
    int n = 0;
    for (const eng::Item& i : c.driver().look()) n += i.name == name ? 1 : 0;
    return n;
}

std::vector<std::string> rosterNames(CrewScreen& c) {
    std::vector<std::string> names;
    for (int n = 1; n <= c.crew().count(); ++n) names.push_back(c.crew().at(n).name);
    return names;
}

TEST(SoldierChooserScreen, OnlyTheFreeCanBeAddedAndEachLineFollowsTheOrder) {
    CrewScreen c;
    Game& game = c.game();
    ASSERT_EQ(c.crew().count(), 5);
    struct Away {
        const char* name;
        Job job;
        int recovery;
        Fraction prison;
        int hustle;
        const char* line;  // under the name in the "Available" order
    };
    const Away away[] = {
        {"Al Mending", Job::Recover, 2, 0, 1, "H: 1   2 months recovery"},
        {"Bo Inside", Job::Prison, 0, 1.5_exact, 2, "H: 2   2 months in dravik college"},
        {"Cy Accused", Job::Court, 0, 0, 3, "H: 3     suspended"},
        {"Di Waiting", Job::Trial, 0, 0, 4, "H: 4     suspended"},
        {"Ed Free", Job::Idle, 0, 0, 9, "H: 9     idle"},
    };
    for (int n = 1; n <= 5; ++n) {
        const Away& a = away[n - 1];
        Soldier& s = c.named(n, a.name);
        game.moveSoldier(playerClub, s, {});
        s.job = a.job;
        s.recovery = a.recovery;
        s.prisontime = a.prison;
        s.hustle = a.hustle;
        s.weapon = Weapon::Knife;
    }
    c.crew().at(2).weapon = Weapon::LargeArms;
    c.crew().at(2).brutality = 9;  // before the court case among the away
    c.crew().at(3).brutality = 1;
    c.crew().at(4).weapon = Weapon::SmallArms;

    c.openRegion(c.emptySquare());
    c.tap("Add Scout");
    // A soldier on trial keeps "Add"; recovering, in prison or in court he has none but keeps his name.
    EXPECT_EQ(shownCount(c, "Add"), 2);
    for (const Away& a : away) {
        EXPECT_TRUE(c.driver().shows(a.name)) << a.name;
        EXPECT_TRUE(c.driver().shows(a.line)) << a.line;
    }
    EXPECT_EQ(rosterNames(c).front(), "Ed Free");  // the idle first
    c.tap("Al Mending");
    EXPECT_EQ(c.popups(), (Kinds{"region", "chooseSoldier", "soldier"}));
    EXPECT_FALSE(c.driver().shows("Choose Job:"));
    c.closeTop();

    // The first opening after the second month lists by hustle, with the lines of the order in force.
    c.closeTop();
    game.turn = 3;
    game.tips.setFlag(39, 0);
    c.tap("Add Scout");
    EXPECT_EQ(rosterNames(c),
              (std::vector<std::string>{"Ed Free", "Di Waiting", "Cy Accused", "Bo Inside", "Al Mending"}));
    EXPECT_TRUE(c.driver().shows("H: 9     idle"));
    c.closeTop();
    c.tap("Add Scout");
    EXPECT_EQ(rosterNames(c).back(), "Bo Inside");  // the availability order again: prison last

    // The crew list's "Gun Type" orders the chooser too: knives, small, large, then the away.
    c.tap("Top Hustle");
    EXPECT_TRUE(c.driver().shows("Hustle:  9"));
    c.closeTop();
    c.closeTop();
    c.tap("crewButton.png");
    c.tap("Gun Type");
    EXPECT_TRUE(c.driver().shows("Large Arms"));
    c.closeTop();
    c.openRegion(c.emptySquare());
    c.tap("Add Scout");
    EXPECT_EQ(rosterNames(c).at(2), "Di Waiting");
    EXPECT_EQ(rosterNames(c).at(3), "Bo Inside");  // prison counts as away, whatever he carries
    EXPECT_TRUE(c.driver().shows("H: 4     suspended"));
}

TEST(SoldierChooserScreen, ItsYellowPanelHasNoOutline) {
    CrewScreen c;
    c.openRegion(c.emptySquare());
    c.tap("Add Scout");
    ASSERT_EQ(c.popups(), (Kinds{"region", "chooseSoldier"}));
    const auto shapes = CrewScreen::shapesIn(*c.stage().layers.chooseSoldier);
    ASSERT_FALSE(shapes.empty());
    const eng::Shape& panel = *shapes.front();
    EXPECT_EQ(panel.fill, (eng::Color{1, 1, 0.3f, 1}));
    EXPECT_TRUE(panel.strokeWidth == 0 || panel.stroke.a == 0)
        << "an outline " << panel.strokeWidth << " wide";
}

}  // namespace
}  // namespace dm::testing
