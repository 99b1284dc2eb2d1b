#include "game/frame/folder_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <map>
#include <optional>
#include <thread>

namespace dm::save {
namespace {

namespace fs = std::filesystem;

/// What this copy holds of a folder.
struct Held {
    Claim claim;  // as found at the start: it decides whether the folder is read at all
    int fd = -1;  // the locked lock file, while this copy holds it
    dev_t device = 0;
    ino_t inode = 0;
};

std::map<fs::path, Held>& held() {
    static std::map<fs::path, Held> folders;
    return folders;
}

/// The folder's own lock, held only while its lock file is replaced and looked at again, so that
/// two copies starting together never remove the lock file that the other has just made.
class Gate {
  public:
    explicit Gate(const fs::path& folder) {
        fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0) {
            error_ = errno;
            return;
        }
        // A second at most: another copy holds it for no longer than a few system calls.
        for (int tries = 0; tries < 100; ++tries) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
            if (errno != EWOULDBLOCK && errno != EINTR) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        error_ = errno;
    }
    ~Gate() {
        if (fd_ >= 0) ::close(fd_);  // and with it the lock
    }
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;
    /// The system's error number when the gate could not be held, else 0.
    int error() const { return error_; }

  private:
    int fd_ = -1;
    int error_ = 0;
};

constexpr int openFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

/// Locks the lock file that `fd` has open, if no other copy does.
Held lockOpened(int fd, const fs::path& lock) {
    Held h;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        h.claim = errno == EWOULDBLOCK ? Claim{FolderUse::Taken} : Claim{FolderUse::Unsure, errno};
        ::close(fd);
        return h;
    }
    struct stat opened {
    }, named{};
    if (::fstat(fd, &opened) != 0 || ::lstat(lock.c_str(), &named) != 0 || opened.st_dev != named.st_dev ||
        opened.st_ino != named.st_ino) {
        ::close(fd);
        h.claim = {FolderUse::Unsure, EAGAIN};  // replaced while it was being locked: look again
        return h;
    }
    h.claim = {FolderUse::Ours};
    h.fd = fd;
    h.device = opened.st_dev;
    h.inode = opened.st_ino;
    return h;
}

/// One look at the lock file, replacing what cannot be a lock behind the gate; nothing when it
/// must be looked at again.
std::optional<Held> tryClaim(const fs::path& folder, std::optional<Gate>& gate) {
    const fs::path lock = folder / lockName;
    struct stat st {};
    if (::lstat(lock.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        // No copy of the game locks anything but a file: a link, a device or a socket here is held
        // by none. A pipe could be, by a copy from before the lock file was made safe: it is
        // removed only when no one holds it. Only one copy replaces at a time, behind the gate,
        // and it looks again once it holds the gate: another may have replaced it meanwhile.
        if (!gate) {
            gate.emplace(folder);
            return std::nullopt;
        }
        if (gate->error() != 0) return Held{{FolderUse::Unsure, gate->error()}};
        if (S_ISDIR(st.st_mode)) return Held{{FolderUse::Unsure, EISDIR}};
        if (S_ISFIFO(st.st_mode)) {
            const int fd = ::open(lock.c_str(), O_RDWR | openFlags);
            if (fd >= 0) {
                const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
                ::close(fd);
                if (!free) return Held{{FolderUse::Taken}};
            }
        }
        if (::unlink(lock.c_str()) != 0 && errno != ENOENT) return Held{{FolderUse::Unsure, errno}};
        return std::nullopt;
    }
    int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | openFlags, 0600);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        const int why = errno;
        // A lock file that this player may read but not write locks as well; where there is none
        // and none can be made, the folder takes no file at all.
        fd = ::open(lock.c_str(), O_RDONLY | openFlags);
        if (fd < 0 && errno == ENOENT) return Held{{FolderUse::ReadOnly, why}};
    }
    if (fd < 0) {
        if (errno == ELOOP || errno == ENXIO) return std::nullopt;  // replaced since the look
        return Held{{FolderUse::Unsure, errno}};
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    Held h = lockOpened(fd, lock);
    if (h.claim.use == FolderUse::Unsure && h.claim.error == EAGAIN) return std::nullopt;
    return h;
}

Held claim(const fs::path& folder) {
    std::optional<Gate> gate;  // taken only where something is to be replaced
    for (int look = 0; look < 8; ++look)
        if (std::optional<Held> h = tryClaim(folder, gate)) return *h;
    return Held{{FolderUse::Unsure, EAGAIN}};
}

}  // namespace

Claim claimFolder(const fs::path& folder) {
    auto& folders = held();
    if (const auto it = folders.find(folder); it != folders.end()) return it->second.claim;
    Held h;
    std::error_code ec;
    // Never the folder the game was started from: a relative path is no folder of the game's.
    if (!folder.empty() && folder.is_absolute() && fs::is_directory(folder, ec)) h = claim(folder);
    return folders.emplace(folder, h).first->second.claim;
}

bool stillOurs(const fs::path& folder) {
    claimFolder(folder);
    Held& h = held()[folder];
    if (h.claim.use != FolderUse::Ours && h.claim.use != FolderUse::ReadOnly) return false;
    if (h.fd >= 0) {
        struct stat named {};
        if (::lstat((folder / lockName).c_str(), &named) == 0 && named.st_dev == h.device &&
            named.st_ino == h.inode)
            return true;
        // The lock file was removed or replaced: what this copy holds locks nothing now.
        ::close(h.fd);
        h.fd = -1;
    }
    const Held again = claim(folder);
    if (again.claim.use != FolderUse::Ours) return false;
    h.fd = again.fd;
    h.device = again.device;
    h.inode = again.inode;
    return true;
}

}  // namespace dm::save
