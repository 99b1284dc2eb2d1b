// The whole-file writer: whatever stands at a name, the write makes a file of its own there, and
// never goes through a link, waits on a pipe or reaches a device.
#include "engine/storage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

namespace {

namespace fs = std::filesystem;

class WriteWhole : public ::testing::Test {
  public:
    void SetUp() override {
        root = fs::temp_directory_path() / ("dm-storage-" + std::to_string(std::random_device{}()));
        folder = root / "saves";
        fs::create_directories(folder);
        outside = root / "outside.txt";
        std::ofstream(outside) << "not the game's";
        std::ofstream(file()) << "old";
    }
    void TearDown() override {
        eng::setWriteFault(nullptr);
        fs::remove_all(root);
    }
    fs::path file() const { return folder / "settings.json"; }
    fs::path temp() const { return folder / "settings.json.new"; }
    /// Only what the writer should leave: the file itself, as a file.
    void expectWritten(const std::string& text) {
        struct stat st {};
        ASSERT_EQ(::lstat(file().c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(eng::readWhole(file()), text);
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp())));
        EXPECT_EQ(eng::readWhole(outside), "not the game's");
    }

    fs::path root, folder, outside;
};

TEST_F(WriteWhole, WhatStandsAtEitherNameIsReplacedAndNeverWrittenThrough) {
    const struct {
        const char* what;
        std::function<void(WriteWhole&)> make;
    } cases[] = {
        {"a temporary file left by a write cut short",
         [](WriteWhole& t) { std::ofstream(t.temp()) << "{\"ci"; }},
        {"a link from the temporary name to a file outside the folder",
         [](WriteWhole& t) { fs::create_symlink(t.outside, t.temp()); }},
        {"a link from the temporary name to nothing",
         [](WriteWhole& t) { fs::create_symlink(t.root / "nothing", t.temp()); }},
        {"a pipe at the temporary name",
         [](WriteWhole& t) { ASSERT_EQ(::mkfifo(t.temp().c_str(), 0600), 0); }},
        {"a link from the temporary name to a device that takes no byte",
         [](WriteWhole& t) { fs::create_symlink("/dev/full", t.temp()); }},
        {"the file itself a link to a file outside the folder",
         [](WriteWhole& t) {
             fs::remove(t.file());
             fs::create_symlink(t.outside, t.file());
         }},
        {"the file itself a pipe",
         [](WriteWhole& t) {
             fs::remove(t.file());
             ASSERT_EQ(::mkfifo(t.file().c_str(), 0600), 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const fs::path& p : {file(), temp()}) fs::remove(p);
        std::ofstream(file()) << "old";
        c.make(*this);
        ::alarm(10);  // a write that waits on a pipe ends the check here
        const eng::Written w = eng::writeWhole(file(), "{\"city\": \"Albuquerque\"}");
        ::alarm(0);
        EXPECT_TRUE(w) << w.error;
        expectWritten("{\"city\": \"Albuquerque\"}");
    }
}

TEST_F(WriteWhole, AWriteThatCannotBeMadeSaysWhyAndLeavesTheOldFile) {
    // A folder at the temporary name is not removed: it may hold anything.
    fs::create_directories(temp() / "inside");
    EXPECT_EQ(eng::writeWhole(file(), "new").error, EISDIR);
    EXPECT_EQ(eng::readWhole(file()), "old");
    EXPECT_TRUE(fs::exists(temp() / "inside"));
    fs::remove_all(temp());

    // A disk with no room: the temporary file is made, its bytes are refused, and it goes again.
    eng::setWriteFault([](const fs::path& f) { return f.filename() == "settings.json" ? ENOSPC : 0; });
    EXPECT_EQ(eng::writeWhole(file(), "new").error, ENOSPC);
    expectWritten("old");
    EXPECT_EQ(eng::createWhole(folder / "settings.json", "new").error, EEXIST);
    fs::remove(file());
    EXPECT_EQ(eng::createWhole(file(), "new").error, ENOSPC);
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_TRUE(eng::writeWhole(folder / "store.json", "other files have room"));
    eng::setWriteFault(nullptr);
    EXPECT_TRUE(eng::writeWhole(file(), "new"));
    expectWritten("new");

    // Never beside the game: a relative name is refused.
    EXPECT_EQ(eng::writeWhole("settings.json", "{}").error, EINVAL);
}

TEST_F(WriteWhole, AReadNeverFollowsALink) {
    fs::remove(file());
    fs::create_symlink(outside, file());
    const eng::ReadResult r = eng::readFile(file());
    EXPECT_EQ(r.found, eng::Found::NotAFile);
    EXPECT_TRUE(r.text.empty());
}

}  // namespace
