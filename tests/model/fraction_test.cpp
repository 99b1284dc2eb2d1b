#include "game/model/fraction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "tests/support/exact.h"

namespace dm {
namespace {

TEST(Fraction, SumsOfTenthsAndEighthsStayExact) {
    // Each of these lands off its value in binary floating point.
    EXPECT_EQ(2.3_exact - 0.5_exact - Fraction::ratio(8, 10), 1);  // 0.9999999999999998
    EXPECT_EQ((5.2_exact + 4.9_exact + 4.9_exact) / 3, 5);         // 5.000000000000001
    EXPECT_EQ(5 - 0.1_exact - 0.1_exact - 0.8_exact, 4);           // 4.000000000000001
    EXPECT_EQ(6.6_exact + 0.6_exact + 0.8_exact, 8);               // 7.999999999999999
    EXPECT_EQ(1.6_exact + 0.8_exact - 0.4_exact, 2);               // 2.0000000000000004
    Fraction thirds = 0;
    for (int win = 0; win < 6; ++win) thirds += Fraction::ratio(1, 3);  // 1.9999999999999998
    EXPECT_EQ(thirds, 2);
    EXPECT_EQ(thirds.floor(), 2);
    EXPECT_EQ(Fraction::ratio(3, -6), -0.5_exact);
    EXPECT_EQ(-Fraction::ratio(1, 8) * 8, -1);
}

TEST(Fraction, WholePartsRoundingAndOrder) {
    const struct {
        Fraction value;
        std::int64_t floor, ceil, rounded;
    } cases[] = {
        {7.9_exact, 7, 8, 8},     {8, 8, 8, 8},           {2.5_exact, 2, 3, 3},
        {-2.5_exact, -3, -2, -2}, {-0.1_exact, -1, 0, 0}, {Fraction::ratio(4, 3), 1, 2, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.floor(), c.floor) << c.value.value();
        EXPECT_EQ(c.value.ceil(), c.ceil) << c.value.value();
        EXPECT_EQ(c.value.rounded(), c.rounded) << c.value.value();
    }
    EXPECT_LT(3.975_exact, 4);
    EXPECT_GT(4.025_exact, 4);
    EXPECT_LE(Fraction(4), 4);
    EXPECT_FALSE(Fraction::ratio(1, 3) == 0.333_exact);
    EXPECT_EQ(Fraction(0).sign(), 0);
    EXPECT_EQ((-0.25_exact).sign(), -1);
}

TEST(Fraction, ANumberReadBackIsTheExactValueItWasWrittenFrom) {
    const struct {
        double written;
        Fraction exact;
    } cases[] = {
        {4.3, 43_exact / 10},
        {0.9999999999999998, 1},  // a sum that floating point left a hair off
        {4.000000000000001, 4},
        {7.999999999999999, 8},
        {1.0 / 3, Fraction::ratio(1, 3)},
        {1.3333333333333333, Fraction::ratio(4, 3)},
        {-0.75, -0.75_exact},
        {7.0 / 1024, Fraction::ratio(7, 1024)},  // a heat halved by ten jury payments
        {5.975, 5.975_exact},
        {0, 0},
        {5.551115123125783e-17, 0},  // 0.1 + 0.2 - 0.3
        {6.5 - 3e-13, 6.5_exact},    // years of drift
        {1e18 + 4096, 1000000000000004096},
        {0.1 + 1e-16, 0.1_exact},
        {1000, 1000},
    };
    for (const auto& c : cases) EXPECT_EQ(Fraction::nearest(c.written), c.exact) << c.written;
    // What the game writes reads back as itself.
    for (const Fraction& f : {Fraction::ratio(7, 40), Fraction::ratio(7, 3), 9.875_exact,
                              -Fraction::ratio(1, 7), Fraction::ratio(3, 16) * 12,
                              // Edges won in fights of up to thirteen a side, from a long game.
                              Fraction::ratio(260717, 24024), Fraction::ratio(40361, 30030),
                              Fraction::ratio(9876543, 720720), Fraction::ratio(1, 720720)})
        EXPECT_EQ(Fraction::nearest(f.value()), f) << f.value();
}

TEST(Fraction, AnyNumberReadLiesWhereItWasWritten) {
    // Whatever a damaged file holds, the exact value read stands within a trillionth of it.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> digits(-1, 1);
    std::uniform_int_distribution<int> scale(-20, 60);
    for (int i = 0; i < 20000; ++i) {
        const double x = std::ldexp(digits(random), scale(random));
        const Fraction f = Fraction::nearest(x);
        EXPECT_LE(std::fabs(f.value() - x), 1e-12 * std::max(1e-3, std::fabs(x))) << x;
    }
}

}  // namespace
}  // namespace dm
