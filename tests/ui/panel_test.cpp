// A popup's panel keeps presses from the buttons of what lies beneath it.
#include <gtest/gtest.h>

#include "game/ui/look.h"
#include "tests/support/fake_engine.h"

namespace dm::ui {
namespace {

TEST(Panel, APressOnItNeverReachesAButtonBeneath) {
    testing_support::FakeEngine fe;
    eng::Group& scene = fe.engine->stage().scenes();
    int beneath = 0, onTop = 0;
    button(scene, "Add Scout", 160, 150, [&] { ++beneath; });
    panel(scene);
    button(scene, "Top Hustle", 160, 100, [&] { ++onTop; });
    fe.tap(160, 150);  // on the panel, over the button of the popup beneath
    fe.tap(160, 100);  // on the panel's own button
    EXPECT_EQ(beneath, 0);
    EXPECT_EQ(onTop, 1);
}

}  // namespace
}  // namespace dm::ui
