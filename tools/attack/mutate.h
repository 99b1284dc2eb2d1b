// Damage done to a saved file as disks, editors and cheats do it: flipped bits, cut ends, keys
// dropped or doubled, values of the wrong kind, numbers far out of range, deep nesting, long or
// odd texts, junk. Each mutation says what it did.
#pragma once

#include <random>
#include <string>

namespace dm::attack {

struct Mutation {
    std::string kind;
    std::string text;
};

/// One random mutation of a JSON file's text.
Mutation mutate(const std::string& text, std::mt19937_64& rng);

/// The text cut to its first `length` bytes.
Mutation cut(const std::string& text, std::size_t length);

}  // namespace dm::attack
