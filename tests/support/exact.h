// Exact numbers in tests: decimals written as 5.2_exact are taken exactly, and a failed comparison
// shows the number to its last digit.
#pragma once

#include <iomanip>
#include <ostream>

#include "game/model/fraction.h"

namespace dm {

inline void PrintTo(const Fraction& value, std::ostream* os) {
    *os << std::setprecision(17) << value.value();
}

}  // namespace dm

using namespace dm::literals;
