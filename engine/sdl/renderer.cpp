#include "engine/sdl/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <list>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/sdl/drawlist.h"
#include "engine/sdl/fonts.h"

namespace eng::sdl {
namespace {

namespace fs = std::filesystem;

/// Texts are measured at this pixel size and scaled, so a layout does not depend on the window.
constexpr int referencePixels = 100;
/// Rasterised lines kept for drawing again.
constexpr std::size_t textCacheLines = 512;
constexpr std::size_t layoutCacheTexts = 4096;
/// Sized fonts kept open; a zooming popup asks for many sizes in a few frames.
constexpr std::size_t openFontLimit = 48;
/// Larger text is drawn no sharper; it bounds the size of one rasterised line.
constexpr int largestPixels = 400;
/// Pictures of a frame's first commands kept under popups, each one the canvas's size.
constexpr std::size_t layerLimit = 4;
/// Images stretched once for drawing again at the same size, in canvases' worth of pixels.
constexpr std::int64_t stretchedBudget = 4;

struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A map that forgets what was used least recently once it holds `limit` entries.
template <typename Key, typename Value>
class Lru {
  public:
    explicit Lru(std::size_t limit) : limit_(limit) {}
    Value* find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->second;
    }
    Value& put(const Key& key, Value value) {
        order_.emplace_front(key, std::move(value));
        index_[key] = order_.begin();
        while (order_.size() > limit_) {
            index_.erase(order_.back().first);
            order_.pop_back();
        }
        return order_.front().second;
    }
    void clear() {
        index_.clear();
        order_.clear();
    }

  private:
    std::size_t limit_;
    std::list<std::pair<Key, Value>> order_;
    std::map<Key, typename std::list<std::pair<Key, Value>>::iterator> index_;
};

struct LoadedImage {
    TexturePtr texture;  // null: missing or unreadable
    int width = 0, height = 0;
    bool opaque = false;  // no alpha channel: drawn untinted, it covers what lies beneath
};

struct RasterLine {
    std::shared_ptr<SDL_Texture> texture;
    int width = 0, height = 0;
};

/// A picture of the canvas after a frame's first commands: what lies beneath a popup.
struct Layer {
    TexturePtr texture;
    DrawList commands;
};

std::shared_ptr<SDL_Texture> shared(SDL_Texture* t) {
    return {t, TextureDeleter{}};
}
/// A texture that something else owns and outlives every frame.
std::shared_ptr<SDL_Texture> borrowed(SDL_Texture* t) {
    return {t, [](SDL_Texture*) {}};
}

/// The pixels a picture can touch: SDL's own whole pixels when it is drawn at its size, else a
/// pixel more around the rectangle.
SDL_Rect touched(const SDL_FRect& r, bool exact) {
    if (exact)
        return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
    const int l = static_cast<int>(std::floor(r.x)) - 1, t = static_cast<int>(std::floor(r.y)) - 1;
    const int x = static_cast<int>(std::ceil(r.x + r.w)) + 1, b = static_cast<int>(std::ceil(r.y + r.h)) + 1;
    return {l, t, x - l, b - t};
}

Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

/// The length in bytes of the UTF-8 sequence that starts at `i` (1 for a stray byte).
std::size_t codePointLength(const std::string& s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t n = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 1;
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

std::vector<std::string> splitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

void trimTrailingBlanks(std::string& line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
}

}  // namespace

struct SdlRenderer::Impl {
    SDL_Renderer* sdl = nullptr;
    fs::path assets;
    std::vector<InstalledFace> faces;
    std::vector<FontPtr> reference;  // one per face, at referencePixels
    std::map<std::pair<int, int>, FontPtr> sized;
    std::map<std::string, LoadedImage> images;
    Lru<std::tuple<int, int, std::string>, RasterLine> lines{textCacheLines};
    // Stretched images: those kept, and those of the frame before, kept once drawn twice at a size.
    using StretchKey = std::tuple<std::string, int, int>;
    std::list<std::pair<StretchKey, std::shared_ptr<SDL_Texture>>> stretched;
    std::map<StretchKey, std::shared_ptr<SDL_Texture>> stretchedBefore, stretchedNow;
    Lru<std::tuple<std::string, float, std::string, float>, TextLayout> layouts{layoutCacheTexts};
    std::set<std::string> unknownFonts;
    float pixelScale = 0;
    bool clippedAway = false;
    // Frames are recorded, then only what differs from the frame before is drawn again, on a
    // canvas that keeps it. Without drawing into textures every frame is drawn whole.
    bool software = false, targets = false;
    TexturePtr canvas;
    int width = 0, height = 0;
    SDL_Color background{0, 0, 0, 255};
    bool whole = true;  // the next frame is drawn whole
    SDL_Rect clipRect{};
    DrawList drawn, next;
    std::vector<Layer> layers;
    Layer spare;  // a layer that the frame no longer begins with
    int rasterised = 0;
    std::function<void()> redraw;
    std::optional<fs::path> capture;
    bool captured = false;

