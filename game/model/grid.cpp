/*
 * Builds the city map as one flat list of squares, which offset addresses column by column; at and
 * the constructor go through it, so a square outside the map throws.
 */
#include "game/model/grid.h"

#include <stdexcept>

namespace dm {

Grid::Grid(int width, int height) : width_(width), height_(height) {
    regions_.resize(static_cast<std::size_t>(width * height));
    for (int x = 1; x <= width; ++x)
        for (int y = 1; y <= height; ++y) {
            Region& r = at(x, y);
            r.square = {x, y};
            // Clubs count from 1, so slot 0 belongs to nobody and stays 0.
            r.newTurf.fill(2);
            r.newTurf[0] = 0;
        }
}

std::size_t Grid::offset(int x, int y) const {
    if (x < 1 || x > width_ || y < 1 || y > height_) throw std::out_of_range("square off the map");
    // On a map 5 high, square (2, 3) lands at 1 * 5 + 2 = 7.
    return static_cast<std::size_t>((x - 1) * height_ + (y - 1));
}

std::vector<Square> Grid::neighbours(Square s) const {
    std::vector<Square> out;
    for (Square n : {Square{s.x - 1, s.y}, Square{s.x + 1, s.y}, Square{s.x, s.y - 1}, Square{s.x, s.y + 1}})
        if (contains(n)) out.push_back(n);
    return out;
}

}  // namespace dm
