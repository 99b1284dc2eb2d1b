// The three cities: their maps, start years and regions.
#pragma once

#include <string_view>
#include <vector>

#include "game/model/types.h"

namespace dm {

struct RegionInfo {
    std::string_view name;
    int capacity;
};

struct CityInfo {
    City city;
    int width, height;          // squares
    std::string_view mapImage;  // file name
    std::string_view header;    // the report pages' heading
    std::string_view title;     // the difficulty chooser's title
    int startYear;
    int bossAge;  // a new captain's age in months when a game is loaded
    /// Names and capacities row by row from the top, each row left to right.
    std::vector<RegionInfo> regions;

    const RegionInfo& region(Square s) const {
        return regions.at(static_cast<std::size_t>((s.y - 1) * width + s.x - 1));
    }
};

const CityInfo& cityInfo(City city);

/// "Jan" to "Dec" for a turn; turn 1 is January.
std::string_view monthName(int turn);
/// The calendar year of a turn in a city.
int yearOf(City city, int turn);

}  // namespace dm
