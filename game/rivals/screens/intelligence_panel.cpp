#include "game/rivals/screens/intelligence_panel.h"

#include <memory>
#include <string>

#include "game/rivals/rules/reports.h"
#include "game/rivals/screens/take_advice.h"
#include "game/ui/look.h"

namespace dm::rivals {
namespace {

// The panel covers the Turn panel, a little narrower so that the Turn panel's frame shows.
constexpr float panelWidth = ui::screenWidth * 3 / 4 - 4;
constexpr float panelHeight = ui::playableHeight * 3 / 4;
constexpr float panelLeft = (ui::screenWidth - panelWidth) / 2;
constexpr float panelTop = ui::popY - panelHeight / 2;
constexpr float outline = 2;       // the panel's frame, inside which the list scrolls
constexpr float titleHeight = 38;  // the title's strip above the list

// One lieutenant's box in the list.
constexpr float boxWidth = 232;
constexpr float boxHeight = 90;
constexpr float boxStep = 96;
constexpr float firstBoxTop = 3;
constexpr float endMargin = 8;
constexpr float starSize = 15;
constexpr float nameLine = 10;  // the star's and the name's middle, below the box's top
constexpr float textTop = 19;   // the report text, below the box's top
constexpr float textWidth = 220;
constexpr float textSize = 10;

// The report's buttons stand at the foot of the box, right of its centre; the quarrel's two side
// by side about it.
constexpr float buttonWidth = 84;
constexpr float buttonHeight = 20;
constexpr float buttonFoot = 13;  // from the box's bottom to a button's middle
constexpr float raisedBy = 4;     // "Expel him" stands a little higher
constexpr float singleButtonX = boxWidth / 2 + 50;
constexpr float pairLeftX = boxWidth / 2 - 46, pairRightX = boxWidth / 2 + 46;

void addButtons(ui::Stage& stage, eng::Group& list, const LieutenantReport& report, float top) {
    const bool pair = report.buttons.size() == 2;
    float x = pair ? pairLeftX : singleButtonX;
    for (const ReportButton& b : report.buttons) {
        const float y = top + boxHeight - buttonFoot - (b.raised ? raisedBy : 0);
        ui::Stage* s = &stage;
        auto& button = list.add<eng::Button>(ui::buttonLook(buttonWidth, buttonHeight), b.label);
        button.at(x, y);
        button.onRelease = [s, b] { takeAdvice(*s, b); };
        x = pairRightX;
    }
}

void addBox(ui::Stage& stage, eng::Group& list, const LieutenantReport& report, float top) {
    auto& box = list.add<eng::Shape>(boxWidth, boxHeight);
    box.anchor(0, 0).at(0, top);
    box.fill = {0.85f, 0.85f, 0.85f, 1};
    box.stroke = ui::border;
    box.strokeWidth = 1;
    ui::image(list, "yellowStar.png", starSize, starSize, 4 + starSize / 2, top + nameLine);
    auto& name = ui::text(list, report.name, ui::basicFont(14), 6 + starSize, top + nameLine, ui::black, 0);
    name.maxWidth = boxWidth - 10 - starSize;
    ui::text(list, report.text, ui::basicFont(textSize), (boxWidth - textWidth) / 2, top + textTop, ui::black,
             0, 0, textWidth);
    addButtons(stage, list, report, top);
}

}  // namespace

void showLieutenantReports(ui::Stage& stage) {
    eng::Group& g = stage.layers.intelligence->add<eng::Group>();
    ui::panel(g, panelWidth, panelHeight, ui::popY);
    ui::text(g, std::string(reportsTitle), ui::headerFont(25), panelLeft + 8, panelTop + titleHeight / 2,
             ui::black, 0, 0.5f);
    auto& view = g.add<eng::ScrollView>(panelWidth - 2 * outline, panelHeight - titleHeight - outline);
    view.at(panelLeft + outline, panelTop + titleHeight);
    view.background().fill = ui::lightBG;
    eng::Group& list = view.content();

    // Building the reports makes the month's draws: a quarrel's other side, the rival spoken of.
    float top = firstBoxTop;
    for (const LieutenantReport& report : lieutenantReports(stage.game)) {
        addBox(stage, list, report, top);
        top += boxStep;
    }
    auto& end =
        ui::text(list, std::string(reportsEnd), ui::basicFont(16), boxWidth / 2, top, ui::black, 0.5f, 0);
    view.minimumContentHeight = top + end.size().y + endMargin;  // room below "End" at the list's foot

    auto popup = std::make_unique<ui::Popup>(ui::PopupKind::Intelligence);
    popup->group = &g;
    stage.popups.push(std::move(popup));
}

}  // namespace dm::rivals
