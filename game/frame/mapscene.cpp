#include "game/frame/mapscene.h"

#include <chrono>
#include <cmath>

#include "engine/dialogs.h"
#include "engine/engine.h"
#include "game/crew/rules/colouring.h"
#include "game/crew/rules/new_game.h"
#include "game/frame/save_format.h"
#include "game/frame/seed.h"
#include "game/frame/tips.h"
#include "game/frame/wiring.h"
#include "game/model/format.h"
#include "game/ui/look.h"
#include "game/ui/messages.h"

namespace dm::frame {

using ui::PopupKind;

namespace {

/// The Turn panel while it is open: it closes from the overlay only during play.
class TurnPopup : public ui::Popup {
  public:
    TurnPopup(ui::Stage& stage) : Popup(PopupKind::Turn), stage_(stage) {}
    bool closable() const override { return stage_.game.state == GameState::Play; }
    void tearDown() override {
        stage_.turnPanel.group->visible = false;
        stage_.turnPanel.title->visible = false;
    }

  private:
    ui::Stage& stage_;
};

/// A panel that closes only through its own buttons.
class FixedPopup : public ui::Popup {
  public:
    using Popup::Popup;
    bool closable() const override { return false; }
};

eng::Group& layer(eng::Group& view) {
    return view.add<eng::Group>();
}

}  // namespace

MapScene::MapScene() : game_(std::make_unique<Game>()) {}
MapScene::~MapScene() = default;

void MapScene::create(eng::Group& view) {
    view_ = &view;
    stage_ = std::make_unique<ui::Stage>(*game_, *this, dm::config());
    buildLayers(view);
    buildFooter();
    buildTurnPanel();
    wireHooks();
    stage_->footer.cash->text = "start: " + eng::engine().services().platformName();
}

void MapScene::buildLayers(eng::Group& view) {
    ui::Layers& l = stage_->layers;
    l.map = &layer(view);
    l.footer = &layer(view);
    l.overlay = &layer(view);
    l.region = &layer(view);
    l.turn = &layer(view);
    l.crew = &layer(view);
    l.chooseSoldier = &layer(view);
    l.soldier = &layer(view);
    l.chooseGun = &layer(view);
    l.blackMarket = &layer(view);
    l.avatar = &layer(view);
    l.hints = &layer(view);
    l.intelligence = &layer(view);
    l.action = &layer(view);
    l.buyCrowns = &layer(view);
    l.message = &layer(view);
    l.info = &layer(view);
    l.top = &layer(view);
    auto& overlay = l.overlay->add<eng::Shape>(ui::screenWidth, ui::playableHeight);
    overlay.anchor(0, 0);
    overlay.fill = {0, 0, 0.5f, 0.5f};
    overlay.visible = false;
    overlay.onTap = [this] { return stage_->popups.dismiss(); };
    overlay.onTouch = [](const eng::Touch&) { return true; };
    stage_->popups.setOverlay(&overlay);
    stage_->popups.onEmpty = [this] { onEmptyStack(); };
}

void MapScene::buildFooter() {
    ui::Footer& f = stage_->footer;
    eng::Group& g = *stage_->layers.footer;
    f.bricks = &g.add<eng::Image>("bricks.png", 320, 95);
    f.bricks->anchor(0, 0).at(0, ui::screenHeight - 70);
    const float textY = ui::playableHeight + 12;
    f.cash = &ui::text(g, "Loading...", ui::footerFont(), 5, textY, ui::white, 0, 0.5f);
    f.date = &ui::text(g, " ", ui::footerFont(), 315, textY, ui::white, 1, 0.5f);
    f.score = &ui::text(g, "0 pts", ui::footerFont(), 177, textY, ui::white, 0.5f, 0.5f);
    const eng::Vec2 px = eng::engine().services().devicePixels();
    footerLow_ = px.x > 0 && px.y / px.x < 1.65f;
    const float lift = footerLow_ ? 10 : 0;
    auto imageButton = [&](const char* file, float w, float h, float x, float y) -> eng::Button& {
        eng::ButtonLook look;
        look.image = file;
        look.width = w;
        look.height = h;
        auto& b = g.add<eng::Button>(look, "");
        b.at(x, y - lift);
        return b;
    };
    f.info = &imageButton("infoButton.png", 88, 50, 55, ui::screenHeight - 10);
    f.turn = &imageButton("turnButton.png", 105, 54, 265, ui::screenHeight - 10);
    f.crew = &imageButton("crewButton.png", 102, 52, 155, ui::screenHeight - 13);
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
    p.moveStash = &ui::button(g, "Move Stash", cx, ui::popY - 45, [this] {
        if (stage_->hooks.startMovingStash) stage_->hooks.startMovingStash();
    });
    p.blackMarket = &ui::button(g, "Black Market", cx, ui::popY + 5, [this] {
        if (stage_->hooks.openBlackMarket) stage_->hooks.openBlackMarket(playerClub, nullptr, false);
    });
    p.intelligence = &ui::button(g, "Intelligence", cx, ui::popY + 55, [this] {
        if (stage_->hooks.openIntelligence) stage_->hooks.openIntelligence();
    });
    p.nextTurn = &ui::button(g, "End Turn", cx, ui::popY * 4 / 3 + 65, [this] {
        if (stage_->hooks.nextEndOfTurnStep) stage_->hooks.nextEndOfTurnStep();
    });
    p.share = &ui::button(g, "Share", cx, ui::popY * 4 / 3 + 65, [this] {
        if (stage_->hooks.shareScreenshot) stage_->hooks.shareScreenshot();
    });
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
    stage_->promoteButton = &ui::button(*stage_->layers.soldier, "Promote", 250, 60, [] {});
    stage_->promoteButton->visible = false;
}

void MapScene::handleTurnButton() {
    if (game_->state != GameState::Play) return;
    ui::Hooks& h = stage_->hooks;
    if (h.endStashMove) h.endStashMove();
    for (int n = stage_->popups.depth(); n > 0; --n) stage_->popups.dismiss();
    stage_->turnPanel.group->visible = true;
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

void MapScene::willShow() {
    for (eng::DisplayObject* o : std::initializer_list<eng::DisplayObject*>{
             stage_->footer.turn, stage_->footer.cash, stage_->footer.date, stage_->footer.score,
             stage_->footer.crew, stage_->footer.info, stage_->footer.bricks})
        o->visible = true;
    eng::Audio& audio = eng::engine().audio();
    stage_->sounds.contemplative = audio.loadStream(eng::engine().asset("ContemplativeSmall.mp3"));
    stage_->sounds.gunshot = audio.loadSound(eng::engine().asset("Gunshot.mp3"));
    eng::engine().services().hideStatusBar();
}

void MapScene::didShow() {
    files_ = std::make_unique<save::SaveFiles>(eng::engine().services().documents());
    files_->recover();
    bool damaged = false;
    settings_ = files_->loadSettings(&damaged).value_or(nlohmann::json::object());
    City city = City::Baltimore;
    if (settings_.contains("city") && settings_["city"].is_string())
        city = cityFromKey(settings_["city"].get<std::string>()).value_or(City::Baltimore);
    *game_ = Game(city, gameSeed());
    game_->bossAge = city == City::Baltimore ? 252 : 356;
    stage_->turnPanel.header->text = std::string(game_->info().header);
    map_ = std::make_unique<crew::MapView>(*stage_, [this](Square s) {
        if (stage_->hooks.activateRegion) stage_->hooks.activateRegion(s);
    });
    if (settings_.contains("crowns")) save::readKeepsakes(settings_, *game_);
    const bool saved =
        settings_.contains("data") && settings_["data"].is_boolean() && settings_["data"].get<bool>();
    // The home corners are drawn at every opening, so a loaded game's dice run as a new one's do.
    if (saved) assignHomeCorners(*game_);
    if (saved && !restoreGame()) return;
    if (!saved) startNewGame();
    stage_->showDate();
    refreshAll();
    if (stage_->hooks.planRivals) stage_->hooks.planRivals();
    stage_->showCash();
    startMusic();
    if (resumeSetUp_) {
        resumeSetUp_ = false;
        showPendingTip(*stage_);
    }
}

bool MapScene::restoreGame() {
    bool damaged = false;
    const auto store = files_->loadStore(&damaged);
    std::optional<save::LoadError> error;
    if (!store)
        error = save::LoadError{damaged ? "the saved clubs are unreadable" : "the saved clubs are missing"};
    else
        error = save::restore(settings_, *store, *game_);
    if (error) {
        // Nothing of it was loaded: keep the files aside, keep what outlives a game, and go back
        // to the menu, which then offers a new game.
        files_->keepDamaged();
        settings_["data"] = false;
        files_->saveSettings(settings_);
        eng::engine().services().alert("Saved Game Damaged",
                                       "The saved game could not be read (" + error->what +
                                           "). It has been kept aside; start a new game from the menu.",
                                       {"OK"}, [](int) {
                                           eng::engine().scenes().remove("mapscene");
                                           eng::engine().scenes().go("menuscene", 100);
                                       });
        return false;
    }
    if (stage_->hooks.afterRestore) stage_->hooks.afterRestore();
    stage_->showScore();
    if (!game_->tips.seen(Tip::SetUpDone)) {
        // Saved during the customisation (a purchase): the set-up has not run, so the goal message
        // comes at once and the set-up follows it before any move. An unowned pack is not kept.
        if (!game_->styles.owned(game_->styles.current)) {
            game_->styles.current = Style::Home;
            game_->playerColor = {0.4f, 0.8f, 0.2f};
            game_->playerColorWord = "green";
        }
        game_->state = GameState::Play;
        game_->tips.setFlag(static_cast<int>(Tip::GoalText), 0);
        resumeSetUp_ = true;
    }
    return true;
}

void MapScene::startNewGame() {
    if (stage_->hooks.newGameCrews) stage_->hooks.newGameCrews();
    game_->state = GameState::Preplay;
    chooseDifficulty();
}

void MapScene::refreshAll() {
    colorSquares(*game_);
    map_->paint();
    map_->placeStashes();
    for (const Region& r : game_->grid.regions()) map_->refreshMarkers(r.square);
}

void MapScene::startMusic() {
    eng::Audio& audio = eng::engine().audio();
    audio.play(stage_->sounds.contemplative, eng::Audio::musicChannel, -1);
    audio.setVolume(eng::Audio::musicChannel, game_->keep.musicOn ? 0.3f : 0.f);
    if (!game_->keep.allSound) audio.setMasterVolume(0);
}

void MapScene::chooseDifficulty() {
    eng::Group& g = stage_->layers.top->add<eng::Group>();
    auto popup = std::make_unique<FixedPopup>(PopupKind::Difficulty);
    popup->group = &g;
    ui::Popup& chooser = stage_->popups.push(std::move(popup));
    ui::panel(g, ui::popWidth, ui::playableHeight * 3 / 4);
    ui::text(g, std::string(game_->info().title), ui::headerFont(24), 160, 50);
    ui::text(g, "Choose Difficulty", ui::basicFont(16), 160, 80);
    struct Choice {
        const char* label;
        const char* note;
    };
    const Choice choices[] = {{"Regular", ""},
                              {"Hard", "Harder to earn respect.\nBonus to final score."},
                              {"O.G.", "Even harder to earn respect.\nBigger bonus."},
                              {"Grimholt", "Respect values are hidden.\nBiggest bonus."}};
    const int count = game_->keep.chicago == 1 ? 4 : 3;
    const float top = count == 4 ? 112 : 125, step = count == 4 ? 66 : 80;
    for (int i = 0; i < count; ++i) {
        const float y = top + step * static_cast<float>(i);
        const int level = i + 1;
        ui::Popup* self = &chooser;
        ui::button(g, choices[i].label, 160, y, [this, level, self] {
            game_->difficulty = level;
            stage_->popups.drop(*self);
            stage_->layers.overlay->visible = true;
            if (stage_->hooks.customAvatar) stage_->hooks.customAvatar();
        });
        if (*choices[i].note) ui::text(g, choices[i].note, ui::basicFont(11), 160, y + 26);
    }
}

void MapScene::onEmptyStack() {
    showPendingTip(*stage_);
}

namespace {

/// The report pages of the end of a month: a save from there (a purchase) must not store half a month.
bool inReportPages(GameState state) {
    switch (state) {
        case GameState::Raids:
        case GameState::Cash:
        case GameState::Trial:
        case GameState::Court:
        case GameState::Recruit: return true;
        default: return false;
    }
}

}  // namespace

void MapScene::saveGame() {
    bool ok = true;
    if (inReportPages(game_->state)) {
        // Only what outlives the game is written now; the close of the month saves the rest.
        save::writeKeepsakes(*game_, settings_);
        ok = files_->saveSettings(settings_);
    } else {
        save::writeSettings(*game_, settings_);
        ok = files_->save(settings_, save::writeStore(*game_));
        if (stage_->hooks.afterSave) stage_->hooks.afterSave();
        game_->crewSort = 5;
    }
    if (!ok)
        eng::engine().services().alert("Not Saved",
                                       "The game could not be saved. Play on: the next month tries again.", {"OK"});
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
    settings_["sound"] = game_->keep.musicOn;
    settings_["allsound"] = game_->keep.allSound;
    settings_["crowns"] = game_->keep.crowns;
    for (int i = 1; i <= styleCount; ++i)
        settings_["style" + std::to_string(i)] = game_->styles.bought[static_cast<std::size_t>(i)];
    settings_["shareCrown"] = game_->keep.shareCrown;
    settings_["winCrown"] = game_->keep.winCrown;
    settings_["reviewed"] = game_->keep.reviewed;
    files_->saveSettings(settings_);
    eng::engine().audio().stop(eng::Audio::musicChannel);
    eng::engine().audio().dispose(stage_->sounds.contemplative);
    stage_->sounds.contemplative = 0;
    eng::engine().scenes().remove("mapscene");
    eng::engine().scenes().go("menuscene", 100);
}

void MapScene::destroy() {
    stage_->popups.onEmpty = nullptr;
    map_.reset();
}

void MapScene::wireHooks() {
    ui::Hooks& h = stage_->hooks;
    h.refreshMarkers = [this](Square s) { map_->refreshMarkers(s); };
    h.colorSquares = [this](bool stashStep) {
        if (stashStep) {
            // Several discoveries at once show all their icons but only the first message.
            for (const StashReveal& found : colorSquares(*game_)) ui::displayMessage(*stage_, found.message);
        } else {
            recolorSquares(*game_);
        }
        map_->paint();
        map_->placeStashes();
    };
    h.showStashIcon = [this](int) { map_->placeStashes(); };
    h.saveGame = [this] { saveGame(); };
    h.reset = [this] { reset(); };
    h.openTurnPanel = [this] { handleTurnButton(); };
    wireScreens(*this);
}

}  // namespace dm::frame
