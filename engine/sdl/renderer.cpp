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

#include "engine/sdl/canvas.h"
#include "engine/sdl/fonts.h"
#include "engine/storage.h"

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
/// Images stretched once for drawing again at the same size, in canvases' worth of pixels.
constexpr std::int64_t stretchedBudget = 4;

struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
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
    std::shared_ptr<SDL_Texture> texture;  // null: missing or unreadable; shared with the frames drawn
    int width = 0, height = 0;
    bool opaque = false;  // no alpha channel: drawn untinted, it covers what lies beneath
};

struct RasterLine {
    std::shared_ptr<SDL_Texture> texture;
    int width = 0, height = 0;
};

std::shared_ptr<SDL_Texture> shared(SDL_Texture* t) {
    return {t, TextureDeleter{}};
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
    bool software = false;           // SDL's own renderer, which draws on whole pixels
    std::unique_ptr<Canvas> canvas;  // what the frames are recorded on and drawn from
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
        if (surface)
            if (SDL_Texture* t = SDL_CreateTextureFromSurface(sdl, surface.get())) entry.texture = shared(t);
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

    /// Drops what was loaded from a file that has been written anew; the frames already drawn keep
    /// their own hold on it.
    void forget(const std::string& file) {
        images.erase(file);
        const auto ofFile = [&file](const auto& entry) { return std::get<0>(entry.first) == file; };
        std::erase_if(stretched, ofFile);
        std::erase_if(stretchedBefore, ofFile);
        std::erase_if(stretchedNow, ofFile);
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
                it = pixels > stretchedBudget * area(canvas->screen()) && it != stretched.begin()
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
    bool targets = false;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        impl_->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        targets = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    }
    impl_->canvas = std::make_unique<Canvas>(renderer, targets);
}

SdlRenderer::~SdlRenderer() {
    impl_->canvas.reset();  // its commands hold textures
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
    SDL_RenderSetClipRect(impl_->sdl, nullptr);
    impl_->clippedAway = false;
    impl_->canvas->begin(
        {channel(background.r), channel(background.g), channel(background.b), channel(background.a)});
    SDL_SetRenderDrawBlendMode(impl_->sdl, SDL_BLENDMODE_BLEND);
}

namespace {

/// An SDL stream that collects what is written to it, so that a picture reaches its file through
/// the writer that makes every file anew.
SDL_RWops* collector(std::string& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* c) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(c->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
        // Only where it stands can be asked: the bytes are written in order.
        const auto at = static_cast<Sint64>(static_cast<std::string*>(c->hidden.unknown.data1)->size());
        return offset == 0 && whence != RW_SEEK_SET ? at : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(c->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* c) -> int {
        SDL_FreeRW(c);
        return 0;
    };
    return rw;
}

bool writePng(SDL_Renderer* sdl, const fs::path& file) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!shot) return false;
    SDL_RenderSetClipRect(sdl, nullptr);
    if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0)
        return false;
    std::string png;
    SDL_RWops* out = collector(png);
    if (!out || IMG_SavePNG_RW(shot.get(), out, 1) != 0) return false;
    return static_cast<bool>(eng::writeWhole(file, png));
}

}  // namespace

void SdlRenderer::endFrame() {
    Impl& m = *impl_;
    m.canvas->end();
    m.stretchedBefore.swap(m.stretchedNow);
    m.stretchedNow.clear();
    if (m.capture) {
        m.captured = writePng(m.sdl, *m.capture);
        m.capture.reset();
    }
    SDL_RenderPresent(m.sdl);
}

bool SdlRenderer::savePng(const std::filesystem::path& file) {
    bool written = false;
    if (!impl_->redraw) {
        written = writePng(impl_->sdl, file);
    } else {
        impl_->capture = file;
        impl_->captured = false;
        impl_->redraw();
        impl_->capture.reset();
        written = impl_->captured;
    }
    // A picture of the screen shown again (the share sheet's) is this one, not an older one.
    impl_->forget(file.string());
    return written;
}

void SdlRenderer::clip(const std::optional<Rect>& device) {
    impl_->clippedAway = false;
    if (!device) {
        impl_->canvas->unclip();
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
    impl_->canvas->clipTo({l, t, r - l, b - t});
    if (area(impl_->canvas->clip()) == 0) impl_->clippedAway = true;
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
    impl_->canvas->record(std::move(c));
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
    c.texture = entry.texture;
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
    impl_->canvas->record(std::move(c));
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
    impl_->canvas->record(std::move(c));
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
