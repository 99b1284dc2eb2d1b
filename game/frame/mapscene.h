// The game scene: one game from its first show to the reset. It builds the layers, the footer and
// the Turn panel, starts a new game or restores the saved one, and wires the screens together.
#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "app/config.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "game/crew/screens/map_view.h"
#include "game/frame/save_files.h"
#include "game/ui/stage.h"

namespace dm::frame {

class MapScene : public eng::Scene {
  public:
    MapScene();
    ~MapScene() override;

    void create(eng::Group& view) override;
    void willShow() override;
    void didShow() override;
    void destroy() override;

    Game& game() { return *game_; }
    ui::Stage& stage() { return *stage_; }
    nlohmann::json& settings() { return settings_; }

    /// Writes the whole game, or during the report pages only what outlives the game.
    void saveGame();
    /// Keeps a final total as the high score when it beats the stored one; true when it did.
    bool recordHighScore(std::int64_t total);
    /// Discards the game and returns to the menu.
    void reset();

  private:
    friend struct Wiring;
    void buildLayers(eng::Group& view);
    void buildFooter();
    void buildTurnPanel();
    void wireHooks();
    void startNewGame();
    bool restoreGame();
    void startMusic();
    void onEmptyStack();
    void chooseDifficulty();
    void handleTurnButton();
    void askResetGame();
    void cancelDelete();
    void storeTransaction(const eng::Transaction& t);
    void refreshAll();

    std::unique_ptr<Game> game_;
    std::unique_ptr<ui::Stage> stage_;
    std::unique_ptr<crew::MapView> map_;
    std::unique_ptr<save::SaveFiles> files_;
    nlohmann::json settings_ = nlohmann::json::object();
    eng::Group* view_ = nullptr;
    bool resumeSetUp_ = false;  // a game saved before its set-up ran
};

}  // namespace dm::frame
