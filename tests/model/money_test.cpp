#include "game/model/money.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dm {
namespace {

TEST(Amount, RoundsToTheNearestDollarAndEveryHalfUp) {
    const struct {
        Amount amount;
        Money rounded;
    } cases[] = {
        {Amount(7350) / 4, 1838},                                           // 1,837.50
        {Amount(7350) * Amount::ratio(3, 4) * Amount::ratio(6, 10), 3308},  // 3,307.50
        {Amount::ratio(-5, 2), -2},  // -2.50: a half rounds up here too
        {Amount::ratio(-7, 3), -2},
        {Amount::ratio(5000, 9) * 4, 2222},  // 2,222.22
        {Amount::nearest(5.3999999999999995) * 1000, 5400},
    };
    for (const auto& c : cases) EXPECT_EQ(roundMoney(c.amount), c.rounded) << c.amount.value();
}

TEST(Amount, ASumPastItsFractionCarriesOnAsADouble) {
    // Shares of squares whose total hustles are distinct primes: no fraction of 128 bits holds
    // their sum, which goes on as the nearest double.
    const int primes[] = {29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109};
    Amount sum;
    double near = 0;
    for (const int p : primes) {
        sum += Amount::ratio(15000, p) * 13;
        near += 15000.0 / p * 13;
    }
    EXPECT_NEAR(sum.value(), near, 1e-6);
    EXPECT_EQ(roundMoney(sum), static_cast<Money>(std::floor(near + 0.5)));
    EXPECT_TRUE(sum.positive());
}

}  // namespace
}  // namespace dm
