// The Turn panel: the month's menu, and the page on which every report of the end of the month,
// the reset question and game over are shown. It is built once and shown as the "turn" popup.
#pragma once

#include "engine/widgets.h"

namespace dm::ui {

struct TurnPanel {
    eng::Group* group = nullptr;  // the panel's layer
    eng::Shape* background = nullptr;
    eng::Text* title = nullptr;   // "Turn" on the menu
    eng::Text* date = nullptr;    // "Date", hidden
    eng::Text* header = nullptr;  // the city's name on the report pages, hidden
    eng::ScrollView* raidScroll = nullptr;
    eng::ScrollView* trialScroll = nullptr;
    eng::ScrollView* courtScroll = nullptr;
    eng::ScrollView* cashScroll = nullptr;
    eng::ScrollView* recruitScroll = nullptr;
    eng::Text* cashLabels = nullptr;
    eng::Text* earnings = nullptr;
    eng::Text* payCrew = nullptr;
    eng::Text* productCost = nullptr;
    eng::Text* profit = nullptr;
    eng::Text* moreArrests = nullptr;  // "Scroll for all arrests"

    // The menu.
    eng::Button* deleteButton = nullptr;  // "Reset Game"
    eng::Button* moveStash = nullptr;
    eng::Button* blackMarket = nullptr;
    eng::Button* intelligence = nullptr;
    eng::Button* nextTurn = nullptr;  // "End Turn", relabelled "Next" on the report pages
    eng::Button* share = nullptr;     // the challenges report's "Share", hidden
    // The reset question; "Done" on the game-over page is the confirming button relabelled.
    eng::Button* confirmDelete = nullptr;
    eng::Button* cancelDelete = nullptr;

    /// What the report pages add to the panel; emptied by whoever shows the next page.
    eng::Group* page = nullptr;
    /// The game-over pages' items.
    eng::Group* endGame = nullptr;

    /// Shows the five menu buttons at their places, with the title "Turn".
    void showMenu();
    void hideMenu();
};

}  // namespace dm::ui
