// The SDL renderer drawing in software: shapes, images, clipping, text, and the font table.
#include "engine/sdl/renderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdl/fonts.h"
#include "engine/tessellate.h"

namespace eng::sdl {
namespace {

namespace fs = std::filesystem;

constexpr Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1};

fs::path freshFolder() {
    std::string pattern = (fs::temp_directory_path() / "dravik-renderer-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    return pattern;
}

void fill(Renderer& r, const Rect& d, Color c) {
    const Vertex a{{d.x, d.y}, c}, b{{d.x + d.w, d.y}, c}, e{{d.x + d.w, d.y + d.h}, c},
        f{{d.x, d.y + d.h}, c};
    r.triangles({a, b, e, a, e, f});
}

::testing::AssertionResult near(Color got, Color want) {
    const float tolerance = 0.03f;
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << got.r << ", " << got.g << ", " << got.b << ", " << got.a << "), want (" << want.r
           << ", " << want.g << ", " << want.b << ", " << want.a << ")";
}

class RendererTest : public ::testing::Test {
  protected:
    void SetUp() override { folder = freshFolder(); }
    void TearDown() override { fs::remove_all(folder); }

    /// An 8 x 4 picture: its left half red, its right half blue, written through savePng.
    void writeHalves(const std::string& name) {
        Offscreen painter(8, 4, folder);
        SdlRenderer& p = painter.renderer();
        p.beginFrame(clear);
        fill(p, {0, 0, 4, 4}, red);
        fill(p, {4, 0, 4, 4}, blue);
        p.endFrame();
        ASSERT_TRUE(p.savePng(folder / name));
    }

    fs::path folder;
};

TEST_F(RendererTest, FillsTrianglesWithTheirColourAndBlends) {
    Offscreen screen(40, 40, folder);
    SdlRenderer& r = screen.renderer();
    r.beginFrame(black);
    fill(r, {10, 10, 20, 20}, red);
    fill(r, {20, 0, 20, 40}, {0, 0, 1, 0.5f});  // half-transparent blue over red and over black
    r.endFrame();
    EXPECT_TRUE(near(screen.pixel(5, 5), black));
    EXPECT_TRUE(near(screen.pixel(15, 15), red));
    EXPECT_TRUE(near(screen.pixel(25, 15), {0.5f, 0, 0.5f, 1}));
    EXPECT_TRUE(near(screen.pixel(35, 5), {0, 0, 0.5f, 1}));
}

TEST_F(RendererTest, DrawsImagesByNameMirroredAndTinted) {
    writeHalves("halves.png");
    Offscreen screen(32, 16, folder);
    SdlRenderer& r = screen.renderer();
    ASSERT_EQ(r.imageSize("halves.png"), (Vec2{8, 4}));
    EXPECT_EQ(r.imageSize((folder / "halves.png").string()), (Vec2{8, 4}));  // an absolute path as it is

    r.beginFrame(black);
    r.image("halves.png", {0, 0, 16, 8}, white);
    r.image("halves.png", {32, 0, -16, 8}, white);  // spans 16 to 32, mirrored
    r.image("halves.png", {0, 16, 16, -8}, {1, 1, 1, 0.5f});
    r.endFrame();
    EXPECT_TRUE(near(screen.pixel(2, 4), red));
    EXPECT_TRUE(near(screen.pixel(13, 4), blue));
    EXPECT_TRUE(near(screen.pixel(18, 4), blue));
    EXPECT_TRUE(near(screen.pixel(29, 4), red));
    EXPECT_TRUE(near(screen.pixel(2, 12), {0.5f, 0, 0, 1}));
    EXPECT_TRUE(near(screen.pixel(13, 12), {0, 0, 0.5f, 1}));

    r.beginFrame(black);
    r.image("halves.png", {0, 0, 16, 8}, {0, 1, 1, 1});  // a tint multiplies: red goes black
    r.endFrame();
    EXPECT_TRUE(near(screen.pixel(2, 4), black));
    EXPECT_TRUE(near(screen.pixel(13, 4), blue));
}

TEST_F(RendererTest, APictureWrittenAnewIsDrawnAnew) {
    writeHalves("shot.png");
    const std::string shot = (folder / "shot.png").string();
    Offscreen screen(32, 16, folder);
    SdlRenderer& r = screen.renderer();
    r.beginFrame(black);
    r.image(shot, {0, 0, 16, 8}, white);
    r.endFrame();
    ASSERT_TRUE(near(screen.pixel(2, 4), red));

    // The screen written over the picture, as a second share does: the new one is drawn, at its size.
    r.beginFrame(black);
    fill(r, {0, 0, 32, 16}, green);
    r.endFrame();
    ASSERT_TRUE(r.savePng(shot));
    EXPECT_EQ(r.imageSize(shot), (Vec2{32, 16}));
    r.beginFrame(black);
    r.image(shot, {0, 0, 16, 8}, white);
    r.endFrame();
    EXPECT_TRUE(near(screen.pixel(2, 4), green));
    EXPECT_TRUE(near(screen.pixel(13, 4), green));
}

TEST_F(RendererTest, AMissingImageHasNoSizeAndDrawsNothing) {
    Offscreen screen(8, 8, folder);
    SdlRenderer& r = screen.renderer();
    EXPECT_FALSE(r.imageSize("nowhere.png"));
    r.beginFrame(green);
    r.image("nowhere.png", {0, 0, 8, 8}, white);
    r.endFrame();
    EXPECT_TRUE(near(screen.pixel(4, 4), green));
}

TEST_F(RendererTest, ClipLimitsDrawingAndAnEmptyClipDrawsNothing) {
    Offscreen screen(40, 40, folder);
    SdlRenderer& r = screen.renderer();
    r.beginFrame(black);
    r.clip(Rect{10, 10, 10, 10});
    fill(r, {0, 0, 40, 40}, red);
    r.clip(Rect{30, 30, 0, 10});
    fill(r, {0, 0, 40, 40}, blue);
    r.image("nowhere.png", {0, 0, 40, 40}, white);
    r.textLine({"VolterGoldfish", 12}, "Hidden", {0, 0}, 2, white);
    r.clip(std::nullopt);
    fill(r, {30, 0, 10, 10}, green);
    r.endFrame();
    EXPECT_TRUE(near(screen.pixel(15, 15), red));
    EXPECT_TRUE(near(screen.pixel(5, 5), black));
    EXPECT_TRUE(near(screen.pixel(25, 15), black));
    EXPECT_TRUE(near(screen.pixel(35, 35), black));
    EXPECT_TRUE(near(screen.pixel(35, 5), green));
}

TEST_F(RendererTest, TextIsTintedAndRasterisedOncePerSize) {
    Offscreen screen(200, 60, folder);
    SdlRenderer& r = screen.renderer();
    const Font font{"MRSKAE", 20};
    auto frame = [&](float scale) {
        r.beginFrame(black);
        r.textLine(font, "WWW", {10, 10}, scale, red);
        r.endFrame();
    };
    frame(2);
    frame(2);
    EXPECT_EQ(r.rasterisedLines(), 1);
    int lit = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const Color c = screen.pixel(x, y);
            EXPECT_LE(c.g, 0.01f);
            if (c.r > 0.9f) ++lit;
            // Nothing left of or above where the line starts.
            if (x < 9 || y < 9) {
                EXPECT_LE(c.r, 0.01f) << x << ", " << y;
            }
        }
    }
    EXPECT_GT(lit, 200);
    frame(1.5f);
    EXPECT_EQ(r.rasterisedLines(), 2);
}

