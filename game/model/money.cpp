/*
 * Does the arithmetic on money as fractions, with every overflow checked. While both operands are
 * exact and the result fits, the answer is exact too. Otherwise the operators work in floating
 * point and mark the result inexact, and that mark passes to everything computed from it.
 * Subtraction and division are built on addition and multiplication, so they follow the same rule.
 */
#include "game/model/money.h"

#include <cmath>

namespace dm {

Amount Amount::thousandths(double value) {
    // Rounding to whole thousandths first turns a double such as 0.7 into exactly 700/1000.
    return ratio(std::llround(value * 1000), 1000);
}

Amount Amount::approximately(double value) {
    Amount a;
    a.exact_ = false;
    a.approx_ = value;
    return a;
}

Amount operator+(const Amount& a, const Amount& b) {
    if (a.exact_ && b.exact_) {
        // Over the least common denominator, so that the sum of many squares stays small.
        const Amount::Wide g = Amount::gcd(a.den_, b.den_);
        // For 1/4 + 1/6 the divisor is 2, so toA is 3 and toB is 2: 3/12 + 2/12 = 5/12.
        const Amount::Wide toA = b.den_ / g, toB = a.den_ / g;
        Amount sum;
        Amount::Wide left, right;
        if (!__builtin_mul_overflow(a.den_, toA, &sum.den_) && !__builtin_mul_overflow(a.num_, toA, &left) &&
            !__builtin_mul_overflow(b.num_, toB, &right) && !__builtin_add_overflow(left, right, &sum.num_)) {
            sum.reduce();
            return sum;
        }
    }
    return Amount::approximately(a.value() + b.value());
}

Amount operator-(const Amount& a, const Amount& b) {
    return a + b * -1;
}

Amount operator*(const Amount& a, const Amount& b) {
    if (a.exact_ && b.exact_) {
        // Both fractions are in lowest terms, so only the crossed pairs can share a factor.
        const Amount::Wide g1 = Amount::gcd(a.num_, b.den_), g2 = Amount::gcd(b.num_, a.den_);
        Amount product;
        // 2/3 * 3/4 has crossed factors 2 and 3, giving 1/1 over 1/2, that is 1/2. Dividing before
        // multiplying also keeps the numbers small, so overflow comes later.
        if (!__builtin_mul_overflow(a.num_ / g1, b.num_ / g2, &product.num_) &&
            !__builtin_mul_overflow(a.den_ / g2, b.den_ / g1, &product.den_))
            return product;
    }
    return Amount::approximately(a.value() * b.value());
}

Amount operator/(const Amount& a, Money divisor) {
    // The sign moves to the numerator, so ratio gets a positive denominator here.
    return divisor < 0 ? a * Amount::ratio(-1, -divisor) : a * Amount::ratio(1, divisor);
}

double Amount::value() const {
    return exact_ ? static_cast<double>(num_) / static_cast<double>(den_) : approx_;
}

Money Amount::rounded() const {
    // floor(num / den + 1/2) = floor((2 num + den) / (2 den)), the division rounding down.
    Wide top, bottom;
    if (!exact_ || __builtin_mul_overflow(num_, 2, &top) || __builtin_add_overflow(top, den_, &top) ||
        __builtin_mul_overflow(den_, 2, &bottom))
        return static_cast<Money>(std::floor(value() + 0.5));
    Wide whole = top / bottom;
    // Integer division cuts toward zero, so a negative result with a remainder must go one lower:
    // -5/3 gives -7/6, cut to -1, then -2.
    if (top % bottom != 0 && top < 0) --whole;
    return static_cast<Money>(whole);
}

}  // namespace dm