    int faceOf(const std::string& name) {
        for (std::size_t i = 0; i < faces.size(); ++i)
            if (faces[i].choice.name == name) return static_cast<int>(i);
        if (unknownFonts.insert(name).second)
            std::fprintf(stderr, "Unknown font \"%s\": drawn in %s.\n", name.c_str(),
                         faces[0].choice.name.c_str());
        return 0;
    }

    TTF_Font* open(int face, int pixels) {
        auto it = sized.find({face, pixels});
        if (it != sized.end()) return it->second.get();
        if (sized.size() >= openFontLimit) sized.clear();
        const InstalledFace& f = faces[static_cast<std::size_t>(face)];
        FontPtr font(TTF_OpenFontIndex(f.file.string().c_str(), pixels, f.index));
        if (!font) return nullptr;
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
        return sized.emplace(std::pair{face, pixels}, std::move(font)).first->second.get();
    }

    /// A text's width in ems of its face.
    float measure(int face, const std::string& text) {
        if (text.empty()) return 0;
        int w = 0;
        if (TTF_SizeUTF8(reference[static_cast<std::size_t>(face)].get(), text.c_str(), &w, nullptr) != 0)
            return 0;
        return static_cast<float>(w) / referencePixels;
    }

    LoadedImage& load(const std::string& file) {
        auto it = images.find(file);
        if (it != images.end()) return it->second;
        LoadedImage& entry = images[file];
        const fs::path given(file);
        const fs::path path = given.is_absolute() || assets.empty() ? given : assets / given;
        SurfacePtr surface(IMG_Load(path.string().c_str()));
        if (surface) entry.texture.reset(SDL_CreateTextureFromSurface(sdl, surface.get()));
        if (!entry.texture) {
            if (!fs::exists(path))
                std::fprintf(stderr, "Missing image: %s\n", path.string().c_str());
            else
                std::fprintf(stderr, "Unreadable image %s: %s\n", path.string().c_str(), SDL_GetError());
            return entry;
        }
        entry.width = surface->w;
        entry.height = surface->h;
        Uint32 format = 0;
        SDL_QueryTexture(entry.texture.get(), &format, nullptr, nullptr, nullptr);
        entry.opaque = !SDL_ISPIXELFORMAT_ALPHA(format);
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
        return entry;
    }

    /// Breaks one paragraph (no line breaks in it) into lines no wider than `wrap` ems.
    void wrapParagraph(int face, const std::string& paragraph, float wrap, std::vector<std::string>& out) {
        const std::vector<std::string> words = splitOn(paragraph, ' ');
        bool broke = false;  // the current line begins where this function broke the text
        // A word wider than the whole width is broken between characters; returns what is left of it.
        auto breakLong = [&](std::string word) {
            while (measure(face, word) > wrap) {
                std::size_t cut = 0;
                for (std::size_t i = 0; i < word.size();) {
                    const std::size_t next = i + codePointLength(word, i);
                    if (cut > 0 && measure(face, word.substr(0, next)) > wrap) break;
                    cut = i = next;
                }
                if (cut >= word.size()) break;
                out.push_back(word.substr(0, cut));
                word.erase(0, cut);
                broke = true;
            }
            return word;
        };
        std::string line = breakLong(words[0]);
        for (std::size_t i = 1; i < words.size(); ++i) {
            const std::string& word = words[i];
            // An empty word is one blank of a run: kept within a line, dropped where a line breaks.
            if (broke && line.empty() && word.empty()) continue;
            std::string candidate = broke && line.empty() ? word : line + " " + word;
            if (measure(face, candidate) <= wrap) {
                line = std::move(candidate);
                continue;
            }
            if (!line.empty()) {
                trimTrailingBlanks(line);
                out.push_back(std::move(line));
                line.clear();
                broke = true;
            }
            if (!word.empty()) line = breakLong(word);
        }
        out.push_back(std::move(line));
    }

