// The desktop services: the documents folder, the private temporary folder, escaped mail addresses, links
// that cannot be opened, sharing and capture.
#include "engine/sdl/services.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/dialogs.h"
#include "engine/engine.h"
#include "engine/sdl/renderer.h"
#include "engine/storage.h"

namespace eng::sdl {
namespace {

namespace fs = std::filesystem;

// Makes an empty folder of its own for each call. mkdtemp writes the unique suffix over the six
// X's in place, which is why the pattern is a mutable string and is returned as the path.
fs::path freshFolder() {
    std::string pattern = (fs::temp_directory_path() / "dravik-services-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    return pattern;
}

// The permission bits alone, without the file type. lstat does not follow a link, so the answer is
// about the entry itself and not about what a link leads to.
mode_t modeOf(const fs::path& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st.st_mode & 0777;
}

/// Sets a variable of the environment, or unsets it for a null value, until the end of the scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before the change, because setenv and unsetenv may invalidate
        // the pointer getenv gave. When there was none, old_ stays empty and the destructor unsets
        // the variable.
        if (const char* old = std::getenv(name)) old_ = old;
        set(value);
    }
    ~ScopedEnv() { set(old_ ? old_->c_str() : nullptr); }
    // A copy would put the old value back a second time, perhaps after a later change, so there
    // are none.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    void set(const char* value) {
        if (value)
            ::setenv(name_, value, 1);
        else
            ::unsetenv(name_);
    }
    // Only the pointer is kept, so the name must outlive the guard; the tests pass literals. The
    // value may be a temporary, as setenv copies it.
    const char* name_;
    std::optional<std::string> old_;
};

/// Runs in a working folder of its own until the end of the scope.
class ScopedWorkingFolder {
  public:
    // The old folder is read in the initialiser list, before the body changes it. The working
    // folder belongs to the whole process, so without the way back later tests would start
    // elsewhere.
    explicit ScopedWorkingFolder(const fs::path& folder) : old_(fs::current_path()) {
        fs::current_path(folder);
    }
    ~ScopedWorkingFolder() { fs::current_path(old_); }
    ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
    ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

  private:
    fs::path old_;
};

// Gives each test a fresh folder and hooks that record what the services hand to the desktop
// instead of acting on it. Tests copy the hooks into a DesktopServices, which must not outlive the
// fixture because each hook holds `this`.
class ServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = freshFolder();
        // Records the alert and drops its callback, so no button is ever answered. Titles and
        // messages are pushed together and share their indices.
        hooks.alert = [this](const std::string& title, const std::string& message,
                             const std::vector<std::string>& buttons, std::function<void(int)>) {
            titles.push_back(title);
            alerts.push_back(message);
            EXPECT_FALSE(buttons.empty());
        };
        // The address is recorded even when `opens` is false, so a refusal still lengthens
        // `opened`.
        hooks.open = [this](const std::string& url) {
            opened.push_back(url);
            return opens;
        };
        hooks.copy = [this](const std::string& text) { copied = text; };
        // Plays a user who presses both buttons at once: it copies the joined text, then opens the
        // picture, even when the path is empty. Any alert about the picture therefore comes from
        // the `open` callback that the services pass in.
        hooks.share = [this](const ShareItems& items, std::function<void(const std::string&)> copy,
                             std::function<void(const fs::path&)> open) {
            shared = sharedText(items);
            copy(shared);
            open(items.image);
        };
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    DesktopHooks hooks;
    std::vector<std::string> alerts, titles, opened;
    std::string copied, shared;
    bool opens = true;
};

