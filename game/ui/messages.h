// The plain message popup, and the small hint notes that point at a spot on the screen.
#pragma once

#include <string>

#include "game/ui/stage.h"

namespace dm::ui {

/// Shows a message over everything but the info menu. Dropped when a message is already on top.
void displayMessage(Stage& stage, const std::string& text);

/// A hint note's size: half the screen wide, a quarter high.
inline constexpr float noteWidth = screenWidth / 2, noteHeight = screenWidth / 4;

/// Where a hint note's arrow sits: 0 none, 1 top left, 2 top right, 3 bottom right, 4 bottom left.
using HintDirection = int;

/// A one-time note with its arrow, whose left edge is at x and middle at y. Put into `parent`, or
/// the hint layer when none is given; never drawn in the third city. A tap on it removes it.
void displayDirectedMessage(Stage& stage, const std::string& text, float x, float y, HintDirection direction,
                            eng::Group* parent = nullptr);

/// The note's position for an arrow of this direction (1 to 4) whose tip lies at `target`.
eng::Vec2 notePlaceFor(eng::Vec2 target, HintDirection direction);

/// Shows the note with its arrow's tip at `target`, in the parent's units.
void hintAt(Stage& stage, const std::string& text, eng::Vec2 target, HintDirection direction,
            eng::Group* parent);

/// A message. Closing the goal text of a new game runs the game's set-up, once.
class MessagePopup : public Popup {
  public:
    explicit MessagePopup(Stage& stage) : Popup(PopupKind::Message), stage_(stage) {}
    void afterClose() override;

  private:
    Stage& stage_;
};

}  // namespace dm::ui
