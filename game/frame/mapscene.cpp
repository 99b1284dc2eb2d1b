/*
 * Builds the map screen and drives its life: create() makes the stage, the layers and the hooks,
 * willShow() loads sounds, and didShow() reads the settings and then restores the saved game or
 * starts a new one. The Game object is made with the scene and later assigned over in place, so
 * the stage keeps referring to the same object. Other screens reach the scene through the stage's
 * hooks, some of which use the map view that exists only from didShow() until destroy().
 */
#include "game/frame/mapscene.h"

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

eng::Group& layer(eng::Group& view) {
    return view.add<eng::Group>();
}

}  // namespace

MapScene::MapScene() : game_(std::make_unique<Game>()) {}
MapScene::~MapScene() = default;

// The order matters: the footer and the Turn panel add their parts to layers that buildLayers()
// has just made, and the last line writes to a text that buildFooter() made.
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
    // The calls fix the order of the layers in the view: the overlay comes after the map and the
    // footer, and before the layers of the panels.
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
    // Over the map's height, and wide enough to cover the map beside the content area on wider screens.
    auto& overlay = l.overlay->add<eng::Shape>(ui::screenWidth * 3, ui::playableHeight);
    // Starts one content width to the left and is three wide, so it reaches one width beyond the
    // area on either side.
    overlay.anchor(0, 0).at(-ui::screenWidth, 0);
    overlay.fill = {0, 0, 0.5f, 0.5f};
    overlay.visible = false;
    overlay.onTap = [this] { return stage_->popups.dismiss(); };
    overlay.onTouch = [](const eng::Touch&) { return true; };
    stage_->popups.setOverlay(&overlay);
    stage_->popups.onEmpty = [this] { onEmptyStack(); };
}

// reset() hides these same footer objects, so they are made visible again here.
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
    // Runs before the settings are read, so that what it recovers is already in them.
    files_->recover();
    settings_ = files_->loadSettings().value_or(nlohmann::json::object());
    City city = City::Baltimore;
    // A city that is missing, not a string or not a known key falls back to Baltimore.
    if (settings_.contains("city") && settings_["city"].is_string())
        city = cityFromKey(settings_["city"].get<std::string>()).value_or(City::Baltimore);
    *game_ = Game(city, gameSeed());
    // Has to follow the assignment above, which replaces every field of the game.
    game_->bossAge = city == City::Baltimore ? 252 : 356;
    stage_->turnPanel.header->text = std::string(game_->info().header);
    map_ = std::make_unique<crew::MapView>(*stage_, [this](Square s) {
        if (stage_->hooks.activateRegion) stage_->hooks.activateRegion(s);
    });
    // Each keepsake the settings hold, whatever else they lack: a recovered unlock is kept by the
    // next save even when the crowns could not be recovered with it.
    save::readKeepsakes(settings_, *game_);
    const bool saved = save::gameInProgress(settings_);
    // The home corners are drawn at every opening, so a loaded game's dice run as a new one's do.
    if (saved) assignHomeCorners(*game_);
    // When the restore fails, the opening stops here: nothing is painted, no music starts and no
    // new game is begun.
    if (saved && !restoreGame()) return;
    if (!saved) startNewGame();
    stage_->showDate();
    refreshAll();
    if (stage_->hooks.planRivals) stage_->hooks.planRivals();
    stage_->showCash();
    startMusic();
    // Cleared before the tip is shown, so one resumed set-up shows it once.
    if (resumeSetUp_) {
        resumeSetUp_ = false;
        showPendingTip(*stage_);
    }
}

void MapScene::startNewGame() {
    if (stage_->hooks.newGameCrews) stage_->hooks.newGameCrews();
    // Until the state becomes Play, the footer's Turn and info buttons ignore taps.
    game_->state = GameState::Preplay;
    chooseDifficulty();
}

void MapScene::refreshAll() {
    // The discoveries it returns are dropped here, so opening a game shows no stash messages.
    colorSquares(*game_);
    map_->paint();
    map_->placeStashes();
    for (const Region& r : game_->grid.regions()) map_->refreshMarkers(r.square);
}

void MapScene::startMusic() {
    eng::Audio& audio = eng::engine().audio();
    audio.play(stage_->sounds.contemplative, eng::Audio::musicChannel, -1);
    // With music off the stream is still started, only at volume 0.
    audio.setVolume(eng::Audio::musicChannel, game_->keep.musicOn ? 0.3f : 0.f);
    if (!game_->keep.allSound) audio.setMasterVolume(0);
}

void MapScene::onEmptyStack() {
    showPendingTip(*stage_);
}

void MapScene::destroy() {
    // Cleared first, so that a popup stack emptied during the teardown no longer calls into this
    // scene.
    stage_->popups.onEmpty = nullptr;
    map_.reset();
    // The sounds this scene loaded go with it, so that game after game holds no more of them.
    eng::Audio& audio = eng::engine().audio();
    ui::Sounds& s = stage_->sounds;
    for (eng::Audio::Sound* sound : {&s.gunshot, &s.contemplative, &s.sumpthinsUp}) {
        // Zero means no sound is held: reset() may already have disposed of the music and zeroed
        // its handle, and it must not be disposed of twice.
        if (*sound) audio.dispose(*sound);
        *sound = 0;
    }
}

void MapScene::wireHooks() {
    ui::Hooks& h = stage_->hooks;
    // The map view is looked up at each call, not now: it does not exist yet when the hooks are
    // wired.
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
    h.recordHighScore = [this](std::int64_t total) { return recordHighScore(total); };
    h.reset = [this] { reset(); };
    h.openTurnPanel = [this] { handleTurnButton(); };
    wireScreens(*this);
}

}  // namespace dm::frame
