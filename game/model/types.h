// The game's value sets and the small value types that every rule shares.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace dm {

/// Money is whole dollars.
using Money = std::int64_t;

/// What a soldier is doing this month.
enum class Job { Idle, Deal, Protect, Snoop, Raid, Recover, Court, Trial, Prison, Dead };

/// A weapon's value is its grade: the bonus it adds to a soldier's aim.
enum class Weapon { Knife = 2, SmallArms = 5, LargeArms = 8, HeavyArms = 10 };

enum class Rank { Scout = 1, Lieutenant = 2, Captain = 3 };

enum class City { Baltimore, Albuquerque, Chicago };

/// The phase of play; the last three belong to the reset question and game over.
enum class GameState { Preplay, Play, Raids, Cash, Trial, Court, Recruit, Quit, CancelQ, Kill };

/// The player's style pack, chosen when a game begins.
enum class Style { Home = 1, Biker, Cartel, Beantown, Twenties, Red, Blue };
inline constexpr int styleCount = 7;

/// Club numbers: 1 is the player, 2 to 4 the rivals, 5 the bandits.
inline constexpr int playerClub = 1;
inline constexpr int clubCount = 4;
inline constexpr int banditClub = 5;

/// A square of the map by column and row, both from 1; (0, 0) is off the map.
struct Square {
    int x = 0;
    int y = 0;
    bool onMap() const { return x > 0; }
    friend bool operator==(const Square&, const Square&) = default;
};

/// A colour as red, green, blue and alpha fractions from 0 to 1.
struct Rgb {
    float r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

std::string_view jobName(Job job);
std::optional<Job> jobFromName(std::string_view name);
std::string_view weaponName(Weapon weapon);
/// Any text other than the three gun names reads as a knife, as the aim rule counts it.
Weapon weaponFromName(std::string_view name);
std::optional<Weapon> weaponFromGrade(int grade);
std::string_view cityKey(City city);
std::optional<City> cityFromKey(std::string_view key);
std::string_view rankName(Rank rank);
std::string_view stateName(GameState state);

}  // namespace dm
