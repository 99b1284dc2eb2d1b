// How numbers are written into the game's texts.
#pragma once

#include <string>
#include <string_view>

#include "game/model/fraction.h"

namespace dm {

/// A number in its shortest decimal form: whole values without a point.
std::string shortNumber(double value);
/// The same for an exact number: a whole one exactly, any other as its nearest double.
std::string shortNumber(const Fraction& value);

/// Thousands separators in the leading whole part; the sign and any fraction stay as they are.
/// Text that does not start with a digit, or with "-" and a digit, comes back unchanged.
std::string insertCommas(std::string_view text);
std::string insertCommas(double value);

}  // namespace dm
