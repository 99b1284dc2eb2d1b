/*
 * Checks how the stage routes touches, clips lists and fits its content to the window, and how
 * scheduled work runs and stops. Most tests build a small tree under scenes(), send touches
 * through FakeEngine and look at what the handlers recorded. A handler's return value steers the
 * routing: true ends a tap, false lets it go on to what lies beneath. The scheduler tests move
 * time by hand with advance, which also drives a Scheduler declared in the test itself.
 */
#include "engine/stage.h"

#include <gtest/gtest.h>

#include "engine/dialogs.h"
#include "engine/widgets.h"
#include "tests/support/fake_engine.h"

namespace {

using eng::Group;
using eng::Shape;
using testing_support::FakeEngine;

// Named apart from box because one test calls its variable box, and that variable's own
// initialiser could not call a function of the same name.
Shape& box_(Group& g) {
    auto& s = g.add<Shape>(100, 100);
    s.at(50, 50);
    return s;
}

// x and y give the middle, not a corner: 300 by 400 at (160, 250) spans 10 to 310 across and 50 to
// 450 down.
Shape& box(Group& g, float x, float y, float w, float h) {
    auto& s = g.add<Shape>(w, h);
    s.at(x, y);
    return s;
}

TEST(Stage, TapsGoTopmostFirstAndFallThroughUntilHandled) {
    FakeEngine fe;
    Group& g = fe.engine->stage().scenes();
    std::vector<std::string> order;
    auto& below = box(g, 100, 100, 50, 50);
    auto& above = box(g, 100, 100, 50, 50);
    auto& hidden = box(g, 100, 100, 50, 50);
    hidden.visible = false;
    // Added last, so it lies on top, yet an invisible object must be passed over.
    hidden.onTap = [&] {
        order.push_back("hidden");
        return true;
    };
    below.onTap = [&] {
        order.push_back("below");
        return true;
    };
    above.onTap = [&] {
        order.push_back("above");
        return false;
    };
    fe.tap(100, 100);
    EXPECT_EQ(order, (std::vector<std::string>{"above", "below"}));
    order.clear();
    fe.tap(10, 10);
    EXPECT_TRUE(order.empty());
}

TEST(Stage, AGroupHearsTapsOnItsChildren) {
    FakeEngine fe;
    Group& panel = fe.engine->stage().scenes().add<Group>();
    box(panel, 50, 50, 20, 20);
    int taps = 0;
    // The comma counts the tap and then yields true, so the group reports it handled.
    panel.onTap = [&] { return ++taps, true; };
    fe.tap(50, 50);
    fe.tap(200, 200);
    EXPECT_EQ(taps, 1);
}

TEST(Stage, ALayerHearsATapOnlyAfterEverythingInIt) {
    FakeEngine fe;
    Group& layer = fe.engine->stage().scenes().add<Group>();
    std::vector<std::string> order;
    layer.onTap = [&] { return order.push_back("layer"), true; };
    Group& note = layer.add<Group>();
    auto& box = box_(note);
    box.onTap = [&] { return order.push_back("box"), true; };
    // The text has no handler and lies above the box, so it must let the tap through to its
    // sibling before the layer gets a turn.
    note.add<eng::Text>("over the box", eng::Font{"VolterGoldfish", 12}).at(50, 50);
    fe.tap(50, 50);
    EXPECT_EQ(order, (std::vector<std::string>{"box"}));
    box.onTap = nullptr;
    fe.tap(50, 50);
    EXPECT_EQ(order, (std::vector<std::string>{"box", "layer"}));
}

TEST(Stage, ADragIsNeverATap) {
    FakeEngine fe;
    auto& target = box(fe.engine->stage().scenes(), 160, 250, 300, 400);
    int taps = 0, moves = 0;
    target.onTap = [&] { return ++taps, true; };
    target.onTouch = [&](const eng::Touch& t) {
        if (t.phase == eng::TouchPhase::Moved) ++moves;
        return true;
    };
    fe.drag({100, 200}, {200, 200});
    EXPECT_EQ(taps, 0);
    EXPECT_GT(moves, 0);
    // A plain tap at the point where the drag began still counts, so the drag leaves nothing
    // behind that blocks later taps.
    fe.tap(100, 200);
    EXPECT_EQ(taps, 1);
}

TEST(Stage, AHandlerMayRemoveItselfAndWhatLiesBeneath) {
    FakeEngine fe;
    Group& g = fe.engine->stage().scenes();
    auto& below = box(g, 100, 100, 50, 50);
    auto& above = box(g, 100, 100, 50, 50);
    int belowTaps = 0;
    below.onTap = [&] { return ++belowTaps, true; };
    above.onTap = [&] {
        // The running lambda is stored in the object it removes, so that object has to outlive the
        // call. Returning false then sends the tap on, and the stage must notice that the next
        // candidate has gone too.
        above.removeSelf();
        below.removeSelf();
        return false;
    };
    fe.tap(100, 100);
    EXPECT_EQ(belowTaps, 0);
    EXPECT_EQ(g.count(), 0);
}

TEST(Stage, AButtonActsOnReleaseInsideAndSwallowsTheTap) {
    FakeEngine fe;
    Group& g = fe.engine->stage().scenes();
    int under = 0, pressed = 0;
    // Fills the content area beneath the button, so a tap the button lets through is counted in
    // under.
    auto& backdrop = box(g, 160, 250, 320, 500);
    backdrop.onTap = [&] { return ++under, true; };
    auto& b = g.add<eng::Button>(eng::ButtonLook{}, "Go");
    b.at(160, 250);
    b.onRelease = [&] { ++pressed; };
    fe.tap(160, 250);
    fe.tap(115, 241);  // its upper left corner takes taps too
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(under, 0);
    // Pressed, then released outside: nothing.
    fe.engine->stage().touch(eng::TouchPhase::Began, {160, 250});
    fe.engine->stage().touch(eng::TouchPhase::Moved, {160, 400});
    fe.engine->stage().touch(eng::TouchPhase::Ended, {160, 400});
    EXPECT_EQ(pressed, 2);
}

TEST(Stage, AListTakesOverADragThatStartsOnARow) {
    FakeEngine fe;
    auto& list = fe.engine->stage().scenes().add<eng::ScrollView>(200, 100);
    list.at(0, 0);
    int pressed = 0;
    for (int i = 0; i < 20; ++i) {
        auto& row = list.content().add<eng::Button>(eng::ButtonLook{}, "row");
        row.at(100, 10 + 25 * static_cast<float>(i));
        row.onRelease = [&] { ++pressed; };
    }
    // The finger moves up 60 units from a row, which must cost that row its release; the scroll is
    // only required to pass 50, not to match the distance.
    fe.drag({100, 80}, {100, 20});
    EXPECT_EQ(pressed, 0);
    EXPECT_GT(list.scrollY(), 50);
    // Rows scrolled out of the clip take no taps.
    list.scrollTo(0);
    auto& hiddenRowTaps = list.content().add<Shape>(200, 20);
    hiddenRowTaps.at(100, 300);
    int outside = 0;
    hiddenRowTaps.onTap = [&] { return ++outside, true; };
    fe.tap(100, 150);
    EXPECT_EQ(outside, 0);
}

TEST(Stage, AListDrawsOnlyTheRowsInView) {
    FakeEngine fe;
    auto& list = fe.engine->stage().scenes().add<eng::ScrollView>(200, 100);
    for (int i = 0; i < 200; ++i) {
        auto& row = list.content().add<Group>();
        row.y = 25 * static_cast<float>(i);
        row.add<eng::Text>("row " + std::to_string(i), eng::Font{"VolterGoldfish", 12}).at(100, 10);
    }
    fe.engine->draw();
    const std::size_t drawn = fe.renderer.lines.size();
    // Rows are 25 apart in a view 100 high, so four fit; up to two more are allowed for rows at
    // the edges.
    EXPECT_GE(drawn, 4u);
    EXPECT_LE(drawn, 6u);
    EXPECT_EQ(fe.renderer.lines.front(), "row 0");
    fe.renderer.lines.clear();
    // Row 150 starts at 25 * 150 = 3750, exactly the top of the view, so row 149 has just left it.
    list.scrollTo(25 * 150);
    fe.engine->draw();
    EXPECT_EQ(fe.renderer.lines.front(), "row 150");
    EXPECT_LE(fe.renderer.lines.size(), 6u);
}

TEST(Stage, TheContentAreaIsLetterboxedUniformly) {
    eng::Stage s;
    s.setWindow(640, 1000);
    EXPECT_FLOAT_EQ(s.scale(), 2);
    EXPECT_FLOAT_EQ(s.offset().x, 0);
    s.setWindow(1080, 2340);
    // The smaller ratio wins: 1080 / 320 = 3.375 against 2340 / 500 = 4.68. The content is then
    // 1687.5 pixels high, and the 652.5 left over is split above and below, so the window's middle
    // still maps to (160, 250).
    EXPECT_FLOAT_EQ(s.scale(), 1080.f / 320);
    EXPECT_GT(s.offset().y, 0);
    const eng::Vec2 c = s.toContent({540, 1170});
    EXPECT_NEAR(c.x, 160, 0.01);
    EXPECT_NEAR(c.y, 250, 0.01);
}

TEST(Stage, AnAlertsDimCoversTheWholeWindowAlsoAfterAResize) {
    FakeEngine fe;
    eng::Stage& stage = fe.engine->stage();
    stage.setWindow(320, 500);
    // Something tappable far out to the side, in what a wide window shows beside the content area.
    int taps = 0;
    box(stage.scenes(), -200, 250, 40, 40).onTap = [&] {
        ++taps;
        return true;
    };
    eng::showAlert("Title", "Message", {"OK"});
    // The scale stays 1, leaving 640 units on each side, so x = -200 comes into view only after
    // the alert is already up. A dim sized once at opening would miss it.
    stage.setWindow(1600, 500);
    fe.tap(-200, 250);
    EXPECT_EQ(taps, 0) << "the tap reached beneath the alert";
}

TEST(Scheduler, TimersRunInOrderAndCancelStopsThem) {
    FakeEngine fe;
    eng::Scheduler s;
    std::vector<int> seen;
    s.after(100, [&] { seen.push_back(1); });
    auto id = s.after(
        50, [&] { seen.push_back(2); }, 0);
    s.after(120, [&] { s.cancel(id); });
    fe.advance(300);
    // The 50 timer repeats until cancelled: it runs at 50 and 100, and the cancel at 120 comes
    // before 150. At 100 the one-shot timer, set earlier, goes first, hence 2, 1, 2.
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 2}));
}

TEST(Scheduler, AFadeOfARemovedObjectEndsQuietly) {
    FakeEngine fe;
    auto& b = box(fe.engine->stage().scenes(), 0, 0, 10, 10);
    eng::Scheduler s;
    bool done = false;
    s.fade(b, 0, 100, eng::Easing::Linear, [&] { done = true; });
    fe.advance(50);
    EXPECT_LT(b.alpha, 1);
    b.removeSelf();
    // Frees the box while its fade is only half way. The scheduler must drop the fade without
    // touching the object or calling the completion, and b must not be used from here on.
    eng::freeRemoved();
    fe.advance(100);
    EXPECT_FALSE(done);
}

}  // namespace
