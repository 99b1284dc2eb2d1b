// The picture the renderer keeps between frames: a frame is recorded as drawing commands, and only
// what differs from the frame before is drawn again, over pictures kept of what lies beneath the
// popups. Without textures to draw into, every frame is drawn whole.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sdl/drawlist.h"

namespace eng::sdl {

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

class Canvas {
  public:
    /// `targets`: whether the renderer can draw into textures, and so keep the picture.
    Canvas(SDL_Renderer* sdl, bool targets) : sdl(sdl), targets(targets) {}
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    /// Starts a frame on the output as it is now; a new size or background draws it whole.
    void begin(SDL_Color background);
    /// Keeps a command that draws something within the clip.
    void record(DrawCommand command);
    /// Draws the frame on the output.
    void end();

    /// Limits what is recorded from now on to these whole pixels, or to the whole output.
    void clipTo(const SDL_Rect& pixels) { clipRect = intersection(pixels, screen()); }
    void unclip() { clipRect = screen(); }
    const SDL_Rect& clip() const { return clipRect; }
    SDL_Rect screen() const { return {0, 0, width, height}; }

  private:
    /// A picture of the canvas after a frame's first commands: what lies beneath a popup.
    struct Layer {
        TexturePtr texture;
        DrawList commands;
    };

    void draw(const DrawCommand& c, const SDL_Rect& within);
    void draw(const DrawList& list, std::size_t from, std::size_t to, const SDL_Rect& within);
    std::size_t restore(std::size_t count, const SDL_Rect& within, std::size_t layerCount = SIZE_MAX);
    std::size_t layerBelow(std::size_t count) const;
    void update();
    void mendLayers();
    void keep(std::size_t count);

    SDL_Renderer* sdl;
    bool targets;
    TexturePtr canvas;  // the kept picture, when there are textures to draw into
    int width = 0, height = 0;
    SDL_Color background{0, 0, 0, 255};
    bool whole = true;  // the next frame is drawn whole
    SDL_Rect clipRect{};
    DrawList drawn, next;
    std::vector<Layer> layers;
    Layer spare;  // a layer that the frame no longer begins with
};

}  // namespace eng::sdl
