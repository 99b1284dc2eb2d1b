/*
 * Runs the game's engine against pretend sound, store and platform services, on a clock that moves
 * only when the driver steps it. Impl owns these parts, and command() turns a line of text into
 * the public calls. Taps, drags and typing go in through the engine's stage and then settle, so
 * the caller gets the game back with due work run. What the game asks of its surroundings is kept
 * in logs, which requests() joins and empties.
 */
#include "tools/driver/driver.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "engine/dialogs.h"
#include "engine/sdl/renderer.h"
#include "engine/widgets.h"
#include "game/frame/mapscene.h"
#include "game/frame/save_files.h"
#include "game/frame/seed.h"
#include "menu/menuscene.h"

namespace dm::tools {
namespace {

using nlohmann::json;

std::string trim(std::string s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    const auto b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

/// "\n" in a command stands for a line break.
std::string unescape(const std::string& s) {
    // Only a backslash followed by n is turned; any other backslash is copied as it stands. A
    // typed a\nb, four characters, comes out as three.
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

/// Plays nothing, and remembers what it was asked to play.
class RecordingAudio : public eng::Audio {
  public:
    Sound loadSound(const std::string& file) override { return remember(file); }
    Sound loadStream(const std::string& file) override { return remember(file); }
    int play(Sound sound, int channel, int) override {
        // A handle is a place in files_ counted from 1, so sound 1 is files_[0]. A handle outside
        // the list is not recorded, and no error is raised.
        if (sound > 0 && static_cast<std::size_t>(sound) <= files_.size())
            played.push_back(
                std::filesystem::path(files_[static_cast<std::size_t>(sound - 1)]).filename().string());
        return channel == 0 ? 2 : channel;
    }
    void setVolume(int, float) override {}
    void setMasterVolume(float) override {}
    void stop(int) override {}
    void dispose(Sound sound) override { held.erase(sound); }
    std::vector<std::string> played;
    std::set<Sound> held;  // loaded and not yet disposed

  private:
    Sound remember(const std::string& file) {
        // files_ only grows, so a handle is never given out twice: loading one file two times
        // gives two handles, and each stays in held until it is disposed.
        files_.push_back(file);
        held.insert(static_cast<Sound>(files_.size()));
        return static_cast<Sound>(files_.size());
    }
    std::vector<std::string> files_;
};

/// A store that answers only when the driver tells it to.
class PretendStore : public eng::Store {
  public:
    void init(eng::TransactionListener l) override { listener = std::move(l); }
    void loadProducts(const std::vector<std::string>& ids) override {
        log.push_back({{"loadProducts", ids}});
    }
    void purchase(const std::vector<std::string>& ids) override {
        log.push_back({{"purchase", ids}});
        // Only the first id is kept for answerStore to send back, and an empty request clears the
        // one before.
        last = ids.empty() ? "" : ids.front();
    }
    void consume(const std::vector<std::string>& ids) override {
        log.push_back({{"consume", ids}});
        // Consuming is answered inside the call itself, once for each id, unlike a purchase, which
        // waits for answerStore.
        if (listener)
            for (const auto& id : ids) listener({"consumed", id});
    }
    eng::TransactionListener listener;
    std::string last;
    std::vector<json> log;
};

class DriverServices : public eng::Services {
  public:
    DriverServices(eng::sdl::SdlRenderer& r, const DriverOptions& o) : renderer(r), options(o) {}
    eng::Vec2 devicePixels() override {
        return {static_cast<float>(options.width), static_cast<float>(options.height)};
    }
    std::string platformName() override { return "drive"; }
    std::string targetStore() override { return options.store; }
    eng::Store* store() override { return options.store == "none" ? nullptr : &pretend; }
    std::filesystem::path documents() override { return options.data; }
    std::filesystem::path temporary() override { return options.data / "tmp"; }
    bool capture(const std::filesystem::path& file) override {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        log.push_back({{"capture", file.string()}});
        return renderer.savePng(file);
    }
    void openUrl(const std::string& url) override {
        log.push_back({{"link", url}});
        if (url.empty()) eng::showAlert("No Link", "This link could not be opened.", {"OK"});
    }
    void mail(const std::string& to, const std::string& subject, const std::string& body) override {
        log.push_back({{"mail", {{"to", to}, {"subject", subject}, {"body", body}}}});
    }
    void share(const eng::ShareItems& items, std::function<void(bool)> done) override {
        log.push_back(
            {{"share", {{"message", items.message}, {"image", items.image.string()}, {"link", items.link}}}});
        // The desktop's sheet, with what its buttons hand on kept in the log.
        eng::showShareSheet(
            items,
            [this](const std::string& text) {
                log.push_back({{"copy", text}});
            },
            [this](const std::filesystem::path& file) {
                log.push_back({{"picture", file.string()}});
            });
        if (done) done(true);
    }
    void rate() override {
        log.push_back({{"rate", true}});
        eng::showAlert("Rate Dravik Morrant", "This build has no store listing to rate.", {"OK"});
    }
    void alert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
               std::function<void(int)> answered) override {
        log.push_back({{"alert", title}});
        eng::showAlert(title, message, buttons, std::move(answered));
    }
    eng::sdl::SdlRenderer& renderer;
    const DriverOptions& options;
    PretendStore pretend;
    std::vector<json> log;
};

}  // namespace

/// The folder as the game is given it, a whole path (the game never writes beside where it starts).
DriverOptions withFolder(DriverOptions o) {
    if (!o.data.empty()) o.data = std::filesystem::absolute(o.data);
    return o;
}

// Members are built in the order written and destroyed in reverse. The options come first because
// the screen and the services are built from them, and the engine comes last so that it goes
// before the audio, services and clock it uses. The lambdas below hold this, so an Impl must stay
// at one address.
struct Driver::Impl {
    DriverOptions options;
    std::int64_t clock = 0;
    eng::sdl::Offscreen screen;
    RecordingAudio audio;
    DriverServices services;
    std::unique_ptr<eng::Engine> engine;

