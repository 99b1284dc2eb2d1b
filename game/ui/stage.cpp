/*
 * Writes the player's cash, score and date into the footer's texts, each skipped while its text is
 * not set, and plays the gunshot once loaded.
 */
#include "game/ui/stage.h"

#include <cmath>

#include "engine/engine.h"
#include "game/model/format.h"

namespace dm::ui {

void Stage::showCash() {
    if (footer.cash) footer.cash->text = "$ " + insertCommas(static_cast<double>(game.player().cash));
}

void Stage::showScore() {
    // Floor rounds towards minus infinity: 1,250 gives 2, but -250 gives -1.
    if (footer.score)
        footer.score->text = insertCommas(std::floor(static_cast<double>(game.player().cash) / 500)) + " pts";
}

void Stage::showDate() {
    if (footer.date)
        footer.date->text =
            std::string(monthName(game.turn)) + " " + std::to_string(yearOf(game.city, game.turn));
}

void Stage::playGunshot() {
    if (sounds.gunshot) eng::engine().audio().play(sounds.gunshot, 0, 0);
}

}  // namespace dm::ui
