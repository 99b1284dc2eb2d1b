/*
 * Pins down the text the game shows for numbers and dates: comma grouping, short numbers without a
 * needless decimal point, month names and each city's calendar year.
 */
#include "game/model/format.h"

#include <gtest/gtest.h>

#include "game/model/cities.h"

namespace dm {
namespace {

TEST(InsertCommas, GroupsOnlyTheLeadingWholePart) {
    const std::pair<std::string, std::string> cases[] = {
        {"0", "0"},
        {"999", "999"},
        {"1000", "1,000"},
        {"10000", "10,000"},
        {"-15000", "-15,000"},
        {"1234567.891", "1,234,567.891"},
        {"-100", "-100"},
        {"abc", "abc"},
        {"-x1000", "-x1000"},
        {"", ""},
    };
    // Text that is not a plain number comes back unchanged, as "-x1000" does, and digits after the
    // point stay ungrouped.
    for (const auto& [in, out] : cases) EXPECT_EQ(insertCommas(in), out) << in;
    EXPECT_EQ(insertCommas(25000.0), "25,000");
    EXPECT_EQ(insertCommas(-1234.5), "-1,234.5");
}

TEST(ShortNumber, WholeValuesHaveNoPoint) {
    EXPECT_EQ(shortNumber(12), "12");
    EXPECT_EQ(shortNumber(0.5), "0.5");
    EXPECT_EQ(shortNumber(-3), "-3");
}

TEST(Calendar, MonthsAndYearsTurnOverInJanuary) {
    EXPECT_EQ(monthName(1), "Jan");
    EXPECT_EQ(monthName(12), "Dec");
    EXPECT_EQ(monthName(13), "Jan");
    EXPECT_EQ(yearOf(City::Baltimore, 1), 1985);
    EXPECT_EQ(yearOf(City::Baltimore, 12), 1985);
    EXPECT_EQ(yearOf(City::Baltimore, 13), 1986);
    // Months count from 1, so month 25 opens the third year: (25 - 1) / 12 = 2 years after 2010.
    EXPECT_EQ(yearOf(City::Albuquerque, 25), 2012);
    EXPECT_EQ(yearOf(City::Chicago, 1), 1925);
}

}  // namespace
}  // namespace dm
