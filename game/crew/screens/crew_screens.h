// The crew screens of one game scene: the region popup, the soldier card, the gear popup, the
// soldier chooser, the crew list, the info menu and the stash's placing mode, and the flows that
// lead from one to another. The hooks of the stage hold the one instance.
#pragma once

#include "engine/widgets.h"
#include "game/ui/stage.h"

namespace dm::crew {

/// The region popup's lasting frame: built once, shown while a region popup is open. Its list
/// keeps the hint notes put into it between openings.
struct RegionFrame {
    eng::Group* layer = nullptr;
    eng::Text* title = nullptr;
    eng::Text* capacity = nullptr;
    eng::Text* hustleCap = nullptr;
    eng::ScrollView* list = nullptr;
    eng::Button* addScout = nullptr;
};

class CrewScreens {
  public:
    explicit CrewScreens(ui::Stage& stage) : stage(stage) {}
    CrewScreens(const CrewScreens&) = delete;
    CrewScreens& operator=(const CrewScreens&) = delete;

    ui::Stage& stage;
    /// The square whose region popup was opened last: where the card's job buttons place soldiers.
    Square activeRegion{1, 1};
    RegionFrame region;

    /// Builds the region popup's lasting frame, hidden, so that notes meant for it wait there.
    void buildRegionFrame();

    // The region popup (region_popup.cpp).
    void activateRegion(Square square);
    /// Closes the region popup and opens it again on the same square, with no tip in between.
    void reopenRegion();

    // Placing soldiers and jobs (placing.cpp).
    void placeSoldier(Soldier& soldier, Job job);
    void clearJob(Soldier& soldier);
    void promote(Soldier& soldier);

    // The soldier card (soldier_card.cpp).
    void openSoldier(int club, Soldier& soldier, bool clear);

    // The gear popup (gear_popup.cpp).
    void chooseGun(int club, Soldier& soldier, bool clear);

    // The soldier chooser (soldier_chooser.cpp).
    void openChooser();

    // The crew list (crew_list.cpp).
    /// The footer's crew button: the list in play, the version message after game over.
    void crewButton();
    /// Ends the stash's placing mode, closes every popup and opens the list.
    void openCrewList();
    /// Closes what lies above the list and the list itself, then builds it again, with no tip.
    void rebuildCrewList();
    /// A sort button of the list (`chooser` false) or of the chooser.
    void changeCrewSort(int sort, bool chooser);

    // The info menu (info_menu.cpp).
    void openInfo();

    // The stash (stash_mode.cpp).
    void startMovingStash();
    void endStashMove();

    /// Closes every open popup, the top one first, once each.
    void closeAll();
    /// Closes popups from the top until one of this kind has closed, with no tip in between.
    void closeThrough(ui::PopupKind kind);

  private:
    void placeStash(Square square);
};

}  // namespace dm::crew
