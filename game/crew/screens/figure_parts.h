// Which seven images make up a soldier's paper-doll figure, by his looks, gear, club, the city and
// the player's style pack. Pure choice of files, sizes and tints: drawing them is figure.h's job.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/model/soldier.h"

namespace dm::crew {

/// One layer of the figure; an empty file is an empty slot that still takes its place.
struct FigurePart {
    std::string file;
    float width = 0, height = 0;
    float x = 0, y = 0;       // top-left corner from the body's top-left, before scaling
    std::optional<Rgb> tint;  // none: the image's own colours
};

/// Body, head, legs, arms, sleeves or tattoos, hair or face tattoos, weapon: drawn in this order.
using FigureParts = std::array<FigurePart, 7>;

/// What decides a figure besides the soldier himself.
struct FigureSetting {
    City city = City::Baltimore;
    Style style = Style::Home;  // the player's pack, which also dresses some rivals
    int club = 1;               // 1 the player, 2 to 4 the rivals, 5 the bandits
    Rgb clubColor;
};

FigureParts figureParts(const FigureSetting& setting, const Look& look, Weapon weapon, int armor);

}  // namespace dm::crew
