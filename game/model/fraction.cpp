#include "game/model/fraction.h"

#include <algorithm>
#include <cmath>

namespace dm {

Fraction Fraction::nearest(double value) {
    if (!std::isfinite(value)) return approximately(value);
    const double size = std::fabs(value);
    // Floating point leaves 1e-17 or so of a sum that should have been 0.
    if (size < 1e-15) return 0;
    int exponent = 0;
    const double mantissa = std::frexp(size, &exponent);  // size = mantissa x 2^exponent
    if (exponent > 62) return approximately(value);       // no whole number of 64 bits
    // The double exactly: top / 2^shift, the shift held to 64 bits (what it drops is below 1e-19).
    int shift = 53 - exponent;
    Wide top = static_cast<Wide>(std::ldexp(mantissa, 53));
    if (shift > 64) {
        top >>= shift - 64;
        shift = 64;
    }
    const Wide bottom = shift > 0 ? Wide{1} << shift : Wide{1};
    if (shift < 0) top <<= -shift;

    // A fraction the game makes with a small denominator (a respect's 40ths, a halved heat's
    // 1024ths) is found within a millionth of a millionth: thousands of times what years of sums in
    // floating point drift by. Any other fraction the game wrote is the double nearest it, found
    // within a few steps of the double.
    constexpr Wide smallDenominator = 10000;
    const double drift = 1e-12 * std::max(1e-3, size);
    const double written = std::ldexp(4.0, exponent - 53);

    // The convergents of its continued fraction, worked in whole numbers: the first that lies
    // within reach is the simplest fraction there.
    constexpr Wide largest = Wide{1} << 62;
    Wide num = top, den = bottom;
    Wide p0 = 1, q0 = 0, p1 = num / den, q1 = 1;
    for (;;) {
        const Wide off = top * q1 - p1 * bottom;
        const double error = static_cast<double>(off < 0 ? -off : off) / static_cast<double>(bottom * q1);
        if (error <= written || (q1 <= smallDenominator && error <= drift)) break;
        const Wide rest = num - (num / den) * den;
        if (rest == 0) break;
        num = den;
        den = rest;
        const Wide a = num / den;
        // A partial quotient can be as large as the double's whole denominator: stop before the
        // next convergent outgrows 64 bits.
        if (a > largest || (p1 > 0 && a > largest / p1) || a > largest / q1) break;
        const Wide p2 = a * p1 + p0, q2 = a * q1 + q0;
        if (p2 > largest || q2 > largest) break;
        p0 = p1;
        q0 = q1;
        p1 = p2;
        q1 = q2;
    }
    Fraction f;
    f.num_ = value < 0 ? -p1 : p1;
    f.den_ = q1;
    return f;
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