TEST_F(ServicesTest, PrivateFolderIsThisUsersAlone) {
    const fs::path made = folder / "made";
    ASSERT_EQ(privateFolder(made), made);
    EXPECT_EQ(modeOf(made), 0700u);

    const fs::path loose = folder / "loose";
    // The mode of a new folder depends on the process's umask, so chmod then sets 0755 outright;
    // privateFolder must tighten that to 0700.
    fs::create_directory(loose);
    ::chmod(loose.c_str(), 0755);
    ASSERT_EQ(privateFolder(loose), loose);
    EXPECT_EQ(modeOf(loose), 0700u);

    // A link in its place is refused, even one to a private folder, and so is a file.
    fs::create_directory_symlink(made, folder / "link");
    // The link leads to `made`, which was accepted above, so only its being a link can be the
    // reason for the refusal.
    EXPECT_FALSE(privateFolder(folder / "link"));
    std::ofstream(folder / "file") << "x";
    EXPECT_FALSE(privateFolder(folder / "file"));
    // Only the last level of a path is made: with "no" missing, the call fails rather than
    // creating both.
    EXPECT_FALSE(privateFolder(folder / "no" / "parent"));
}

TEST_F(ServicesTest, TemporaryFolderIsPrivateAndCaptureWritesThere) {
    Offscreen screen(20, 30, folder);
    // Holds for the whole test, so that whatever goes to the documents folder lands inside the
    // test's folder and not in the user's own.
    const ScopedEnv data("XDG_DATA_HOME", (folder / "data").c_str());
    DesktopServices services(screen.renderer(), hooks);
    // The runtime variable is set only while the lambda runs. The path comes back by value and
    // stays usable after the variable has its old value again.
    const fs::path temporary = [&] {
        const ScopedEnv runtime("XDG_RUNTIME_DIR", folder.c_str());
        return services.temporary();
    }();

    ASSERT_EQ(temporary, folder / "dravik-morrant");
    EXPECT_EQ(modeOf(temporary), 0700u);

    // A relative runtime folder is none: the documents folder serves, and nothing is made where the
    // game was started.
    fs::create_directory(folder / "started");
    {
        const ScopedEnv runtime("XDG_RUNTIME_DIR", ".");
        const ScopedWorkingFolder working(folder / "started");
        // A new object, so that the answer cannot rest on what `services` worked out under the
        // other runtime folder.
        DesktopServices fresh(screen.renderer(), hooks);
        EXPECT_EQ(fresh.temporary(), folder / "data/pelmora/dravik-morrant/temporary");
    }
    EXPECT_TRUE(fs::is_empty(folder / "started"));
    EXPECT_EQ(services.devicePixels(), (Vec2{20, 30}));
    EXPECT_EQ(services.targetStore(), "none");
    EXPECT_EQ(services.store(), nullptr);
    EXPECT_TRUE(services.capture(temporary / "shot.png"));
    EXPECT_GT(fs::file_size(temporary / "shot.png"), 0u);

    // Whatever stands at the picture's name, a picture of its own is written there: a link is not
    // followed, and a pipe does not hold the game.
    const fs::path outside = folder / "outside.txt";
    std::ofstream(outside) << "not the game's";
    for (const bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "a pipe" : "a link");
        const fs::path shot = temporary / "screenCapture.png";
        // Removes the entry itself, never a link's target. The first pass finds nothing there,
        // which is no error; the second clears away the picture that the first one wrote.
        fs::remove(shot);
        if (pipe)
            ASSERT_EQ(::mkfifo(shot.c_str(), 0600), 0);
        else
            fs::create_symlink(outside, shot);
        ::alarm(10);
        // Opening a pipe to write waits until someone reads it. If capture did that, the alarm
        // would end the process after ten seconds instead of letting the test hang; the zero
        // afterwards cancels it.
        EXPECT_TRUE(services.capture(shot));
        ::alarm(0);
        // symlink_status does not follow links, so a regular file here means that the link or pipe
        // was replaced and not written through.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(shot)));
        // A PNG file starts with one byte that is not a letter, followed by the letters PNG, hence
        // three characters from index 1.
        EXPECT_EQ(eng::readWhole(shot).value_or("").substr(1, 3), "PNG");
        EXPECT_EQ(eng::readWhole(outside), "not the game's");
    }
}

