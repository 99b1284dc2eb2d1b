#include "game/turn/screens/challenge_pages.h"

#include <algorithm>

#include "game/turn/screens/shooting_contest.h"
#include "game/ui/look.h"
#include "game/ui/messages.h"

namespace dm::turn {
namespace {

constexpr float labelHeight = 12, firstLabel = 4;
constexpr float winnerStep = 40, loserStep = 60, rowLead = 20;
constexpr float tieGap = 20, plainGap = 10;
constexpr float figureScale = 0.33f;
const eng::Color outcomeColor{0.5f, 0, 0, 1};
constexpr float summaryTop = 58, summaryInset = 6;
// The note on playing on stands beside its row, its right edge on the panel's; the stash raid's
// note in the middle of the strip between the panel and the footer.
constexpr float playOnNoteX = (ui::screenWidth + ui::popWidth) / 2 - ui::noteWidth;
constexpr float stashNoteY = (ui::popY + ui::popHeight / 2 + ui::playableHeight) / 2;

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

/// Moves the map so that a square's column is in the middle of the screen, also a column at the
/// map's edge: the drag's limits do not hold the map back here.
void bringIntoView(ui::Stage& stage, Square square) {
    stage.layers.map->x = ui::screenWidth / 2 - stage.squareCentre(square).x;
}

}  // namespace

MatchupView::MatchupView(ui::Stage& stage, const MatchupPage& page, StreetScene& street) : ReportPage(stage) {
    ui::TurnPanel& p = stage.turnPanel;
    eng::Group& list = layer(p.raidScroll->content());
    float y = firstLabel;
    const float labelWidth = p.raidScroll->width() - 20;  // colour-blind labels name the clubs
    ui::text(list, page.firstLabel, ui::basicFont(12), 10, y + labelHeight / 2, ui::black, 0).maxWidth =
        labelWidth;
    y = rows(list, page.first, y + labelHeight, true, page.attackersFirst);
    y += page.tie ? tieGap : plainGap;
    ui::text(list, page.secondLabel, ui::basicFont(12), 10, y + labelHeight / 2, ui::black, 0).maxWidth =
        labelWidth;
    y = rows(list, page.second, y + labelHeight, false, !page.attackersFirst);
    p.raidScroll->minimumContentHeight = y;

    if (page.notes) {
        ui::displayDirectedMessage(stage, std::string(pairingNote), 80, 180, 0, &notes());
        ui::displayDirectedMessage(stage, std::string(roundsNote), 88, 270, 0, &notes());
    }
    for (const std::string& m : page.events.messages) ui::displayMessage(stage, m);
    playContest(*this, page.events.contest);
    for (const StreetFade& f : page.events.contest.fades) street.fade(f);

    if (page.opening) {
        // The map first: the panel, "Next" with it, comes back once the square has been seen.
        mapView_ = true;
        p.group->visible = false;
        bringIntoView(stage, page.square);
        if (eng::Shape* red = stage.redSquare) {
            const eng::Vec2 c = stage.squareCentre(page.square);
            red->at(c.x, c.y);
            red->visible = true;
            red->toFront();
        }
        timers.after(raidDelay, [this] {
            mapView_ = false;
            this->stage.turnPanel.group->visible = true;
            if (this->stage.redSquare) this->stage.redSquare->visible = false;
        });
    }
}

MatchupView::~MatchupView() {
    if (!sceneAlive()) return;
    if (!mapView_) return;
    stage.turnPanel.group->visible = true;
    if (stage.redSquare) stage.redSquare->visible = false;
}

float MatchupView::rows(eng::Group& list, const std::vector<ReportRow>& group, float top, bool winners,
                        bool attackers) {
    const float width = stage.turnPanel.raidScroll->width();
    float y = top + rowLead;
    for (const ReportRow& row : group) {
        auto& name = ui::text(list, row.name, ui::basicFont(12), 60, y + 3, ui::black, 0);
        name.maxWidth = std::min(attackers ? 180.f : 160.f, width - 64);
        std::shared_ptr<Soldier> soldier = row.fighter.soldier;
        ui::Stage* st = &stage;
        const int club = row.club;
        name.onTap = [st, soldier, club] {
            if (st->hooks.openSoldier && soldier) st->hooks.openSoldier(club, *soldier, false);
            return true;
        };
        if (soldier) figure(list, row.club, *soldier, figureScale, 2, 26, y - 5);
        if (const char* star = starOf(row.rank)) ui::image(list, star, 15, 15, 8, y - 6);
        auto& bar = list.add<eng::Shape>(10, 33);
        bar.anchor(0, 0.5f).at(13, y + 3);
        bar.fill = ui::color(stage.game.clubColor(row.club), 0.4f);
        bar.toBack();
        ui::text(list, std::string(weaponName(row.weapon)), ui::basicFont(10), 61, y + 18, ui::black, 0);
        if (row.outcome) ui::text(list, *row.outcome, ui::basicFont(10), 61, y + 31, outcomeColor, 0);
        if (row.drop) ui::text(list, *row.drop, ui::basicFont(10), 61, y + 43, outcomeColor, 0);
        if (row.hint) {
            const float onPanel = stage.turnPanel.raidScroll->y + y;
            ui::displayDirectedMessage(stage, *row.hint, playOnNoteX, std::min(onPanel, 280.f), 0, &notes());
        }
        y += winners ? winnerStep : loserStep;
    }
    return y - rowLead;
}

StashView::StashView(ui::Stage& stage, const StashRaid& raid) : ReportPage(stage) {
    ui::TurnPanel& p = stage.turnPanel;
    eng::Group& list = layer(p.raidScroll->content());
    const float width = p.raidScroll->width();
    float y = 8;
    auto clubBar = [&](int club, const std::string& name, float at) {
        auto& bar = list.add<eng::Shape>(width - 20, 24);
        bar.anchor(0, 0.5f).at(10, at);
        bar.fill = ui::color(stage.game.clubColor(club), 0.4f);
        auto& t = ui::text(list, name, ui::basicFont(13), 18, at, ui::black, 0);
        t.maxWidth = width - 36;
    };
    for (const StashCapture& c : raid.captures) {
        auto& title = ui::text(list, c.title, ui::headerFont(15), width / 2, y + 10);
        title.maxWidth = width - 10;
        clubBar(c.taker, c.takerName, y + 40);
        auto& worth = ui::text(list, c.worth, ui::basicFont(12), width / 2, y + 70);
        worth.maxWidth = width - 10;
        clubBar(c.victim, c.victimName, y + 100);
        y += 130;
    }
    p.raidScroll->minimumContentHeight = y;
    // Above every panel, on the hint layer, where it hides neither the page nor "Next".
    if (raid.tip) ui::displayDirectedMessage(stage, *raid.tip, 80, stashNoteY, 0);
    // The footer's cash follows a capture; the score waits for the cash report.
    if (!raid.captures.empty()) stage.showCash();
}

SummaryView::SummaryView(ui::Stage& stage, const SummaryPage& page) : ReportPage(stage) {
    // The summary stands alone on a larger sheet, from under the title down to the list's foot.
    ui::TurnPanel& p = stage.turnPanel;
    p.raidScroll->visible = false;
    const float top = summaryTop, bottom = p.raidScroll->y + p.raidScroll->height();
    eng::Group& sheet = layer(*p.page);
    sheet.at(p.raidScroll->x, top);
    auto& back = sheet.add<eng::Shape>(p.raidScroll->width(), bottom - top);
    back.anchor(0, 0);
    back.fill = ui::lightBG;
    auto& t = ui::text(sheet, page.text, ui::basicFont(12.5f), 24, summaryInset, ui::black, 0, 0, 230);
    t.boxHeight = 320;
    // Each club's block is four lines: its name, two counts and a blank; the bar covers the first three.
    const float line = t.layout().lineHeight;
    for (int g = 1; g <= clubCount; ++g) {
        auto& bar = sheet.add<eng::Shape>(9, 30);
        bar.anchor(0, 0.5f).at(10, summaryInset + (static_cast<float>(4 * (g - 1)) + 1.5f) * line);
        bar.fill = ui::color(stage.game.clubColor(g), 0.4f);
    }
}

}  // namespace dm::turn
