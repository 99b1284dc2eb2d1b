// Writing the game at the close of a month, and reading it back when the scene opens.
#include "engine/engine.h"
#include "game/extras/rules/game_over.h"
#include "game/frame/mapscene.h"
#include "game/frame/save_files.h"
#include "game/frame/save_format.h"
#include "game/frame/tips.h"

namespace dm::frame {

using ui::PopupKind;

bool MapScene::restoreGame() {
    const auto backToMenu = [](int) {
        eng::engine().scenes().remove("mapscene");
        eng::engine().scenes().go("menuscene", 100);
    };
    // Where the saved game cannot be given up, it is left as it is, and this run plays on in memory
    // with the city buttons offered.
    const auto leaveAlone = [this] {
        settings_["data"] = false;
        files_->playWithoutSaving(settings_);
    };
    save::FileState state = save::FileState::Absent;
    const auto store = files_->loadStore(&state);
    if (state == save::FileState::Unreadable) {
        // Neither kept aside nor given up: the menu offers it again once it can be read.
        const std::string told = save::unreadableText(*files_->unreadable());
        leaveAlone();
        eng::engine().services().alert("Saved Game Unreadable",
                                       told + " It has been left as it is: " + save::playedUnsaved, {"OK"},
                                       backToMenu);
        return false;
    }
    std::optional<save::LoadError> error;
    if (!store)
        error = save::LoadError{state == save::FileState::Damaged ? "the saved clubs are unreadable"
                                                                  : "the saved clubs are missing"};
    else
        error = save::restore(settings_, *store, *game_);
    if (error) {
        // Nothing of it was loaded: keep the files aside, keep what outlives a game, and go back
        // to the menu, which then offers a new game.
        const std::string told = "The saved game could not be read (" + error->what + "). ";
        if (!files_->keepDamaged()) {
            // Without a copy it is not given up: the next save would write over it.
            leaveAlone();
            eng::engine().services().alert(
                "Saved Game Damaged",
                told + "It could not be kept aside, so it has been left as it is: " + save::playedUnsaved,
                {"OK"}, backToMenu);
            return false;
        }
        settings_["data"] = false;
        std::string next = "; start a new game from the menu.";
        if (!files_->saveSettings(settings_)) {
            leaveAlone();
            next = std::string(", but the settings could not be saved: ") + save::playedUnsaved;
        }
        eng::engine().services().alert("Saved Game Damaged", told + "It has been kept aside" + next, {"OK"},
                                       backToMenu);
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

namespace {

/// The report pages of the end of a month: a save from there (a purchase) must not store half a month.
bool inReportPages(GameState state) {
    switch (state) {
        case GameState::Raids:
        case GameState::Cash:
        case GameState::Trial:
        case GameState::Court:
        case GameState::Recruit:
            return true;
        default:
            return false;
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
        eng::engine().services().alert(
            "Not Saved", "The game could not be saved. Play on: the next month tries again.", {"OK"});
}

bool MapScene::recordHighScore(std::int64_t total) {
    const std::optional<double> stored = save::highScoreOf(settings_);
    const bool beaten = beatsHighScore(stored, total);
    if (beaten) settings_["highScore"] = total;
    files_->saveSettings(settings_);
    return beaten;
}

}  // namespace dm::frame