TEST_F(RendererTest, LayoutBreaksAtBlanksAndLineBreaks) {
    Offscreen screen(8, 8, folder);
    SdlRenderer& r = screen.renderer();
    const Font font{"VolterGoldfish", 12};
    const float word = r.layout(font, "Lexington", 0).width;
    const float two = r.layout(font, "Lexington Lexington", 0).width;

    struct Case {
        std::string text;
        float wrap;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"Lexington Lexington Lexington", two + 1, {"Lexington Lexington", "Lexington"}},
        {"Lexington Lexington", word + 1, {"Lexington", "Lexington"}},
        {"Lexington\nLexington Lexington", 0, {"Lexington", "Lexington Lexington"}},
        {"Lexington\n\nTerrace\n .", 0, {"Lexington", "", "Terrace", " ."}},
        {"Hustle:  5", 0, {"Hustle:  5"}},
        {"Lexington   Lexington", word + 1, {"Lexington", "Lexington"}},
        {"Lexington\nLexington Lexington", two + 1, {"Lexington", "Lexington Lexington"}},
    };
    for (const Case& c : cases) {
        const TextLayout l = r.layout(font, c.text, c.wrap);
        EXPECT_EQ(l.lines, c.lines) << c.text;
        if (c.wrap > 0) {
            EXPECT_LE(l.width, c.wrap) << c.text;
        }
    }

    // A word wider than the width is broken between characters, and nothing is lost.
    const TextLayout broken = r.layout(font, "Lexington Terrace", word / 2);
    ASSERT_GE(broken.lines.size(), 4u);
    std::string joined;
    for (const auto& line : broken.lines) {
        EXPECT_LE(r.layout(font, line, 0).width, word / 2) << line;
        EXPECT_FALSE(line.empty());
        joined += line;
    }
    EXPECT_EQ(joined, "LexingtonTerrace");

    const TextLayout one = r.layout(font, "Lexington\nTerrace", 0);
    EXPECT_FLOAT_EQ(one.width, std::max(word, r.layout(font, "Terrace", 0).width));
    EXPECT_GT(one.lineHeight, 12);
    EXPECT_FLOAT_EQ(one.height(), 2 * one.lineHeight);
    // Twice the size, twice the width: layouts do not depend on the window.
    EXPECT_NEAR(r.layout({"VolterGoldfish", 24}, "Lexington", 0).width, 2 * word, 0.01f);
}

