// The sensible player's month, read from the game alone: the next thing he means to do with his
// crew, his guns, his stash and his lieutenants, or nothing once the crew is out.
#pragma once

#include <memory>
#include <optional>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "game/model/game.h"

namespace dm::soak {

/// What the player is about: one soldier to put somewhere, to arm, to promote or to call back, the
/// street offer, the stash's move, or the lieutenants' advice.
struct Intent {
    enum Kind { Place, Gear, Buy, Promote, MoveStash, Advice, Clear } kind = Place;
    std::weak_ptr<Soldier> soldier;
    Square square;
    Job job = Job::Idle;
    Weapon weapon = Weapon::Knife;
    int tries = 0;
};

/// What the player remembers through a month and across months.
struct MonthMemory {
    bool bought = false;                          // the street offer, this month
    int stashMoved = 0;                           // the turn of the stash's last move
    int advised = 0;                              // the turn the lieutenants had nothing more worth taking
    int adviceTaken = 0;                          // pieces of advice taken this month
    Money avgPay = 0;                             // the last Cash page's average crew pay
    std::set<const Soldier*> skip;                // soldiers given up on this month
    int cleared = 0;                              // dealers called back this month
    std::vector<std::pair<Square, int>> snooped;  // squares a snoop was sent to, with the turn
};

std::optional<Intent> nextIntent(Game& game, const MonthMemory& memory, std::mt19937_64& rng);

}  // namespace dm::soak
