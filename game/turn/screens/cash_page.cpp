#include "game/turn/screens/cash_page.h"

#include <algorithm>

#include "game/ui/look.h"
#include "game/ui/messages.h"

namespace dm::turn {
namespace {

constexpr float summaryTop = 80, summaryHeight = 52;
constexpr float regionsTop = summaryTop + summaryHeight + 12;
constexpr float headerStep = 16, lineStep = 14, blockGap = 10;
constexpr int newTurfTip = 7;  // the note that points at the first new-turf line
// Where its arrow lands on that line, from the list's left; and how far below the line the note's
// middle then stands.
constexpr float newTurfPointX = 56, noteBelowLine = 57;
constexpr float nextHalfHeight = 11;
// How far above the list's lower edge the arrow's tip stops when its line lies out of view.
constexpr float arrowClearance = 4;

eng::Color toneColor(LineTone tone) {
    switch (tone) {
        case LineTone::Amount:
            return ui::black;
        case LineTone::Hustle:
            return {0, 0.4f, 0, 1};
        case LineTone::Cut:
            break;
    }
    return {0.5f, 0, 0, 1};
}

}  // namespace

CashPage::CashPage(ui::Stage& stage, const Accounts& accounts) : ReportPage(stage) {
    ui::TurnPanel& p = stage.turnPanel;
    p.cashScroll->visible = true;
    p.cashScroll->scrollTo(0);
    for (eng::Text* t : {p.cashLabels, p.earnings, p.payCrew, p.productCost, p.profit}) t->visible = true;
    p.earnings->text = accounts.earningsText;
    p.payCrew->text = accounts.payCrewText;
    p.productCost->text = accounts.productCostText;
    p.profit->text = accounts.profitText;

    eng::Group& list = layer(p.cashScroll->content());
    const float width = p.cashScroll->width();
    auto& box = list.add<eng::Shape>(width - 10, summaryHeight);
    box.anchor(0, 0).at(5, summaryTop);
    box.fill = {0.5f, 0.5f, 0.5f, 1};
    ui::text(list, accounts.paySummary, ui::basicFont(12), 12, summaryTop + summaryHeight / 2, ui::white, 0,
             0.5f);

    float y = regionsTop;
    std::optional<float> newTurfLine;
    for (std::size_t i = 0; i < accounts.regions.size(); ++i) {
        const RegionEarnings& r = accounts.regions[i];
        auto& header = ui::text(list, r.header, ui::headerFont(13), 10, y, ui::black, 0, 0);
        header.maxWidth = width - 20;
        y += headerStep;
        for (const ReportLine& line : r.lines) {
            ui::text(list, line.text, ui::basicFont(11), 16, y, toneColor(line.tone), 0, 0);
            if (!newTurfLine && accounts.newTurfRegion == i &&
                line.text.find("New Turf") != std::string::npos)
                newTurfLine = y;
            y += lineStep;
        }
        y += blockGap;
    }
    p.cashScroll->minimumContentHeight = y;

    // One-time notes: the new-turf one points at its first line, the others stand one above the
    // other on the left so that none hides another.
    float noteY = 160;
    for (const TipNote& tip : accounts.tips) {
        if (tip.tip == newTurfTip && newTurfLine) {
            newTurfNote(tip.text, *newTurfLine);
        } else {
            ui::displayDirectedMessage(stage, tip.text, 0, noteY, 0, &notes());
            noteY += 90;
        }
    }
}

void CashPage::newTurfNote(const std::string& text, float line) {
    ui::TurnPanel& p = stage.turnPanel;
    eng::ScrollView& list = *p.cashScroll;
    // The page stays at its top, where the totals are. A line that lies below the list's window
    // gets the arrow at the window's lower edge, pointing down toward it, so the note stays in view.
    const float middle = list.y + line + lineStep / 2 - list.scrollY();
    const float lowest = list.y + list.height() - arrowClearance;
    const eng::Vec2 target{list.x + newTurfPointX, std::min(middle, lowest)};
    // Below the line while the note stays clear of "Next" there, else above it.
    const float floor = reportPlace - nextHalfHeight;
    const bool below = middle <= lowest && target.y + noteBelowLine + ui::noteHeight / 2 <= floor;
    ui::hintAt(stage, text, target, below ? 1 : 4, &notes());
}

CashPage::~CashPage() {
    if (!sceneAlive()) return;
    stage.turnPanel.cashScroll->visible = false;
    stage.turnPanel.cashScroll->minimumContentHeight = 0;
}

}  // namespace dm::turn
