// The city map: its squares by column and row, each with the clubs' soldiers placed there.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/model/soldier.h"

namespace dm {

/// Per-club values of a square, indexed by club 1 to 4.
template <typename T>
using PerClub = std::array<T, clubCount + 1>;

struct Region {
    Square square;
    std::string name;
    int capacity = 1;  // 1 to 4
    /// Each club's soldiers standing here, in the order they arrived.
    PerClub<std::vector<Soldier*>> gangs;
    PerClub<int> newTurf{};     // 2, 1 or 0: how new the turf is to the club
    PerClub<int> population{};  // dealers at the last colouring
    PerClub<int> present{};     // 1 when the club dealt here at the last colouring
    int controller = 0;         // the only club dealing here at the last colouring, else 0
    /// The colour-blind mark of the last colouring: the holding rival's tag, empty when none.
    std::string tag;

    /// The most hustle that dealing here can use.
    int hustleCap() const { return std::min(8 * capacity, 24); }
    const std::vector<Soldier*>& of(int club) const { return gangs.at(static_cast<std::size_t>(club)); }
};

class Grid {
  public:
    Grid() = default;
    Grid(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(Square s) const { return s.x >= 1 && s.x <= width_ && s.y >= 1 && s.y <= height_; }
    Region& at(int x, int y) { return regions_.at(offset(x, y)); }
    const Region& at(int x, int y) const { return regions_.at(offset(x, y)); }
    Region& at(Square s) { return at(s.x, s.y); }
    const Region& at(Square s) const { return at(s.x, s.y); }

    /// Squares column by column (x outer, y inner), the order the game walks them in.
    std::vector<Region>& regions() { return regions_; }
    const std::vector<Region>& regions() const { return regions_; }

    /// The up to four squares that share a side with this one.
    std::vector<Square> neighbours(Square s) const;

  private:
    std::size_t offset(int x, int y) const;
    int width_ = 0, height_ = 0;
    std::vector<Region> regions_;
};

}  // namespace dm
