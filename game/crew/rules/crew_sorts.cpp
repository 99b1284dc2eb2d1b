/*
 * Sorts the player's roster in place, each order being a comparison handed to the roster's sort.
 * sortCrew maps the stored number to one of them and reports whether it did.
 */
#include "game/crew/rules/crew_sorts.h"

namespace dm {
namespace {

/// The gun group of the "Gun Type" order; a soldier away in court or prison comes after all guns.
int gunRank(const Soldier& s) {
    constexpr int away = 100;
    if (s.job == Job::Prison || s.job == Job::Court) return away;
    return static_cast<int>(s.weapon);
}

// Only the whole part of the edge counts: brutality 6 with an edge of 2.7 gives 8.
int aimWithoutGun(const Soldier& s) {
    return s.brutality + static_cast<int>(s.edge.floor());
}

}  // namespace

void sortSoldiersHustle(Game& game) {
    game.player().soldiers.sort([](const Soldier& a, const Soldier& b) { return a.hustle > b.hustle; });
}

void sortSoldiersPower(Game& game) {
    game.player().soldiers.sort(
        [](const Soldier& a, const Soldier& b) { return cleanPower(a) > cleanPower(b); });
}

void sortSoldiersSnoop(Game& game) {
    game.player().soldiers.sort([](const Soldier& a, const Soldier& b) { return a.snoop > b.snoop; });
}

void sortSoldiersWeapons(Game& game) {
    game.player().soldiers.sort([](const Soldier& a, const Soldier& b) {
        // The aim decides only within one group. Two equal soldiers compare false both ways, which
        // a sort's comparison must do.
        if (gunRank(a) != gunRank(b)) return gunRank(a) < gunRank(b);
        return aimWithoutGun(a) > aimWithoutGun(b);
    });
}

bool sortCrew(Game& game, int crewSort) {
    switch (static_cast<CrewSort>(crewSort)) {
        case CrewSort::Hustle:
            sortSoldiersHustle(game);
            return true;
        case CrewSort::Aim:
            sortSoldiersPower(game);
            return true;
        case CrewSort::Snoop:
            sortSoldiersSnoop(game);
            return true;
        case CrewSort::GunType:
            sortSoldiersWeapons(game);
            return true;
        case CrewSort::Available:
            break;
    }
    // Reached by Available and by numbers outside the enum alike, with the roster untouched.
    return false;
}

}  // namespace dm
