// One club: the player's, a rival's or the bandits'.
#pragma once

#include <memory>
#include <string>

#include "game/model/roster.h"

namespace dm {

struct Club {
    std::string name = "Crew";
    Money cash = 1000;
    Roster soldiers;
    int personality = 0;  // a rival's play style; 0 for the player and the bandits
    // Stock of guns by grade, and of body armour.
    int small = 0, large = 0, heavy = 0, armor = 0;
    Square stash;
    bool lostStash = false;  // captured this month
    /// Whether the stash's icon is on the map: the player's from turn 3, a rival's once uncovered.
    bool stashShown = false;
    /// The current or last captain: the captain himself, or a partial copy read from a save.
    std::shared_ptr<Soldier> lastCaptain;

    /// The club's captain, or null when it has none.
    Soldier* captain();
    const Soldier* captain() const;
    int lieutenantCount() const;  // lieutenants and the captain
    int& stock(Weapon grade);     // small, large or heavy; a knife has no stock
};

}  // namespace dm
