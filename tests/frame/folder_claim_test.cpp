// One copy of the game saves in the folder at a time, whatever stands at the lock file's name.
#include "game/frame/folder_claim.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/storage.h"
#include "game/frame/save_files.h"

namespace dm {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr uid_t nobody = 65534;

/// Another copy of the game: a process of its own that claims the folder and saves when asked. It
/// runs as the unprivileged "nobody" when the check runs as root, who may open every file.
class Copy {
  public:
    explicit Copy(const fs::path& folder) {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(in[1]);
            ::close(out[0]);
            if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0)) std::_Exit(2);
            serve(folder, in[0], out[1]);
            std::_Exit(0);
        }
        ::close(in[0]);
        ::close(out[1]);
        to_ = in[1];
        from_ = out[0];
    }
    ~Copy() { end(); }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

    /// 'c': claims, answering the use's first letter (O, R, N, T or U); 's': saves, answering
    /// 'y' when the save went to the folder.
    char ask(char command) {
        send(command);
        return answer();
    }
    void send(char command) { sent_ = ::write(to_, &command, 1) == 1; }
    char answer() {
        char a = '!';
        if (!sent_ || ::read(from_, &a, 1) != 1) return '!';
        return a;
    }
    /// As the game ends, however it ends: the system lets go of its lock.
    void end() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        ::close(to_);
        ::close(from_);
        pid_ = 0;
    }

  private:
    static void serve(const fs::path& folder, int in, int out) {
        char command = 0;
        while (::read(in, &command, 1) == 1) {
            char answer = '?';
            if (command == 'c') {
                answer = "ORNTU"[static_cast<int>(save::claimFolder(folder).use)];
            } else if (command == 's') {
                save::SaveFiles files(folder);
                answer = files.onDisk() && files.save(json{{"turn", 2}}, json{{"gangs", 2}}) ? 'y' : 'n';
            }
            if (::write(out, &answer, 1) != 1) return;
        }
    }

    pid_t pid_ = -1;
    int to_ = -1, from_ = -1;
    bool sent_ = false;
};

class FolderClaim : public ::testing::Test {
  public:
    void SetUp() override {
        root = fs::temp_directory_path() / ("dm-claim-" + std::to_string(std::random_device{}()));
        folder = root / "saves";
        fs::create_directories(folder);
        outside = root / "outside.txt";
        std::ofstream(outside) << "not the game's";
        ::chmod(root.c_str(), 0755);
    }
    void TearDown() override { fs::remove_all(root); }
    /// The folder is the player's, as his home is; what `notHis` names stays root's.
    void giveToPlayer(const std::vector<fs::path>& notHis = {}) {
        if (::geteuid() != 0) return;
        ASSERT_EQ(::chown(folder.c_str(), nobody, nobody), 0);
        for (const auto& e : fs::directory_iterator(folder))
            if (std::find(notHis.begin(), notHis.end(), e.path()) == notHis.end()) {
                ASSERT_EQ(::lchown(e.path().c_str(), nobody, nobody), 0);
            }
    }
    fs::path lock() const { return folder / save::lockName; }

    fs::path root, folder, outside;
    int gate = -1;  // the folder, held locked by another copy
};

