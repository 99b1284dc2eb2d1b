/*
 * Works out a soldier's aim and his age in whole numbers.
 */
#include "game/model/soldier.h"

namespace dm {

int cleanPower(const Soldier& soldier) {
    return soldier.brutality + static_cast<int>(soldier.edge.floor()) + static_cast<int>(soldier.weapon);
}

int ageInYears(int months) {
    // 17 months give 1 year, 18 give 2.
    return (months + 6) / 12;
}

}  // namespace dm
