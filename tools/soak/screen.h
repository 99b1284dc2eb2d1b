// What the players read off the screen: the items of the top popup, the open region, the hint
// notes, and the tap that closes the top popup.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/soak/session.h"

namespace dm::soak {

/// The top popup's kind, or nothing on an empty stack or outside a game.
std::optional<ui::PopupKind> topKind(Session& s);

/// Items shown inside the top popup's panel (the Turn panel's layer for the Turn popup).
std::vector<eng::Item> topItems(Session& s);
/// The first item on the top popup whose trimmed text is this, if any.
std::optional<eng::Item> onTop(Session& s, const std::string& text);

/// Taps an item at its centre.
void tapItem(Session& s, const eng::Item& item);
/// A tap on the dimmed overlay, left of every panel: it closes the top popup when it may close.
void tapOverlay(Session& s);

/// The name of the region whose popup is open, read from its title; empty when none is.
std::string openRegion(Session& s);

/// A point on the topmost hint note that a tap reaches, to tap the note away; nothing when no
/// note shows or none can be reached.
std::optional<eng::Vec2> hintNote(Session& s);

std::string trimmed(const std::string& text);

}  // namespace dm::soak

namespace dm::soak {

/// The labels of the buttons on the top popup, or on an alert when one is up, top first.
std::vector<eng::Item> buttonsOnTop(Session& s);
/// Whether an alert or the share popup stands over the scene.
bool dialogShown(Session& s);

}  // namespace dm::soak
