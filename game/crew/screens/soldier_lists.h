// The two lists of the player's whole crew, the soldier chooser and the crew list: their rows and
// their sort buttons.
#pragma once

#include <functional>
#include <string>

#include "engine/widgets.h"
#include "game/model/game.h"

namespace dm::crew {

/// Row spacing of both lists.
inline constexpr float listRowPitch = 38;

/// A pressable strip across a row that opens the soldier on a tap; a drag over it scrolls the list.
void rowStrip(eng::Group& rows, float width, float y, std::function<void()> open);

/// Orders the player's crew as the lists show it: by one of the four sorts, else by availability.
void orderCrew(Game& game, int crewSort);

/// Leaves room under the last row, so that a list scrolls until that row is wholly in view.
void endOfList(eng::Group& rows, float lastRowY);

}  // namespace dm::crew
