// What the region popup lists: every soldier of the player's, a rival's dealers unless a snoop of
// the player stands there, the clubs' totals, the hidden-protector row and the player's hustle icon.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "game/crew/rules/factory.h"
#include "game/crew/rules/recruit.h"
#include "tests/crew/crew_screen.h"

namespace dm::testing {
namespace {

/// What the popup shows, without the map beneath it.
std::vector<eng::Item> inPopup(CrewScreen& c) {
    std::vector<eng::Item> items;
    for (const eng::Item& i : c.driver().look())
        for (const eng::Group* p = i.object->parent(); p; p = p->parent())
            if (p == c.stage().layers.region) {
                items.push_back(i);
                break;
            }
    return items;
}

int countShown(CrewScreen& c, const std::string& name) {
    int n = 0;
    for (const eng::Item& i : inPopup(c)) n += i.name == name ? 1 : 0;
    return n;
}

bool shows(CrewScreen& c, const std::string& name) {
    return countShown(c, name) > 0;
}

const eng::DisplayObject* image(CrewScreen& c, const std::string& file) {
    for (const eng::Item& i : inPopup(c))
        if (i.kind == "image" && i.name.ends_with(file)) return i.object;
    return nullptr;
}

std::string totals(int aim, int hustle) {
    return fmt::format("P:{} H:{}", aim, hustle);
}

TEST(RegionPopupScreen, ARivalsDealersShowUntilASnoopShowsTheRest) {
    CrewScreen c;
    Game& game = c.game();
    const Square sq = c.emptySquare();
    game.grid.at(sq).capacity = 4;

    auto place = [&](int club, const std::string& name, Job job, int hustle) -> Soldier& {
        auto made = createSoldier(game, 240, Rank::Scout, job, {}, club);
        made->name = name;
        made->hustle = hustle;
        Soldier& s = recruitSoldier(game, club, made);
        game.moveSoldier(club, s, sq);
        return s;
    };
    Soldier& dealer = place(playerClub, "Our Dealer", Job::Deal, 10);
    Soldier& guard = place(playerClub, "Our Guard", Job::Protect, 7);
    Soldier& d1 = place(2, "Orange Dealer One", Job::Deal, 4);
    Soldier& d2 = place(2, "Orange Dealer Two", Job::Deal, 5);
    Soldier& p2 = place(2, "Orange Guard", Job::Protect, 9);
    Soldier& p3 = place(3, "Purple Guard", Job::Protect, 9);

    c.openRegion(sq);
    EXPECT_TRUE(shows(c, "$$$$"));
    EXPECT_TRUE(shows(c, "24"));  // the cap stops at 24
    for (const char* name : {"Our Dealer", "Our Guard", "Orange Dealer One", "Orange Dealer Two"})
        EXPECT_TRUE(shows(c, name)) << name;
    EXPECT_FALSE(shows(c, "Orange Guard"));
    EXPECT_FALSE(shows(c, "Purple Guard"));
    // Aim of the listed soldiers, hustle of the dealers only.
    EXPECT_TRUE(shows(c, totals(cleanPower(dealer) + cleanPower(guard), 10)));
    EXPECT_TRUE(shows(c, totals(cleanPower(d1) + cleanPower(d2), 9)));
    // The orange club may hide protectors; the purple one shows nothing at all.
    EXPECT_EQ(countShown(c, "?"), 1);
    EXPECT_FALSE(shows(c, game.club(3).name));
    const eng::DisplayObject* icon = image(c, "hustleUpS2.png");
    ASSERT_NE(icon, nullptr);
    EXPECT_LT(icon->scaleY, 0);  // below the cap: room for more
    c.closeTop();

    Soldier& eyes = place(playerClub, "Our Eyes", Job::Snoop, 3);
    c.openRegion(sq);
    for (const char* name : {"Orange Guard", "Purple Guard", "Our Eyes"}) EXPECT_TRUE(shows(c, name)) << name;
    EXPECT_EQ(countShown(c, "?"), 0);
    EXPECT_TRUE(shows(c, totals(cleanPower(d1) + cleanPower(d2) + cleanPower(p2), 9)));
    EXPECT_TRUE(shows(c, totals(cleanPower(p3), 0)));
    EXPECT_TRUE(shows(c, totals(cleanPower(dealer) + cleanPower(guard) + cleanPower(eyes), 10)));
    c.closeTop();

    // The player's icon against the cap of 24.
    struct Case {
        int hustle;
        const char* file;  // none without a dealer
        bool upright;
    };
    const Case cases[] = {{24, "hustleGreenS.png", true}, {25, "hustleUpS2.png", true}, {0, nullptr, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.hustle);
        dealer.hustle = k.hustle;
        dealer.job = k.hustle > 0 ? Job::Deal : Job::Protect;
        c.openRegion(sq);
        if (k.file) {
            icon = image(c, k.file);
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->scaleY > 0, k.upright);
        } else {
            EXPECT_EQ(image(c, "hustleGreenS.png"), nullptr);
            EXPECT_EQ(image(c, "hustleUpS2.png"), nullptr);
        }
        c.closeTop();
    }
}

}  // namespace
}  // namespace dm::testing
