#include "engine/storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace eng {

bool writeWhole(const std::filesystem::path& file, const std::string& content) {
    if (!file.is_absolute()) return false;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temp = file.string() + ".new";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::size_t done = 0;
    bool ok = true;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    // Make the rename itself durable.
    const int dir =
        ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

ReadResult readFile(const std::filesystem::path& file, std::size_t limit) {
    ReadResult r;
    // Without blocking: a pipe in the file's place would otherwise hold the game here for good.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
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
