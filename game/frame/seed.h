// Where a game's dice start: the clock in play, a number given by the development tools.
#pragma once

#include <cstdint>
#include <optional>

namespace dm::frame {

/// Makes every following game start from this seed, and from seed + 1 for the next, and so on.
void fixSeed(std::optional<std::uint64_t> seed);
/// The seed for a new game scene.
std::uint64_t gameSeed();

}  // namespace dm::frame
