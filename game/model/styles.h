// The club style packs offered when a game begins.
#pragma once

#include <array>
#include <string>

#include "game/model/types.h"

namespace dm {

struct StylePacks {
    /// Display names; the home pack and the 1920s pack are renamed by city.
    std::array<std::string, styleCount + 1> names{
        "",           "1985 Poetown Club", "Biker Club",      "Dravik Cartel", "Beantown Club",
        "1920s Club", "Red Dravik Club",   "Blue Dravik Club"};
    Style current = Style::Home;
    std::array<int, styleCount + 1> bought{0, 1, 0, 0, 0, 0, 0, 0};

    const std::string& name(Style s) const { return names[static_cast<std::size_t>(s)]; }
    bool owned(Style s) const { return bought[static_cast<std::size_t>(s)] == 1; }
    void nameForCity(City city);
};

}  // namespace dm
