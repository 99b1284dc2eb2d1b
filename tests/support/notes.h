// The hint notes as the screen shows them, for the screen tests: where a note's arrow points and
// what it points at.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/display.h"
#include "tools/driver/driver.h"

namespace dm::testing {

using Match = std::function<bool(const eng::Item&)>;

/// An item by its text or image, blanks around a label aside.
Match named(const std::string& name);

/// A hint note as the screen shows it: its arrow's direction (0 without an arrow), the point of the
/// arrow, the note's box and the group of its four items.
struct Note {
    int direction = 0;
    eng::Vec2 tip;
    eng::Rect box;
    eng::Group* group = nullptr;
};

/// The shown note with this text.
std::optional<Note> noteShowing(tools::Driver& driver, const std::string& text);

/// Whether the arrow's point touches an item the match accepts.
bool pointsAt(tools::Driver& driver, eng::Vec2 tip, const Match& target);

/// Whether the arrow's point stands under an item the match accepts, at most `gap` units below it,
/// as the arrow of a note in a list does whose target lies above the list.
bool pointsUpAt(tools::Driver& driver, eng::Vec2 tip, const Match& target, float gap);

/// Whether a display object lies in a group, at any depth.
bool within(const eng::DisplayObject& object, const eng::Group* layer);

}  // namespace dm::testing
