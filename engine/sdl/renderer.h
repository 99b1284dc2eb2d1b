// Draws the display tree through SDL: images decoded once into textures, text rasterised with the
// installed faces at the window's real resolution, shapes as coloured triangles. A frame is kept
// on a canvas, and the next one redraws only where it differs.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend.h"

struct SDL_Renderer;

namespace eng::sdl {

class SdlRenderer : public Renderer {
  public:
    /// Draws with `renderer`, which stays the caller's. An image name that is not an absolute path
    /// is a file in `assets`. Throws std::runtime_error, with one line naming the cause, when a face
    /// of the font table is not installed or cannot be read.
    SdlRenderer(SDL_Renderer* renderer, std::filesystem::path assets);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    std::optional<Vec2> imageSize(const std::string& file) override;
    TextLayout layout(const Font& font, const std::string& text, float wrapWidth) override;
    void setPixelScale(float scale) override;
    void beginFrame(Color background) override;
    void endFrame() override;
    void clip(const std::optional<Rect>& device) override;
    void triangles(const std::vector<Vertex>& vertices) override;
    void image(const std::string& file, const Rect& device, Color tint) override;
    /// The line is centred in its line height, so lines stacked a line height apart read evenly.
    void textLine(const Font& font, const std::string& line, Vec2 device, float scale, Color color) override;

    /// Writes the frame as a PNG; false when it could not.
    bool savePng(const std::filesystem::path& file);
    /// How to draw a frame afresh. With it, savePng draws one and reads it before it is presented,
    /// since a window's back buffer is undefined once presented. Without it, savePng reads what is there.
    void setRedraw(std::function<void()> redraw);

    SDL_Renderer* handle() const;
    /// How many text lines have been rasterised so far.
    int rasterisedLines() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// A software renderer that draws into memory with no window, for the headless driver and the tests.
class Offscreen {
  public:
    /// Throws std::runtime_error when the surface cannot be made, or as SdlRenderer does.
    Offscreen(int width, int height, std::filesystem::path assets);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    SdlRenderer& renderer();
    int width() const;
    int height() const;
    /// A pixel of what has been drawn, each channel 0 to 1.
    Color pixel(int x, int y) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng::sdl
