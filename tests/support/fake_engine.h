// An engine for tests that need no window: text is measured as half its size a character,
// drawing is counted, time moves only when told.
#pragma once

#include <map>
#include <memory>

#include "engine/dialogs.h"
#include "engine/engine.h"

namespace testing_support {

// Takes note of what is drawn and draws nothing. The counts and lists run on over the renderer's
// whole life and beginFrame() does not reset them, so a test that wants one frame's output must
// compare with an earlier count or clear them first.
class FakeRenderer : public eng::Renderer {
  public:
    std::optional<eng::Vec2> imageSize(const std::string&) override { return eng::Vec2{10, 10}; }
    eng::TextLayout layout(const eng::Font& font, const std::string& text, float wrapWidth) override;
    void setPixelScale(float) override {}
    void beginFrame(eng::Color) override { ++frames; }
    void endFrame() override {}
    void clip(const std::optional<eng::Rect>&) override {}
    void triangles(const std::vector<eng::Vertex>& v) override { vertices += v.size(); }
    void image(const std::string& file, const eng::Rect&, eng::Color) override { images.push_back(file); }
    void textLine(const eng::Font&, const std::string& line, eng::Vec2, float, eng::Color) override {
        lines.push_back(line);
    }
    int frames = 0;
    std::size_t vertices = 0;
    std::vector<std::string> images, lines;
};

class FakeServices : public eng::Services {
  public:
    eng::Vec2 devicePixels() override { return {320, 500}; }
    std::string platformName() override { return "test"; }
    std::string targetStore() override { return "none"; }
    eng::Store* store() override { return nullptr; }
    // documents() and temporary() give the same folder, so equal file names in the two would meet.
    // A test that needs files of its own sets `folder`.
    std::filesystem::path documents() override { return folder; }
    std::filesystem::path temporary() override { return folder; }
    bool capture(const std::filesystem::path&) override { return true; }
    void openUrl(const std::string& url) override { urls.push_back(url); }
    void mail(const std::string& to, const std::string&, const std::string&) override {
        urls.push_back("mailto:" + to);
    }
    void share(const eng::ShareItems& items, std::function<void(bool)> done) override {
        shares.push_back(eng::sharedText(items));
        // The answer comes before share() returns, so the caller's state must be ready when it
        // calls.
        if (done) done(true);
    }
    void rate() override { ++ratings; }
    void alert(const std::string& title, const std::string&, const std::vector<std::string>&,
               std::function<void(int)> answered) override {
        alerts.push_back(title);
        // Answers 1 at once, whatever the buttons are and however many were passed.
        if (answered) answered(1);
    }
    std::filesystem::path folder = std::filesystem::temp_directory_path();
    std::vector<std::string> urls, shares, alerts;
    int ratings = 0;
};

/// One engine with a clock that moves only by advance().
struct FakeEngine {
    // The engine is declared after the parts it is given, so it is destroyed before them. Its
    // clock reads this object through `this`, so a FakeEngine must stay where it was built.
    FakeRenderer renderer;
    eng::SilentAudio audio;
    FakeServices services;
    std::int64_t clock = 0;
    std::unique_ptr<eng::Engine> engine;

    FakeEngine() {
        engine = std::make_unique<eng::Engine>(
            renderer, audio, services, [this] { return clock; }, "assets");
        engine->stage().setWindow(320, 500);
    }
    /// Moves the clock on in frames, running what falls due.
    void advance(int ms) {
        // advance(25) ticks at 10, 20 and 25 ms, so the last step is cut to land exactly on the
        // time asked for. Zero or less does nothing.
        for (int t = 0; t < ms; t += 10) {
            clock += std::min(10, ms - t);
            engine->tick();
        }
    }
    void tap(float x, float y) {
        engine->stage().touch(eng::TouchPhase::Began, {x, y});
        eng::freeRemoved();
        engine->stage().touch(eng::TouchPhase::Ended, {x, y});
        eng::freeRemoved();
    }
    // Moves in equal steps of 16 ms: from x 0 to 80 in 8 steps it touches 10, 20 and so on to 80,
    // and 128 ms pass. No tick runs meanwhile, so what falls due waits for the next advance().
    void drag(eng::Vec2 from, eng::Vec2 to, int steps = 8) {
        auto& s = engine->stage();
        s.touch(eng::TouchPhase::Began, from);
        for (int i = 1; i <= steps; ++i) {
            clock += 16;
            const float f = static_cast<float>(i) / static_cast<float>(steps);
            s.touch(eng::TouchPhase::Moved, from + (to - from) * f);
            eng::freeRemoved();
        }
        s.touch(eng::TouchPhase::Ended, to);
        eng::freeRemoved();
    }
};

}  // namespace testing_support
