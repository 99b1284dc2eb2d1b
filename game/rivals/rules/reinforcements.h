// The rivals' monthly reinforcements: recruits by their reputation, a promotion when officers run
// short, and guns from their stock and the street.
#pragma once

#include "game/model/game.h"

namespace dm {

/// Each living rival takes two recruits with an average respect above 5, one above 2, and none
/// otherwise, then promotes a scout when its officers are fewer than a sixth of the roster.
void AIrecruit(Game& game);

/// Each rival, living or not, arms its soldiers from its stock, last recruits first, and tries
/// its own street batch once. The offer drawn for the last rival is left, unbought, as the
/// player's for the month.
void AIbuyGuns(Game& game);

}  // namespace dm
