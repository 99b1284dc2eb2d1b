// Points, rectangles and colours in content units.
#pragma once

#include <algorithm>

namespace eng {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2, Vec2) = default;
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // top-left corner and size
    // Edges count as inside, so two rectangles that share an edge both contain its points, and one
    // of zero size still contains its corner.
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    // Rectangles that lie apart give zero size, not a negative one: x 0 to 10 against x 20 to 25
    // has l = 20 and r = 10, so w = 0.
    Rect intersect(const Rect& o) const {
        const float l = std::max(x, o.x), t = std::max(y, o.y);
        const float r = std::min(x + w, o.x + o.w), b = std::min(y + h, o.y + o.h);
        return {l, t, std::max(0.f, r - l), std::max(0.f, b - t)};
    }
};

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    friend bool operator==(Color, Color) = default;
};

inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};

/// Scale then translate: all the transforms the game needs (a negative scale mirrors).
struct Transform {
    float sx = 1, sy = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {p.x * sx + tx, p.y * sy + ty}; }
    // Undoes apply(); sx and sy must not be 0.
    Vec2 invert(Vec2 p) const { return {(p.x - tx) / sx, (p.y - ty) / sy}; }
    // This transform runs first, then outer: sx 2, tx 3 inside sx 10, tx 1 maps x to 20x + 31, as
    // outer scales tx too.
    Transform then(const Transform& outer) const {
        return {sx * outer.sx, sy * outer.sy, tx * outer.sx + outer.tx, ty * outer.sy + outer.ty};
    }
};

}  // namespace eng
