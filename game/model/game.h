// One game: the clubs, the map, the calendar, the player's keepsakes and the dice.
// Every rule reads and writes this value; screens only show it.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "game/model/cities.h"
#include "game/model/club.h"
#include "game/model/dice.h"
#include "game/model/grid.h"
#include "game/model/rival_state.h"
#include "game/model/styles.h"
#include "game/model/tips.h"
#include "game/model/turn_state.h"

namespace dm {

/// The month's street gun offer.
struct GunOffer {
    Weapon grade = Weapon::SmallArms;
    int quantity = 0;
    Money cost = 0;  // per gun
    int bought = 0;
    friend bool operator==(const GunOffer&, const GunOffer&) = default;
};

/// What outlives any one game: kept in the settings file.
struct Keepsakes {
    int crowns = 0;
    int chicago = 0;  // 1 once the third city is unlocked
    int shareCrown = 0;
    int winCrown = 0;
    int reviewed = 0;
    bool musicOn = true;
    bool allSound = true;
};

/// The player's running totals, saved with the game.
struct Totals {
    bool colorBlind = false;
    Money drugsSold = 0;
    int totalKills = 0;
    int yearsDeaths = 0;
    bool trials = false;  // verdicts are due at the next end of turn
};

/// Flags of the month in progress.
struct MonthFlags {
    bool movingStash = false;
    bool checkedBandits = false;
    bool arrests = false;
    int courtCases = 0;
    int courtCasesLeft = 0;
    bool shakedown = false;
};

class Game {
  public:
    explicit Game(City city = City::Baltimore, std::uint64_t seed = 1);

    City city;
    const CityInfo& info() const { return cityInfo(city); }
    GameState state = GameState::Play;
    int turn = 1;
    int difficulty = 1;  // 1 "Regular" to 4 "Grimholt"
    int bossAge = 252;   // months; a game-over bonus goes by it
    int firstFight = 0;  // 1 once the first challenges report was shown

    Grid grid;
    Dice dice;
    Keepsakes keep;
    Totals totals;
    MonthFlags month;
    Tips tips;
    StylePacks styles;
    GunOffer gunOffer;
    int crewSort = 5;  // 1 hustle, 2 aim, 3 snoop, 4 gun type, 5 availability

    PerClub<int> deadGangs{};       // the turn a club was eliminated, 0 while alive
    PerClub<Money> earnEstimate{};  // each club's net cash change last month
    PerClub<bool> stashFound{};     // a rival stash uncovered this month, for the colouring
    /// The player's stash moves: [1] this month, [k] k - 1 months ago.
    std::array<int, 11> stashMovement{};

    TurnState turnState;  // the end of the month in progress
    RivalState rivals;    // the rival clubs' planning

    /// The player's colour, and its word in the tips.
    Rgb playerColor{0.4f, 0.8f, 0.2f};
    std::string playerColorWord = "green";

    // Clubs 1 to 5; 5 is the bandits.
    Club& club(int g) { return clubs_.at(static_cast<std::size_t>(g)); }
    const Club& club(int g) const { return clubs_.at(static_cast<std::size_t>(g)); }
    Club& player() { return club(playerClub); }
    const Club& player() const { return club(playerClub); }
    bool alive(int g) const {
        return g >= 1 && g <= clubCount && deadGangs[static_cast<std::size_t>(g)] == 0;
    }

    /// The club colour; the player's follows his style pack.
    Rgb clubColor(int g) const;

    /// Moves a soldier of club g to a square, or off the map with (0, 0): the one place where a
    /// soldier's square and the square's set change together.
    void moveSoldier(int g, Soldier& soldier, Square to);
    /// Takes a soldier out of the game: off his square and out of his roster with its plan.
    std::shared_ptr<Soldier> removeSoldier(int g, Soldier& soldier);
    /// The club that holds this soldier, or 0.
    int clubOf(const Soldier& soldier) const;

  private:
    std::array<Club, banditClub + 1> clubs_;  // [0] unused
};

}  // namespace dm
