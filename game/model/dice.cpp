/*
 * Produces the game's random numbers: the constructor spreads one seed over four state words,
 * next() advances them, and roll() fits the result to a range. Scripted rolls are used up first
 * and leave the generator's state untouched.
 */
#include "game/model/dice.h"

#include <stdexcept>
#include <string>

namespace dm {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// k must lie from 1 to 63, since a shift by all 64 bits is undefined.
std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

Dice::Dice(std::uint64_t seed) {
    for (auto& s : state_) s = splitmix(seed);
}

std::uint64_t Dice::next() {
    // xoshiro256**: small, fast and the same on every machine.
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

int Dice::roll(int lo, int hi) {
    // An empty range shrinks to lo, so roll(1, 0) gives 1.
    if (hi < lo) hi = lo;
    // Counts scripted rolls too, but not the extra numbers drawn by rejection below.
    ++draws_;
    if (!script_.empty()) {
        const int value = script_.front();
        script_.pop_front();
        if (value < lo || value > hi)
            throw std::logic_error("scripted roll " + std::to_string(value) + " outside " +
                                   std::to_string(lo) + ".." + std::to_string(hi));
        return value;
    }
    const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t x = next();
    while (x >= limit) x = next();
    // For roll(1, 6) the span is 6, so x = 9 gives 1 + 3 = 4.
    return lo + static_cast<int>(x % span);
}

void Dice::script(std::vector<int> rolls) {
    script_.insert(script_.end(), rolls.begin(), rolls.end());
}

}  // namespace dm
