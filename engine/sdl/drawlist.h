// A frame as a list of drawing commands, kept so that the next frame redraws only what differs:
// the commands, how two frames compare, and the plan that brings a drawn frame to the next.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng::sdl {

/// One thing to draw, with everything that decides its pixels.
struct DrawCommand {
    SDL_Rect clip{};                       // whole pixels; the whole canvas when nothing limits it
    SDL_Rect bounds{};                     // the pixels it can touch, within its clip
    std::vector<SDL_Vertex> vertices;      // untextured triangles, when there is no texture
    std::shared_ptr<SDL_Texture> texture;  // a picture: an image or a line of text, kept while drawn
    SDL_FRect dst{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color mod{255, 255, 255, 255};
    bool opaque = false;  // the texture has no alpha channel
    std::uint64_t hash = 0;

    /// Fills in `hash`; call once every other field is set.
    void seal();
    friend bool operator==(const DrawCommand& a, const DrawCommand& b);
};

using DrawList = std::vector<DrawCommand>;

/// The pixels that differ between two frames, as one rectangle (empty when none do). Whatever lies
/// outside it is drawn by the same commands in the same order in both.
SDL_Rect damage(const DrawList& before, const DrawList& after, std::size_t afterCount);

/// How many of `after`'s first commands a picture of `before` can be brought to cheaply: just past
/// the last command of `before` where it stands in `after`, or nothing when it is not there.
std::size_t alignedCount(const DrawList& before, const DrawList& after);

/// True when `prefix` is exactly the first commands of `list`.
bool startsWith(const DrawList& list, const DrawList& prefix);

/// Pixels in a rectangle, 0 when it is empty.
std::int64_t area(const SDL_Rect& r);
SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b);
SDL_Rect hull(const SDL_Rect& a, const SDL_Rect& b);

/// Roughly what drawing `list[from, to)` within `within` costs, in pixels written.
std::int64_t drawCost(const DrawList& list, std::size_t from, std::size_t to, const SDL_Rect& within);

}  // namespace eng::sdl
