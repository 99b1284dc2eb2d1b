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

/// The games of a run that keeps them in memory: one with no folder of its own, or whose folder
/// is another copy's, or one that plays on where the folder takes no save.
struct Memory {
    bool chosen = false;  // the folder is ours, but this run plays without saving
    std::optional<nlohmann::json> settings, store;
};
std::map<fs::path, Memory>& runs() {
    static std::map<fs::path, Memory> folders;
    return folders;
}
Memory& memory(const fs::path& folder) {
    return runs()[folder];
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
        if (!e.is_regular_file(ec) || e.is_symlink(ec) || e.file_size(ec) != bytes.size()) continue;
        const eng::ReadResult r = eng::readFile(e.path());
        if (r.found == eng::Found::Read && r.text == bytes) return true;
    }
    return false;
}

/// A copy of these bytes under a name of its own; false when none could be made whole.
bool copyAside(const fs::path& folder, const std::string& name, const std::string& bytes) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const eng::Written w = eng::createWhole(freshName(folder, name, attempt), bytes);
        if (w.error != EEXIST) return static_cast<bool>(w);
    }
    return false;
}

/// Moves what is in the file's place (a link, a folder, a pipe, a file far too large)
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

void forgetRun() {
    runs().clear();
}

std::string reasonText(int error) {
    std::string why = std::strerror(error);
    if (!why.empty()) why[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(why[0])));
    return why;
}

std::string unreadableText(const Unreadable& u) {
    return "The saved game cannot be read: " + u.file + " is there, but it could not be read (" +
           reasonText(u.error) + ").";
}

SaveFiles::SaveFiles(fs::path folder) : folder_(std::move(folder)) {
    const FolderUse use = claimFolder(folder_).use;
    onDisk_ = (use == FolderUse::Ours || use == FolderUse::ReadOnly) && !memory(folder_).chosen;
}

std::string SaveFiles::whyFailed() const {
    return failure_ != 0 ? " (" + reasonText(failure_) + ")" : "";
}

void SaveFiles::playWithoutSaving(std::optional<Json> settings) {
    memory(folder_) = {true, std::move(settings), std::nullopt};
    onDisk_ = false;
    unfinished_.reset();
    unsaved_.reset();
}

void SaveFiles::recover() {
    unfinished_.reset();
    unreadable_.reset();
    if (!onDisk_) return;
    Read pending = readObject(folder_ / pendingName);
    if (pending.state == FileState::Unreadable) {
        // Perhaps the newest save: it is neither removed nor finished while it cannot be read.
        unreadable_ = Unreadable{pendingName, pending.error};
        return;
    }
    if (pending.state == FileState::Absent) return;
    auto& p = pending.table;
    const bool whole = p && p->contains("settings") && (*p)["settings"].is_object() && p->contains("store") &&
                       (*p)["store"].is_object();
    const bool mayWrite = writable();
    std::error_code ec;
    if (whole) {
        if (mayWrite && eng::writeWhole(folder_ / storeName, (*p)["store"].dump()) &&
            eng::writeWhole(folder_ / settingsName, (*p)["settings"].dump(1)))
            fs::remove(folder_ / pendingName, ec);
        else
            unfinished_ = std::move(p);  // the files on disk may be half old, half new
        return;
    }
    // A pending file that is not whole was never committed: the old save stands.
    if (mayWrite) fs::remove(folder_ / pendingName, ec);
}

std::optional<nlohmann::json> SaveFiles::load(const char* name, FileState* state) {
    if (!onDisk_) {
        const Memory& m = memory(folder_);
        const auto& kept = std::string(name) == settingsName ? m.settings : m.store;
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
    // Looked at afresh each time: a file that could not be read a month ago may be readable now.
    unreadable_.reset();
    for (const char* name : {settingsName, storeName, pendingName}) {
        // Read through, as a failing disk may open a file and then fail to read it.
        const eng::ReadResult r = eng::readFile(folder_ / name);
        if (r.found == eng::Found::Unreadable) {
            unreadable_ = Unreadable{name, r.error};
            failure_ = r.error;
            return true;
        }
    }
    return false;
}

bool SaveFiles::writable() {
    if (!stillOurs(folder_)) {
        const Claim claim = claimFolder(folder_);
        failure_ = claim.error != 0 ? claim.error : EWOULDBLOCK;
        return false;
    }
    return !blocked();
}

bool SaveFiles::save(const Json& settings, const Json& store) {
    if (!onDisk_) {
        Memory& m = memory(folder_);
        m.settings = settings;
        m.store = store;
        return true;
    }
    failure_ = 0;
    const Json pending{{"settings", settings}, {"store", store}};
    // Until the disk holds it, settings written alone must not stand beside an older store.
    unsaved_ = pending;
    if (!writable()) return false;
    if (const eng::Written w = eng::writeWhole(folder_ / pendingName, pending.dump()); !w) {
        failure_ = w.error;
        return false;
    }
    // From here the new save exists whole; replacing the two files may be cut short and resumed.
    std::error_code ec;
    unfinished_.reset();
    if (const eng::Written w = eng::writeWhole(folder_ / storeName, store.dump()); !w) {
        // Nothing is replaced yet: the old save stands, as the player is told.
        fs::remove(folder_ / pendingName, ec);
        failure_ = w.error;
        return false;
    }
    // The new store is in place: the new save stands, and the next start writes its settings if
    // they cannot be written now.
    unsaved_.reset();
    if (eng::writeWhole(folder_ / settingsName, settings.dump(1)))
        fs::remove(folder_ / pendingName, ec);
    else
        unfinished_ = pending;
    return true;
}

bool SaveFiles::saveSettings(const Json& settings) {
    if (!onDisk_) {
        memory(folder_).settings = settings;
        return true;
    }
    failure_ = 0;
    if (unsaved_) {
        const Json store = (*unsaved_)["store"];
        return save(settings, store);
    }
    recover();
    // Alone, these settings would be replaced by the unfinished save's at the next start.
    if (unfinished_) {
        const Json store = (*unfinished_)["store"];
        return save(settings, store);
    }
    if (!writable()) return false;
    const eng::Written w = eng::writeWhole(folder_ / settingsName, settings.dump(1));
    failure_ = w.error;
    return static_cast<bool>(w);
}

bool SaveFiles::keepDamaged() {
    if (!onDisk_) return true;
    if (!stillOurs(folder_)) return false;
    bool ok = true;
    for (const char* name : {settingsName, storeName}) ok = keepAside(folder_, name) != Kept::Failed && ok;
    return ok;
}

std::pair<Aside, std::optional<nlohmann::json>> SaveFiles::setDamagedSettingsAside() {
    const eng::ReadResult r = eng::readFile(folder_ / settingsName);
    const Json readable = readableKeepsakes(r.text);
    std::optional<Json> now;
    if (!readable.empty()) now = readable;
    // Only the settings are damaged: the store is left as it is.
    if (!stillOurs(folder_)) return {Aside::NotKept, now};
    const Kept settings = keepAside(folder_, settingsName);
    if (settings == Kept::Failed) return {Aside::NotKept, now};
    std::error_code ec;
    bool replaced = true;
    if (!readable.empty())
        replaced = static_cast<bool>(eng::writeWhole(folder_ / settingsName, readable.dump(1)));
    else if (settings == Kept::Copied)
        replaced = fs::remove(folder_ / settingsName, ec) && !ec;
    return {replaced ? Aside::Done : Aside::NotReplaced, now};
}

}  // namespace dm::save
