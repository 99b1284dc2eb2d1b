// Sums of money worked exactly. The month's trade multiplies takings by shares such as 0.7 and a
// quarter and divides them by hustle and head counts; in binary floating point a sum that is
// exactly half a dollar lands just below it and rounds down. An Amount is a fraction of dollars
// instead, so a half stays a half and rounds up.
#pragma once

#include "game/model/types.h"

namespace dm {

class Amount {
  public:
    constexpr Amount(Money dollars = 0) : num_(dollars) {}
    /// numerator / denominator dollars; the denominator is above 0.
    static constexpr Amount ratio(Money numerator, Money denominator) {
        Amount a;
        a.num_ = numerator;
        a.den_ = denominator;
        a.reduce();
        return a;
    }
    /// A number known to a whole count of thousandths (a respect), read from its nearest double.
    static Amount thousandths(double value);

    friend Amount operator+(const Amount& a, const Amount& b);
    friend Amount operator-(const Amount& a, const Amount& b);
    friend Amount operator*(const Amount& a, const Amount& b);
    friend Amount operator/(const Amount& a, Money divisor);  // by a count other than 0
    Amount& operator+=(const Amount& other) { return *this = *this + other; }
    Amount& operator*=(const Amount& other) { return *this = *this * other; }

    bool positive() const { return exact_ ? num_ > 0 : approx_ > 0; }
    /// The nearest double, for what is only shown or compared.
    double value() const;
    /// To the nearest dollar, a half rounding up: the one rounding of money.
    Money rounded() const;

  private:
    __extension__ typedef __int128 Wide;

    static constexpr Wide gcd(Wide a, Wide b) {
        if (a < 0) a = -a;
        while (b != 0) {
            const Wide r = a % b;
            a = b;
            b = r;
        }
        return a;
    }
    constexpr void reduce() {
        const Wide g = gcd(num_, den_);
        if (g > 1) {
            num_ /= g;
            den_ /= g;
        }
    }
    static Amount approximately(double value);

    // Exact while the fraction fits in 128 bits. Only a club dealing on very many squares whose
    // total hustles share no factor outgrows that, and a fraction whose denominator is that far from
    // the 2 of a half is then carried as a double.
    Wide num_ = 0, den_ = 1;
    bool exact_ = true;
    double approx_ = 0;
};

/// To the nearest dollar, a half rounding up.
inline Money roundMoney(const Amount& amount) {
    return amount.rounded();
}

}  // namespace dm
