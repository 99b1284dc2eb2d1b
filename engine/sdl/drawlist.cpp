#include "engine/sdl/drawlist.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace eng::sdl {
namespace {

/// FNV-1a over raw bytes.
std::uint64_t mix(std::uint64_t h, const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool sameBytes(const void* a, const void* b, std::size_t size) {
    // A picture has no vertices, and memcmp may not be handed their null data even for no bytes.
    return size == 0 || std::memcmp(a, b, size) == 0;
}

/// Past this many pairs of commands, the frames are compared no finer than by their ends.
constexpr std::size_t largestComparison = 800 * 800;

}  // namespace

void DrawCommand::seal() {
    std::uint64_t h = 14695981039346656037ull;
    h = mix(h, &clip, sizeof clip);
    h = mix(h, vertices.data(), vertices.size() * sizeof(SDL_Vertex));
    const SDL_Texture* picture = texture.get();
    h = mix(h, &picture, sizeof picture);
    h = mix(h, &dst, sizeof dst);
    h = mix(h, &flip, sizeof flip);
    h = mix(h, &mod, sizeof mod);
    hash = h;
}

bool operator==(const DrawCommand& a, const DrawCommand& b) {
    // SDL_Vertex, SDL_FRect and SDL_Color are plain floats and bytes with no padding.
    return a.hash == b.hash && a.texture == b.texture && sameRect(a.clip, b.clip) &&
           a.vertices.size() == b.vertices.size() &&
           sameBytes(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(SDL_Vertex)) &&
           sameBytes(&a.dst, &b.dst, sizeof a.dst) && a.flip == b.flip &&
           sameBytes(&a.mod, &b.mod, sizeof a.mod);
}

std::int64_t area(const SDL_Rect& r) {
    return r.w > 0 && r.h > 0 ? static_cast<std::int64_t>(r.w) * r.h : 0;
}

SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b) {
    const int l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    const int r = std::min(a.x + a.w, b.x + b.w), d = std::min(a.y + a.h, b.y + b.h);
    if (r <= l || d <= t) return {0, 0, 0, 0};
    return {l, t, r - l, d - t};
}

SDL_Rect hull(const SDL_Rect& a, const SDL_Rect& b) {
    if (area(a) == 0) return b;
    if (area(b) == 0) return a;
    const int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    const int r = std::max(a.x + a.w, b.x + b.w), d = std::max(a.y + a.h, b.y + b.h);
    return {l, t, r - l, d - t};
}

SDL_Rect damage(const DrawList& before, const DrawList& after, std::size_t afterCount) {
    afterCount = std::min(afterCount, after.size());
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < afterCount && before[prefix] == after[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < afterCount - prefix &&
           before[before.size() - 1 - suffix] == after[afterCount - 1 - suffix])
        ++suffix;
    const std::size_t n = before.size() - prefix - suffix, m = afterCount - prefix - suffix;
    SDL_Rect changed{0, 0, 0, 0};
    // Between them, the commands that both draw in the same order are kept, the longest such run
    // of them; the others are what changed. Outside those, both frames draw the same commands in
    // the same order. A group moved to the top of its parent shifts every command after it, and
    // only its own commands change here.
    std::vector<bool> keptBefore(n, false), keptAfter(m, false);
    if (n > 0 && m > 0 && n * m <= largestComparison) {
        std::vector<std::uint16_t> runs((n + 1) * (m + 1), 0);  // the longest run from (i, j) on
        auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& { return runs[i * (m + 1) + j]; };
        for (std::size_t i = n; i-- > 0;)
            for (std::size_t j = m; j-- > 0;)
                at(i, j) = before[prefix + i] == after[prefix + j]
                               ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1)
                               : std::max(at(i + 1, j), at(i, j + 1));
        for (std::size_t i = 0, j = 0; i < n && j < m;) {
            if (before[prefix + i] == after[prefix + j] && at(i, j) == at(i + 1, j + 1) + 1) {
                keptBefore[i++] = true;
                keptAfter[j++] = true;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        if (!keptBefore[i]) changed = hull(changed, before[prefix + i].bounds);
    for (std::size_t j = 0; j < m; ++j)
        if (!keptAfter[j]) changed = hull(changed, after[prefix + j].bounds);
    return changed;
}

std::size_t alignedCount(const DrawList& before, const DrawList& after) {
    if (before.empty()) return 0;
    for (std::size_t i = after.size(); i-- > 0;)
        if (after[i] == before.back()) return i + 1;
    return 0;
}

bool startsWith(const DrawList& list, const DrawList& prefix) {
    if (prefix.size() > list.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (!(list[i] == prefix[i])) return false;
    return true;
}

std::int64_t drawCost(const DrawList& list, std::size_t from, std::size_t to, const SDL_Rect& within) {
    std::int64_t cost = 0;
    for (std::size_t i = from; i < to && i < list.size(); ++i)
        cost += area(intersection(list[i].bounds, within));
    return cost;
}

}  // namespace eng::sdl
