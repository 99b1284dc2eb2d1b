// The footer, the Turn panel with its menu and the reset question, and the reset itself.
#include <algorithm>

#include "engine/engine.h"
#include "game/frame/mapscene.h"
#include "game/frame/save_format.h"
#include "game/ui/look.h"
#include "game/ui/messages.h"

namespace dm::frame {

using ui::PopupKind;

namespace {

/// The Turn panel while it is open: it closes from the overlay only during play. The panel is its
/// lasting layer, where the notes of the menu and the report pages stay until tapped.
class TurnPopup : public ui::Popup {
  public:
    TurnPopup(ui::Stage& stage) : Popup(PopupKind::Turn), stage_(stage) { layer = stage.turnPanel.group; }
    bool closable() const override { return stage_.game.state == GameState::Play; }
    void tearDown() override {
        Popup::tearDown();
        stage_.turnPanel.title->visible = false;
    }

  private:
    ui::Stage& stage_;
};

/// The footer's texts stand on one line below the map; this is their glyphs' lower edge.
constexpr float footerTextY = ui::playableHeight + 12, footerTextBottom = footerTextY + 10;

/// Places the footer's buttons for the window's shape.
void placeFooterButtons(const ui::Footer& f) {
    // The buttons hang a little below the content area, where a tall screen shows them whole. On
    // any other screen the row rises until its lowest edge is the window's, and where that would
    // bring it over the texts it shrinks to the room between the two.
    struct Place {
        eng::Button* button;
        float x, y;
    };
    const Place places[] = {{f.info, 55, ui::screenHeight - 10},
                            {f.turn, 265, ui::screenHeight - 10},
                            {f.crew, 155, ui::screenHeight - 13}};
    float top = ui::screenHeight, bottom = 0;
    for (const Place& p : places) {
        top = std::min(top, p.y - p.button->size().y / 2);
        bottom = std::max(bottom, p.y + p.button->size().y / 2);
    }
    const eng::Rect shown = eng::engine().stage().visibleContent();
    const float floor = std::min(bottom, shown.y + shown.h);
    const float scale = std::min(1.f, (floor - footerTextBottom) / (bottom - top));
    for (const Place& p : places) {
        p.button->at(p.x, floor - (bottom - p.y) * scale);
        p.button->scaleX = p.button->scaleY = scale;
    }
}

}  // namespace

void MapScene::buildFooter() {
    ui::Footer& f = stage_->footer;
    eng::Group& g = *stage_->layers.footer;
    f.bricks = &g.add<eng::Image>("bricks.png", 320, 95);
    f.bricks->anchor(0, 0).at(0, ui::screenHeight - 70);
    const float textY = footerTextY;
    f.cash = &ui::text(g, "Loading...", ui::footerFont(), 5, textY, ui::white, 0, 0.5f);
    f.date = &ui::text(g, " ", ui::footerFont(), 315, textY, ui::white, 1, 0.5f);
    f.score = &ui::text(g, "0 pts", ui::footerFont(), 177, textY, ui::white, 0.5f, 0.5f);
    // Each text shrinks to its third of the strip rather than running into the next.
    f.cash->maxWidth = 118;
    f.score->maxWidth = 96;
    f.date->maxWidth = 86;
    auto imageButton = [&](const char* file, float w, float h) -> eng::Button& {
        eng::ButtonLook look;
        look.image = file;
        look.width = w;
        look.height = h;
        return g.add<eng::Button>(look, "");
    };
    f.info = &imageButton("infoButton.png", 88, 50);
    f.turn = &imageButton("turnButton.png", 105, 54);
    f.crew = &imageButton("crewButton.png", 102, 52);
    placeFooterButtons(f);
    // The footer's pointers are copied: they share the buttons' lifetime, which ends the calls.
    eng::engine().stage().onWindowChange(*f.turn, [f] { placeFooterButtons(f); });
    f.info->onRelease = [this] {
        if (game_->state == GameState::Play && stage_->hooks.openInfo) stage_->hooks.openInfo();
    };
    f.crew->onRelease = [this] {
        if (stage_->hooks.openCrewButton) stage_->hooks.openCrewButton();
    };
    f.turn->onRelease = [this] { handleTurnButton(); };
}

void MapScene::buildTurnPanel() {
    ui::TurnPanel& p = stage_->turnPanel;
    eng::Group& g = *stage_->layers.turn;
    p.group = &g;
    g.visible = false;
    g.onTap = ui::swallowTap;
    g.onTouch = [](const eng::Touch&) { return true; };
    p.background = &ui::panel(g);
    p.title = &ui::text(g, "Turn", ui::headerFont(25), 160, 40);
    p.date = &ui::text(g, "Date", ui::basicFont(14), 160, 62);
    p.date->visible = false;
    p.header = &ui::text(g, "Turn Header", ui::headerFont(30), 160, 40);
    p.header->visible = false;
    auto scroll = [&](float h) -> eng::ScrollView& {
        auto& s = g.add<eng::ScrollView>(ui::popWidth - 10, h);
        s.at(ui::screenWidth / 2 - (ui::popWidth - 10) / 2, ui::popY + 30 - h / 2);
        s.background().fill = ui::lightBG;
        s.visible = false;
        return s;
    };
    const float listHeight = ui::playableHeight * 3 / 4 - 110;
    p.raidScroll = &scroll(listHeight);
    p.trialScroll = &scroll(listHeight);
    p.courtScroll = &scroll(listHeight);
    p.courtScroll->background().fill = ui::whiteBG;
    p.cashScroll = &scroll(listHeight);
    p.recruitScroll = &scroll(listHeight);
    eng::Group& cash = p.cashScroll->content();
    p.cashLabels = &ui::text(cash, "Earnings:\nPay Crew:\nProduct Cost:\nProfit:\n\n", ui::basicFont(14), 10,
                             5, ui::black, 0, 0);
    auto amount = [&](float line, eng::Color c, float size) -> eng::Text* {
        return &ui::text(cash, "$ ", ui::basicFont(size), ui::numCol, 5 + line * 16.8f, c, 1, 0);
    };
    p.earnings = amount(0, ui::black, 14);
    p.payCrew = amount(1, {0.5f, 0, 0, 1}, 14);
    p.productCost = amount(2, {0.5f, 0, 0, 1}, 14);
    p.profit = amount(3, {0, 0.4f, 0, 1}, 15);
    p.moreArrests =
        &ui::text(g, "Scroll for all arrests", ui::basicFont(11), 160, ui::popY + ui::popHeight / 2 - 48);
    p.moreArrests->visible = false;
    p.page = &g.add<eng::Group>();
    p.endGame = &g.add<eng::Group>();

    const float cx = ui::screenWidth / 2;
    p.deleteButton = &g.add<eng::Button>(ui::resetLook(), "Reset Game");
    p.deleteButton->onRelease = [this] { askResetGame(); };
    p.moveStash = &ui::button(
        g, "Move Stash", cx, ui::popY - 45,
        [this] {
            if (stage_->hooks.startMovingStash) stage_->hooks.startMovingStash();
        },
        102, 22);
    p.blackMarket = &ui::button(g, "Black Market", cx, ui::popY + 5, [this] {
        if (stage_->hooks.openBlackMarket) stage_->hooks.openBlackMarket(playerClub, nullptr, false);
    });
    p.intelligence = &ui::button(g, "Intelligence", cx, ui::popY + 55, [this] {
        if (stage_->hooks.openIntelligence) stage_->hooks.openIntelligence();
    });
    p.nextTurn = &ui::button(
        g, "End Turn", cx, ui::popY * 4 / 3 + 65,
        [this] {
            if (stage_->hooks.nextEndOfTurnStep) stage_->hooks.nextEndOfTurnStep();
        },
        90, 21);
    p.share = &ui::button(
        g, "Share", cx, ui::popY * 4 / 3 + 65,
        [this] {
            if (stage_->hooks.shareScreenshot) stage_->hooks.shareScreenshot();
        },
        90, 21);
    p.share->visible = false;
    p.confirmDelete = &g.add<eng::Button>(ui::resetLook(), "Reset Game");
    p.confirmDelete->at(ui::screenWidth / 3, ui::popY * 2 / 3);
    p.confirmDelete->onRelease = [this] { reset(); };
    p.confirmDelete->visible = false;
    p.cancelDelete =
        &ui::button(g, "Cancel", ui::screenWidth * 2 / 3, ui::popY * 2 / 3, [this] { cancelDelete(); });
    p.cancelDelete->visible = false;
    p.showMenu();
    p.title->visible = false;

    // The soldier card's "Promote", made once; the card shows it for the player's scouts.
    stage_->promoteButton = &ui::button(
        *stage_->layers.soldier, "Promote", 250, 60, [] {}, 72, 19);
    stage_->promoteButton->visible = false;
}

void MapScene::handleTurnButton() {
    if (game_->state != GameState::Play) return;
    ui::Hooks& h = stage_->hooks;
    if (h.endStashMove) h.endStashMove();
    for (int n = stage_->popups.depth(); n > 0; --n) stage_->popups.dismiss();
    // A tip message that the last close brought up is read first: under the panel it would lie
    // unseen. The panel opens at the next tap.
    if (!stage_->popups.empty()) return;
    stage_->turnPanel.title->visible = true;
    Tips& tips = game_->tips;
    if (!tips.seen(Tip::EndTurnNote)) {
        ui::displayDirectedMessage(*stage_, "\"End turn\" starts the next turn.", 0, 242, 3,
                                   stage_->turnPanel.group);
        tips.mark(Tip::EndTurnNote);
    } else if (!tips.seen(Tip::BuyGunsNote) && tips.seen(Tip::NeedGuns)) {
        ui::displayDirectedMessage(*stage_, "Buy guns on the Black Market.", 0, 120, 3,
                                   stage_->turnPanel.group);
        tips.mark(Tip::BuyGunsNote);
    } else if (!tips.seen(46) && tips.seen(Tip::PromoteAndIntel)) {
        ui::displayDirectedMessage(*stage_, "Check your intelligence report every turn for vital info.", 0,
                                   170, 3, stage_->turnPanel.group);
        tips.mark(46);
    }
    stage_->popups.open<TurnPopup>(*stage_);
}

void MapScene::askResetGame() {
    game_->state = GameState::Quit;
    ui::TurnPanel& p = stage_->turnPanel;
    p.confirmDelete->visible = p.cancelDelete->visible = true;
    p.hideMenu();
    p.title->text = "Confirm Quit";
}

void MapScene::cancelDelete() {
    game_->state = GameState::CancelQ;
    ui::TurnPanel& p = stage_->turnPanel;
    p.confirmDelete->visible = p.cancelDelete->visible = false;
    p.showMenu();
    game_->state = GameState::Play;
}

void MapScene::reset() {
    ui::Footer& f = stage_->footer;
    for (eng::DisplayObject* o : std::initializer_list<eng::DisplayObject*>{f.turn, f.cash, f.date, f.score,
                                                                            f.crew, f.info, f.bricks})
        o->visible = false;
    stage_->turnPanel.confirmDelete->visible = stage_->turnPanel.cancelDelete->visible = false;
    game_->month.arrests = false;
    game_->totals.trials = false;
    game_->totals.yearsDeaths = 0;
    game_->state = GameState::Play;
    settings_["data"] = false;
    settings_["turn"] = 1;
    // The third city's unlock is left as the file has it: the market's unlock saved it already.
    save::writeKeepsakes(*game_, settings_, false);
    const bool written = files_->saveSettings(settings_);
    eng::engine().audio().stop(eng::Audio::musicChannel);
    eng::engine().audio().dispose(stage_->sounds.contemplative);
    stage_->sounds.contemplative = 0;
    const auto toMenu = [] {
        eng::engine().scenes().remove("mapscene");
        eng::engine().scenes().go("menuscene", 100);
    };
    if (written) {
        toMenu();
        return;
    }
    // The files hold what they held, and the next start finds it: this run plays on in memory, from
    // the settings of the reset, so that a new game can be started all the same.
    const auto onDisk = files_->loadSettings();
    const bool gameKept = onDisk && save::gameInProgress(*onDisk);
    const std::string why = files_->whyFailed();
    files_->playWithoutSaving(settings_);
    eng::engine().services().alert(
        "Not Saved",
        "The game could not be saved" + why +
            (gameKept ? ", so the last saved game is still there for the next start. "
                      : ", so the settings stay as they were. ") +
            "A new game can be played now, but it cannot be saved.",
        {"OK"}, [toMenu](int) { toMenu(); });
}

}  // namespace dm::frame