    SDL_Rect screen() const { return {0, 0, width, height}; }

    /// An image stretched to whole pixels, made as SDL's software renderer makes it for one copy:
    /// scaled in the image's own format with no blending, then copied with the tint. Drawn at its
    /// size, a clipped part of it has the very pixels it has when drawn whole.
    std::shared_ptr<SDL_Texture> stretch(const std::string& file, SDL_Texture* image, int w, int h) {
        const StretchKey key{file, w, h};
        for (auto it = stretched.begin(); it != stretched.end(); ++it)
            if (it->first == key) {
                stretched.splice(stretched.begin(), stretched, it);
                return it->second;
            }
        std::shared_ptr<SDL_Texture> made;
        if (auto before = stretchedBefore.find(key); before != stretchedBefore.end()) {
            // Drawn at this size two frames running: worth keeping.
            made = before->second;
            stretched.emplace_front(key, made);
            std::int64_t pixels = 0;
            for (auto it = stretched.begin(); it != stretched.end();) {
                pixels += static_cast<std::int64_t>(std::get<1>(it->first)) * std::get<2>(it->first);
                it = pixels > stretchedBudget * area(screen()) && it != stretched.begin()
                         ? stretched.erase(it)
                         : std::next(it);
            }
        } else if (auto now = stretchedNow.find(key); now != stretchedNow.end()) {
            return now->second;
        } else {
            Uint32 format = 0;
            SDL_QueryTexture(image, &format, nullptr, nullptr, nullptr);
            made = shared(SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_TARGET, w, h));
            if (!made) return nullptr;
            SDL_Texture* target = SDL_GetRenderTarget(sdl);
            SDL_SetRenderTarget(sdl, made.get());
            SDL_SetTextureBlendMode(image, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(image, 255, 255, 255);
            SDL_SetTextureAlphaMod(image, 255);
            const SDL_Rect all{0, 0, w, h};
            SDL_RenderCopy(sdl, image, nullptr, &all);
            SDL_SetTextureBlendMode(image, SDL_BLENDMODE_BLEND);
            SDL_SetRenderTarget(sdl, target);
            SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
        }
        stretchedNow[key] = made;
        return made;
    }

    /// Keeps a command that draws something within its clip.
    void record(DrawCommand command) {
        command.clip = clipRect;
        command.bounds = intersection(command.bounds, clipRect);
        if (area(command.bounds) == 0) return;
        command.seal();
        next.push_back(std::move(command));
    }

