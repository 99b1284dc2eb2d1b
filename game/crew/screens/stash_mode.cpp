// The stash's placing mode: "Move Stash" lets the next tap on a square the player may hold take
// his stash there; the footer says so meanwhile.
#include "game/crew/rules/stash.h"
#include "game/crew/screens/crew_screens.h"
#include "game/ui/messages.h"

namespace dm::crew {
namespace {

void restoreFooter(ui::Stage& stage, const StashMoveEnd& end) {
    if (stage.footer.cash) stage.footer.cash->visible = true;
    if (stage.footer.date) stage.footer.date->visible = true;
    if (stage.footer.score) stage.footer.score->text = end.score;
}

}  // namespace

void CrewScreens::startMovingStash() {
    beginStashMove(stage.game);
    if (stage.footer.cash) stage.footer.cash->visible = false;
    if (stage.footer.date) stage.footer.date->visible = false;
    if (stage.footer.score) stage.footer.score->text = "Placing Stash";
    // Closing the Turn panel may bring up a tip: the one that explains the mode, or the warning on a
    // stash left too long in one place, which still reads the months before this one.
    if (stage.popups.topIs(ui::PopupKind::Turn)) stage.popups.dismiss();
    countStashMove(stage.game);
}

void CrewScreens::placeStash(Square square) {
    const std::optional<StashMoveEnd> end = dm::placeStash(stage.game, square);
    if (!end) return;  // a square one rival holds: the mode goes on
    if (stage.hooks.showStashIcon) stage.hooks.showStashIcon(playerClub);
    restoreFooter(stage, *end);
    // Only after a real move, so that it is seen.
    if (end->tip) ui::displayMessage(stage, std::string(*end->tip));
}

void CrewScreens::endStashMove() {
    restoreFooter(stage, dm::endStashMove(stage.game));
}

}  // namespace dm::crew
