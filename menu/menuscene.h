// The main menu: the title, the high score, and either "Resume" or a new game in one of the three
// cities, the third unlocked for crowns. It hands the chosen city to the game through the settings file.
#pragma once

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/audio.h"
#include "engine/scene.h"
#include "engine/widgets.h"

namespace dm::menu {

class MenuScene : public eng::Scene {
  public:
    void create(eng::Group& view) override;
    void willShow() override;
    void didShow() override;
    void willHide() override;

  private:
    /// Says once a run when games cannot be kept in the save folder.
    static void tellAboutFolder(const std::filesystem::path& folder);
    void startNewGame(const char* city);
    void handleChiButton();
    void openUnlockPopup();
    int crowns() const;

    std::optional<nlohmann::json> loaded_;  // the settings as read at this show
    eng::Text* highScore_ = nullptr;
    eng::Text* newGameLabel_ = nullptr;
    eng::Button* resume_ = nullptr;
    eng::Button* balt_ = nullptr;
    eng::Button* alb_ = nullptr;
    eng::Button* chi_ = nullptr;
    eng::Button* unlockChi_ = nullptr;
    eng::Text *baltText_ = nullptr, *albText_ = nullptr, *chiText_ = nullptr, *unlockChiText_ = nullptr;
    eng::Group* unlockPopup_ = nullptr;
    eng::Audio::Sound gunshot_ = 0, music_ = 0;
    bool musicStarted_ = false;
    eng::Scheduler::Id musicTimer_ = 0;
};

}  // namespace dm::menu
