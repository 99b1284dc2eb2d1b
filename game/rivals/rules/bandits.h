// The bandits' monthly try at the player's stash: the longer it stays put, and the less loyal his
// weakest lieutenant, the likelier they come.
#pragma once

#include <string_view>

#include "game/model/game.h"
#include "game/turn/rules/stash_capture.h"

namespace dm {

inline constexpr std::string_view banditsHeldOff =
    "Bandits raided your stash hideout but were held off.\n\n"
    "You may either have a snitch in your crew, or need to move your stash. "
    "Bandit raids can also happen on turns when you move your stash.";

struct BanditRaid {
    bool came = false;     // the sequence waits for a tap when they came, held off or not
    bool heldOff = false;  // then show banditsHeldOff
    StashRaid capture;     // when they won: the stashes they took, for the capture page
    int strength = 0;      // the bandits'
    int defence = 0;       // the player's soldiers on the stash square
};

/// Tried once per end of turn (marks the month as checked): from the end of turn 10, and never
/// while the player has no lieutenant.
BanditRaid banditRaid(Game& game);

}  // namespace dm
