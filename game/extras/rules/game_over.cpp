/*
 * Decides how a game ended and scores it. endTest's result feeds both finalScore and the title;
 * the score's total goes to finalRank, and the rank it gives indexes the titles. Ranks run from 1,
 * the best, to lowestRank.
 */
#include "game/extras/rules/game_over.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/rivals/rules/advice.h"

namespace dm {
namespace {

constexpr std::int64_t captainBonusPoints = 5000;
constexpr std::int64_t pointsPerDifficultyMonth = 250;  // half of 500 for each level of difficulty
constexpr int lastBonusMonth = 120;
/// The Outfit starts the third city with the stronger crew, so its early-win bonus runs out sooner.
constexpr int outfitLastBonusMonth = 102;
constexpr Money dollarsPerPoint = 500;

// The empty first entry lets a rank index the array directly.
constexpr std::array<std::string_view, lowestRank + 1> titles{
    "",
    "Legend of the Streets",
    "Kingpin",
    "Dravik Baron",
    "Crime Lord",
    "Boss",
    "Underboss",
    "Street Boss",
    "Enforcer",
    "Corner Hustler",
    "Small-Time Dealer",
    "You're a nobody",
};

constexpr std::array<std::string_view, 5> difficultyLines{"", "(normal difficulty)", "(hard difficulty)",
                                                          "(O.G. difficulty)", "(Grimholt difficulty)"};

}  // namespace

EndTest endTest(const Game& game) {
    EndTest end;
    int deadRivals = 0;
    for (int g = 2; g <= clubCount; ++g)
        if (game.deadGangs[static_cast<std::size_t>(g)] > 0) ++deadRivals;
    int held = 0;
    for (const Region& r : game.grid.regions())
        if (r.controller == playerClub) ++held;
    // Rivals are numbered from 2 to clubCount, so there are clubCount - 1 of them.
    end.rivalsEliminated = deadRivals == clubCount - 1;
    end.playerEliminated = game.deadGangs[playerClub] > 0;
    // Compared with the whole grid, so a single region under another controller, or none, makes
    // this false.
    end.everyRegion = held == game.grid.width() * game.grid.height();
    return end;
}

FinalScore finalScore(Game& game, const EndTest& end) {
    FinalScore s;
    const Money cash = game.player().cash;
    // Rounds down to whole points: 1,249 dollars give 2.
    s.cashPoints = static_cast<std::int64_t>(std::floor(static_cast<double>(cash) / dollarsPerPoint));
    // The captain's age carried back to the first month, times 12: nearly every living captain
    // passes, the one the club started with included. Stored high scores were counted this way.
    if (game.alive(playerClub))
        if (const Soldier* captain = findSoldierByRank(game, playerClub, Rank::Captain))
            if (12 * (captain->age + 1 - game.turn) >= game.bossAge) s.captainBonus = captainBonusPoints;
    if (end.rivalsEliminated) {
        // The club is recognised by its name, so this text must match the name the club was given.
        const bool outfit = game.city == City::Chicago && game.player().name == "Chicago Outfit";
        const int last = outfit ? outfitLastBonusMonth : lastBonusMonth;
        // An earlier win pays more. At difficulty 3 in month 40 it is 250 * 3 * 80 = 60,000, or
        // 250 * 3 * 62 = 46,500 for the Outfit.
        s.turnBonus = pointsPerDifficultyMonth * game.difficulty * (last - game.turn);
    }
    s.total = s.cashPoints + s.captainBonus + s.turnBonus;
    return s;
}

int finalRank(std::int64_t total) {
    // Each full 5,000 points improves the rank by one: 10,000 gives 11 - 2 = 9 and 50,000 gives 1.
    // Beyond that, max holds it at 1, where 55,000 would give 0.
    if (total >= 10000) return static_cast<int>(std::max<std::int64_t>(1, 11 - total / 5000));
    if (total >= 100) return 10;
    return lowestRank;
}

std::string_view rankTitle(int rank) {
    // A rank outside the table gets the lowest title rather than an index out of bounds.
    if (rank < 1 || rank > lowestRank) return titles[lowestRank];
    return titles[static_cast<std::size_t>(rank)];
}

std::string_view difficultyLine(int difficulty) {
    // The clamp keeps the index inside the table: 0 reads as normal and 7 as Grimholt.
    return difficultyLines[static_cast<std::size_t>(std::clamp(difficulty, 1, 4))];
}

bool beatsHighScore(std::optional<double> stored, std::int64_t total) {
    // With nothing stored any total counts, even 0; an equal score does not beat the old one.
    return !stored || *stored < static_cast<double>(total);
}

std::string_view gameOverTitle(const EndTest& end) {
    // Only the end of every rival counts as a win here, unlike standingsHeading, which asks
    // whether the player's club is alive.
    return end.rivalsEliminated ? "You Win!" : "Game Over";
}

}  // namespace dm