TEST_F(FolderClaim, OneCopySavesWhateverStandsAtTheLockFile) {
    const struct {
        const char* what;
        std::function<void(FolderClaim&)> make;
        bool hisOwn;    // the lock file is the player's, to be made into his own lock
        char first;     // how the first copy finds the folder
        bool replaced;  // the first copy made a lock file of its own
    } cases[] = {
        {"no lock file", [](FolderClaim&) {}, true, 'O', true},
        {"a lock file left by a copy that ended", [](FolderClaim& t) { std::ofstream(t.lock()) << ""; }, true,
         'O', false},
        {"a link to a device", [](FolderClaim& t) { fs::create_symlink("/dev/null", t.lock()); }, true, 'O',
         true},
        {"a link to a file outside the folder",
         [](FolderClaim& t) { fs::create_symlink(t.outside, t.lock()); }, true, 'O', true},
        {"a link to nothing", [](FolderClaim& t) { fs::create_symlink(t.root / "none", t.lock()); }, true,
         'O', true},
        {"a pipe", [](FolderClaim& t) { ASSERT_EQ(::mkfifo(t.lock().c_str(), 0600), 0); }, true, 'O', true},
        {"a folder", [](FolderClaim& t) { fs::create_directories(t.lock() / "inside"); }, true, 'U', false},
        // Another copy is replacing the lock file right now, and holds the folder while it does.
        {"a link while another copy replaces it",
         [](FolderClaim& t) {
             fs::create_symlink("/dev/null", t.lock());
             t.gate = ::open(t.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
             ASSERT_EQ(::flock(t.gate, LOCK_EX), 0);
         },
         true, 'U', false},
        // Nothing to replace: the folder's own lock is not waited for.
        {"a lock file while another copy replaces one",
         [](FolderClaim& t) {
             std::ofstream(t.lock()) << "";
             t.gate = ::open(t.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
             ASSERT_EQ(::flock(t.gate, LOCK_EX), 0);
         },
         true, 'O', false},
        // As a run under sudo leaves it: a copy that can open it may be holding it right now.
        {"a lock file of another user that may not be opened",
         [](FolderClaim& t) {
             std::ofstream(t.lock()) << "";
             fs::permissions(t.lock(), fs::perms::none);
         },
         false, 'U', false},
        {"a lock file of another user that may be read",
         [](FolderClaim& t) {
             std::ofstream(t.lock()) << "";
             fs::permissions(t.lock(),
                             fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         false, 'O', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        c.make(*this);
        giveToPlayer(c.hisOwn ? std::vector<fs::path>{} : std::vector<fs::path>{lock()});
        Copy first(folder), second(folder);
        EXPECT_EQ(first.ask('c'), c.first);
        // Never two copies on one folder: the second is told it is taken, or cannot be sure.
        EXPECT_EQ(second.ask('c'), c.first == 'O' ? 'T' : c.first);
        EXPECT_EQ(first.ask('s'), c.first == 'O' ? 'y' : 'n');
        EXPECT_EQ(second.ask('s'), 'n');
        if (c.first != 'O') {
            EXPECT_FALSE(fs::exists(folder / save::SaveFiles::settingsName));
        }
        struct stat st {};
        ASSERT_EQ(::lstat(lock().c_str(), &st), 0);
        EXPECT_EQ(S_ISREG(st.st_mode), c.replaced || std::string(c.what).starts_with("a lock file"));
        EXPECT_EQ(eng::readWhole(outside), "not the game's");
        // Once the first copy has ended, the next one has the folder.
        first.end();
        Copy next(folder);
        EXPECT_EQ(next.ask('c'), c.first);
        if (gate >= 0) ::close(gate);
        gate = -1;
    }
}

TEST_F(FolderClaim, ACopyStartedWithOthersOnAHostileLockFileIsAloneOrTold) {
    // Eight copies at once, each replacing the link they find: only one may come to hold the lock.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::create_symlink("/dev/null", lock());
        giveToPlayer();
        std::vector<std::unique_ptr<Copy>> copies;
        for (int i = 0; i < 8; ++i) copies.push_back(std::make_unique<Copy>(folder));
        // All are asked before any answer is read, so that their claims overlap.
        for (auto& c : copies) c->send('c');
        std::string answers;
        for (auto& c : copies) answers += c->answer();
        EXPECT_EQ(std::count(answers.begin(), answers.end(), 'O'), 1) << answers;
        EXPECT_EQ(std::count(answers.begin(), answers.end(), 'T'), 7) << answers;
    }
}

TEST_F(FolderClaim, ACopySavesOnlyWhileItHoldsTheLock) {
    giveToPlayer();
    Copy first(folder);
    ASSERT_EQ(first.ask('c'), 'O');
    EXPECT_EQ(first.ask('s'), 'y');
    // The lock file is removed under it, and a copy started now makes and holds a new one.
    fs::remove(lock());
    Copy second(folder);
    ASSERT_EQ(second.ask('c'), 'O');
    EXPECT_EQ(first.ask('s'), 'n');
    EXPECT_EQ(second.ask('s'), 'y');
    // Once that copy has ended, the first takes the lock again and saves.
    second.end();
    EXPECT_EQ(first.ask('s'), 'y');
}

}  // namespace
}  // namespace dm
