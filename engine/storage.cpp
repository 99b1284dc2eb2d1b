#include "engine/storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace eng {
namespace {

std::function<int(const std::filesystem::path&)>& writeFault() {
    static std::function<int(const std::filesystem::path&)> fault;
    return fault;
}

/// Writes every byte and makes them durable; the error number, or 0.
int writeAll(int fd, const std::string& content, const std::filesystem::path& file) {
    if (writeFault())
        if (const int error = writeFault()(file)) return error;
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        done += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

/// Writes `content` to a file made at `at` for the purpose; `file` is the name it is written for.
Written createFor(const std::filesystem::path& at, const std::filesystem::path& file,
                  const std::string& content) {
    // O_EXCL makes the file here and now: it follows no link and opens nothing that stands there.
    const int fd = ::open(at.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) return {errno};
    int error = writeAll(fd, content, file);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) ::unlink(at.c_str());
    return {error};
}

}  // namespace

void setWriteFault(std::function<int(const std::filesystem::path& file)> fault) {
    writeFault() = std::move(fault);
}

Written createWhole(const std::filesystem::path& file, const std::string& content) {
    return createFor(file, file, content);
}

Written writeWhole(const std::filesystem::path& file, const std::string& content) {
    if (!file.is_absolute()) return {EINVAL};
    const std::filesystem::path temp = file.string() + ".new";
    Written w;
    // Whatever stands at the temporary name goes first: a file left by a write cut short, or
    // anything put there. Unlinking a link removes the link. A folder stays, and the write fails.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
            w.error = errno;
            break;
        }
        w = createFor(temp, file, content);
        if (w.error != EEXIST) break;  // something came back in between: try again
    }
    if (!w) return w;
    // A link, a pipe or a device at the file's own name is replaced, and what it led to is not
    // touched; a folder there makes the rename fail.
    if (std::rename(temp.c_str(), file.c_str()) != 0) {
        w.error = errno;
        ::unlink(temp.c_str());
        return w;
    }
    // Make the rename itself durable.
    const int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return w;
}

ReadResult readFile(const std::filesystem::path& file, std::size_t limit) {
    ReadResult r;
    // Without blocking: a pipe in the file's place would otherwise hold the game here for good.
    // Without following a link: what it leads to is no file of the game's.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        r.error = errno;
        r.found = errno == ENOENT || errno == ENOTDIR                   ? Found::Absent
                  : errno == ENXIO || errno == EISDIR || errno == ELOOP ? Found::NotAFile
                                                                        : Found::Unreadable;
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        r.error = errno;
        r.found = Found::Unreadable;
    } else if (!S_ISREG(st.st_mode)) {
        r.found = Found::NotAFile;
    } else if (static_cast<unsigned long long>(st.st_size) > limit) {
        r.found = Found::TooLarge;
    } else {
        r.found = Found::Read;
        r.text.reserve(static_cast<std::size_t>(st.st_size));
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                r.error = errno;
                r.found = Found::Unreadable;
                break;
            }
            // A file that grows while it is read is held to the same bound.
            if (r.text.size() + static_cast<std::size_t>(n) > limit) {
                r.found = Found::TooLarge;
                break;
            }
            r.text.append(buffer, static_cast<std::size_t>(n));
        }
        if (r.found != Found::Read) r.text.clear();
    }
    ::close(fd);
    return r;
}

std::optional<std::string> readWhole(const std::filesystem::path& file) {
    ReadResult r = readFile(file);
    if (r.found != Found::Read) return std::nullopt;
    return std::move(r.text);
}

}  // namespace eng
