/*
 * Runs the end of the month one tap at a time and shows the result on the Turn panel. Each tap
 * destroys the current page, lets the rules take one step with hooks that lead back to the stage,
 * and draws the page that step names. The street scene outlives single pages, so that successive
 * matchups can share it. When the month has closed, the map, the footer and the pending messages
 * are brought up to date.
 */
#include "game/turn/screens/month_end.h"

#include "game/rivals/rules/bandits.h"
#include "game/turn/screens/cash_page.h"
#include "game/turn/screens/challenge_pages.h"
#include "game/turn/screens/court_pages.h"
#include "game/turn/screens/music.h"
#include "game/turn/screens/recruit_page.h"
#include "game/ui/look.h"
#include "game/ui/messages.h"

namespace dm::turn {
namespace {

constexpr float centreX = ui::screenWidth / 2;
constexpr float besideNext = 55;  // "Next" and "Share" stand this far either side of the centre
constexpr float headerY = ui::popY - 20, dateY = ui::popY + 12;

}  // namespace

void MonthEnd::next() {
    // Must come before the step: the old page undoes its changes to the panel, and leavePage()
    // reads the game state that the step may change.
    leavePage();
    const EndOfTurnHooks h = hooks();
    EotStep step = nextEOTSequence(stage_.game, h);
    show(step);
}

EndOfTurnHooks MonthEnd::hooks() {
    EndOfTurnHooks h = rivalHooks();
    // A reference into h, so what is set below is part of the hooks returned.
    MonthCloseHooks& c = h.close;
    c.save = [this](Game& g) {
        // The pages are over by the close's save: the month is written whole, not as a save made
        // from the middle of the report pages.
        g.state = GameState::Play;
        if (stage_.hooks.saveGame) stage_.hooks.saveGame();
    };
    c.closeTurnPanel = [this](Game&) { closeTurnPanel(); };
    // Set only when the stage can plan; otherwise whatever rivalHooks() supplied stays in place.
    if (stage_.hooks.planRivals) c.planRivals = [this](Game&) { stage_.hooks.planRivals(); };
    // The game-over test is left to afterClose, so that the month's discoveries show first.
    c.messageOnTop = [this] { return stage_.popups.topIs(ui::PopupKind::Message); };
    return h;
}

void MonthEnd::leavePage() {
    // Destroying the page here, and not by assigning the next one, matters: an assignment builds
    // the new page first, and the old destructor would then hide a list the new page had just
    // shown.
    page_.reset();
    const GameState phase = stage_.game.state;
    // During the raids the scene is kept for the next matchup, which may be on the same square.
    if (phase != GameState::Raids) street_.reset();
}

// Resets what the pages share. showChallenge() moves "Next" aside and shows "Share", and this puts
// both back for a page that follows.
void MonthEnd::reportFrame() {
    ui::TurnPanel& p = stage_.turnPanel;
    p.hideMenu();
    p.title->maxWidth = ui::popWidth - 16;  // a square's long name on its challenge pages
    p.nextTurn->setLabel("Next");
    p.nextTurn->at(centreX, reportPlace);
    p.nextTurn->visible = true;
    p.share->visible = false;
}

void MonthEnd::show(EotStep& step) {
    ui::TurnPanel& p = stage_.turnPanel;
    if (step.title) p.title->text = *step.title;
    switch (step.page) {
        case EotPage::ChallengesTitle:
            reportFrame();
            // No page object is made for the title, so page_ stays empty until the next step.
            p.raidScroll->visible = false;
            p.header->at(centreX, headerY);
            p.date->at(centreX, dateY);
            if (step.date) p.date->text = *step.date;
            p.header->visible = p.date->visible = true;
            refreshMap();
            break;
        case EotPage::Challenge:
            showChallenge(*step.challenge);
            break;
        case EotPage::BanditRaid:
            showBandits(*step.bandits);
            break;
        case EotPage::CashReport:
            // The step before may have ended in the raids phase, in which case leavePage() kept
            // the scene.
            street_.reset();
            reportFrame();
            p.header->visible = p.date->visible = false;
            p.raidScroll->visible = false;
            page_ = std::make_unique<CashPage>(stage_, *step.accounts);
            // The map's music returns only if the step reports that the challenges were left.
            if (step.leftChallenges) restoreMapMusic(stage_);
            stage_.showCash();
            stage_.showScore();
            refreshMap();
            break;
        case EotPage::Verdicts:
            reportFrame();
            page_ = std::make_unique<VerdictsView>(stage_, *step.verdicts);
            break;
        case EotPage::Arrests:
            reportFrame();
            // The page data is moved out of the step, which is why show() takes it by non-const
            // reference; the step's copy must not be read afterwards.
            page_ = std::make_unique<ArrestsView>(stage_, std::move(*step.arrestsPage));
            break;
        case EotPage::Recruit:
            reportFrame();
            page_ = std::make_unique<RecruitPage>(stage_, std::move(*step.recruits));
            break;
        case EotPage::ConfirmQuit:
        case EotPage::Reset:
            break;  // the reset question is the frame's own
        case EotPage::TurnMenu:
            p.showMenu();
            break;
        case EotPage::Closed:
            afterClose(*step.closed);
            break;
    }
}

void MonthEnd::showChallenge(ChallengePage& page) {
    ui::TurnPanel& p = stage_.turnPanel;
    p.group->visible = true;
    p.raidScroll->visible = true;
    p.raidScroll->scrollTo(0);
    // "Next" and "Share" stand side by side, 55 right and left of the centre; the summary below
    // hides "Share" and centres "Next" again.
    p.nextTurn->at(centreX + besideNext, reportPlace);
    p.share->at(centreX - besideNext, reportPlace);
    p.share->visible = true;
    startChallengeMusic(stage_);
    if (auto* m = std::get_if<MatchupPage>(&page.page)) {
        // A square's opening matchup gets a new scene and later ones reuse it. The test for an
        // empty street_ also ensures that the dereference below has a scene.
        if (m->opening || !street_) street_ = std::make_unique<StreetScene>(stage_, *m);
        page_ = std::make_unique<MatchupView>(stage_, *m, *street_);
    } else if (auto* s = std::get_if<StashPage>(&page.page)) {
        street_.reset();  // the stash page stands alone
        page_ = std::make_unique<StashView>(stage_, s->raid);
    } else if (auto* summary = std::get_if<SummaryPage>(&page.page)) {
        street_.reset();
        p.nextTurn->at(centreX, reportPlace);
        p.share->visible = false;
        page_ = std::make_unique<SummaryView>(stage_, *summary);
    }
    refreshMap();
}

void MonthEnd::showBandits(const BanditRaid& raid) {
    ui::TurnPanel& p = stage_.turnPanel;
    p.raidScroll->visible = true;
    p.raidScroll->scrollTo(0);
    // Bandits who were held off took nothing, so there is only a message and page_ stays empty.
    if (raid.heldOff)
        ui::displayMessage(stage_, std::string(banditsHeldOff));
    else
        page_ = std::make_unique<StashView>(stage_, raid.capture);
    refreshMap();
}

void MonthEnd::closeTurnPanel() {
    ui::TurnPanel& p = stage_.turnPanel;
    p.recruitScroll->visible = false;
    p.cashScroll->scrollTo(0);
    p.header->visible = p.date->visible = false;
    p.share->visible = false;
    // Brings back the menu that reportFrame() hid for the report pages.
    p.showMenu();
    stage_.popups.dismiss();
}

void MonthEnd::afterClose(const MonthClosed& closed) {
    refreshMap();
    if (stage_.hooks.colorSquares) stage_.hooks.colorSquares(false);
    for (const StashReveal& found : closed.discoveries) ui::displayMessage(stage_, found.message);
    stage_.showDate();
    stage_.showCash();
    stage_.showScore();
    if (stage_.hooks.checkGameOver) stage_.hooks.checkGameOver();
    // Held in a member because the prompt must outlive this call.
    if (closed.ratingPrompt) prompt_ = std::make_unique<RatingPrompt>(stage_);
    if (closed.news) ui::displayMessage(stage_, *closed.news);
}

void MonthEnd::refreshMap() {
    // Without the hook there is nothing to redraw; with it, every region is refreshed, not just
    // the squares on the page.
    if (!stage_.hooks.refreshMarkers) return;
    for (const Region& r : stage_.game.grid.regions()) stage_.hooks.refreshMarkers(r.square);
}

}  // namespace dm::turn
