// What every screen of a game works on: the game itself, the scene's layers, the popup stack, the
// footer, the sounds, and the calls by which one screen opens another (wired by the frame).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/display.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "game/model/game.h"
#include "game/ui/palette.h"
#include "game/ui/popups.h"
#include "game/ui/turn_panel.h"

namespace dm {
struct Config;
}
namespace dm::crew {
class FigureStack;
}

namespace dm::ui {

/// The scene's layers, bottom to top.
struct Layers {
    eng::Group* map = nullptr;
    eng::Group* footer = nullptr;
    eng::Group* overlay = nullptr;
    eng::Group* region = nullptr;
    eng::Group* turn = nullptr;
    eng::Group* crew = nullptr;
    eng::Group* chooseSoldier = nullptr;
    eng::Group* soldier = nullptr;
    eng::Group* chooseGun = nullptr;
    eng::Group* blackMarket = nullptr;
    eng::Group* avatar = nullptr;
    eng::Group* hints = nullptr;
    eng::Group* intelligence = nullptr;
    eng::Group* action = nullptr;
    eng::Group* buyCrowns = nullptr;
    eng::Group* message = nullptr;
    eng::Group* info = nullptr;
    eng::Group* top = nullptr;  // the difficulty chooser and the rating prompt
};

struct Footer {
    eng::Text* cash = nullptr;
    eng::Text* score = nullptr;
    eng::Text* date = nullptr;
    eng::Image* bricks = nullptr;
    eng::Button* info = nullptr;
    eng::Button* crew = nullptr;
    eng::Button* turn = nullptr;
};

struct Sounds {
    eng::Audio::Sound contemplative = 0;  // the map music
    eng::Audio::Sound gunshot = 0;
    eng::Audio::Sound sumpthinsUp = 0;  // the challenge music
    int musicChannel = eng::Audio::musicChannel;
    bool raidMusic = false;
};

/// How one screen reaches another. The frame fills these in when the scene loads.
struct Hooks {
    std::function<void(Square)> activateRegion;
    std::function<void(int club, Soldier& soldier, bool clear)> openSoldier;
    std::function<void(int club, Soldier& soldier, bool clear)> chooseGun;
    std::function<void()> openCrew;
    /// The market, opened over whatever is open; from the gear popup it knows the soldier.
    std::function<void(int club, Soldier* soldier, bool clear)> openBlackMarket;
    std::function<void()> openBuyCrowns;
    std::function<void()> openTurnPanel;
    std::function<void()> customAvatar;
    std::function<void(Square)> refreshMarkers;
    /// Recolours the map; `stashStep` false leaves the stash icons alone.
    std::function<void(bool stashStep)> colorSquares;
    std::function<void(int club)> showStashIcon;
    std::function<void()> endStashMove;
    std::function<void()> saveGame;
    std::function<void()> nextEndOfTurnStep;
    std::function<void()> checkGameOver;
    /// Beats the stored high score with a final total when it is higher, and writes the settings file
    /// either way; true when it was beaten.
    std::function<bool(std::int64_t total)> recordHighScore;
    std::function<void()> reset;
    std::function<void()> openInfo;
    /// The footer's crew button: the crew list, or after game over the version message.
    std::function<void()> openCrewButton;
    std::function<void()> startMovingStash;
    std::function<void()> openIntelligence;
    std::function<void()> shareScreenshot;
    /// The rivals plan the coming end of turn.
    std::function<void()> planRivals;
    /// A new game's starting crews, before the difficulty is chosen.
    std::function<void()> newGameCrews;
    /// After a restore: the lieutenants' advice and the crew's order.
    std::function<void()> afterRestore;
    /// After a save: the crew's order.
    std::function<void()> afterSave;
    /// The new game's set-up, once the goal message closes.
    std::function<void()> setUpNewGame;
};

class Stage {
  public:
    Stage(Game& game, eng::Scene& scene, const Config& config) : game(game), scene(scene), config(config) {}

    Game& game;
    eng::Scene& scene;
    const Config& config;
    Layers layers;
    PopupStack popups;
    Footer footer;
    Sounds sounds;
    Hooks hooks;
    TurnPanel turnPanel;
    /// The soldier card's "Promote", made once and shown by the card for the player's scouts.
    eng::Button* promoteButton = nullptr;
    /// The red frame over the square whose challenge is being replayed.
    eng::Shape* redSquare = nullptr;
    /// The region popup's scrolling list, where some hint notes are put.
    eng::Group* regionList = nullptr;
    /// Every soldier figure on screen, newest last (game/crew/screens/figure.h).
    std::shared_ptr<crew::FigureStack> figures;

    /// The map's squares: side in content units, and where the map layer starts.
    float squareSide() const { return playableHeight / static_cast<float>(game.grid.height()); }
    float mapWidth() const { return squareSide() * static_cast<float>(game.grid.width()); }
    /// The centre of a square in the map layer.
    eng::Vec2 squareCentre(Square s) const {
        const float side = squareSide();
        return {(static_cast<float>(s.x) - 1) * side + side / 2,
                (static_cast<float>(s.y) - 1) * side + side / 2};
    }

    /// The footer's cash, written after every change of the player's cash.
    void showCash();
    /// The footer's score: the player's cash over 500, rounded down.
    void showScore();
    void showDate();
    void playGunshot();
};

}  // namespace dm::ui