TEST(FontTable, FindsEveryFaceAndOnlyRealOnes) {
    const auto& faces = installedFaces();
    ASSERT_EQ(faces.size(), 3u);
    for (const InstalledFace& face : faces) EXPECT_TRUE(fs::exists(face.file)) << face.choice.name;
    EXPECT_NE(faces[0].file, faces[2].file);  // regular and bold of one family
    // fontconfig offers a stand-in for anything; a face that is not there must not be found.
    EXPECT_FALSE(findFace({"Nothing", "No Such Family Anywhere", "Regular", "none", 1, 1}));
    EXPECT_FALSE(findFace({"Nothing", "League Spartan", "Italic", "none", 1, 1}));
}

TEST_F(RendererTest, TheLooksMeasurements) {
    Offscreen screen(8, 8, folder);
    SdlRenderer& r = screen.renderer();
    // A region's name fits its square of 85.7 units.
    EXPECT_NEAR(r.layout({"VolterGoldfish", 12}, "Lexington Terrace", 0).width, 84, 2);
    EXPECT_LT(r.layout({"RPGSystem", 24}, "Add to: Heritage Crossing", 0).width, 240);
    // The footer's cash (from x 5), score (centred on 177) and date (to x 315) side by side.
    const Font footer{"MRSKAE", 23};
    const float cash = r.layout(footer, "$1,250,000", 0).width;
    const float score = r.layout(footer, "2500 pts", 0).width;
    const float date = r.layout(footer, "Sep 1987", 0).width;
    EXPECT_LT(5 + cash, 177 - score / 2);
    EXPECT_LT(177 + score / 2, 315 - date);
}

TEST_F(RendererTest, SavePngDrawsAFreshFrameWhenItCan) {
    Offscreen screen(4, 4, folder);
    SdlRenderer& r = screen.renderer();
    int frames = 0;
    r.setRedraw([&] {
        ++frames;
        r.beginFrame(green);
        r.endFrame();
    });
    ASSERT_TRUE(r.savePng(folder / "shot.png"));
    EXPECT_EQ(frames, 1);
    EXPECT_FALSE(r.savePng(folder / "no-such-folder" / "shot.png"));

    Offscreen reader(4, 4, folder);
    reader.renderer().beginFrame(black);
    reader.renderer().image("shot.png", {0, 0, 4, 4}, white);
    reader.renderer().endFrame();
    EXPECT_TRUE(near(reader.pixel(2, 2), green));
}

