// Numbers worked exactly. Respect moves by quarters, eighths and tenths, edge by the head counts of
// a fight, heat and prison time by halves, and the month's takings by shares such as 0.7 and a
// quarter. In binary floating point such sums drift off the exact value (three tenths off 1.1
// leave 0.8000000000000002), and every "1 or less" or "exactly 5" of the rules then falls on the
// wrong side. A Fraction keeps the exact value, so each threshold falls where arithmetic puts it.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>

namespace dm {

class Fraction {
  public:
    constexpr Fraction(std::int64_t whole = 0) : num_(whole) {}
    /// A double is never taken for a Fraction unawares: 0.1 has no exact binary value.
    template <std::floating_point T>
    Fraction(T) = delete;
    /// numerator / denominator; the denominator is not 0.
    static constexpr Fraction ratio(std::int64_t numerator, std::int64_t denominator) {
        Fraction f;
        f.num_ = denominator < 0 ? -static_cast<Wide>(numerator) : numerator;
        f.den_ = denominator < 0 ? -static_cast<Wide>(denominator) : denominator;
        f.reduce();
        return f;
    }
    /// The exact value that a number read from a file stands for: 4.3 reads as 43/10,
    /// 0.3333333333333333 as 1/3, a sum that floating point left at 0.9999999999999998 as 1, and
    /// every value the game writes as itself.
    static Fraction nearest(double value);

    friend Fraction operator+(const Fraction& a, const Fraction& b);
    friend Fraction operator-(const Fraction& a, const Fraction& b);
    friend Fraction operator*(const Fraction& a, const Fraction& b);
    friend Fraction operator/(const Fraction& a, std::int64_t divisor);  // by a count other than 0
    Fraction operator-() const { return *this * -1; }
    Fraction& operator+=(const Fraction& other) { return *this = *this + other; }
    Fraction& operator-=(const Fraction& other) { return *this = *this - other; }
    Fraction& operator*=(const Fraction& other) { return *this = *this * other; }
    Fraction& operator/=(std::int64_t divisor) { return *this = *this / divisor; }

    friend bool operator==(const Fraction& a, const Fraction& b);
    friend std::strong_ordering operator<=>(const Fraction& a, const Fraction& b);

    bool positive() const { return sign() > 0; }
    /// -1, 0 or 1.
    int sign() const;
    /// The nearest double, for what is only shown or written.
    double value() const;
    /// The whole part, rounding down (towards minus infinity).
    std::int64_t floor() const;
    /// Rounding up (towards plus infinity).
    std::int64_t ceil() const;
    /// To the nearest whole number, a half rounding up: the one rounding of money.
    std::int64_t rounded() const;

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
    static Fraction approximately(double value);
    /// floor(num / den) of a positive denominator.
    static Wide floorDiv(Wide num, Wide den);

    // Exact while the fraction fits in 128 bits, always in lowest terms with a positive
    // denominator. Only a club dealing on very many squares whose total hustles share no factor
    // outgrows that; a fraction whose denominator is that far from the 2 of a half is then
    // carried as a double.
    Wide num_ = 0, den_ = 1;
    bool exact_ = true;
    double approx_ = 0;
};

namespace literals {

/// A decimal number written in the code, taken exactly: 0.1_exact is one tenth.
consteval Fraction operator""_exact(const char* digits) {
    std::int64_t numerator = 0, denominator = 1;
    bool point = false;
    for (const char* c = digits; *c != '\0'; ++c) {
        if (*c == '.') {
            point = true;
            continue;
        }
        if (*c < '0' || *c > '9') throw "a plain decimal number, without an exponent";
        numerator = numerator * 10 + (*c - '0');
        if (point) denominator *= 10;
    }
    return Fraction::ratio(numerator, denominator);
}

}  // namespace literals
}  // namespace dm
