// The desktop services: the private temporary folder, escaped mail addresses, links that cannot
// be opened, sharing and capture.
#include "engine/sdl/services.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sdl/renderer.h"

namespace eng::sdl {
namespace {

namespace fs = std::filesystem;

fs::path freshFolder() {
    std::string pattern = (fs::temp_directory_path() / "dravik-services-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    return pattern;
}

mode_t modeOf(const fs::path& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st.st_mode & 0777;
}

class ServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = freshFolder();
        hooks.alert = [this](const std::string&, const std::string& message,
                             const std::vector<std::string>& buttons, std::function<void(int)>) {
            alerts.push_back(message);
            EXPECT_FALSE(buttons.empty());
        };
        hooks.open = [this](const std::string& url) {
            opened.push_back(url);
            return opens;
        };
        hooks.copy = [this](const std::string& text) { copied = text; };
        hooks.share = [this](const std::string& message, const fs::path&,
                             std::function<void(const std::string&)> copy,
                             std::function<void(const fs::path&)> open) {
            shared = message;
            copy(message);
            open(folder / "shot one.png");
        };
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    DesktopHooks hooks;
    std::vector<std::string> alerts, opened;
    std::string copied, shared;
    bool opens = true;
};

TEST_F(ServicesTest, PrivateFolderIsThisUsersAlone) {
    const fs::path made = folder / "made";
    ASSERT_EQ(privateFolder(made), made);
    EXPECT_EQ(modeOf(made), 0700u);

    const fs::path loose = folder / "loose";
    fs::create_directory(loose);
    ::chmod(loose.c_str(), 0755);
    ASSERT_EQ(privateFolder(loose), loose);
    EXPECT_EQ(modeOf(loose), 0700u);

    // A link in its place is refused, even one to a private folder, and so is a file.
    fs::create_directory_symlink(made, folder / "link");
    EXPECT_FALSE(privateFolder(folder / "link"));
    std::ofstream(folder / "file") << "x";
    EXPECT_FALSE(privateFolder(folder / "file"));
    EXPECT_FALSE(privateFolder(folder / "no" / "parent"));
}

TEST_F(ServicesTest, TemporaryFolderIsPrivateAndCaptureWritesThere) {
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    const std::string saved = old ? old : "";
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    Offscreen screen(20, 30, folder);
    DesktopServices services(screen.renderer(), hooks);
    const fs::path temporary = services.temporary();
    if (old)
        ::setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");

    ASSERT_EQ(temporary, folder / "dravik-morrant");
    EXPECT_EQ(modeOf(temporary), 0700u);
    EXPECT_EQ(services.devicePixels(), (Vec2{20, 30}));
    EXPECT_EQ(services.targetStore(), "none");
    EXPECT_EQ(services.store(), nullptr);
    EXPECT_TRUE(services.capture(temporary / "shot.png"));
    EXPECT_GT(fs::file_size(temporary / "shot.png"), 0u);
}

TEST(MailAddress, EscapesEveryPart) {
    struct Case {
        std::string to, subject, body, url;
    };
    const std::vector<Case> cases{
        {"crew@example.org", "Hello", "", "mailto:crew@example.org?subject=Hello"},
        {"crew@example.org", "", "Hi there", "mailto:crew@example.org?body=Hi%20there"},
        {"a@b.c", "Q&A=1?", "one\ntwo", "mailto:a@b.c?subject=Q%26A%3D1%3F&body=one%0D%0Atwo"},
        {"x@y.z?cc=other@w.v", "100% ’", "", "mailto:x@y.z%3Fcc%3Dother@w.v?subject=100%25%20%E2%80%99"},
    };
    for (const Case& c : cases) EXPECT_EQ(mailtoUrl(c.to, c.subject, c.body), c.url);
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
    opens = false;
    services.mail("crew@example.org", "Hi", "");
    EXPECT_EQ(opened.back(), "mailto:crew@example.org?subject=Hi");
    ASSERT_EQ(alerts.size(), 4u);
    for (const auto& a : alerts) EXPECT_EQ(a, "This link could not be opened.");

    services.rate();
    EXPECT_EQ(alerts.size(), 5u);
}

TEST_F(ServicesTest, ShareOffersTheMessageAndThePicture) {
    Offscreen screen(4, 4, folder);
    DesktopServices services(screen.renderer(), hooks);
    bool answer = false;
    services.share("I run the city", folder / "shot one.png", [&](bool ok) { answer = ok; });
    EXPECT_TRUE(answer);
    EXPECT_EQ(shared, "I run the city");
    EXPECT_EQ(copied, "I run the city");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "file://" + percentEscape(folder.string(), "/") + "/shot%20one.png");

    DesktopHooks none;
    DesktopServices bare(screen.renderer(), none);
    answer = true;
    bare.share("x", {}, [&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer);
}

}  // namespace
}  // namespace eng::sdl
