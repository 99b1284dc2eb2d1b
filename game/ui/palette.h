// The game's look: colours, fonts and the layout of the 320 x 500 content area.
#pragma once

#include "engine/backend.h"
#include "engine/geometry.h"
#include "game/model/types.h"

namespace dm::ui {

using eng::Color;

inline constexpr float screenWidth = 320;
inline constexpr float screenHeight = 500;
inline constexpr float playableHeight = screenHeight * 6 / 7;  // the map; the footer lies below
inline constexpr float popY = playableHeight / 2 - 30;         // the standard panel's vertical centre
inline constexpr float popHeight = playableHeight * 3 / 4;
inline constexpr float popWidth = screenWidth * 3 / 4;
inline constexpr float numCol = 200;  // right edge of the cash report's amounts

inline constexpr Color buttonFont{0.25f, 0.15f, 0.5f, 1};
inline constexpr Color buttonColor{0.67f, 0.76f, 0.81f, 1};
inline constexpr Color buttonBorder{0.37f, 0.5f, 0.63f, 1};
inline constexpr Color buttonOverColor{0.37f, 0.5f, 0.63f, 1};
inline constexpr Color borderOverColor{0.43f, 0.34f, 0.34f, 1};
inline constexpr Color negativeFont{0.4f, 0.15f, 0.05f, 1};
inline constexpr Color lightBG{0.9f, 0.9f, 0.9f, 1};
inline constexpr Color border{0.6f, 0.6f, 0.6f, 1};
inline constexpr Color whiteBG{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color white{1, 1, 1, 1};

inline constexpr const char* basicFontName = "VolterGoldfish";
inline constexpr const char* headerFontName = "RPGSystem";
inline constexpr const char* footerFontName = "MRSKAE";

inline eng::Font basicFont(float size) {
    return {basicFontName, size};
}
inline eng::Font headerFont(float size) {
    return {headerFontName, size};
}
inline eng::Font footerFont(float size = 23) {
    return {footerFontName, size};
}

inline Color color(Rgb c, float alpha = 1) {
    return {c.r, c.g, c.b, alpha};
}

}  // namespace dm::ui
