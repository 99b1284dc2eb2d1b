// The one-time prompt asking the player to rate the game, and what its two answers send.
#pragma once

#include <string_view>

#include "game/model/game.h"

namespace dm {

/// The prompt comes once a game, at the first close of a month from this turn on.
inline constexpr int ratingPromptTurn = 16;

inline constexpr std::string_view reviewTitle = "Review Game";
inline constexpr std::string_view reviewQuestion = "Would you recommend this game?";
inline constexpr std::string_view reviewYes = "Yes, I like it";
inline constexpr std::string_view reviewNo = "No, it needs work";
inline constexpr std::string_view feedbackSubject = "Game improvement suggestions";
inline constexpr std::string_view feedbackBody =
    "Here are some things I think could make Dravik Morrent a better game:";

/// Whether this close of the month shows the prompt. It stands outside the popups, so taps on the
/// map still reach the map while it is up.
inline bool ratingPromptDue(const Game& game) {
    return game.turn >= ratingPromptTurn && game.keep.reviewed == 0;
}

}  // namespace dm
