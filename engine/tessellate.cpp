#include "engine/tessellate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

Vec2 normalOf(Vec2 a, Vec2 b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len < 1e-6f) return {0, 0};
    return {dy / len, -dx / len};
}

/// Per vertex, the outward miter direction of a closed clockwise outline.
std::vector<Vec2> miters(const std::vector<Vec2>& pts) {
    const std::size_t n = pts.size();
    std::vector<Vec2> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
        const Vec2 n1 = normalOf(a, b), n2 = normalOf(b, c);
        Vec2 m{n1.x + n2.x, n1.y + n2.y};
        const float len = std::sqrt(m.x * m.x + m.y * m.y);
        if (len < 1e-6f) {
            out[i] = n1;
            continue;
        }
        m = {m.x / len, m.y / len};
        const float cosHalf = m.x * n1.x + m.y * n1.y;
        const float k = 1.f / std::max(cosHalf, 0.25f);
        out[i] = {m.x * k, m.y * k};
    }
    return out;
}

void quad(std::vector<Vertex>& out, Vertex a, Vertex b, Vertex c, Vertex d) {
    out.insert(out.end(), {a, b, c, a, c, d});
}

Color faded(Color c) {
    return {c.r, c.g, c.b, 0};
}

/// Makes an outline clockwise in screen space (y down).
std::vector<Vec2> clockwise(std::vector<Vec2> pts) {
    float area = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(pts.begin(), pts.end());
    return pts;
}

/// The body of a clockwise convex polygon as triangles from its top down to its bottom, between
/// its left and right sides. A fan from one corner would be as right, but a software renderer
/// walks each triangle's bounding box, and a fan's boxes overlap many times over. Triangles that
/// share an edge are not put one after the other, so that no two of them are taken for a rectangle
/// and filled by another rule at the edges.
void bodyStrip(const std::vector<Vec2>& pts, Color color, std::vector<Vertex>& out) {
    const std::size_t n = pts.size();
    std::size_t top = 0, bottom = 0;
    for (std::size_t i = 1; i < n; ++i) {
        if (pts[i].y < pts[top].y) top = i;
        if (pts[i].y > pts[bottom].y) bottom = i;
    }
    std::vector<Vertex> strip;
    // Clockwise with y down, the right side runs forwards from the top and the left side backwards.
    std::size_t l = top, r = top;
    while (l != bottom || r != bottom) {
        const std::size_t nl = (l + n - 1) % n, nr = (r + 1) % n;
        const bool right = l == bottom || (r != bottom && pts[nr].y <= pts[nl].y);
        const std::size_t next = right ? nr : nl;
        if (l != r && next != l)
            strip.insert(strip.end(), {{pts[l], color}, {pts[r], color}, {pts[next], color}});
        (right ? r : l) = next;
    }
    for (std::size_t parity = 0; parity < 2; ++parity)
        for (std::size_t t = parity; t * 3 < strip.size(); t += 2)
            out.insert(out.end(), strip.begin() + static_cast<std::ptrdiff_t>(t * 3),
                       strip.begin() + static_cast<std::ptrdiff_t>(t * 3 + 3));
}

}  // namespace

std::vector<Vec2> roundedOutline(const Rect& r, float radius) {
    radius = std::max(0.f, std::min({radius, r.w / 2, r.h / 2}));
    if (radius < 0.5f) return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    const int steps = std::clamp(static_cast<int>(radius / 1.5f), 2, 16);
    std::vector<Vec2> pts;
    const Vec2 centres[4] = {{r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius},
                             {r.x + radius, r.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -std::numbers::pi_v<float> / 2 + corner * std::numbers::pi_v<float> / 2;
        for (int i = 0; i <= steps; ++i) {
            const float a = start + (std::numbers::pi_v<float> / 2) * static_cast<float>(i) / steps;
            pts.push_back(
                {centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
        }
    }
    return pts;
}

void fillConvex(const std::vector<Vec2>& outline, Color color, std::vector<Vertex>& out) {
    if (outline.size() < 3 || color.a <= 0) return;
    const auto pts = clockwise(outline);
    const auto m = miters(pts);
    const std::size_t n = pts.size();
    // The solid body sits half a pixel inside the edge, the rim fades over one pixel across it.
    std::vector<Vec2> inner(n), outer(n);
    for (std::size_t i = 0; i < n; ++i) {
        inner[i] = {pts[i].x - m[i].x * 0.5f, pts[i].y - m[i].y * 0.5f};
        outer[i] = {pts[i].x + m[i].x * 0.5f, pts[i].y + m[i].y * 0.5f};
    }
    if (n <= 4) {
        for (std::size_t i = 1; i + 1 < n; ++i)
            out.insert(out.end(), {{inner[0], color}, {inner[i], color}, {inner[i + 1], color}});
    } else {
        bodyStrip(inner, color, out);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        quad(out, {inner[i], color}, {outer[i], faded(color)}, {outer[j], faded(color)}, {inner[j], color});
    }
}

void strokeRing(const std::vector<Vec2>& outline, float width, Color color, std::vector<Vertex>& out) {
    if (outline.size() < 2 || width <= 0 || color.a <= 0) return;
    const auto pts = clockwise(outline);
    const auto m = miters(pts);
    const std::size_t n = pts.size();
    const float half = width / 2;
    const float core = std::max(0.f, half - 0.5f);
    const float alpha = width < 1 ? width : 1;  // hairlines fade rather than vanish
    const Color c{color.r, color.g, color.b, color.a * alpha};
    auto at = [&](std::size_t i, float d) { return Vec2{pts[i].x + m[i].x * d, pts[i].y + m[i].y * d}; };
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        quad(out, {at(i, -core), c}, {at(i, core), c}, {at(j, core), c}, {at(j, -core), c});
        quad(out, {at(i, core), c}, {at(i, half + 0.5f), faded(c)}, {at(j, half + 0.5f), faded(c)},
             {at(j, core), c});
        quad(out, {at(i, -half - 0.5f), faded(c)}, {at(i, -core), c}, {at(j, -core), c},
             {at(j, -half - 0.5f), faded(c)});
    }
}

void strokePolyline(const std::vector<Vec2>& pts, float width, Color color, std::vector<Vertex>& out) {
    if (pts.size() < 2 || width <= 0 || color.a <= 0) return;
    const float half = width / 2;
    const float core = std::max(0.f, half - 0.5f);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const Vec2 a = pts[i], b = pts[i + 1];
        const Vec2 nrm = normalOf(a, b);
        auto off = [&](Vec2 p, float d) { return Vec2{p.x + nrm.x * d, p.y + nrm.y * d}; };
        quad(out, {off(a, -core), color}, {off(a, core), color}, {off(b, core), color},
             {off(b, -core), color});
        quad(out, {off(a, core), color}, {off(a, half + 0.5f), faded(color)},
             {off(b, half + 0.5f), faded(color)}, {off(b, core), color});
        quad(out, {off(a, -half - 0.5f), faded(color)}, {off(a, -core), color}, {off(b, -core), color},
             {off(b, -half - 0.5f), faded(color)});
    }
}

}  // namespace eng
