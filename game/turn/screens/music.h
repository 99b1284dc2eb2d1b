// The challenge music: it takes over the music channel for the challenges report and gives it back
// to the map music when the challenges are left, only while the player has music and sound on.
#pragma once

#include "game/ui/stage.h"

namespace dm::turn {

inline constexpr const char* challengeMusic = "SumpthinsUp.mp3";
inline constexpr const char* mapMusic = "ContemplativeSmall.mp3";
inline constexpr float challengeVolume = 0.8f, mapVolume = 0.3f;

/// Starts the challenge music once per report.
void startChallengeMusic(ui::Stage& stage);
/// Brings the map music back after the challenges.
void restoreMapMusic(ui::Stage& stage);

}  // namespace dm::turn
