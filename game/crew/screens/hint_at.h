// A hint note placed so that its arrow's tip touches a given point.
#pragma once

#include <string>

#include "engine/geometry.h"
#include "game/ui/messages.h"

namespace dm::crew {

/// The note's position for an arrow of this direction (1 to 4) whose tip lies at `target`.
eng::Vec2 notePlaceFor(eng::Vec2 target, ui::HintDirection direction);

/// Shows the note with its arrow's tip at `target`, in the parent's units.
void hintAt(ui::Stage& stage, const std::string& text, eng::Vec2 target, ui::HintDirection direction,
            eng::Group* parent);

}  // namespace dm::crew
