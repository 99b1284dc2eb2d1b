/*
 * Answers questions about a club by walking its roster, whose positions start at 1, and maps a gun
 * grade to its counter.
 */
#include "game/model/club.h"

#include <stdexcept>

namespace dm {

Soldier* Club::captain() {
    for (int i = 1; i <= soldiers.count(); ++i)
        if (soldiers.at(i).isCaptain()) return &soldiers.at(i);
    return nullptr;
}

const Soldier* Club::captain() const {
    return const_cast<Club*>(this)->captain();
}

int Club::lieutenantCount() const {
    int n = 0;
    soldiers.forEach([&](const Soldier& s) { n += s.rank != Rank::Scout ? 1 : 0; });
    return n;
}

// Returns the counter itself, so assigning to the result changes the club's stock.
int& Club::stock(Weapon grade) {
    switch (grade) {
        case Weapon::SmallArms:
            return small;
        case Weapon::LargeArms:
            return large;
        case Weapon::HeavyArms:
            return heavy;
        case Weapon::Knife:
            break;
    }
    throw std::invalid_argument("a knife has no stock");
}

}  // namespace dm
