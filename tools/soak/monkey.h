// The monkey: taps whatever shows and anywhere else, drags, types and waits at random, answers the
// store's purchases late or not at all, and now and then quits the program and comes back.
#pragma once

#include <random>

#include "tools/soak/playthrough.h"

namespace dm::soak {

/// Plays this many actions; returns the months the games it played went through.
int playMonkey(Playthrough& playthrough, int actions, std::mt19937_64& rng);

}  // namespace dm::soak
