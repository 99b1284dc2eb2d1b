#include "engine/sdl/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "engine/sdl/audio.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/services.h"
#include "engine/stage.h"
#include "engine/widgets.h"

namespace eng::sdl {
namespace {

/// At most 30 frames a second.
constexpr std::int64_t frameMs = 1000 / 30;
/// The longest the loop sleeps, even with nothing to do. SDL turns a termination signal (a logout,
/// a kill, Ctrl-C) into a quit only when it looks for events: one that lands after its last look
/// and before a sleep with no end is not seen until the window next has an event, perhaps never.
constexpr std::int64_t longestSleepMs = 250;
/// The name under which a desktop knows the game: its launcher entry, icon and description.
constexpr const char* appId = "com.pelmora.DravikMorrant";
/// Room left on the usable area for the window's title bar, in screen units.
constexpr int titleBar = 40;

struct SdlLibraries {
    ~SdlLibraries() { SDL_Quit(); }
};
struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

int needsDisplay() {
    std::fprintf(stderr, "Dravik Morrant needs a display: %s\n", SDL_GetError());
    return 1;
}

std::optional<Key> keyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        default:
            return std::nullopt;
    }
}

/// Turns SDL's events into the stage's touches, wheel and typing, and draws when something changed.
class Loop {
  public:
    Loop(SDL_Window* window, SDL_Renderer* sdl, Engine& engine)
        : window_(window), sdl_(sdl), engine_(engine) {}

    void run() {
        resize();
        bool running = true;
        std::int64_t lastFrame = engine_.now() - frameMs;
        bool pending = true;
        while (running) {
            const std::int64_t now = engine_.now();
            const std::int64_t nextFrame = std::max<std::int64_t>(0, lastFrame + frameMs - now);
            std::int64_t wait = pending ? nextFrame : engine_.idleFor();
            if (!pending && wait == 0) wait = nextFrame;  // animating: sleep until the next frame is due
            if (wait < 0 || wait > longestSleepMs) wait = longestSleepMs;

            SDL_Event event;
            const bool got = SDL_WaitEventTimeout(&event, static_cast<int>(wait)) != 0;
            if (got) {
                do {
                    running = handle(event);
                    // A handler may have removed what it was delivered to: free it only now.
                    freeRemoved();
                } while (running && SDL_PollEvent(&event));
            }
            if (!running) break;
            if (engine_.tick()) pending = true;
            if (engine_.takeDirty()) pending = true;
            followFocus();
            if (pending && engine_.now() - lastFrame >= frameMs) {
                engine_.draw();
                lastFrame = engine_.now();
                pending = false;
            }
        }
    }

