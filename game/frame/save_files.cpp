#include "game/frame/save_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>

#include "engine/storage.h"
#include "game/frame/save_format.h"

namespace dm::save {
namespace {

namespace fs = std::filesystem;

/// A save is five arrays and objects deep at most. Far deeper nesting is damage, and a table that
/// deep could not be copied or written back without running out of stack.
constexpr int deepest = 64;

struct Read {
    FileState state = FileState::Absent;
    std::optional<nlohmann::json> table;
    int error = 0;
};

Read readObject(const fs::path& file) {
    Read out;
    const eng::ReadResult r = eng::readFile(file);
    switch (r.found) {
        case eng::Found::Absent:
            return out;
        case eng::Found::Unreadable:
            out.state = FileState::Unreadable;
            out.error = r.error;
            return out;
        case eng::Found::NotAFile:
        case eng::Found::TooLarge:
            out.state = FileState::Damaged;
            return out;
        case eng::Found::Read:
            break;
    }
    int depth = 0;
    auto j = nlohmann::json::parse(
        r.text,
        [&depth](int d, nlohmann::json::parse_event_t, nlohmann::json&) {
            depth = std::max(depth, d);
            return true;
        },
        false);
    if (j.is_discarded() || !j.is_object() || depth > deepest) {
        out.state = FileState::Damaged;
        return out;
    }
    out.state = FileState::Whole;
    out.table = std::move(j);
    return out;
}

/// The games of a run that has no folder of its own.
struct Memory {
    std::optional<nlohmann::json> settings, store;
};
Memory& memory() {
    static Memory m;
    return m;
}

/// A name for a kept-aside copy, stamped by the second and numbered after the first copy of that
/// second; the copy is made only where no file has the name yet.
fs::path freshName(const fs::path& folder, const std::string& name, int attempt) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::string kept = name + ".damaged-" + std::to_string(stamp);
    if (attempt > 0) kept += "-" + std::to_string(attempt + 1);
    return folder / kept;
}

/// Whether a copy with these bytes is already kept aside, from an earlier start.
bool alreadyKept(const fs::path& folder, const std::string& name, const std::string& bytes) {
    std::error_code ec;
    const std::string prefix = name + ".damaged-";
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        if (!e.path().filename().string().starts_with(prefix)) continue;
        if (!e.is_regular_file(ec) || e.file_size(ec) != bytes.size()) continue;
        const eng::ReadResult r = eng::readFile(e.path());
        if (r.found == eng::Found::Read && r.text == bytes) return true;
    }
    return false;
}

/// A copy of these bytes under a name of its own; false when none could be made whole.
bool copyAside(const fs::path& folder, const std::string& name, const std::string& bytes) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const fs::path to = freshName(folder, name, attempt);
        const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        std::size_t done = 0;
        bool ok = true;
        while (ok && done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0)
                ok = false;
            else
                done += static_cast<std::size_t>(n);
        }
        ok = ok && ::fsync(fd) == 0;
        ok = ::close(fd) == 0 && ok;
        if (!ok) {
            std::error_code ec;
            fs::remove(to, ec);
        }
        return ok;
    }
    return false;
}

/// Moves what is in the file's place (a folder, a pipe, a link to a device, a file far too large)
/// to a name of its own: it holds nothing to read, and is never copied.
bool moveAside(const fs::path& folder, const std::string& name) {
    const fs::path from = folder / name;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const fs::path to = freshName(folder, name, attempt);
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
        if (errno == EINVAL) {
            // A file system that cannot refuse to replace: look first.
            std::error_code ec;
            if (fs::exists(fs::symlink_status(to, ec))) continue;
            return std::rename(from.c_str(), to.c_str()) == 0;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

enum class Kept { Nothing, Copied, Moved, Failed };

/// Keeps one damaged file aside, once.
Kept keepAside(const fs::path& folder, const std::string& name) {
    const eng::ReadResult r = eng::readFile(folder / name);
    switch (r.found) {
        case eng::Found::Absent:
            return Kept::Nothing;
        case eng::Found::Unreadable:
            return Kept::Failed;
        case eng::Found::NotAFile:
        case eng::Found::TooLarge:
            return moveAside(folder, name) ? Kept::Moved : Kept::Failed;
        case eng::Found::Read:
            break;
    }
    if (alreadyKept(folder, name, r.text)) return Kept::Copied;
    return copyAside(folder, name, r.text) ? Kept::Copied : Kept::Failed;
}

}  // namespace

std::string unreadableText(const Unreadable& u) {
    std::string why = std::strerror(u.error);
    if (!why.empty()) why[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(why[0])));
    return "The saved game cannot be read: " + u.file + " is there, but it could not be read (" + why + ").";
}

FolderUse claimFolder(const fs::path& folder) {
    static std::map<fs::path, FolderUse> claims;
    if (const auto it = claims.find(folder); it != claims.end()) return it->second;
    FolderUse use = FolderUse::None;
    std::error_code ec;
    // Never the folder the game was started from: a relative path is no folder of the game's.
    if (!folder.empty() && folder.is_absolute() && fs::is_directory(folder, ec)) {
        use = FolderUse::Ours;
        const fs::path lock = folder / SaveFiles::lockName;
        int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        // Held for the whole run: the system lets go of it when the game ends or dies. A folder
        // where no lock can be made (read-only) takes no save from either copy anyway.
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(fd);
            use = FolderUse::Taken;
        }
    }
    claims.emplace(folder, use);
    return use;
}

