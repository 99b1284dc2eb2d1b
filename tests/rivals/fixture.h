// Small hand-built games for the rivals' and lieutenants' tests: soldiers made field by field,
// maps of a few squares, and dice scripted roll by roll.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/model/game.h"

namespace dm::testing {

/// Adds a soldier to a club (and to his square when one is given) and returns him for more fields.
inline Soldier& join(Game& game, int club, std::string name, Rank rank = Rank::Scout, Job job = Job::Idle,
                     Square square = {}) {
    auto s = std::make_shared<Soldier>();
    s->name = std::move(name);
    s->rank = rank;
    s->job = job;
    s->respect = 6;
    Soldier& added = game.club(club).soldiers.add(s);
    game.moveSoldier(club, added, square);
    game.club(club).soldiers.plan(added.index) = {Job::Idle, added.square};
    return added;
}

/// Replaces the city's map with a blank one of this size, every square of this capacity.
inline void blankMap(Game& game, int width, int height, int capacity = 1) {
    game.grid = Grid(width, height);
    for (Region& r : game.grid.regions()) {
        r.capacity = capacity;
        r.name = "Square " + std::to_string(r.square.x) + "-" + std::to_string(r.square.y);
    }
}

/// Marks a square as dealt in by one club alone, as the colouring would leave it.
inline void hold(Game& game, Square square, int club, int dealers = 1) {
    Region& r = game.grid.at(square);
    r.controller = club;
    r.present[static_cast<std::size_t>(club)] = 1;
    r.population[static_cast<std::size_t>(club)] = dealers;
}

}  // namespace dm::testing
