// The one source of chance in a game: seeded from the clock in play, by number in tools,
// and scripted roll by roll in tests.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace dm {

class Dice {
  public:
    explicit Dice(std::uint64_t seed = 1);

    /// A whole number from lo to hi, both included.
    int roll(int lo, int hi);

    /// True with a chance of one in n.
    bool oneIn(int n) { return roll(1, n) == 1; }

    /// The next rolls come from this list, in order, before the generator is asked again.
    /// A scripted roll outside the asked range is a fault of the test and throws.
    void script(std::vector<int> rolls);
    bool scripted() const { return !script_.empty(); }

    /// The state, so that a saved game or a replay can continue the same sequence.
    std::uint64_t draws() const { return draws_; }

  private:
    std::uint64_t next();

    std::uint64_t state_[4];
    std::uint64_t draws_ = 0;
    std::deque<int> script_;
};

}  // namespace dm
