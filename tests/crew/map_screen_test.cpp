// The squares on the map by taps: what they show of the player and the rivals, and where the map
// still shows beside an open popup.
#include <gtest/gtest.h>

#include "game/crew/rules/colouring.h"
#include "tests/crew/crew_screen.h"

namespace dm::testing {
namespace {

/// The items drawn at a point of a square, from its centre, in drawing order.
std::vector<eng::Item> drawnAt(CrewScreen& c, Square s, eng::Vec2 offset) {
    const eng::Vec2 centre = c.stage().squareCentre(s);
    const float x = c.stage().layers.map->x + centre.x + offset.x, y = centre.y + offset.y;
    std::vector<eng::Item> out;
    for (const eng::Item& i : c.driver().look())
        if (std::abs(i.bounds.x + i.bounds.w / 2 - x) < 0.6f &&
            std::abs(i.bounds.y + i.bounds.h / 2 - y) < 0.6f)
            out.push_back(i);
    return out;
}

int drawnIndex(CrewScreen& c, const eng::Item& item) {
    const std::vector<eng::Item> all = c.driver().look();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].object == item.object) return static_cast<int>(i);
    return -1;
}

TEST(MapScreen, TheCountShowsOverTheHustleIconAndBesideARivalsTagAndStash) {
    CrewScreen c;
    Game& game = c.game();
    // The whole crew dealing on the home square: the count beside the hustle icon.
    Square home{};
    for (int n = 1; n <= c.crew().count(); ++n)
        if (c.crew().at(n).isCaptain()) home = c.crew().at(n).square;
    for (int n = 1; n <= c.crew().count(); ++n) {
        Soldier& s = c.crew().at(n);
        if (s.onMap()) continue;
        game.moveSoldier(playerClub, s, home);
        s.job = Job::Deal;
    }
    c.stage().hooks.refreshMarkers(home);
    const std::string count = std::to_string(game.grid.at(home).of(playerClub).size());
    const std::vector<eng::Item> counts = drawnAt(c, home, {23, 31});
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[0].name, count);
    const std::vector<eng::Item> icons = drawnAt(c, home, {34, 30});
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_GT(drawnIndex(c, counts[0]), drawnIndex(c, icons[0]));

    // A protector of his on a square one rival holds: with the marks on, the tag and his count.
    Square rival{};
    for (const Region& r : game.grid.regions())
        if (r.controller == 2) rival = r.square;
    ASSERT_TRUE(rival.onMap());
    Soldier& watcher = c.crew().at(c.crew().count());
    game.moveSoldier(playerClub, watcher, rival);
    watcher.job = Job::Protect;
    c.stage().hooks.refreshMarkers(rival);
    // His stash there is known: its icon, the tag and the count all stay in sight.
    game.club(2).stash = rival;
    game.club(2).stashShown = true;
    c.stage().hooks.showStashIcon(2);
    c.tap("infoButton.png");
    c.tap("Color Blind");
    const std::string tag = colorBlindTag(game.club(2).name);
    const std::vector<eng::Item> rivalCount = drawnAt(c, rival, {23, 31});
    ASSERT_EQ(rivalCount.size(), 1u);
    EXPECT_EQ(rivalCount[0].name, "1");
    const std::vector<eng::Item> items = c.driver().look();
    const auto find = [&](const std::string& name) {
        const eng::Item* found = nullptr;
        for (const eng::Item& i : items)
            if (i.name == name && (!found || i.bounds.x < found->bounds.x)) found = &i;  // not the shadow
        return found;
    };
    const eng::Item* tagItem = find(tag);
    const eng::Item* stash = find("stash2.png");
    ASSERT_TRUE(tagItem && stash);
    const auto overlap = [](const eng::Rect& a, const eng::Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    EXPECT_FALSE(overlap(tagItem->bounds, stash->bounds));
    EXPECT_FALSE(overlap(tagItem->bounds, rivalCount[0].bounds));
    c.tap("Color Blind");
    EXPECT_FALSE(c.driver().shows(tag));
    EXPECT_EQ(drawnAt(c, rival, {23, 31}).size(), 1u);
}

TEST(MapScreen, TheMapDragsSidewaysAtMostOneSquarePastEitherEdge) {
    struct Case {
        const char* city;
        float start, leftmost;  // the layer's x at the show and at its left stop; the right stop is a side
    };
    const Case cases[] = {{"Poetown\n1985", -54.29f, -194.29f}, {"Chicago\n1925", -182.86f, -451.43f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.city);
        CrewScreen c(k.city);
        const float& x = c.stage().layers.map->x;
        EXPECT_NEAR(x, k.start, 0.01f);
        c.driver().drag(200, 200, 170, 200);
        EXPECT_NEAR(x, k.start - 30, 0.01f);
        c.driver().drag(100, 200, 400, 200);
        EXPECT_NEAR(x, 85.71f, 0.01f);
        for (int n = 0; n < 3; ++n) c.driver().drag(300, 200, 0, 200);
        EXPECT_NEAR(x, k.leftmost, 0.01f);
        // A drag is no tap: no region opened.
        EXPECT_TRUE(c.popups().empty());
    }
}

TEST(MapScreen, TheOverlayCoversTheMapBesideTheContent) {
    // A squarer screen shows the map past both sides of the content: the dimmed overlay lies
    // there too, so a tap beside an open popup closes it like any tap on the overlay.
    CrewScreen c("Poetown\n1985", true, 768, 1024);
    c.openRegion(c.emptySquare());
    ASSERT_EQ(c.popups(), (Kinds{"region"}));
    c.driver().tapAt(335, 150);
    EXPECT_TRUE(c.popups().empty());
    c.driver().tapAt(335, 150);
    EXPECT_EQ(c.popups(), (Kinds{"region"}));
}

}  // namespace
}  // namespace dm::testing
