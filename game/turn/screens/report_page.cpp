/*
 * Keeps a record of the groups and figures a page creates, so that the base destructor can take
 * them down. Groups and the figure stack are held with weak pointers, because the scene may free
 * them first.
 */
#include "game/turn/screens/report_page.h"

namespace dm::turn {

ReportPage::ReportPage(ui::Stage& stage) : stage(stage), panelLife_(stage.turnPanel.group->lifetime()) {
    crew::figures(stage);
    figureStack_ = stage.figures;
}

ReportPage::~ReportPage() {
    // Timers go first: their callbacks hold plain pointers to the groups and figures removed
    // below.
    timers.cancelAll();
    if (auto stack = figureStack_.lock())
        for (crew::FigureStack::Id id : figures_) stack->remove(id);
    // The scene may already have freed its layers when the game is discarded.
    for (Owned& o : groups_)
        if (!o.life.expired()) o.group->removeSelf();
}

eng::Group& ReportPage::layer(eng::Group& parent) {
    eng::Group& g = parent.add<eng::Group>();
    g.anchor(0, 0);
    groups_.push_back({&g, g.lifetime()});
    return g;
}

eng::Group& ReportPage::figure(eng::Group& parent, int club, const Soldier& soldier, float scale, int facing,
                               float x, float y) {
    const crew::Figure f = crew::drawSoldier(stage, parent, scale, facing, club, soldier);
    f.group->at(x, y);
    // Figures are recorded by id and leave through the stack, not through groups_.
    figures_.push_back(f.id);
    return *f.group;
}

}  // namespace dm::turn