TEST_F(ServicesTest, DocumentsLieUnderAnAbsoluteDataHomeOrNowhere) {
    const fs::path home = folder / "home", data = folder / "data", started = folder / "started";
    fs::create_directories(home);
    fs::create_directories(started);
    // The table below holds bare pointers into these two strings, so they have to live as long as
    // it does.
    const std::string homeText = home.string(), dataText = data.string();
    struct Case {
        const char* what;
        const char* xdg;   // XDG_DATA_HOME, or null for unset
        const char* home;  // HOME, or null for unset
        fs::path documents;
    };
    // Paths compare element by element and a trailing slash counts as an empty last element, so
    // documents() must end in a slash to match. An empty path means that there is no documents
    // folder.
    const std::vector<Case> cases{
        {"an absolute data home, made", dataText.c_str(), homeText.c_str(), data / "pelmora/dravik-morrant/"},
        {"a relative data home is ignored", "data", homeText.c_str(),
         home / ".local/share/pelmora/dravik-morrant/"},
        {"an empty data home is none", "", homeText.c_str(), home / ".local/share/pelmora/dravik-morrant/"},
        {"a relative home and no data home", nullptr, "home", {}},
        {"both relative", "data", "home", {}},
        {"neither", nullptr, nullptr, {}},
    };
    Offscreen screen(4, 4, folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both variables are set, or unset for null, before the services are made, and get their
        // old values back at the end of each case.
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg), homeVar("HOME", c.home);
        const ScopedWorkingFolder working(started);
        DesktopServices services(screen.renderer(), hooks);
        EXPECT_EQ(services.documents(), c.documents);
        if (!c.documents.empty()) {
            EXPECT_TRUE(fs::is_directory(c.documents));
            EXPECT_EQ(modeOf(c.documents), 0700u);
        }
        // Nothing is made under the folder the game was started from.
        EXPECT_TRUE(fs::is_empty(started));
        // Clears both possible places, so that the next case has to make its folder itself and
        // cannot pass on one left from before.
        for (const fs::path& made : {data, home / ".local"}) fs::remove_all(made);
        // Keeps a case that did leave something here from failing the cases after it as well.
        for (const auto& made : fs::directory_iterator(started)) fs::remove_all(made);
    }
}

TEST(MailAddress, EscapesEveryPart) {
    struct Case {
        std::string to, subject, body, url;
    };
    // An empty subject or body leaves its field out, and the first field present takes the
    // question mark. A line break becomes %0D%0A, and the curly apostrophe its three UTF-8 bytes.
    // In the last case the ? and = inside the address are escaped, so it cannot add a field such
    // as cc, while @ stays as it is.
    const std::vector<Case> cases{
        {"crew@example.org", "Hello", "", "mailto:crew@example.org?subject=Hello"},
        {"crew@example.org", "", "Hi there", "mailto:crew@example.org?body=Hi%20there"},
        {"a@b.c", "Q&A=1?", "one\ntwo", "mailto:a@b.c?subject=Q%26A%3D1%3F&body=one%0D%0Atwo"},
        {"x@y.z?cc=other@w.v", "100% ’", "", "mailto:x@y.z%3Fcc%3Dother@w.v?subject=100%25%20%E2%80%99"},
    };
    for (const Case& c : cases) EXPECT_EQ(mailtoUrl(c.to, c.subject, c.body), c.url);
    // Slashes stay, but a # must be escaped, or the rest of the name would be read as a fragment.
    EXPECT_EQ(fileUrl("/a b/c#d.png"), "file:///a%20b/c%23d.png");
}