/// A map beneath and a popup over it, as the game draws them: `cash` stands for what changes
/// beneath, `popup` for where the panel stands (none: closed); a raised marker is drawn over the
/// cash rather than under it, as a group brought to the top of its parent is.
struct Scene {
    int cash;
    std::optional<float> popup;
    bool raised = false;
};

void drawScene(Renderer& r, const Scene& scene) {
    r.beginFrame(black);
    r.image("halves.png", {-7.3f, 3.6f, 131.5f, 77.2f}, white);  // stretched, and partly off the canvas
    fill(r, {12.5f, 40.25f, 30, 30}, {0, 1, 0, 0.4f});
    const Rect marker{2, 80, 30, 15};
    if (!scene.raised) fill(r, marker, {1, 1, 0, 0.6f});
    r.textLine({"VolterGoldfish", 12}, "$ " + std::to_string(scene.cash), {4, 84}, 1.5f, white);
    if (scene.raised) fill(r, marker, {1, 1, 0, 0.6f});
    r.clip(Rect{60, 60, 40.5f, 19});  // a list's window
    r.image("halves.png", {55.5f, 70.5f, 23, 13}, {1, 1, 1, 0.8f});
    r.clip(std::nullopt);
    if (const auto x = scene.popup) {
        std::vector<Vertex> v;
        fillConvex(roundedOutline({0, 0, 120, 100}, 0), {0, 0, 0, 0.5f}, v);  // the dim
        fillConvex(roundedOutline({*x, 20, 70, 55}, 9), {0.9f, 0.9f, 0.85f, 1}, v);
        strokeRing(roundedOutline({*x, 20, 70, 55}, 9), 2, blue, v);
        r.triangles(v);
        r.textLine({"VolterGoldfish", 12}, "Hustle", {*x + 8, 30}, 1.5f, black);
    }
    r.endFrame();
}

TEST_F(RendererTest, AFrameDrawnOverTheOneBeforeHasTheVeryPixelsOfOneDrawnAfresh) {
    writeHalves("halves.png");
    Offscreen live(120, 100, folder);
    // Opening, moving and closing a popup, what lies beneath it changing while it is open, and the
    // same popup opening again; a marker raised and lowered, with a popup open and without.
    const std::vector<Scene> frames{
        {100, std::nullopt},      {100, 20.f},        {100, 31.5f},       {90, 31.5f}, {90, 31.5f},
        {90, std::nullopt},       {90, 31.5f},        {90, std::nullopt}, {80, 12.f},  {80, 12.f, true},
        {80, std::nullopt, true}, {80, std::nullopt}, {70, std::nullopt}};
    for (std::size_t f = 0; f < frames.size(); ++f) {
        drawScene(live.renderer(), frames[f]);
        Offscreen fresh(120, 100, folder);
        drawScene(fresh.renderer(), frames[f]);
        int differing = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 120; ++x) {
                const Color a = live.pixel(x, y), b = fresh.pixel(x, y);
                if (a.r != b.r || a.g != b.g || a.b != b.b) ++differing;
            }
        EXPECT_EQ(differing, 0) << "frame " << f;
    }
}

TEST_F(RendererTest, ARoundedPanelIsFilledWithoutSeams) {
    Offscreen screen(200, 160, folder);
    SdlRenderer& r = screen.renderer();
    r.beginFrame(black);
    std::vector<Vertex> v;
    fillConvex(roundedOutline({10.3f, 12.7f, 170.4f, 130.2f}, 23), {1, 0, 0, 0.5f}, v);
    r.triangles(v);
    r.endFrame();
    // Half-transparent: a pixel that two triangles covered would show darker than the rest.
    const Color body = screen.pixel(100, 80);
    EXPECT_TRUE(near(body, {0.5f, 0, 0, 1}));
    for (int y = 15; y < 141; ++y)
        for (int x = 13; x < 179; ++x) {
            // The corners' arcs cut into the box; keep to the straight parts and the middle.
            const bool inCorner = (x < 36 || x > 155) && (y < 38 || y > 120);
            if (inCorner) continue;
            const Color c = screen.pixel(x, y);
            ASSERT_EQ(c.r, body.r) << x << ", " << y;
        }
}

}  // namespace
}  // namespace eng::sdl