  private:
    /// Returns false when the game should end.
    bool handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                return false;
            case SDL_WINDOWEVENT:
                // Moving to a screen of another density changes the pixels without changing the size.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
                    resize();
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) engine_.invalidate();
                return true;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // A finger arrives once as a finger and once more as a pretend mouse: take the finger.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
                if (e.type == SDL_MOUSEBUTTONDOWN && !down_.held) {
                    down_ = Pointer{true, false, 0};
                    deliver(TouchPhase::Began, fromWindow(e.button.x, e.button.y));
                } else if (e.type == SDL_MOUSEBUTTONUP && down_.held && !down_.finger) {
                    down_ = {};
                    deliver(TouchPhase::Ended, fromWindow(e.button.x, e.button.y));
                }
                return true;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID && down_.held && !down_.finger)
                    deliver(TouchPhase::Moved, fromWindow(e.motion.x, e.motion.y));
                return true;
            case SDL_FINGERDOWN:
                if (!down_.held) {
                    down_ = Pointer{true, true, e.tfinger.fingerId};
                    deliver(TouchPhase::Began, fromFinger(e.tfinger.x, e.tfinger.y));
                }
                return true;
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                // Only the first finger down counts; the others are ignored until it lifts.
                if (down_.held && down_.finger && down_.id == e.tfinger.fingerId) {
                    const bool up = e.type == SDL_FINGERUP;
                    if (up) down_ = {};
                    deliver(up ? TouchPhase::Ended : TouchPhase::Moved, fromFinger(e.tfinger.x, e.tfinger.y));
                }
                return true;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
                float notches = e.wheel.preciseY;
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
                engine_.stage().wheel(engine_.stage().toContent(fromWindow(e.wheel.mouseX, e.wheel.mouseY)),
                                      notches);
                engine_.invalidate();
                return true;
            }
            case SDL_TEXTINPUT:
                engine_.stage().type(e.text.text);
                engine_.invalidate();
                return true;
            case SDL_KEYDOWN:
                if (const auto key = keyOf(e.key.keysym.sym)) {
                    engine_.stage().key(*key);
                    engine_.invalidate();
                }
                return true;
            default:
                return true;
        }
    }

    void deliver(TouchPhase phase, Vec2 pixels) {
        engine_.stage().touch(phase, engine_.stage().toContent(pixels));
        engine_.invalidate();
    }

    /// From the window's screen units to drawable pixels, which differ on a high-DPI screen.
    Vec2 fromWindow(int x, int y) const {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        const Vec2 d = drawable();
        return {ww > 0 ? static_cast<float>(x) * d.x / static_cast<float>(ww) : static_cast<float>(x),
                wh > 0 ? static_cast<float>(y) * d.y / static_cast<float>(wh) : static_cast<float>(y)};
    }
    /// A finger's position is a fraction of the window.
    Vec2 fromFinger(float x, float y) const {
        const Vec2 d = drawable();
        return {x * d.x, y * d.y};
    }
    Vec2 drawable() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl_, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }

    void resize() {
        const Vec2 d = drawable();
        engine_.stage().setWindow(static_cast<int>(d.x), static_cast<int>(d.y));
        engine_.invalidate();
    }

    /// Typing is on only while a field has focus, which also brings up a phone's keyboard.
    void followFocus() {
        const bool want = engine_.stage().focused() != nullptr;
        if (want == (SDL_IsTextInputActive() == SDL_TRUE)) return;
        if (want)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }

    /// The mouse button or the first finger that is down.
    struct Pointer {
        bool held = false;
        bool finger = false;
        SDL_FingerID id = 0;
    };
    SDL_Window* window_;
    SDL_Renderer* sdl_;
    Engine& engine_;
    Pointer down_;
};

/// The game's own icon for the window, from its pictures; a window without one still works.
void setIcon(SDL_Window* window, const std::filesystem::path& assets) {
    const std::filesystem::path file = assets / "icon/128.png";
    SDL_Surface* icon = IMG_Load(file.string().c_str());
    if (!icon) {
        std::fprintf(stderr, "No window icon in %s: %s\n", file.string().c_str(), SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

WindowSize phoneWindow(int usableWidth, int usableHeight) {
    const int height = std::max(16, std::min(usableHeight, usableWidth * 16 / 9));
    return {std::max(9, height * 9 / 16), height};
}

void tellStartFault(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    // The box waits for its OK; a run without a display (the tests' and tools') shows none.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string_view(driver) == "dummy") return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Dravik Morrant", text.c_str(), nullptr);
}

int runGame(const std::filesystem::path& assets, std::function<void(Engine&)> start) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // The window's class is the launcher entry's name, so that a desktop matches the two and shows
    // the entry's icon; a class the player set is kept.
    ::setenv("SDL_VIDEO_X11_WMCLASS", appId, 0);
    ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", appId, 0);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return needsDisplay();
    const SdlLibraries libraries;

    SDL_Rect usable{0, 0, 540, 960 + titleBar};
    SDL_GetDisplayUsableBounds(0, &usable);
    const WindowSize size = phoneWindow(usable.w, usable.h - titleBar);
    std::unique_ptr<SDL_Window, WindowDeleter> window(
        SDL_CreateWindow("Dravik Morrant", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) return needsDisplay();
    setIcon(window.get(), assets);
    // Without vsync: the loop itself keeps to 30 frames a second and sleeps in between.
    std::unique_ptr<SDL_Renderer, RendererDeleter> sdl(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!sdl) sdl.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!sdl) return needsDisplay();

    SdlRenderer renderer(sdl.get(), assets);
    const std::unique_ptr<Audio> audio = openAudio(assets);
    DesktopServices services(renderer);
    Engine engine(
        renderer, *audio, services, [] { return static_cast<std::int64_t>(SDL_GetTicks64()); }, assets);
    renderer.setRedraw([&engine] { engine.draw(); });
    SDL_StopTextInput();

    Loop loop(window.get(), sdl.get(), engine);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl.get(), &w, &h);
    engine.stage().setWindow(w, h);
    start(engine);
    loop.run();
    renderer.setRedraw({});
    return 0;
}

}  // namespace eng::sdl
