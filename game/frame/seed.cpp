/*
 * Supplies the number a new game starts from: the clock's whole seconds, or, once a seed is fixed,
 * that seed, raised by one after each call.
 */
#include "game/frame/seed.h"

#include <chrono>

namespace dm::frame {
namespace {
std::optional<std::uint64_t>& fixed() {
    static std::optional<std::uint64_t> seed;
    return seed;
}
}  // namespace

void fixSeed(std::optional<std::uint64_t> seed) {
    fixed() = seed;
}

std::uint64_t gameSeed() {
    if (fixed()) return (*fixed())++;
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

}  // namespace dm::frame
