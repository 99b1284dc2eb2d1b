// What the players read off the screen: the items of the top popup, the open region, the hint
// notes, and the tap that closes the top popup.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/soak/playthrough.h"

namespace dm::soak {

/// The top popup's kind, or nothing on an empty stack or outside a game.
std::optional<ui::PopupKind> topKind(Playthrough& s);

/// Items shown inside the top popup's panel (the Turn panel's layer for the Turn popup).
std::vector<eng::Item> topItems(Playthrough& s);
/// The first item on the top popup whose trimmed text is this, if any.
std::optional<eng::Item> onTop(Playthrough& s, const std::string& text);

/// Taps an item at its centre.
void tapItem(Playthrough& s, const eng::Item& item);
/// A tap on the dimmed overlay, left of every panel: it closes the top popup when it may close.
void tapOverlay(Playthrough& s);

/// The name of the region whose popup is open, read from its title; empty when none is.
std::string openRegion(Playthrough& s);

/// A point on the topmost hint note that a tap reaches, to tap the note away; nothing when no
/// note shows or none can be reached.
std::optional<eng::Vec2> hintNote(Playthrough& s);

std::string trimmed(const std::string& text);

}  // namespace dm::soak

namespace dm::soak {

/// The labels of the buttons on the top popup, or on an alert when one is up, top first.
std::vector<eng::Item> buttonsOnTop(Playthrough& s);
/// Whether an alert or the share popup stands over the scene.
bool dialogShown(Playthrough& s);

}  // namespace dm::soak
