/*
 * Switches the Turn panel's menu on and off; all its buttons must exist before either call.
 */
#include "game/ui/turn_panel.h"

#include "game/ui/palette.h"

namespace dm::ui {

void TurnPanel::showMenu() {
    // Title, label and places are set at each call, since report pages relabel nextTurn. With popY
    // about 184.3, the rows lie near 82, 139, 189, 239 and 311.
    title->text = "Turn";
    for (eng::Button* b : {deleteButton, moveStash, blackMarket, intelligence, nextTurn}) b->visible = true;
    nextTurn->setLabel("End Turn");
    deleteButton->at(screenWidth / 2, popY / 2 - 10);
    moveStash->at(screenWidth / 2, popY - 45);
    blackMarket->at(screenWidth / 2, popY + 5);
    intelligence->at(screenWidth / 2, popY + 55);
    nextTurn->at(screenWidth / 2, popY * 4 / 3 + 65);
}

void TurnPanel::hideMenu() {
    for (eng::Button* b : {deleteButton, moveStash, blackMarket, intelligence, nextTurn}) b->visible = false;
}

}  // namespace dm::ui
