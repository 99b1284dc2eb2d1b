// What every soldier list shows at the left of a row and under a name: the icons and the
// whereabouts text.
#include <gtest/gtest.h>

#include "game/crew/screens/soldier_rows.h"
#include "tests/support/exact.h"

namespace dm::crew {
namespace {

TEST(SoldierRows, WhereaboutsTakeTheFirstRuleThatApplies) {
    Game game(City::Baltimore, 1);
    struct Case {
        Square square;
        Fraction prison;
        int recovery;
        Job job;
        std::string shown;
    };
    const std::string region = game.grid.at(2, 3).name;
    const Case cases[] = {
        {{2, 3}, 4, 2, Job::Deal, region},  // on the map, whatever else
        {{}, 2.5_exact, 1, Job::Prison, "3 months in dravik college"},
        {{}, 0, 2, Job::Recover, "2 months recovery"},
        {{}, 0, 0, Job::Court, "  suspended"},
        {{}, 0, 0, Job::Trial, "  suspended"},
        {{}, 0, 0, Job::Idle, "  idle"},
    };
    for (const Case& c : cases) {
        Soldier s;
        s.square = c.square;
        s.prisontime = c.prison;
        s.recovery = c.recovery;
        s.job = c.job;
        EXPECT_EQ(regionName(game, s), c.shown);
    }
}

TEST(SoldierRows, AnIdleScoutShowsTheBlankMarkerInBothPlaces) {
    EXPECT_EQ(jobIconFile(Job::Idle), "idle.png");
    EXPECT_EQ(jobIconFile(Job::Trial), "idle.png");
    EXPECT_EQ(jobIconFile(Job::Dead), "idle.png");
    EXPECT_EQ(rankIconFile(Rank::Scout), "idle.png");
    EXPECT_EQ(jobIconFile(Job::Raid), "raid.png");
    EXPECT_EQ(rankIconFile(Rank::Captain), "redStar.png");
    EXPECT_EQ(rankIconFile(Rank::Lieutenant), "yellowStar.png");
}

TEST(SoldierRows, TheStarAndTheJobIconStandAboveTheRowsHeight) {
    // A lieutenant snooping, his row's left edge at 10 and its height 100: the star first, its
    // left edge 19 in and 10 above; then the job icon, its left edge 4 in and 6 above.
    Soldier s;
    s.rank = Rank::Lieutenant;
    s.job = Job::Snoop;
    eng::Group row;
    drawSoldierRowIcons(row, s, 10, 100);
    ASSERT_EQ(row.count(), 2);
    struct Icon {
        const char* file;
        float side, left, middle;
    };
    const Icon icons[] = {{"yellowStar.png", 15, 10 + 19, 100 - 10}, {"snoop.png", 20, 10 + 4, 100 - 6}};
    for (int i = 0; i < 2; ++i) {
        const Icon& want = icons[i];
        SCOPED_TRACE(want.file);
        auto* image = dynamic_cast<eng::Image*>(&row.child(i));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->file, want.file);
        EXPECT_EQ(image->width, want.side);
        EXPECT_EQ(image->height, want.side);
        EXPECT_FLOAT_EQ(image->x - image->anchorX * want.side, want.left);
        EXPECT_FLOAT_EQ(image->y + (0.5f - image->anchorY) * want.side, want.middle);
    }
}

}  // namespace
}  // namespace dm::crew
