// Putting the player's soldiers on the open region with a job, taking them off again, and
// promoting a scout: the rules change the game, these flows redraw the map and the popups.
#include "game/crew/rules/factory.h"
#include "game/crew/rules/stash.h"
#include "game/crew/screens/crew_screens.h"
#include "game/crew/screens/crew_tips.h"
#include "game/rivals/rules/crew_order.h"
#include "game/ui/messages.h"

namespace dm::crew {
namespace {

using ui::PopupKind;

/// The first placing of each of these jobs explains it, once a game.
struct FirstJobTip {
    Job job;
    int tip;
    const char* message;
};
constexpr FirstJobTip firstJobTips[] = {
    {Job::Raid, tips::firstRaider,
     "Dravik challenges will be resolved at the end of the turn, after you and your enemies have finished "
     "placing scouts.\n\nYour raiders will start a target-shooting contest with the biggest club in the "
     "region.\n\nUse scouts with better aim."},
    {Job::Protect, tips::firstProtector,
     "Protectors don't earn money, but they're hidden from enemies and better at dravik challenges."},
    {Job::Snoop, tips::firstSnoop,
     "A snooping soldier can reveal hidden stash locations and enemy protectors. But if he's spotted he'll "
     "start a challenge."},
};

}  // namespace

void CrewScreens::placeSoldier(Soldier& soldier, Job job) {
    Game& game = stage.game;
    const Square left = soldier.square;
    game.moveSoldier(playerClub, soldier, activeRegion);
    soldier.job = job;
    if (left.onMap() && left != activeRegion) stage.hooks.refreshMarkers(left);
    stage.hooks.refreshMarkers(activeRegion);
    if (game.tips.seen(tips::placeDealers)) {
        // Back to the region popup, rebuilt with the soldier in his new place and the crew re-sorted.
        sortSoldiers(game);
        ui::HeldTips held(stage.popups);
        closeThrough(PopupKind::Region);
        activateRegion(activeRegion);
    }
    if (job == Job::Snoop) {
        const std::vector<StashReveal> found = snoopStashes(game, activeRegion);
        if (!found.empty()) {
            if (stage.hooks.showStashIcon) stage.hooks.showStashIcon(found.front().club);
            // Two stashes on one square show both icons and one message.
            ui::displayMessage(stage, found.front().message);
        }
    }
    for (const FirstJobTip& t : firstJobTips)
        if (t.job == job) {
            if (!game.tips.seen(t.tip)) {
                game.tips.mark(t.tip);
                ui::displayMessage(stage, t.message);
            }
            break;
        }
}

void CrewScreens::clearJob(Soldier& soldier) {
    Game& game = stage.game;
    const Square left = soldier.square;
    soldier.job = Job::Idle;
    game.moveSoldier(playerClub, soldier, {});
    if (left.onMap()) stage.hooks.refreshMarkers(left);
    // Closing the card rebuilds a region popup beneath it.
    stage.popups.dismiss();
    if (stage.popups.topIs(PopupKind::Crew)) rebuildCrewList();
}

void CrewScreens::promote(Soldier& soldier) {
    Game& game = stage.game;
    const Promotion done = dm::promote(game, soldier);
    stage.promoteButton->visible = false;
    if (stage.popups.kindBelow(1) == PopupKind::Crew) {
        rebuildCrewList();
    } else {
        // Back to the bottom popup: the region popup or the Turn panel.
        {
            ui::HeldTips held(stage.popups);
            for (int n = stage.popups.depth() - 1; n > 0; --n) stage.popups.dismiss();
        }
        if (stage.popups.topIs(PopupKind::Region)) reopenRegion();
    }
    if (done.redraw.onMap()) stage.hooks.refreshMarkers(done.redraw);
    if (done.lieutenantTip) ui::displayMessage(stage, std::string(lieutenantTipText));
}

void CrewScreens::closeAll() {
    for (int n = stage.popups.depth(); n > 0; --n) stage.popups.dismiss();
}

void CrewScreens::closeThrough(ui::PopupKind kind) {
    ui::HeldTips held(stage.popups);
    for (int guard = 0; guard < 32 && !stage.popups.empty(); ++guard) {
        const ui::Popup* top = stage.popups.top();
        const bool target = top->kind() == kind;
        stage.popups.dismiss();
        // Done once it has closed; a panel that waits for its own buttons stops the walk.
        if (target || stage.popups.top() == top) break;
    }
}

}  // namespace dm::crew
