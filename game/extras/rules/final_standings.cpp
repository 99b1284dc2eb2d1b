/*
 * Words the final standings and pays the crown for a win. The heading and the crown both depend on
 * the player's club being alive, so they agree. awardWinCrown pays again on each call at the
 * harder levels, so it must run once per finished game.
 */
#include "game/extras/rules/final_standings.h"

namespace dm {
namespace {

constexpr int crownDifficulty = 3;  // "O.G." and harder earn a crown for every win

constexpr std::string_view earnedNote =
    "Congratulations! You earned a Crown.\n\nPlay again on O.G. to earn more.";
constexpr std::string_view spendNote = "Spend Crowns to unlock new style packs or unlock Zeroviz 1930!";
constexpr std::string_view beatOgNote = "Beat the game on O.G. difficulty to earn more Crowns.";

}  // namespace

std::string_view standingsHeading(const Game& game) {
    return game.alive(playerClub) ? "You Win!" : "Game Over";
}

std::string clubStatus(const Game& game, int club) {
    const int dead = game.deadGangs[static_cast<std::size_t>(club)];
    // Zero marks a club still in play; any other value is printed as its month.
    if (dead == 0) return "Still active";
    return "Defeated in " + std::to_string(dead) + " months";
}

WinCrown awardWinCrown(Game& game) {
    WinCrown out;
    if (!game.alive(playerClub)) return out;
    Keepsakes& keep = game.keep;
    if (keep.winCrown == 0 || game.difficulty >= crownDifficulty) {
        out.notes.emplace_back(earnedNote);
        // Must be tested before the flag is set below, or the first winner would miss this note.
        if (keep.winCrown == 0) out.notes.emplace_back(spendNote);
        keep.winCrown = 1;
        ++keep.crowns;
        out.given = true;
    } else {
        out.notes.emplace_back(beatOgNote);
        out.notes.emplace_back(spendNote);
    }
    return out;
}

}  // namespace dm
