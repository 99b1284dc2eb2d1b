// Small games for the end-of-month tests: soldiers made by hand, placed on squares by hand, and
// dice scripted roll by roll.
#pragma once

#include <memory>
#include <string>

#include "game/model/game.h"
#include "tests/support/exact.h"

namespace dm::testing {

struct Recruit {
    std::string name = "Soldier";
    Rank rank = Rank::Scout;
    Job job = Job::Idle;
    Square square{};
    int age = 300;
    int cunning = 5, brutality = 5, hustle = 5, snoop = 5;
    Fraction respect = 6, heat = 0, edge = 0;
    Weapon weapon = Weapon::Knife;
    int armor = 0;
};

/// Adds a soldier to the end of a club's roster, standing on his square.
inline Soldier& enlist(Game& game, int club, const Recruit& r) {
    auto s = std::make_shared<Soldier>();
    s->name = r.name;
    s->rank = r.rank;
    s->job = r.job;
    s->age = r.age;
    s->cunning = r.cunning;
    s->brutality = r.brutality;
    s->hustle = r.hustle;
    s->snoop = r.snoop;
    s->respect = r.respect;
    s->heat = r.heat;
    s->edge = r.edge;
    s->weapon = r.weapon;
    s->armor = r.armor;
    Soldier& added = game.club(club).soldiers.add(s);
    game.moveSoldier(club, added, r.square);
    return added;
}

}  // namespace dm::testing
