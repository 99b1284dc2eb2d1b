/*
 * Draws the player's court cases into two of the Turn panel's scroll lists. The arrests page keeps
 * its own copy of the page data and builds a row of lawyer buttons per case; a tap goes through
 * hire() to the game rules, and refresh() then brings buttons, "Next" and cash in line with that
 * data. The verdicts page is drawn once and does not change. Each page shows its list when built
 * and hides it again when destroyed.
 */
#include "game/turn/screens/court_pages.h"

#include "game/ui/look.h"
#include "game/ui/messages.h"

namespace dm::turn {
namespace {

// The first case starts at 4, so its buttons stand at 86, 126, 166 and 206, clear of the second
// case's bar at 224.
constexpr float caseStep = 220, barHeight = 26, lawyerTop = 82, lawyerStep = 40, buttonX = 46;
constexpr float verdictStep = 72, verdictHeight = 66;

/// The lawyer list, one entry per button, split at its blank lines.
std::vector<std::string> lawyerEntries() {
    std::vector<std::string> out;
    const std::string list(lawyerList);
    std::size_t from = 0;
    // The loop ends at the break, after the piece with no blank line behind it. "A\n\nB" gives
    // "A", then from = 3 gives "B"; a list ending in a blank line yields a last empty entry.
    while (from <= list.size()) {
        const std::size_t gap = list.find("\n\n", from);
        out.push_back(list.substr(from, gap == std::string::npos ? std::string::npos : gap - from));
        if (gap == std::string::npos) break;
        from = gap + 2;
    }
    return out;
}

const char* starOf(Rank rank) {
    switch (rank) {
        case Rank::Lieutenant:
            return "yellowStar.png";
        case Rank::Captain:
            return "redStar.png";
        case Rank::Scout:
            break;
    }
    return nullptr;
}

}  // namespace

// The parameter is moved from here, so the body must read page_ and not page.
ArrestsView::ArrestsView(ui::Stage& stage, ArrestsPage page) : ReportPage(stage), page_(std::move(page)) {
    ui::TurnPanel& p = stage.turnPanel;
    p.courtScroll->visible = true;
    p.courtScroll->scrollTo(0);
    p.nextTurn->visible = page_.nextShown;
    // The hint stands where "Next" will show, under the list rather than over its last lines.
    p.moreArrests->at(ui::screenWidth / 2, reportPlace);
    p.moreArrests->visible = !page_.nextShown;
    list_ = &layer(p.courtScroll->content());
    eng::Group& list = *list_;
    const float width = p.courtScroll->width();
    const std::vector<std::string> entries = lawyerEntries();
    float top = 4;
    for (std::size_t i = 0; i < page_.cases.size(); ++i) {
        const CourtCase& c = page_.cases[i];
        auto& bar = list.add<eng::Shape>(width, barHeight);
        bar.anchor(0, 0).at(0, top);
        bar.fill = {0.8f, 0.8f, 0.85f, 1};
        if (const char* star = starOf(c.soldier->rank))
            ui::image(list, star, 15, 15, 14, top + barHeight / 2);
        auto& name =
            ui::text(list, c.soldier->name, ui::basicFont(14), 28, top + barHeight / 2, ui::black, 0);
        name.maxWidth = width - 36;
        Soldier* s = c.soldier;
        ui::Stage* st = &stage;
        // The handler runs long after this loop, so it takes copies of the pointers and no
        // reference to a local.
        name.onTap = [st, s] {
            if (st->hooks.openSoldier) st->hooks.openSoldier(playerClub, *s, false);
            return true;
        };
        ui::text(list, c.facing, ui::basicFont(12), 10, top + 48, ui::black, 0);
        std::array<eng::Button*, 4> row{};
        for (std::size_t k = 0; k < lawyerButtons.size(); ++k) {
            const float y = top + lawyerTop + lawyerStep * static_cast<float>(k);
            // A button with no matching entry in the list is still made, just without text beside
            // it.
            if (k < entries.size()) ui::text(list, entries[k], ui::basicFont(11), 92, y, ui::black, 0);
            // Cases and lawyers are numbered from 1 for hireLawyer(); hire() takes the 1 off again
            // to index its vectors.
            const int n = static_cast<int>(i) + 1, code = static_cast<int>(k) + 1;
            row[k] = &ui::button(
                list, std::string(lawyerButtons[k]), buttonX, y, [this, n, code] { hire(n, code); }, 72, 22);
        }
        // buttons_ and settled_ grow together, one element per case, so one index fits both and
        // page_.cases.
        buttons_.push_back(row);
        settled_.push_back(false);
        top += caseStep;
    }
    ui::text(list, std::string(arrestsEnd), ui::basicFont(12), width / 2, top + 10);
    p.courtScroll->minimumContentHeight = top + 24;
    // Needs every row in place, as it sets the visibility of all the buttons from the offers.
    refresh();
    if (page_.message) ui::displayMessage(stage, *page_.message);
    if (page_.note) ui::displayDirectedMessage(stage, *page_.note, 122, 141, 1, &notes());
}

ArrestsView::~ArrestsView() {
    // The panel is touched only while the scene lives. Clearing the minimum height keeps this
    // page's length from carrying over to the list's next use.
    if (!sceneAlive()) return;
    ui::TurnPanel& p = stage.turnPanel;
    p.courtScroll->visible = false;
    p.courtScroll->minimumContentHeight = 0;
    p.moreArrests->visible = false;
}

void ArrestsView::hire(int n, int code) {
    // A refused hire leaves the page untouched: the case stays open and its buttons stay up.
    if (!hireLawyer(stage.game, page_, n, code)) return;
    const auto i = static_cast<std::size_t>(n - 1);
    eng::Button* chosen = buttons_[i][static_cast<std::size_t>(code - 1)];
    // The text takes the place of the chosen button, which refresh() hides with the rest of the
    // row once the case is settled.
    ui::text(*list_, std::string(hiredText), ui::basicFont(12), chosen->x, chosen->y);
    settled_[i] = true;
    refresh();
}

void ArrestsView::refresh() {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        for (std::size_t k = 0; k < buttons_[i].size(); ++k)
            buttons_[i][k]->visible = !settled_[i] && page_.cases[i].offered[k];
    ui::TurnPanel& p = stage.turnPanel;
    // Works one way only: once "Next" is shown, no later refresh takes it back.
    if (page_.nextShown) {
        p.nextTurn->visible = true;
        p.moreArrests->visible = false;
    }
    stage.showCash();
}

VerdictsView::VerdictsView(ui::Stage& stage, const VerdictsPage& page) : ReportPage(stage) {
    ui::TurnPanel& p = stage.turnPanel;
    p.trialScroll->visible = true;
    p.trialScroll->scrollTo(0);
    eng::Group& list = layer(p.trialScroll->content());
    const float width = p.trialScroll->width();
    float top = 4;
    for (const VerdictRow& row : page.rows) {
        auto& box = list.add<eng::Shape>(width - 8, verdictHeight);
        // Boxes 66 high at steps of 72 leave a gap of 6: the first covers 4 to 70 and the second
        // starts at 76.
        box.anchor(0, 0).at(4, top);
        box.fill = {0.85f, 0.85f, 0.85f, 1};
        box.stroke = ui::border;
        box.strokeWidth = 1;
        auto& name = ui::text(list, row.name, ui::headerFont(13), width / 2, top + 10);
        name.maxWidth = width - 20;
        auto& verdict =
            ui::text(list, row.text, ui::basicFont(11), 10, top + 22, ui::black, 0, 0, width - 20);
        verdict.boxHeight = verdictHeight - 22;
        top += verdictStep;
    }
    p.trialScroll->minimumContentHeight = top;
}

VerdictsView::~VerdictsView() {
    if (!sceneAlive()) return;
    stage.turnPanel.trialScroll->visible = false;
    stage.turnPanel.trialScroll->minimumContentHeight = 0;
}

}  // namespace dm::turn