SaveFiles::SaveFiles(fs::path folder) : folder_(std::move(folder)) {
    onDisk_ = claimFolder(folder_) == FolderUse::Ours;
}

void SaveFiles::recover() {
    unfinished_.reset();
    unreadable_.reset();
    if (!onDisk_) return;
    Read pending = readObject(folder_ / pendingName);
    std::error_code ec;
    if (pending.state == FileState::Unreadable) {
        // Perhaps the newest save: it is neither removed nor finished while it cannot be read.
        unreadable_ = Unreadable{pendingName, pending.error};
        return;
    }
    auto& p = pending.table;
    if (p && p->contains("settings") && (*p)["settings"].is_object() && p->contains("store") &&
        (*p)["store"].is_object()) {
        if (!blocked() && eng::writeWhole(folder_ / storeName, (*p)["store"].dump()) &&
            eng::writeWhole(folder_ / settingsName, (*p)["settings"].dump(1)))
            fs::remove(folder_ / pendingName, ec);
        else
            unfinished_ = std::move(p);  // the files on disk may be half old, half new
        return;
    }
    // A pending file that is not whole was never committed: the old save stands.
    fs::remove(folder_ / pendingName, ec);
}

std::optional<nlohmann::json> SaveFiles::load(const char* name, FileState* state) {
    if (!onDisk_) {
        const auto& kept = std::string(name) == settingsName ? memory().settings : memory().store;
        if (state) *state = kept ? FileState::Whole : FileState::Absent;
        return kept;
    }
    if (unreadable_ && unreadable_->file == pendingName) {
        if (state) *state = FileState::Unreadable;
        return std::nullopt;
    }
    Read r = readObject(folder_ / name);
    if (r.state == FileState::Unreadable && !unreadable_) unreadable_ = Unreadable{name, r.error};
    if (state) *state = r.state;
    return std::move(r.table);
}

std::optional<nlohmann::json> SaveFiles::loadSettings(FileState* state) {
    if (unfinished_) return unfinished(state, "settings");
    return load(settingsName, state);
}

std::optional<nlohmann::json> SaveFiles::loadStore(FileState* state) {
    if (unfinished_) return unfinished(state, "store");
    return load(storeName, state);
}

nlohmann::json SaveFiles::unfinished(FileState* state, const char* key) const {
    if (state) *state = FileState::Whole;
    return (*unfinished_)[key];
}

bool SaveFiles::blocked() {
    if (unreadable_) return true;
    for (const char* name : {settingsName, storeName, pendingName}) {
        // Read through, as a failing disk may open a file and then fail to read it.
        const eng::ReadResult r = eng::readFile(folder_ / name);
        if (r.found == eng::Found::Unreadable) {
            unreadable_ = Unreadable{name, r.error};
            return true;
        }
    }
    return false;
}

bool SaveFiles::save(const Json& settings, const Json& store) {
    if (!onDisk_) {
        memory() = {settings, store};
        return true;
    }
    if (blocked()) return false;
    const Json pending{{"settings", settings}, {"store", store}};
    if (!eng::writeWhole(folder_ / pendingName, pending.dump())) return false;
    // From here the new save exists whole; replacing the two files may be cut short and resumed.
    std::error_code ec;
    unfinished_.reset();
    if (!eng::writeWhole(folder_ / storeName, store.dump())) {
        // Nothing is replaced yet: the old save stands, as the player is told.
        fs::remove(folder_ / pendingName, ec);
        return false;
    }
    // The new store is in place: the new save stands, and the next start writes its settings if
    // they cannot be written now.
    if (eng::writeWhole(folder_ / settingsName, settings.dump(1)))
        fs::remove(folder_ / pendingName, ec);
    else
        unfinished_ = pending;
    return true;
}

bool SaveFiles::saveSettings(const Json& settings) {
    if (!onDisk_) {
        memory().settings = settings;
        return true;
    }
    recover();
    if (blocked()) return false;
    // Alone, these settings would be replaced by the unfinished save's at the next start.
    if (unfinished_) {
        const Json store = (*unfinished_)["store"];
        return save(settings, store);
    }
    return eng::writeWhole(folder_ / settingsName, settings.dump(1));
}

bool SaveFiles::keepDamaged() {
    if (!onDisk_) return true;
    bool ok = true;
    for (const char* name : {settingsName, storeName}) ok = keepAside(folder_, name) != Kept::Failed && ok;
    return ok;
}

std::pair<Aside, std::optional<nlohmann::json>> SaveFiles::setDamagedSettingsAside() {
    const eng::ReadResult r = eng::readFile(folder_ / settingsName);
    const Json readable = readableKeepsakes(r.text);
    std::optional<Json> now;
    if (!readable.empty()) now = readable;
    const Kept settings = keepAside(folder_, settingsName);
    const Kept store = keepAside(folder_, storeName);
    if (settings == Kept::Failed || store == Kept::Failed) return {Aside::NotKept, now};
    std::error_code ec;
    bool replaced = true;
    if (!readable.empty())
        replaced = eng::writeWhole(folder_ / settingsName, readable.dump(1));
    else if (settings == Kept::Copied)
        replaced = fs::remove(folder_ / settingsName, ec) && !ec;
    return {replaced ? Aside::Done : Aside::NotReplaced, now};
}

}  // namespace dm::save