TEST_F(ServicesTest, LinksThatCannotBeOpenedSaySo) {
    Offscreen screen(4, 4, folder);
    DesktopServices services(screen.renderer(), hooks);
    services.openUrl("https://example.org/a?b=c");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/a?b=c"});
    EXPECT_TRUE(alerts.empty());

    // Not set, not an address, or refused by the system: an alert, and nothing handed on that is not an
    // address.
    services.openUrl("");
    services.openUrl("--help");
    services.mail("", "Subject", "Body");
    EXPECT_EQ(opened.size(), 1u);
    // From here on the hook records each address and then reports failure, so a call adds both to
    // `opened` and to the alerts.
    opens = false;
    services.mail("crew@example.org", "Hi", "");
    EXPECT_EQ(opened.back(), "mailto:crew@example.org?subject=Hi");
    // A picture that is there, which the system will not open either.
    std::ofstream(folder / "shot.png") << "png";
    services.openPicture(folder / "shot.png");
    EXPECT_EQ(opened.back(), fileUrl(folder / "shot.png"));
    // Each says what could not be opened.
    const std::string link = "This link could not be opened.";
    // In the order of the calls: the empty link, the option-like link, the mail without an
    // address, then the mail and the picture that the hook refused.
    EXPECT_EQ(alerts, (std::vector<std::string>{link, link, "This build has no address to write to.",
                                                "This mail could not be opened.",
                                                "This picture could not be opened."}));
    EXPECT_EQ(titles, (std::vector<std::string>{"Link", "Link", "Mail", "Mail", "Picture"}));

    // Rating adds one alert to the five above.
    services.rate();
    EXPECT_EQ(alerts.size(), 6u);
}

TEST_F(ServicesTest, ShareOffersTheMessageAndThePicture) {
    Offscreen screen(4, 4, folder);
    DesktopServices services(screen.renderer(), hooks);
    std::ofstream(folder / "shot one.png") << "png";
    bool answer = false;
    // The message brings its own trailing space, as text and link are joined with nothing between
    // them. The callback runs before share returns, so `answer` can be read at once.
    services.share({"I run the city ", folder / "shot one.png", "https://example.org"},
                   [&](bool ok) { answer = ok; });
    EXPECT_TRUE(answer);
    EXPECT_EQ(shared, "I run the city https://example.org");
    EXPECT_EQ(copied, shared);
    ASSERT_EQ(opened.size(), 1u);
    // The folder part is escaped too, so the test also holds where the temporary path has odd
    // characters; the space in the file name becomes %20.
    EXPECT_EQ(opened[0], "file://" + percentEscape(folder.string(), "/") + "/shot%20one.png");

    // A picture that is not there, or no picture at all, is said in an alert and handed to nobody.
    alerts.clear();
    // The second argument is an empty callback, which share has to accept without calling it.
    services.share({"x", folder / "gone.png", ""}, {});
    services.share({"x", {}, ""}, {});
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(alerts, (std::vector<std::string>{"This picture could not be opened.",
                                                "This picture could not be opened."}));

    DesktopHooks none;
    DesktopServices bare(screen.renderer(), none);
    // Starts as true, so that false afterwards proves the callback was called, and with a refusal,
    // when there is no hook to share through.
    answer = true;
    bare.share({"x", {}, ""}, [&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer);
}

TEST_F(ServicesTest, PathsAndAddressesThatAreEmptyMissingOrOddNeverThrow) {
    Offscreen screen(8, 8, folder);
    DesktopServices services(screen.renderer(), hooks);
    // Capture: only to an absolute path in a folder that is there.
    EXPECT_FALSE(services.capture(""));
    EXPECT_FALSE(services.capture("screenCapture.png"));
    EXPECT_FALSE(services.capture(folder / "no such folder" / "shot.png"));
    // The relative name above must not have left a picture in the working folder.
    EXPECT_FALSE(fs::exists("screenCapture.png"));
    EXPECT_TRUE(services.capture(folder / "shot.png"));

    EXPECT_EQ(fileUrl(""), "");
    // The path is normalised before it is escaped: "/a/./b/../c d.png" becomes "/a/c d.png", then
    // "/a/c%20d.png".
    EXPECT_EQ(fileUrl("/a/./b/../c d.png"), "file:///a/c%20d.png");
    // An escape needs two hex digits. %20 and %23 turn into a space and a #, while the %2 at the
    // end is one digit short and stays as written.
    EXPECT_EQ(percentUnescape("/a%20b/c%23d%2"), "/a b/c#d%2");
    EXPECT_EQ(percentUnescape("%zz%4"), "%zz%4");

    // A local page that is not there is not handed on; one that is, is.
    std::ofstream(folder / "help page.html") << "help";
    services.openUrl(fileUrl(folder / "help page.html"));
    services.openUrl(fileUrl(folder / "missing.html"));
    // Neither an address without a path nor one with a broken escape leads to a file, so each gets
    // the same alert as the missing page: three in all.
    services.openUrl("file://");
    services.openUrl("file:///%");
    EXPECT_EQ(opened, std::vector<std::string>{fileUrl(folder / "help page.html")});
    EXPECT_EQ(alerts, std::vector<std::string>(3, "This link could not be opened."));
}

TEST_F(ServicesTest, TheSystemsHandlerIsAskedOnlyWhereItIsThere) {
    const fs::path bin = folder / "bin";
    fs::create_directory(bin);
    // Taken once, before PATH changes, so the two results below differ only by what PATH holds
    // when `open` is called.
    const DesktopHooks real = windowHooks();
    bool withoutOne = false, withOne = false;
    {
        // PATH is now the empty `bin` alone, which hides any handler installed on the machine and
        // keeps the test from starting a real browser.
        const ScopedEnv path("PATH", bin.c_str());
        withoutOne = real.open("https://example.org/dm");
        {
            // The inner scope closes the stream, so the script is complete on disk before it is
            // made executable and run.
            std::ofstream stub(bin / "xdg-open");
            // With `bin` as the whole PATH the script can find no other programs: it names its
            // shell by full path and uses only printf, which common shells have built in.
            stub << "#!/bin/sh\nprintf '%s' \"$1\" > '" << (folder / "opened").string() << "'\n";
        }
        ::chmod((bin / "xdg-open").c_str(), 0755);
        withOne = real.open("https://example.org/dm");
    }

    EXPECT_FALSE(withoutOne);
    EXPECT_TRUE(withOne);
    std::error_code ec;
    // The shell creates the file before printf fills it, so being there is not enough; it must
    // also have content.
    const auto written = [&] {
        return fs::exists(folder / "opened", ec) && fs::file_size(folder / "opened", ec) > 0;
    };
    // The handler may still be running when `open` returns. This waits up to 300 times 10 ms,
    // about three seconds, and stops as soon as the text is there.
    for (int i = 0; i < 300 && !written(); ++i) ::usleep(10000);
    std::ifstream opened(folder / "opened");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(opened), {}), "https://example.org/dm");
}

