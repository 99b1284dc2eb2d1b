// Sums of money worked exactly. The month's trade multiplies takings by shares such as 0.7 and a
// quarter and divides them by hustle and head counts; in binary floating point a sum that is
// exactly half a dollar lands just below it and rounds down. An Amount is a fraction of dollars
// instead, so a half stays a half and rounds up.
#pragma once

#include "game/model/fraction.h"
#include "game/model/types.h"

namespace dm {

using Amount = Fraction;

/// To the nearest dollar, a half rounding up.
inline Money roundMoney(const Amount& amount) {
    return amount.rounded();
}

}  // namespace dm
