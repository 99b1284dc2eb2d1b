// The month's news: a quote from the city's paper, a rival captain or an official that reflects
// the state of the game.
#pragma once

#include <optional>
#include <string>

#include "game/model/game.h"

namespace dm {

/// The news shows at the close of months after this one.
inline constexpr int newsAfterTurn = 5;
/// The chief of police speaks only when at least this many soldiers are in court.
inline constexpr int courtNewsFrom = 4;

/// The local words of the news in each city.
struct NewsVoice {
    std::string_view place, newspaper, mayor, governor;
};
const NewsVoice& newsVoice(City city);

/// The text of item n (1 to 11) with its facts, or nothing when it has nobody to speak (item 3
/// without a living rival). No dice are drawn here.
std::optional<std::string> newsItem(const Game& game, int n, int speakerClub = 0, int suspended = 0);

/// Draws the month's news item, if any, and clears the shakedown flag whatever the draw.
std::optional<std::string> displayNews(Game& game);

}  // namespace dm
