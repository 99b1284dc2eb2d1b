/*
 * Holds one constant table per city and answers questions about a city or a turn from them.
 * cityInfo picks the table and yearOf builds on it, while monthName needs only the turn. The
 * tables contain vectors, so they are built at start-up, and a static object in another source
 * file must not rely on them in its own constructor. Turns count months from 1, and both calendar
 * functions also give consistent answers for zero and negative turns.
 */
#include "game/model/cities.h"

#include <array>

namespace dm {
namespace {

// The region list must hold width x height entries, here 25, because region() finds a square by
// its position alone. The source lines do not match the map's rows: a row is five entries, so the
// top one ends with Madison Park. Square (2, 3) gives (3 - 1) * 5 + 2 - 1 = 11, which is Harlem
// Park with capacity 3.
const CityInfo baltimore{City::Baltimore,
                         5,
                         5,
                         "WestBaltimore.png",
                         "Poetown",
                         "Poetown 1985",
                         1985,
                         252,
                         {
                             {"Lorman", 2},       {"N. Gilmor", 3},         {"Winchester", 4},
                             {"Druid", 3},        {"Madison Park", 2},      {"Mosher", 4},
                             {"Fulton", 2},       {"Lafayette", 3},         {"Upton", 2},
                             {"McCulloh", 4},     {"Edmondson", 2},         {"Harlem Park", 3},
                             {"Carrollton", 4},   {"Fremont", 3},           {"Heritage Crossing", 2},
                             {"Penrose", 4},      {"Franklin Square", 2},   {"Saratoga", 3},
                             {"Poppleton", 2},    {"Lexington Terrace", 4}, {"Booth Boyd", 2},
                             {"Union Square", 3}, {"W. Lombard", 4},        {"Hollins Market", 3},
                             {"S. Fremont", 2},
                         }};

// Also 5 by 5, though written four to a line: square (1, 2) is index 5, Coors Rd. Adding or
// dropping an entry would shift the name and capacity of every square after it.
const CityInfo albuquerque{
    City::Albuquerque,
    5,
    5,
    "SouthAlbuquerque2.png",
    "Sandquerque",
    "Sandquerque 2010",
    2010,
    356,
    {
        {"Alamosa", 2},          {"Alamos Civic", 3},   {"Crestview", 2},      {"Boulton Gardens", 3},
        {"Fairhaven", 2},        {"Coors Rd.", 3},      {"South Atrisco", 4},  {"Golf & Bridge", 4},
        {"Sunset Acres", 4},     {"Bridge", 3},         {"Lecroy", 2},         {"The Gardens", 3},
        {"La Conita", 3},        {"Sloan Place", 3},    {"Miramonte", 2},      {"Arenal", 3},
        {"Valley Acres", 4},     {"Dee's Addition", 4}, {"Cherry Acres", 4},   {"Copes", 3},
        {"Foothill Estates", 2}, {"Country View", 3},   {"Dos Andres Sq.", 2}, {"Vanderbilt", 3},
        {"Vista del Rio", 2},
    }};

// The one map that is not square: 8 wide and 5 high, so 40 entries, and Berwyn at index 8 opens
// the second row. It is also the only city with regions of capacity 1.
const CityInfo chicago{City::Chicago,
                       8,
                       5,
                       "Chicago.png",
                       "Chicago",
                       "Chicago 1925",
                       1925,
                       356,
                       {
                           {"Riverside", 1},
                           {"Oak Park", 2},
                           {"Austin", 2},
                           {"Garfield Park", 2},
                           {"Wicker Park", 2},
                           {"Downtown", 3},
                           {"Northside", 4},
                           {"Gold Coast", 3},
                           {"Berwyn", 1},
                           {"Cicero", 3},
                           {"Cermak", 2},
                           {"North Lawndale", 2},
                           {"Bloody Maxwell", 3},
                           {"Little Sicily", 4},
                           {"West Loop", 4},
                           {"The Loop", 3},
                           {"Clyde", 1},
                           {"Rail Yards", 2},
                           {"South Lawndale", 2},
                           {"Little Village", 2},
                           {"Lower West Side", 2},
                           {"Pilsen", 3},
                           {"Chinatown", 3},
                           {"Near South Side", 4},
                           {"Stickney", 1},
                           {"Hawthorn Track", 2},
                           {"Archer Heights", 1},
                           {"Brighton Park", 3},
                           {"Mt. Pleasant", 2},
                           {"Mfg. District", 3},
                           {"Bronzeville", 3},
                           {"Kenwood", 4},
                           {"Garfield Ridge", 1},
                           {"Archer Limits", 2},
                           {"West Elsdon", 2},
                           {"Gage Park", 3},
                           {"Back of the Yards", 4},
                           {"Canaryville", 4},
                           {"Black Belt", 3},
                           {"Southside", 3},
                       }};

}  // namespace

// Returns a reference to a table that lasts as long as the program, so callers may keep it.
// Baltimore leaves the switch for the final return, which also catches a value outside the enum.
// With no default case, compilers can warn when a new city is not handled.
const CityInfo& cityInfo(City city) {
    switch (city) {
        case City::Albuquerque:
            return albuquerque;
        case City::Chicago:
            return chicago;
        case City::Baltimore:
            break;
    }
    return baltimore;
}

std::string_view monthName(int turn) {
    static constexpr std::array<std::string_view, 12> months{"Dec", "Jan", "Feb", "Mar", "Apr", "May",
                                                             "Jun", "Jul", "Aug", "Sep", "Oct", "Nov"};
    // In C++ the remainder of a negative number is negative, so 12 is added and the remainder
    // taken again to stay within 0 to 11. Turn 12 gives 0, Dec; turn 13 gives 1, Jan; turn -1
    // gives 11, Nov.
    const int m = ((turn % 12) + 12) % 12;
    return months[static_cast<std::size_t>(m)];
}

int yearOf(City city, int turn) {
    const int t = turn - 1;
    // Division rounds towards zero, so negative values are shifted by 11 to round down instead.
    // Turn 12 has t = 11 and stays in the start year, and turn 13 moves to the next. Turn 0 has t
    // = -1 and gives -12 / 12 = -1, the December before the start, in step with monthName.
    return cityInfo(city).startYear + (t >= 0 ? t / 12 : (t - 11) / 12);
}

}  // namespace dm
