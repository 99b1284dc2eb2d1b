#include "game/model/fraction.h"

#include <algorithm>
#include <cmath>

namespace dm {

Fraction Fraction::nearest(double value) {
    if (!std::isfinite(value)) return approximately(value);
    // Walk the continued fraction of the value and stop at the first convergent that lies within
    // the tolerance: no fraction with a smaller denominator lies closer.
    // A millionth of a millionth of the value: thousands of times what years of sums in floating
    // point drift by, yet closer than any two fractions the game makes come (an edge of 260717 /
    // 24024 from fights of up to thirteen a side lies 1e-9 from simpler ones). No less than 1e-15,
    // which is what floating point leaves of a sum that should have been 0.
    const double tolerance = 1e-12 * std::max(1e-3, std::fabs(value));
    constexpr double largest = 9007199254740992.0;  // 2^53: beyond it a double holds no whole number exactly
    double x = value;
    double p0 = 1, q0 = 0, p1 = std::floor(x), q1 = 1;
    double rest = x - p1;
    while (std::fabs(value - p1 / q1) > tolerance && rest > 0) {
        x = 1 / rest;
        const double a = std::floor(x);
        rest = x - a;
        const double p2 = a * p1 + p0, q2 = a * q1 + q0;
        if (std::fabs(p2) > largest || q2 > largest) break;
        p0 = p1;
        q0 = q1;
        p1 = p2;
        q1 = q2;
    }
    if (std::fabs(p1) > largest) return approximately(value);
    return ratio(static_cast<std::int64_t>(p1), static_cast<std::int64_t>(q1));
}

Fraction Fraction::approximately(double value) {
    Fraction f;
    f.exact_ = false;
    f.approx_ = value;
    return f;
}

Fraction operator+(const Fraction& a, const Fraction& b) {
    if (a.exact_ && b.exact_) {
        // Over the least common denominator, so that the sum of many squares stays small.
        const Fraction::Wide g = Fraction::gcd(a.den_, b.den_);
        const Fraction::Wide toA = b.den_ / g, toB = a.den_ / g;
        Fraction sum;
        Fraction::Wide left, right;
        if (!__builtin_mul_overflow(a.den_, toA, &sum.den_) && !__builtin_mul_overflow(a.num_, toA, &left) &&
            !__builtin_mul_overflow(b.num_, toB, &right) && !__builtin_add_overflow(left, right, &sum.num_)) {
            sum.reduce();
            return sum;
        }
    }
    return Fraction::approximately(a.value() + b.value());
}

Fraction operator-(const Fraction& a, const Fraction& b) {
    return a + -b;
}

Fraction operator*(const Fraction& a, const Fraction& b) {
    if (a.exact_ && b.exact_) {
        // Both fractions are in lowest terms, so only the crossed pairs can share a factor.
        const Fraction::Wide g1 = Fraction::gcd(a.num_, b.den_), g2 = Fraction::gcd(b.num_, a.den_);
        Fraction product;
        if (!__builtin_mul_overflow(a.num_ / g1, b.num_ / g2, &product.num_) &&
            !__builtin_mul_overflow(a.den_ / g2, b.den_ / g1, &product.den_))
            return product;
    }
    return Fraction::approximately(a.value() * b.value());
}

Fraction operator/(const Fraction& a, std::int64_t divisor) {
    return a * Fraction::ratio(1, divisor);
}

bool operator==(const Fraction& a, const Fraction& b) {
    if (a.exact_ && b.exact_) return a.num_ == b.num_ && a.den_ == b.den_;
    return a.value() == b.value();
}

std::strong_ordering operator<=>(const Fraction& a, const Fraction& b) {
    const int s = (a - b).sign();
    return s < 0   ? std::strong_ordering::less
           : s > 0 ? std::strong_ordering::greater
                   : std::strong_ordering::equal;
}

int Fraction::sign() const {
    if (exact_) return num_ > 0 ? 1 : num_ < 0 ? -1 : 0;
    return approx_ > 0 ? 1 : approx_ < 0 ? -1 : 0;
}

double Fraction::value() const {
    return exact_ ? static_cast<double>(num_) / static_cast<double>(den_) : approx_;
}

Fraction::Wide Fraction::floorDiv(Wide num, Wide den) {
    Wide whole = num / den;
    if (num % den != 0 && num < 0) --whole;
    return whole;
}

namespace {

// Whole numbers beyond 64 bits stop at its ends; the game never comes near them.
constexpr double wholeLimit = 9.0e18;

std::int64_t clampedWhole(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<std::int64_t>(std::clamp(value, -wholeLimit, wholeLimit));
}

template <typename Wide>
std::int64_t clampedWhole(Wide value) {
    const Wide limit = static_cast<Wide>(wholeLimit);
    return static_cast<std::int64_t>(std::clamp(value, -limit, limit));
}

}  // namespace

std::int64_t Fraction::floor() const {
    if (!exact_) return clampedWhole(std::floor(approx_));
    return clampedWhole(floorDiv(num_, den_));
}

std::int64_t Fraction::ceil() const {
    if (!exact_) return clampedWhole(std::ceil(approx_));
    return clampedWhole(-floorDiv(-num_, den_));
}

std::int64_t Fraction::rounded() const {
    // floor(num / den + 1/2) = floor((2 num + den) / (2 den)).
    Wide top, bottom;
    if (!exact_ || __builtin_mul_overflow(num_, 2, &top) || __builtin_add_overflow(top, den_, &top) ||
        __builtin_mul_overflow(den_, 2, &bottom))
        return clampedWhole(std::floor(value() + 0.5));
    return clampedWhole(floorDiv(top, bottom));
}

}  // namespace dm
