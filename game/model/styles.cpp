/*
 * Overwrites pack names for two cities and restores none, so it expects default names.
 */
#include "game/model/styles.h"

namespace dm {

void StylePacks::nameForCity(City city) {
    if (city == City::Albuquerque) names[1] = "Sandquerque Gang";
    if (city == City::Chicago) {
        names[1] = "1925 Chicago Outfit";
        names[5] = "1925 North Side Gang";
    }
}

}  // namespace dm
