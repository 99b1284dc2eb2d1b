// What the display tree asks of the machine that draws it: images, fonts and triangles,
// in device pixels. The SDL backend and the tests' recording backend implement it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace eng {

enum class Align { Left, Center, Right };

struct Font {
    std::string name;  // one of the game's font names, mapped to an installed face
    float size = 12;   // content units
    friend bool operator==(const Font&, const Font&) = default;
};

/// A text broken into lines, measured in content units.
struct TextLayout {
    std::vector<std::string> lines;
    float width = 0;       // widest line
    float lineHeight = 0;  // distance between baselines
    float height() const { return lineHeight * static_cast<float>(lines.size()); }
};

struct Vertex {
    Vec2 pos;  // device pixels
    Color color;
};

class Renderer {
  public:
    virtual ~Renderer() = default;

    /// An image's size in pixels, or nothing when the file is missing or unreadable.
    virtual std::optional<Vec2> imageSize(const std::string& file) = 0;
    /// Breaks text at blanks to fit `wrapWidth` content units (0: only at line breaks).
    virtual TextLayout layout(const Font& font, const std::string& text, float wrapWidth) = 0;

    /// Device pixels per content unit, for rasterising text sharply.
    virtual void setPixelScale(float scale) = 0;
    virtual void beginFrame(Color background) = 0;
    virtual void endFrame() = 0;
    /// Limits drawing to a device rectangle; nothing limits it.
    virtual void clip(const std::optional<Rect>& device) = 0;
    /// Untextured triangles, three vertices each.
    virtual void triangles(const std::vector<Vertex>& vertices) = 0;
    /// An image over a device rectangle; a negative width or height mirrors it.
    virtual void image(const std::string& file, const Rect& device, Color tint) = 0;
    /// One line of text, its top-left corner at a device point, at `scale` pixels per unit.
    virtual void textLine(const Font& font, const std::string& line, Vec2 device, float scale,
                          Color color) = 0;
};

}  // namespace eng