/// The desktop's own share sheet and alerts, in a real engine drawing offscreen; only what would
/// leave the game (the system's handler and the clipboard) is caught.
class ShareSheetTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Starts from the real window hooks and swaps in the fixture's recorders for `open` and
        // `copy`, so the sheet and its alerts are really drawn on the engine's stage.
        DesktopHooks real = windowHooks();
        real.open = hooks.open;
        real.copy = hooks.copy;
        screen = std::make_unique<Offscreen>(320, 500, DRAVIK_ASSET_DIR);
        services = std::make_unique<DesktopServices>(screen->renderer(), real);
        engine = std::make_unique<Engine>(
            screen->renderer(), audio, *services, [] { return std::int64_t{0}; }, DRAVIK_ASSET_DIR);
        engine->stage().setWindow(320, 500);
    }
    void TearDown() override {
        // The engine goes first, while the screen, audio and services it was given still exist.
        // The members are declared in that order for the same reason, since destruction runs
        // backwards.
        engine.reset();
        ServicesTest::TearDown();
    }
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        // Every image is listed under one fixed label, so tests can ask whether a picture is shown
        // without knowing its item's name.
        for (const Item& i : engine->stage().look()) out.push_back(i.kind == "image" ? "[picture]" : i.name);
        return out;
    }
    bool shows(const std::string& text) {
        const auto all = shown();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    /// Presses the topmost item with this text; false when there is none.
    bool press(const std::string& text) {
        const auto items = engine->stage().look();
        // The stage lists its items from the bottom up, so going backwards finds the topmost
        // first. That matters when an alert covers the sheet.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (it->name != text) continue;
            // The middle of the item is worked out before the touch, whose handler may remove the
            // item.
            const Vec2 at{it->bounds.x + it->bounds.w / 2, it->bounds.y + it->bounds.h / 2};
            engine->stage().touch(TouchPhase::Began, at);
            // Removed items are freed after each phase, outside the touch call that may have
            // removed them.
            freeRemoved();
            engine->stage().touch(TouchPhase::Ended, at);
            freeRemoved();
            engine->draw();
            return true;
        }
        return false;
    }

    std::unique_ptr<Offscreen> screen;
    SilentAudio audio;
    std::unique_ptr<DesktopServices> services;
    std::unique_ptr<Engine> engine;
};

