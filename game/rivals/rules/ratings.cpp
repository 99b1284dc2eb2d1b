/*
 * Scores one square for a rival club's deal move and fight move, and supplies the counts behind
 * those scores. Some measures read who stands on the map's squares, others read the plan entries
 * in a club's roster, so the two can differ for the same square. AIdealRating is fixed by the
 * game's state, while AIfightRating also rolls the dice and picks between protecting and raiding.
 * planClub collects both options for each square, sorts them by rating and only then resets the
 * plan that AIfightRating reads.
 */
#include "game/rivals/rules/ratings.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/turn/rules/challenge_setup.h"

namespace dm {
namespace {

/// How many of the square's four neighbours each club controls.
PerClub<int> neighboursHeld(const Game& game, Square s) {
    PerClub<int> held{};
    for (int c = 1; c <= clubCount; ++c)
        held[static_cast<std::size_t>(c)] = countControlledNeighbors(game, s, c);
    return held;
}

int at(const PerClub<int>& values, int club) {
    return values[static_cast<std::size_t>(club)];
}

// By capacity 1 to 4.
constexpr std::array<int, 5> dealByCapacity{0, 1, 2, 4, 6};
constexpr std::array<double, 5> guardMultiplier{0, 1, 1, 2, 2.5};
constexpr std::array<int, 5> raidByCapacity{0, 0, 2, 5, 8};
// Slot 0 is filler in these tables, so that a capacity can be the index directly. Capacities 3 and
// 4 share a cap.
constexpr std::array<int, 5> hustleCaps{0, 8, 16, 24, 24};

int byCapacity(const std::array<int, 5>& table, int capacity) {
    return capacity >= 1 && capacity <= 4 ? table[static_cast<std::size_t>(capacity)] : 0;
}

/// The most dealers any one club, the rater included, has standing on the square.
int mostDealers(const Game& game, Square square) {
    int most = 0;
    for (int c = 1; c <= clubCount; ++c) most = std::max(most, countDealers(game, square, c));
    return most;
}

/// The last random term: 0, 1, 2 or 5 with chances 1/5, 2/5, 1/5, 1/5.
double whim(Game& game) {
    constexpr std::array<int, 5> faces{0, 1, 2, 1, 5};
    return faces[static_cast<std::size_t>(game.dice.roll(0, 4))];
}

}  // namespace

int countDealers(const Game& game, Square square, int g) {
    const auto& here = game.grid.at(square).of(g);
    return static_cast<int>(
        std::count_if(here.begin(), here.end(), [](const Soldier* s) { return s->job == Job::Deal; }));
}

int dealerPower(const Game& game, Square square, int g) {
    int power = 0;
    for (const Soldier* s : game.grid.at(square).of(g))
        if (s->job == Job::Deal) power += cleanPower(*s);
    return power;
}

int gangPower(const Game& game, int g) {
    int power = 0;
    game.club(g).soldiers.forEach([&](const Soldier& s) { power += cleanPower(s); });
    return power;
}

int heldCapacity(const Game& game, int g) {
    int capacity = 0;
    for (const Region& r : game.grid.regions())
        if (!r.of(g).empty()) capacity += r.capacity;
    return capacity;
}

// Plan entry i belongs to the soldier at roster position i, which is why both are read with the
// same index.
int plannedPower(const Game& game, Square square, int g) {
    const Roster& roster = game.club(g).soldiers;
    int power = 0;
    for (int i = 1; i <= roster.count(); ++i)
        if (roster.plan(i).square == square) power += cleanPower(roster.at(i));
    return power;
}

namespace {
bool hasPlanned(const Game& game, Square square, int g, Job job) {
    const Roster& roster = game.club(g).soldiers;
    for (int i = 1; i <= roster.count(); ++i)
        if (roster.plan(i).square == square && roster.plan(i).job == job) return true;
    return false;
}
}  // namespace

bool hasPlannedDealer(const Game& game, Square square, int g) {
    return hasPlanned(game, square, g, Job::Deal);
}

bool hasPlannedRaider(const Game& game, Square square, int g) {
    return hasPlanned(game, square, g, Job::Raid);
}

// Soldier i is added without a look at his plan, so he must not already be planned to deal here,
// or he counts twice. With hustle 4, a planned dealer of 3 and a rival's soldier of 5, the sum is
// 4 + 3 + 2.5 = 9.5: too much for capacity 1, within the cap for 2.
double plannedHustle(const Game& game, int i, Square square, int g) {
    const Roster& roster = game.club(g).soldiers;
    double hustle = roster.at(i).hustle;
    for (int k = 1; k <= roster.count(); ++k)
        if (roster.plan(k).square == square && roster.plan(k).job == Job::Deal) hustle += roster.at(k).hustle;
    const Region& region = game.grid.at(square);
    for (int c = 1; c <= clubCount; ++c)
        if (c != g)
            for (const Soldier* s : region.of(c)) hustle += s->hustle / 2.0;
    return hustle;
}

bool underHustleCap(double hustle, int capacity) {
    return capacity >= 1 && capacity <= 4 && hustle < hustleCaps[static_cast<std::size_t>(capacity)];
}

// Adds points for capacity, presence and held neighbours, then takes some off for rivals. Outside
// Chicago, capacity 3 gives 4, being present with 2 held neighbours adds 10, and a rival with 5
// dealers against a population of 2 takes off 3: 11 for a club of personality 3 or more.
AIoption AIdealRating(const Game& game, Square square, int g) {
    const Region& region = game.grid.at(square);
    const int personality = game.club(g).personality;
    const PerClub<int> held = neighboursHeld(game, square);
    AIoption option{0, Job::Deal, square};
    double& r = option.rating;
    r += byCapacity(dealByCapacity, region.capacity);
    if (game.city == City::Chicago) {
        // Each third-city rival has a club it goes after: personality minus its number is 1 or 5.
        const int holder = region.controller;
        if (holder > 0 && (personality - holder == 1 || personality - holder == 5))
            r += 4;
        else if (holder == 0)
            r += 3;
    }
    if (region.present[static_cast<std::size_t>(g)] == 1)
        r += 6 + 2 * at(held, g);
    else if (at(held, g) > 0)
        r += 3 * at(held, g) + (personality >= 3 ? 1 : 0);
    if (personality < 3)
        for (int c = 1; c <= clubCount; ++c)
            if (c != g) r -= at(held, c);
    const int ours = region.population[static_cast<std::size_t>(g)];
    for (int c = 1; c <= clubCount; ++c) {
        if (c == g) continue;
        const int theirs = countDealers(game, square, c);
        if (theirs > ours) r -= theirs - ours;
    }
    return option;
}

AIoption AIfightRating(Game& game, Square square, int g) {
    const Region& region = game.grid.at(square);
    const int personality = game.club(g).personality;
    const int members = game.club(g).soldiers.count();
    const PerClub<int> held = neighboursHeld(game, square);
    AIoption option{0, Job::Protect, square};
    double& r = option.rating;
    if (region.controller == g) {
        // Guarding a square it deals on alone: worth more the more rivals border it.
        int pressure = at(held, g);
        for (int c = 1; c <= clubCount; ++c)
            if (c != g) pressure += 2 * at(held, c);
        // With 1 neighbour of its own and 2 held by rivals, pressure is 1 + 4 = 5, and capacity 3
        // doubles it to 10.
        r = pressure * (region.capacity >= 1 && region.capacity <= 4
                            ? guardMultiplier[static_cast<std::size_t>(region.capacity)]
                            : 0);
        if (personality == 3)
            r -= 10;
        else if (personality > 3)
            r -= game.dice.roll(4, 6);
    } else if (hasPlannedDealer(game, square, g)) {
        r = byCapacity(raidByCapacity, region.capacity);
        if (personality != 2) {
            const int luck = game.dice.roll(0, 3);
            if (at(held, g) > 0) r += 1;
            if (region.controller > 0) r += luck;
        }
        r += at(held, g);
        // Below personality 3 the penalty is 5, once the crowd passes a quarter of the club; the
        // second test cannot then add to it, since a crowd above a third is also above a quarter.
        // Other personalities lose 10 past a third: 4 dealers against 11 members give 12 > 11.
        const int crowd = mostDealers(game, square);
        if (personality < 3 && crowd * 4 > members)
            r -= 5;
        else if (crowd * 3 > members)
            r -= 10;
        option.job = Job::Raid;
    } else {
        // Stays a protect move at -20 unless the 1 in 5 roll and the other conditions turn it into
        // a raid at 7, or at -3 when the square is crowded.
        r = -20;
        const int chance = game.dice.roll(1, 5);
        if (personality > 2 && region.controller > 0 && at(held, g) > 0 && chance == 1) {
            r = 7;
            if (mostDealers(game, square) * 3 > members) r -= 10;
            option.job = Job::Raid;
        }
    }
    // Rolled whatever the personality, though just 1 and 3 add it, so the number of dice used here
    // does not depend on who is rating.
    const double b = whim(game);
    if (personality == 3)
        r += 2 + b;
    else if (personality == 1)
        r += b;
    return option;
}

}  // namespace dm
