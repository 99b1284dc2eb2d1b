// The gold buttons that spend or buy crowns, with the crown picture beside their number.
#pragma once

#include <functional>
#include <string>

#include "engine/widgets.h"

namespace dm::extras {

/// The gold of every button that spends or buys crowns.
eng::ButtonLook goldLook(float width, float height = 22);

/// A button labelled with a number of crowns and two blanks, the crown picture drawn over the blanks.
/// `gold` false keeps the ordinary colours but the crown buttons' dark label.
eng::Button& crownButton(eng::Group& parent, const std::string& label, float x, float y, float width,
                         std::function<void()> action, bool gold = true);

}  // namespace dm::extras
