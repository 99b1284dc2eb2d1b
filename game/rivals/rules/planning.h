// The rival clubs' monthly plan: each club rates every square, hands its free soldiers the best
// moves first, and carries the plan out at the next end of turn.
#pragma once

#include "game/model/game.h"

namespace dm {

/// Plans every rival club, living or not, from the map as the last colouring left it. The plans
/// are kept in the clubs' rosters, one entry per soldier.
void AIplace(Game& game);

/// Carries out every rival's plan: each soldier who is not recovering, in prison or in court goes
/// to his planned square with his planned job; a planned dealer hands in heavy arms. A soldier
/// planned nowhere stays idle off the map.
void AIdeploy(Game& game);

/// The best gun club g can issue from its stock for that job; heavy arms never go to a dealer.
Weapon AIgunType(const Game& game, int g, Job job);

/// The club's captain and lieutenants.
int countLieutenants(const Game& game, int g);

}  // namespace dm
