#include "engine/sdl/canvas.h"

#include <algorithm>
#include <cstring>

namespace eng::sdl {
namespace {

/// Pictures of a frame's first commands kept under popups, each one the canvas's size.
constexpr std::size_t layerLimit = 4;

}  // namespace

void Canvas::begin(SDL_Color bg) {
    if (std::memcmp(&bg, &background, sizeof bg) != 0) whole = true;
    background = bg;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl, &w, &h);
    if (w != width || h != height || (targets && !canvas)) {
        width = w;
        height = h;
        whole = true;
        layers.clear();
        spare = {};
        canvas.reset();
        if (targets)
            canvas.reset(SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
        if (canvas) SDL_SetTextureBlendMode(canvas.get(), SDL_BLENDMODE_NONE);
    }
    clipRect = screen();
    next.clear();
}

void Canvas::end() {
    if (canvas) {
        SDL_SetRenderTarget(sdl, canvas.get());
        update();
        SDL_SetRenderTarget(sdl, nullptr);
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_RenderCopy(sdl, canvas.get(), nullptr, nullptr);
        whole = false;
    } else {
        restore(0, screen());
        draw(next, 0, next.size(), screen());
    }
    SDL_RenderSetClipRect(sdl, nullptr);
    drawn.swap(next);
    next.clear();
}

void Canvas::record(DrawCommand command) {
    command.clip = clipRect;
    command.bounds = intersection(command.bounds, clipRect);
    if (area(command.bounds) == 0) return;
    command.seal();
    next.push_back(std::move(command));
}

void Canvas::draw(const DrawCommand& c, const SDL_Rect& within) {
    const SDL_Rect limit = intersection(c.clip, within);
    if (area(intersection(c.bounds, limit)) == 0) return;
    SDL_RenderSetClipRect(sdl, &limit);
    if (!c.texture) {
        SDL_RenderGeometry(sdl, nullptr, c.vertices.data(), static_cast<int>(c.vertices.size()), nullptr, 0);
        return;
    }
    SDL_SetTextureColorMod(c.texture.get(), c.mod.r, c.mod.g, c.mod.b);
    SDL_SetTextureAlphaMod(c.texture.get(), c.mod.a);
    // Blending a picture with no alpha channel, untinted, gives its own pixels: copy them.
    const bool covers = c.opaque && c.mod.r == 255 && c.mod.g == 255 && c.mod.b == 255 && c.mod.a == 255;
    SDL_SetTextureBlendMode(c.texture.get(), covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (c.flip != SDL_FLIP_NONE)
        SDL_RenderCopyExF(sdl, c.texture.get(), nullptr, &c.dst, 0, nullptr, c.flip);
    else
        SDL_RenderCopyF(sdl, c.texture.get(), nullptr, &c.dst);
}
void Canvas::draw(const DrawList& list, std::size_t from, std::size_t to, const SDL_Rect& within) {
    for (std::size_t i = from; i < to && i < list.size(); ++i) draw(list[i], within);
}

/// Puts back, within `within`, the picture of the first `count` commands of the next frame:
/// the deepest layer that holds no more of them, or the background. Returns the commands it holds.
std::size_t Canvas::restore(std::size_t count, const SDL_Rect& within, std::size_t layerCount) {
    SDL_RenderSetClipRect(sdl, nullptr);
    for (std::size_t i = std::min(layerCount, layers.size()); i-- > 0;)
        if (layers[i].commands.size() <= count) {
            SDL_RenderCopy(sdl, layers[i].texture.get(), &within, &within);
            return layers[i].commands.size();
        }
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, background.r, background.g, background.b, background.a);
    SDL_RenderFillRect(sdl, &within);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    return 0;
}
std::size_t Canvas::layerBelow(std::size_t count) const {
    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
        if (it->commands.size() <= count) return it->commands.size();
    return 0;
}

/// Brings the canvas from the frame before to the next one, drawing as little as it can.
void Canvas::update() {
    const SDL_Rect all = screen();
    if (whole) {
        layers.clear();
        spare = {};
        restore(0, all);
        draw(next, 0, next.size(), all);
        return;
    }
    mendLayers();
    // Either redraw what differs over the whole frame, or bring the canvas to the next frame's
    // first commands and draw the rest over it all, as when a popup opens over what was there.
    const SDL_Rect changed = damage(drawn, next, next.size());
    const std::int64_t inPlace =
        area(changed) + drawCost(next, layerBelow(next.size()), next.size(), changed);
    std::size_t under = alignedCount(drawn, next);
    if (under > 0 && under < next.size()) {
        const SDL_Rect below = damage(drawn, next, under);
        const std::int64_t over = drawCost(next, under, next.size(), all);
        const std::int64_t onTop = area(below) + drawCost(next, layerBelow(under), under, below) + over;
        if (onTop < inPlace) {
            if (area(below) > 0) draw(next, restore(under, below), under, below);
            if (over >= area(all) / 4 && (layers.empty() || layers.back().commands.size() < under)) {
                keep(under);
                if (spare.texture && spare.commands.size() > under && startsWith(next, spare.commands)) {
                    SDL_RenderSetClipRect(sdl, nullptr);
                    SDL_RenderCopy(sdl, spare.texture.get(), nullptr, nullptr);
                    under = spare.commands.size();
                    if (layers.size() >= layerLimit) layers.pop_back();
                    layers.push_back(std::move(spare));
                    spare = {};
                }
                // And beneath what changes on the popup: past its dimming and its panel.
                std::size_t cover = under;
                for (std::size_t i = under; i < next.size(); ++i)
                    if (area(next[i].bounds) * 4 >= area(all)) cover = i + 1;
                if (cover > under && cover < next.size()) {
                    draw(next, under, cover, all);
                    keep(cover);
                    under = cover;
                }
            }
            draw(next, under, next.size(), all);
            return;
        }
    }
    if (area(changed) > 0) draw(next, restore(next.size(), changed), next.size(), changed);
}

/// Brings the layers to the next frame where what lies beneath a popup has changed, as when the
/// cash shown under it goes down; drops those that cannot be. What a layer redraws here the
/// canvas then takes from it.
void Canvas::mendLayers() {
    std::size_t below = 0;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        Layer& layer = layers[i];
        if (startsWith(next, layer.commands)) {
            below = layer.commands.size();
            continue;
        }
        const std::size_t count = alignedCount(layer.commands, next);
        const SDL_Rect changed = count > below ? damage(layer.commands, next, count) : SDL_Rect{};
        // Above the first, a layer that changed much is drawn again when next it is needed.
        if (count <= below || (i > 0 && area(changed) * 2 > area(screen()))) {
            // A popup's dimming over what it left may serve the next popup as it is.
            if (i > 0 && count <= below) spare = std::move(layer);
            layers.resize(i);
            break;
        }
        // The picture is redrawn over the layers beneath it only.
        SDL_SetRenderTarget(sdl, layer.texture.get());
        const std::size_t from = restore(count, changed, i);
        draw(next, from, count, changed);
        SDL_SetRenderTarget(sdl, canvas.get());
        layer.commands.assign(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(count));
        below = count;
    }
}

/// Keeps a picture of the canvas, which now holds the next frame's first `count` commands.
void Canvas::keep(std::size_t count) {
    if (layers.size() >= layerLimit) layers.pop_back();
    Layer layer;
    layer.texture.reset(
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!layer.texture) return;
    SDL_SetTextureBlendMode(layer.texture.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(sdl, layer.texture.get());
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_RenderCopy(sdl, canvas.get(), nullptr, nullptr);
    SDL_SetRenderTarget(sdl, canvas.get());
    layer.commands.assign(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(count));
    layers.push_back(std::move(layer));
}

}  // namespace eng::sdl
