/*
 * Translates the game's value sets to text and back. Jobs, weapons and cities each have one table
 * that serves both directions through the two search templates, so a name written by one reads
 * back through the other. Ranks and game states are only turned into text. The views returned
 * point at string literals and stay valid for the whole run.
 */
#include "game/model/types.h"

#include <array>
#include <utility>

namespace dm {
namespace {

constexpr std::array<std::pair<Job, std::string_view>, 10> jobNames{{
    {Job::Idle, "idle"},
    {Job::Deal, "deal"},
    {Job::Protect, "protect"},
    {Job::Snoop, "snoop"},
    {Job::Raid, "raid"},
    {Job::Recover, "recover"},
    {Job::Court, "court"},
    {Job::Trial, "trial"},
    {Job::Prison, "prison"},
    {Job::Dead, "dead"},
}};

// Grades leave gaps (2, 5, 8, 10), so the table is searched by value and cannot be indexed by it.
constexpr std::array<std::pair<Weapon, std::string_view>, 4> weaponNames{{
    {Weapon::Knife, "Knife"},
    {Weapon::SmallArms, "Small Arms"},
    {Weapon::LargeArms, "Large Arms"},
    {Weapon::HeavyArms, "Heavy Arms"},
}};

constexpr std::array<std::pair<City, std::string_view>, 3> cityKeys{{
    {City::Baltimore, "Baltimore"},
    {City::Albuquerque, "Albuquerque"},
    {City::Chicago, "Chicago"},
}};

template <typename E, std::size_t N>
std::string_view nameIn(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
    for (const auto& [v, name] : table)
        if (v == value) return name;
    // A value outside the table gives an empty view, which callers can test for.
    return {};
}

template <typename E, std::size_t N>
std::optional<E> valueIn(const std::array<std::pair<E, std::string_view>, N>& table, std::string_view name) {
    // The match is exact, capitals included: "Deal" finds no job, "deal" does.
    for (const auto& [v, n] : table)
        if (n == name) return v;
    return std::nullopt;
}

}  // namespace

std::string_view jobName(Job job) {
    return nameIn(jobNames, job);
}
std::optional<Job> jobFromName(std::string_view name) {
    return valueIn(jobNames, name);
}
std::string_view weaponName(Weapon weapon) {
    return nameIn(weaponNames, weapon);
}
Weapon weaponFromName(std::string_view name) {
    return valueIn(weaponNames, name).value_or(Weapon::Knife);
}

std::optional<Weapon> weaponFromGrade(int grade) {
    // Only a listed grade gives a weapon: 8 is LargeArms, while 6 gives nothing. A plain cast
    // would accept both.
    for (const auto& [w, name] : weaponNames)
        if (static_cast<int>(w) == grade) return w;
    return std::nullopt;
}

std::string_view cityKey(City city) {
    return nameIn(cityKeys, city);
}
std::optional<City> cityFromKey(std::string_view key) {
    return valueIn(cityKeys, key);
}

std::string_view rankName(Rank rank) {
    switch (rank) {
        case Rank::Scout:
            return "Scout";
        case Rank::Lieutenant:
            return "Lieutenant";
        case Rank::Captain:
            return "Captain";
    }
    // Reached only by a number cast to Rank that is none of the three.
    return {};
}

std::string_view stateName(GameState state) {
    // Indexed by the enumerator's number, so the order must follow GameState: Cash is 3 and picks
    // "cash". A state added there needs its name at the same place here.
    static constexpr std::array<std::string_view, 10> names{"preplay", "play",    "raids", "cash",    "trial",
                                                            "court",   "recruit", "quit",  "cancelQ", "kill"};
    return names[static_cast<std::size_t>(state)];
}

}  // namespace dm