    explicit Impl(DriverOptions o)
        : options(withFolder(std::move(o))),
          screen(options.width, options.height, options.assets),
          services(screen.renderer(), options) {
        // An empty folder stands for a home with none: the game then keeps nothing.
        if (!options.data.empty()) std::filesystem::create_directories(options.data);
        frame::fixSeed(options.seed);
        save::forgetRun();  // each driver is a start of the game of its own
        engine = std::make_unique<eng::Engine>(
            screen.renderer(), audio, services, [this] { return clock; }, options.assets);
        engine->stage().setWindow(options.width, options.height);
        screen.renderer().setRedraw([this] { engine->draw(); });
        engine->scenes().define("menuscene", [] { return std::make_unique<menu::MenuScene>(); });
        engine->scenes().define("mapscene", [] { return std::make_unique<frame::MapScene>(); });
        if (options.startMenu) {
            engine->scenes().go("menuscene", 400);
            settle();
        }
    }

    void step(int ms) {
        // The clock moves before the tick, so that timers falling due within these ms can run in
        // it. Removed objects are freed only once the tick's own handlers have returned.
        clock += ms;
        engine->tick();
        eng::freeRemoved();
    }
    /// Lets what is due now run, and any scene change finish.
    void settle() {
        // A step of 0 ms runs what is already due without moving the clock. A scene change then
        // gets at most 200 steps of 10 ms, 2 seconds of virtual time, so one that never ends
        // cannot hang the driver.
        step(0);
        for (int guard = 0; guard < 200 && engine->scenes().changing(); ++guard) step(10);
    }
    void touch(eng::TouchPhase phase, eng::Vec2 p) {
        engine->stage().touch(phase, p);
        eng::freeRemoved();
    }
};

Driver::Driver(DriverOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}
// Defined here, where Impl is a complete type, as unique_ptr needs in order to delete it.
Driver::~Driver() = default;

eng::Engine& Driver::engine() {
    return *impl_->engine;
}

std::vector<eng::Item> Driver::look() {
    return impl_->engine->stage().look();
}

std::vector<std::string> Driver::popups() {
    std::vector<std::string> out;
    auto* scene = dynamic_cast<frame::MapScene*>(impl_->engine->scenes().current());
    if (!scene) return out;
    for (auto k : scene->stage().popups.kinds()) out.emplace_back(ui::popupName(k));
    return out;
}

bool Driver::shows(const std::string& name) {
    const std::string want = trim(name);
    for (const auto& item : look())
        if (trim(item.name) == want) return true;
    return false;
}

void Driver::tapAt(float x, float y) {
    // The finger rests for 50 ms of virtual time, and settle() then runs what the release set off.
    impl_->touch(eng::TouchPhase::Began, {x, y});
    impl_->step(50);
    impl_->touch(eng::TouchPhase::Ended, {x, y});
    impl_->settle();
}

void Driver::drag(float x1, float y1, float x2, float y2) {
    impl_->touch(eng::TouchPhase::Began, {x1, y1});
    // Ten moves 16 ms apart make the drag last 160 ms. The last has f at 1 and so lands on the end
    // point: from x 160 to 60 the moves go 150, 140 and on down to 60.
    for (int i = 1; i <= 10; ++i) {
        impl_->step(16);
        const float f = static_cast<float>(i) / 10;
        impl_->touch(eng::TouchPhase::Moved, {x1 + (x2 - x1) * f, y1 + (y2 - y1) * f});
    }
    impl_->touch(eng::TouchPhase::Ended, {x2, y2});
    impl_->settle();
}

bool Driver::tap(const std::string& name) {
    const std::string want = trim(unescape(name));
    const auto items = look();
    const eng::Item* found = nullptr;
    // Searched from the back, because later items lie on top; when two share a name, the upper one
    // is taken.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const std::string got =
            it->kind == "image" ? std::filesystem::path(it->name).filename().string() : trim(it->name);
        if (got == want) {
            found = &*it;
            break;
        }
    }
    if (!found) return false;
    auto* object = const_cast<eng::DisplayObject*>(found->object);
    // A row of a list scrolled out of view: scroll the list to it.
    for (eng::Group* p = object->parent(); p; p = p->parent())
        if (auto* list = dynamic_cast<eng::ScrollView*>(p)) {
            // reveal() is given a rectangle in the list's own content coordinates, so the corner
            // on screen is taken back through the content's transform. With unscaled content moved
            // up by 300, a row seen at y 500 lies at 800.
            const eng::Rect inContent = [&] {
                eng::Rect b = object->contentBounds();
                const eng::Rect c = list->content().contentBounds();
                (void)c;
                const eng::Transform t = list->content().toContent();
                const eng::Vec2 a = t.invert({b.x, b.y});
                return eng::Rect{a.x, a.y, b.w, b.h};
            }();
            list->reveal(inContent);
            break;
        }
    // Something on the map beyond the screen's edge: drag the map to it.
    eng::Rect b = object->contentBounds();
    // Only the horizontal place is tested. A centre at x 400 gives a shift of -240, so the finger
    // goes from 160 to -80, which would bring the item to 160 if the map follows all the way. The
    // bounds are read again afterwards, since it may not.
    const float cx = b.x + b.w / 2;
    if (cx < 5 || cx > 315) {
        const float shift = 160 - cx;
        drag(160, 200, 160 + shift, 200);
        b = object->contentBounds();
    }
    tapAt(b.x + b.w / 2, b.y + b.h / 2);
    return true;
}

void Driver::type(const std::string& text) {
    impl_->engine->stage().type(text);
    impl_->settle();
}

void Driver::wait(int ms) {
    // Time passes in short steps so that timers run in turn: 25 ms goes as 10, 10 and 5. Zero or
    // less only settles, and settling can add time while a scene changes.
    for (int t = 0; t < ms; t += 10) impl_->step(std::min(10, ms - t));
    impl_->settle();
}

bool Driver::shot(const std::filesystem::path& file) {
    impl_->engine->draw();
    return impl_->screen.renderer().savePng(file);
}

bool Driver::answerStore(const std::string& state) {
    PretendStore& s = impl_->services.pretend;
    // False means that the game has not set up the store. The state is handed on unchecked, with
    // an empty id if no purchase was asked for.
    if (!s.listener) return false;
    s.listener({state, s.last});
    impl_->settle();
    return true;
}

int Driver::heldSounds() const {
    return static_cast<int>(impl_->audio.held.size());
}

json Driver::requests() {
    // Entries are grouped by source, platform first, then store, then sounds, so the order between
    // groups says nothing about time. Clearing the logs makes each entry appear in one answer
    // only.
    json out = json::array();
    for (auto& r : impl_->services.log) out.push_back(r);
    for (auto& r : impl_->services.pretend.log) out.push_back(r);
    for (auto& s : impl_->audio.played) out.push_back({{"sound", s}});
    impl_->services.log.clear();
    impl_->services.pretend.log.clear();
    impl_->audio.played.clear();
    return out;
}

json Driver::command(const std::string& raw) {
    // The first word is the verb, and the rest, less its outer spaces, is one argument, so names
    // with spaces need no quotes.
    std::istringstream in(raw);
    std::string verb;
    in >> verb;
    std::string rest;
    std::getline(in, rest);
    rest = trim(rest);
    try {
        if (verb == "look") {
            json items = json::array();
            for (const auto& i : look()) {
                // x and y are the item's middle, ready to hand to tapat: an item at x 100 with
                // width 40 is given as 120.
                json j{{"x", i.bounds.x + i.bounds.w / 2},
                       {"y", i.bounds.y + i.bounds.h / 2},
                       {"w", i.bounds.w},
                       {"h", i.bounds.h}};
                j[i.kind] = i.kind == "image" ? std::filesystem::path(i.name).filename().string() : i.name;
                items.push_back(j);
            }
            return {{"ok", true}, {"popups", popups()}, {"items", items}};
        }
        if (verb == "tap") {
            if (!tap(rest)) return {{"ok", false}, {"error", "nothing shows \"" + rest + "\""}};
            return {{"ok", true}};
        }
        if (verb == "tapat" || verb == "drag") {
            std::istringstream nums(rest);
            std::vector<float> v;
            float f;
            while (nums >> f) v.push_back(f);
            if (verb == "tapat" && v.size() == 2) {
                tapAt(v[0], v[1]);
                return {{"ok", true}};
            }
            if (verb == "drag" && v.size() == 4) {
                drag(v[0], v[1], v[2], v[3]);
                return {{"ok", true}};
            }
            return {{"ok", false}, {"error", verb + " needs " + (verb == "tapat" ? "X Y" : "X1 Y1 X2 Y2")}};
        }
        if (verb == "type") {
            // Unescaped here because Driver::type sends its text as it is; tap() does this for
            // itself.
            type(unescape(rest));
            return {{"ok", true}};
        }
        if (verb == "wait") {
            wait(std::stoi(rest));
            return {{"ok", true}};
        }
        if (verb == "shot") {
            if (!shot(rest)) return {{"ok", false}, {"error", "could not write " + rest}};
            return {{"ok", true}};
        }
        if (verb == "store") {
            if (!answerStore(rest)) return {{"ok", false}, {"error", "no store is waiting"}};
            return {{"ok", true}};
        }
        if (verb == "requests") return {{"ok", true}, {"requests", requests()}};
        if (verb.empty()) return {{"ok", true}};
        return {{"ok", false}, {"error", "unknown command " + verb}};
    } catch (const std::exception& e) {
        // An exception from the game or from a bad argument, such as a wait that is not a number,
        // becomes an answer, and the next line can still be read.
        return {{"ok", false}, {"error", e.what()}};
    }
}

}  // namespace dm::tools
