// One report page of the end of the month: the groups it shows, the soldier figures it drew and
// the timers that animate it. Leaving the page destroys it, which takes every group and figure
// down and cancels every timer, so nothing of one page reaches into the next however fast the
// player taps on, and no other screen's figure goes with it.
#pragma once

#include <memory>
#include <vector>

#include "engine/display.h"
#include "engine/scheduler.h"
#include "game/crew/screens/figure.h"
#include "game/ui/palette.h"
#include "game/ui/stage.h"

namespace dm::turn {

/// Where "Next" stands on the report pages, low on the Turn panel.
inline constexpr float reportPlace = ui::popY * 7 / 4 + 10;

class ReportPage {
  public:
    explicit ReportPage(ui::Stage& stage);
    virtual ~ReportPage();
    ReportPage(const ReportPage&) = delete;
    ReportPage& operator=(const ReportPage&) = delete;

    /// A group of this page inside a parent (a scroll list, the Turn panel, a layer).
    eng::Group& layer(eng::Group& parent);
    /// Where the pages' one-time notes go: the Turn panel itself, above all it shows. They outlast
    /// the page and the month, hidden and shown with the panel, until they are tapped.
    eng::Group& notes() { return *stage.turnPanel.group; }
    /// A soldier figure of this page, its origin (the body's top-left) at (x, y) in the parent.
    eng::Group& figure(eng::Group& parent, int club, const Soldier& soldier, float scale, int facing, float x,
                       float y);

    ui::Stage& stage;
    /// False once the scene is being discarded: its panel is gone and nothing is left to tidy.
    bool sceneAlive() const { return !panelLife_.expired(); }
    /// The page's timers: cancelled when the page goes.
    eng::Scheduler timers;

  private:
    struct Owned {
        eng::Group* group;
        std::weak_ptr<void> life;
    };
    std::vector<Owned> groups_;
    std::vector<crew::FigureStack::Id> figures_;
    std::weak_ptr<void> panelLife_;
    std::weak_ptr<crew::FigureStack> figureStack_;
};

}  // namespace dm::turn