TEST_F(ShareSheetTest, EveryButtonOfEverySheetActsOrSaysWhyNot) {
    const fs::path picture = folder / "screenCapture.png";
    ASSERT_TRUE(services->capture(picture));
    // Its name looks like a picture's, so a check that only asks whether the path exists would
    // wrongly offer to open it.
    fs::create_directory(folder / "a folder.png");
    struct Case {
        const char* what;
        ShareItems items;
        std::vector<std::string> buttons;  // besides "Close"
        std::string line;                  // the link's line
    };
    // The expected buttons follow one rule: "Copy Text" appears when there is a message or a link,
    // and "Open Picture" only when the image is a regular file. The first case has neither and is
    // left with "Close".
    const std::vector<Case> cases{
        {"free crown, no store page", {"", {}, ""}, {}, "This build has no store page."},
        {"free crown with a store page",
         {"", {}, "https://example.org/dm"},
         {"Copy Text"},
         "https://example.org/dm"},
        {"challenge",
         {"Check out this combat result\n\n", picture, "https://example.org/dm"},
         {"Copy Text", "Open Picture"},
         "https://example.org/dm"},
        {"challenge, no store page",
         {"Check out this combat result\n\n", picture, ""},
         {"Copy Text", "Open Picture"},
         "This build has no store page."},
        {"picture missing", {"m", folder / "gone.png", ""}, {"Copy Text"}, "This build has no store page."},
        {"picture is a folder",
         {"m", folder / "a folder.png", ""},
         {"Copy Text"},
         "This build has no store page."},
        {"odd link", {"", "", "--help"}, {"Copy Text"}, "--help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorders are shared by all cases, so each one starts them empty.
        opened.clear();
        copied.clear();
        alerts.clear();
        bool answer = false;
        services->share(c.items, [&](bool ok) { answer = ok; });
        engine->draw();
        EXPECT_TRUE(answer);
        EXPECT_TRUE(shows("Share"));
        EXPECT_TRUE(shows(c.line));
        EXPECT_EQ(shows("[picture]"), c.items.image == picture);
        // Both labels are checked in every case, so a button that should be absent fails as surely
        // as one that is missing.
        for (const char* label : {"Copy Text", "Open Picture"})
            EXPECT_EQ(shows(label), std::find(c.buttons.begin(), c.buttons.end(), label) != c.buttons.end())
                << label;
        // Pressing the buttons one after another, and "Close" after them, also requires that the
        // sheet stays open after each.
        for (const std::string& b : c.buttons) ASSERT_TRUE(press(b)) << b;
        EXPECT_EQ(copied, c.buttons.empty() ? "" : sharedText(c.items));
        EXPECT_EQ(opened, c.items.image == picture ? std::vector<std::string>{fileUrl(picture)}
                                                   : std::vector<std::string>{});
        EXPECT_TRUE(alerts.empty());
        ASSERT_TRUE(press("Close"));
        // No dialog may be left over, or its items would still be on the stage when the next case
        // looks for its own.
        EXPECT_EQ(openDialogs(), 0);
    }

    // The picture goes after the sheet was opened: its button then says so in an alert of the window.
    services->share({"m", picture, ""}, {});
    engine->draw();
    // The picture was there when share decided on its buttons, so the button exists and the check
    // has to happen again at the press.
    fs::remove(picture);
    opened.clear();
    ASSERT_TRUE(press("Open Picture"));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(shows("This picture could not be opened."));
    // The alert lies over the sheet and is closed first; the sheet beneath must still be there to
    // take "Close".
    ASSERT_TRUE(press("OK"));
    ASSERT_TRUE(press("Close"));
    EXPECT_EQ(openDialogs(), 0);
}

}  // namespace
}  // namespace eng::sdl
