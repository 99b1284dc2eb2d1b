// The end of a game: whether it has ended, the final score and rank, and the high score.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/model/game.h"

namespace dm {

/// How the game stands at the close of a month.
struct EndTest {
    bool rivalsEliminated = false;  // all three rivals are gone
    bool playerEliminated = false;
    bool everyRegion = false;  // the player deals alone on every square
    bool ended() const { return rivalsEliminated || playerEliminated || everyRegion; }
};

/// Reads the clubs' fates and the squares' controllers as the month's colouring left them.
EndTest endTest(const Game& game);

/// The score sheet: whole points.
struct FinalScore {
    std::int64_t cashPoints = 0;
    std::int64_t captainBonus = 0;
    std::int64_t turnBonus = 0;  // negative for a win after the last bonus month
    std::int64_t total = 0;
};

/// Cash points, the original captain's bonus and, when every rival is gone, the bonus for each
/// month left before the city's last bonus month.
FinalScore finalScore(Game& game, const EndTest& end);

/// Rank 1 is the best; 11 is below every titled rank.
inline constexpr int lowestRank = 11;
int finalRank(std::int64_t total);
/// The title of a rank; every rank past the tenth is a nobody's.
std::string_view rankTitle(int rank);

/// The score sheet's line under "Turn Bonus:".
std::string_view difficultyLine(int difficulty);

/// A stored high score is beaten only by a strictly higher total; no stored score is always beaten.
bool beatsHighScore(std::optional<double> stored, std::int64_t total);

/// Page 1's heading: a win only when every rival is gone.
std::string_view gameOverTitle(const EndTest& end);

}  // namespace dm