    void draw(const DrawCommand& c, const SDL_Rect& within) {
        const SDL_Rect limit = intersection(c.clip, within);
        if (area(intersection(c.bounds, limit)) == 0) return;
        SDL_RenderSetClipRect(sdl, &limit);
        if (!c.texture) {
            SDL_RenderGeometry(sdl, nullptr, c.vertices.data(), static_cast<int>(c.vertices.size()), nullptr,
                               0);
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
    void draw(const DrawList& list, std::size_t from, std::size_t to, const SDL_Rect& within) {
        for (std::size_t i = from; i < to && i < list.size(); ++i) draw(list[i], within);
    }

    /// Puts back, within `within`, the picture of the first `count` commands of the next frame:
    /// the deepest layer that holds no more of them, or the background. Returns the commands it holds.
    std::size_t restore(std::size_t count, const SDL_Rect& within, std::size_t layerCount = SIZE_MAX) {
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
    std::size_t layerBelow(std::size_t count) const {
        for (auto it = layers.rbegin(); it != layers.rend(); ++it)
            if (it->commands.size() <= count) return it->commands.size();
        return 0;
    }

    /// Brings the canvas from the frame before to the next one, drawing as little as it can.
    void update() {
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
    void mendLayers() {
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
    void keep(std::size_t count) {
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
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::filesystem::path assets)
    : impl_(std::make_unique<Impl>()) {
    impl_->sdl = renderer;
    impl_->assets = std::move(assets);
    if (TTF_Init() != 0) throw std::runtime_error(std::string("Text cannot be drawn: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    try {
        impl_->faces = installedFaces();
        for (const InstalledFace& f : impl_->faces) {
            FontPtr font(TTF_OpenFontIndex(f.file.string().c_str(), referencePixels, f.index));
            if (!font)
                throw std::runtime_error("The font file " + f.file.string() + " (for \"" + f.choice.name +
                                         "\") cannot be read: " + TTF_GetError());
            TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
            impl_->reference.push_back(std::move(font));
        }
    } catch (...) {
        impl_->reference.clear();
        TTF_Quit();
        throw;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        impl_->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        impl_->targets = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    }
}

SdlRenderer::~SdlRenderer() {
    impl_->next.clear();
    impl_->drawn.clear();
    impl_->layers.clear();
    impl_->spare = {};
    impl_->canvas.reset();
    impl_->stretched.clear();
    impl_->stretchedBefore.clear();
    impl_->stretchedNow.clear();
    impl_->lines.clear();
    impl_->images.clear();
    impl_->sized.clear();
    impl_->reference.clear();
    TTF_Quit();
}

SDL_Renderer* SdlRenderer::handle() const {
    return impl_->sdl;
}
int SdlRenderer::rasterisedLines() const {
    return impl_->rasterised;
}
void SdlRenderer::setRedraw(std::function<void()> redraw) {
    impl_->redraw = std::move(redraw);
}

std::optional<Vec2> SdlRenderer::imageSize(const std::string& file) {
    const LoadedImage& entry = impl_->load(file);
    if (!entry.texture) return std::nullopt;
    return Vec2{static_cast<float>(entry.width), static_cast<float>(entry.height)};
}

TextLayout SdlRenderer::layout(const Font& font, const std::string& text, float wrapWidth) {
    const auto key = std::tuple{font.name, font.size, text, wrapWidth};
    if (const TextLayout* known = impl_->layouts.find(key)) return *known;

    const int face = impl_->faceOf(font.name);
    const FaceChoice& choice = impl_->faces[static_cast<std::size_t>(face)].choice;
    const float em = font.size * choice.sizeFactor;  // content units per em
    TextLayout out;
    out.lineHeight = font.size * choice.lineHeight;
    for (const std::string& paragraph : splitOn(text, '\n')) {
        if (wrapWidth > 0 && em > 0)
            impl_->wrapParagraph(face, paragraph, wrapWidth / em, out.lines);
        else
            out.lines.push_back(paragraph);
    }
    for (const std::string& line : out.lines)
        out.width = std::max(out.width, impl_->measure(face, line) * em);
    return impl_->layouts.put(key, std::move(out));
}

void SdlRenderer::setPixelScale(float scale) {
    // Lines rasterised for another window size will not be drawn again.
    if (scale != impl_->pixelScale) {
        impl_->lines.clear();
        impl_->sized.clear();
    }
    impl_->pixelScale = scale;
}

void SdlRenderer::beginFrame(Color background) {
    Impl& m = *impl_;
    SDL_RenderSetClipRect(m.sdl, nullptr);
    m.clippedAway = false;
    const SDL_Color bg{channel(background.r), channel(background.g), channel(background.b),
                       channel(background.a)};
    if (std::memcmp(&bg, &m.background, sizeof bg) != 0) m.whole = true;
    m.background = bg;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m.sdl, &w, &h);
    if (w != m.width || h != m.height || (m.targets && !m.canvas)) {
        m.width = w;
        m.height = h;
        m.whole = true;
        m.layers.clear();
        m.spare = {};
        m.canvas.reset();
        if (m.targets)
            m.canvas.reset(
                SDL_CreateTexture(m.sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
        if (m.canvas) SDL_SetTextureBlendMode(m.canvas.get(), SDL_BLENDMODE_NONE);
    }
    m.clipRect = m.screen();
    m.next.clear();
    SDL_SetRenderDrawBlendMode(m.sdl, SDL_BLENDMODE_BLEND);
}

namespace {

bool writePng(SDL_Renderer* sdl, const fs::path& file) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!shot) return false;
    SDL_RenderSetClipRect(sdl, nullptr);
    if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0)
        return false;
    return IMG_SavePNG(shot.get(), file.string().c_str()) == 0;
}

}  // namespace

void SdlRenderer::endFrame() {
    Impl& m = *impl_;
    if (m.canvas) {
        SDL_SetRenderTarget(m.sdl, m.canvas.get());
        m.update();
        SDL_SetRenderTarget(m.sdl, nullptr);
        SDL_RenderSetClipRect(m.sdl, nullptr);
        SDL_RenderCopy(m.sdl, m.canvas.get(), nullptr, nullptr);
        m.whole = false;
    } else {
        m.restore(0, m.screen());
        m.draw(m.next, 0, m.next.size(), m.screen());
    }
    SDL_RenderSetClipRect(m.sdl, nullptr);
    m.drawn.swap(m.next);
    m.next.clear();
    m.stretchedBefore.swap(m.stretchedNow);
    m.stretchedNow.clear();
    if (impl_->capture) {
        impl_->captured = writePng(impl_->sdl, *impl_->capture);
        impl_->capture.reset();
    }
    SDL_RenderPresent(impl_->sdl);
}

bool SdlRenderer::savePng(const std::filesystem::path& file) {
    if (!impl_->redraw) return writePng(impl_->sdl, file);
    impl_->capture = file;
    impl_->captured = false;
    impl_->redraw();
    impl_->capture.reset();
    return impl_->captured;
}

void SdlRenderer::clip(const std::optional<Rect>& device) {
    impl_->clippedAway = false;
    if (!device) {
        impl_->clipRect = impl_->screen();
        return;
    }
    // Whole pixels that the rectangle touches. Renderers differ on an empty clip rectangle (some
    // take it for none at all), so an empty one is kept here as drawing nothing.
    const int l = static_cast<int>(std::floor(device->x)), t = static_cast<int>(std::floor(device->y));
    const int r = static_cast<int>(std::ceil(device->x + device->w));
    const int b = static_cast<int>(std::ceil(device->y + device->h));
    if (device->w <= 0 || device->h <= 0 || r <= l || b <= t) {
        impl_->clippedAway = true;
        return;
    }
    impl_->clipRect = intersection({l, t, r - l, b - t}, impl_->screen());
    if (area(impl_->clipRect) == 0) impl_->clippedAway = true;
}

void SdlRenderer::triangles(const std::vector<Vertex>& vertices) {
    if (impl_->clippedAway || vertices.size() < 3) return;
    DrawCommand c;
    c.vertices.reserve(vertices.size());
    float l = vertices[0].pos.x, t = vertices[0].pos.y, r = l, b = t;
    for (std::size_t i = 0; i < vertices.size() / 3 * 3; ++i) {
        const Vertex& v = vertices[i];
        c.vertices.push_back(
            {{v.pos.x, v.pos.y},
             {channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(v.color.a)},
             {0, 0}});
        l = std::min(l, v.pos.x);
        t = std::min(t, v.pos.y);
        r = std::max(r, v.pos.x);
        b = std::max(b, v.pos.y);
    }
    c.bounds = touched({l, t, r - l, b - t}, false);
    impl_->record(std::move(c));
}

void SdlRenderer::image(const std::string& file, const Rect& device, Color tint) {
    if (impl_->clippedAway || tint.a <= 0) return;
    const LoadedImage& entry = impl_->load(file);
    if (!entry.texture) return;
    // The rectangle spans x to x + w whichever way w points; a negative size mirrors.
    int flip = SDL_FLIP_NONE;
    SDL_FRect dst{device.x, device.y, device.w, device.h};
    if (dst.w < 0) {
        dst.x += dst.w;
        dst.w = -dst.w;
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (dst.h < 0) {
        dst.y += dst.h;
        dst.h = -dst.h;
        flip |= SDL_FLIP_VERTICAL;
    }
    DrawCommand c;
    c.texture = borrowed(entry.texture.get());
    c.opaque = entry.opaque;
    c.flip = static_cast<SDL_RendererFlip>(flip);
    c.dst = dst;
    c.mod = {channel(tint.r), channel(tint.g), channel(tint.b), channel(tint.a)};
    bool exact = false;
    if (impl_->software && flip == SDL_FLIP_NONE) {
        // SDL's software renderer draws on whole pixels: stretch once, then copy at the size.
        const SDL_Rect at = touched(dst, true);
        if (at.w <= 0 || at.h <= 0) return;
        if (at.w != entry.width || at.h != entry.height) {
            c.texture = impl_->stretch(file, entry.texture.get(), at.w, at.h);
            if (!c.texture) return;
        }
        c.dst = {static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.w),
                 static_cast<float>(at.h)};
        exact = true;
    }
    c.bounds = touched(c.dst, exact);
    impl_->record(std::move(c));
}

void SdlRenderer::textLine(const Font& font, const std::string& line, Vec2 device, float scale, Color color) {
    if (impl_->clippedAway || line.empty() || color.a <= 0) return;
    const int face = impl_->faceOf(font.name);
    const FaceChoice& choice = impl_->faces[static_cast<std::size_t>(face)].choice;
    const int pixels = static_cast<int>(std::lround(font.size * choice.sizeFactor * scale));
    if (pixels < 1) return;
    const int size = std::min(pixels, largestPixels);

    const auto key = std::tuple{face, size, line};
    RasterLine* raster = impl_->lines.find(key);
    if (!raster) {
        TTF_Font* ttf = impl_->open(face, size);
        if (!ttf) return;
        SurfacePtr surface(TTF_RenderUTF8_Blended(ttf, line.c_str(), SDL_Color{255, 255, 255, 255}));
        if (!surface) return;
        RasterLine made;
        made.texture = shared(SDL_CreateTextureFromSurface(impl_->sdl, surface.get()));
        if (!made.texture) return;
        made.width = surface->w;
        made.height = surface->h;
        SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
        ++impl_->rasterised;
        raster = &impl_->lines.put(key, std::move(made));
    }
    const float ratio = static_cast<float>(pixels) / static_cast<float>(size);
    const float w = static_cast<float>(raster->width) * ratio, h = static_cast<float>(raster->height) * ratio;
    const float box = font.size * choice.lineHeight * scale;
    // On whole pixels, so the glyphs stay as sharp as they were rasterised.
    DrawCommand c;
    c.texture = raster->texture;
    c.dst = {std::round(device.x), std::round(device.y + (box - h) / 2), w, h};
    c.mod = {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    c.bounds = touched(c.dst, impl_->software && size == pixels);
    impl_->record(std::move(c));
}

struct Offscreen::Impl {
    SurfacePtr surface;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    ~Impl() {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
    }
};

Offscreen::Offscreen(int width, int height, std::filesystem::path assets) : impl_(std::make_unique<Impl>()) {
    impl_->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (impl_->surface) impl_->sdl = SDL_CreateSoftwareRenderer(impl_->surface.get());
    if (!impl_->sdl)
        throw std::runtime_error(std::string("No drawing surface can be made: ") + SDL_GetError());
    impl_->renderer = std::make_unique<SdlRenderer>(impl_->sdl, std::move(assets));
}

Offscreen::~Offscreen() = default;

SdlRenderer& Offscreen::renderer() {
    return *impl_->renderer;
}
int Offscreen::width() const {
    return impl_->surface->w;
}
int Offscreen::height() const {
    return impl_->surface->h;
}

Color Offscreen::pixel(int x, int y) const {
    const SDL_Surface* s = impl_->surface.get();
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return clear;
    const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof value);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(value, s->format, &r, &g, &b, &a);
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

}  // namespace eng::sdl
