/*
 * Traces a forked child with ptrace and stops it at each system call, so that it can be killed
 * just before a chosen file call takes effect. runKilledAt drives the child from stop to stop;
 * fileCall picks out the calls that count as steps, and describe names the file behind each one
 * from the child's registers, memory and /proc entries. The child must be stopped whenever it is
 * inspected, so every look at it follows a waitpid.
 */
#include "tools/attack/kill.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

namespace dm::attack {
namespace {

/// The calls that touch files, and which of their arguments names the file: a descriptor or a path.
struct FileCall {
    long nr;
    // Variants of one operation share a name, so a step reads the same whichever of them the C
    // library uses.
    const char* name;
    int fdArg;    // -1 when the call takes no descriptor
    int pathArg;  // -1 when the call takes no path
};

// For renames the path argument is the source, so a step is labelled with the name the file had
// before. The last group exists only on platforms that still have the older calls.
constexpr std::array fileCalls{
    FileCall{SYS_openat, "open", -1, 1},      FileCall{SYS_write, "write", 0, -1},
    FileCall{SYS_pwrite64, "write", 0, -1},   FileCall{SYS_writev, "write", 0, -1},
    FileCall{SYS_fsync, "fsync", 0, -1},      FileCall{SYS_fdatasync, "fsync", 0, -1},
    FileCall{SYS_close, "close", 0, -1},      FileCall{SYS_ftruncate, "truncate", 0, -1},
    FileCall{SYS_renameat, "rename", -1, 1},  FileCall{SYS_renameat2, "rename", -1, 1},
    FileCall{SYS_unlinkat, "unlink", -1, 1},  FileCall{SYS_mkdirat, "mkdir", -1, 1},
    FileCall{SYS_exit_group, "exit", -1, -1},
#ifdef SYS_open
    FileCall{SYS_open, "open", -1, 0},        FileCall{SYS_creat, "open", -1, 0},
    FileCall{SYS_rename, "rename", -1, 0},    FileCall{SYS_unlink, "unlink", -1, 0},
    FileCall{SYS_mkdir, "mkdir", -1, 0},
#endif
};

const FileCall* fileCall(long nr) {
    for (const FileCall& c : fileCalls)
        if (c.nr == nr) return &c;
    return nullptr;
}

/// A text in the child's memory, read a word at a time.
std::string childText(pid_t pid, unsigned long long at) {
    std::string out;
    while (out.size() < 4096) {
        // The word itself is the return value, and -1 is a legal word; only errno tells a failed
        // read, so it has to be cleared first.
        errno = 0;
        const long word = ::ptrace(PTRACE_PEEKDATA, pid, reinterpret_cast<void*>(at + out.size()), nullptr);
        if (errno != 0) break;
        char bytes[sizeof word];
        std::memcpy(bytes, &word, sizeof word);
        for (char b : bytes) {
            if (b == '\0') return out;
            out += b;
        }
    }
    return out;
}

// A path that ends in a slash has an empty last part and is kept whole.
std::string fileName(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    return name.empty() ? path : name;
}

Step describe(pid_t pid, const FileCall& call, const __ptrace_syscall_info& info) {
    Step step{call.name, ""};
    std::error_code ec;
    if (call.pathArg >= 0) {
        const bool folder = call.nr == SYS_openat && (info.entry.args[2] & O_DIRECTORY) != 0;
        step.file = folder ? "the folder" : fileName(childText(pid, info.entry.args[call.pathArg]));
    } else if (call.fdArg >= 0) {
        // The link is read at the entry of the call, while the descriptor is still open, so even a
        // close can name its file.
        const auto fd = std::to_string(static_cast<int>(info.entry.args[call.fdArg]));
        const auto target = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/fd/" + fd, ec);
        if (ec)
            step.file = "fd " + fd;
        else
            step.file = std::filesystem::is_directory(target, ec) ? "the folder" : fileName(target.string());
    }
    return step;
}

}  // namespace

// The parent waits here until the child has ended. Steps are counted from 0 over the listed calls
// alone; a negative `at` never matches, because the count is compared after the step is added.
KillRun runKilledAt(const std::function<void()>& work, int at) {
    KillRun run;
    const pid_t pid = ::fork();
    if (pid < 0) {
        run.trouble = "fork failed";
        return run;
    }
    // The child stops itself before the work, so that the parent can set its options before the
    // first file call. It leaves by _exit, which skips exit handlers and does not flush buffers
    // copied from the parent.
    if (pid == 0) {
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::raise(SIGSTOP);
        work();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    // It starts at 0, which also swallows the child's own SIGSTOP instead of delivering it again.
    int pass = 0;  // a signal of the child's own, handed on
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, pid, nullptr, pass) != 0) {
            run.trouble = "the child could not be traced";
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return run;
        }
        pass = 0;
        ::waitpid(pid, &status, 0);
        if (WIFEXITED(status)) {
            run.finished = WEXITSTATUS(status) == 0;
            if (!run.finished) run.trouble = "the child exited with " + std::to_string(WEXITSTATUS(status));
            return run;
        }
        if (WIFSIGNALED(status)) {
            run.trouble = std::string("the child died of ") + ::strsignal(WTERMSIG(status));
            return run;
        }
        if (!WIFSTOPPED(status)) continue;
        // The trace option sets bit 0x80 on system call stops: SIGTRAP is 5, so they show 133,
        // while a plain 5 is a real signal and is handed on.
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            pass = WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info{};
        ::ptrace(PTRACE_GET_SYSCALL_INFO, pid, reinterpret_cast<void*>(sizeof info), &info);
        // Each call stops the child twice, at entry and at exit; counting both would double the
        // steps.
        if (info.op != PTRACE_SYSCALL_INFO_ENTRY) continue;
        const FileCall* call = fileCall(static_cast<long>(info.entry.nr));
        if (!call) continue;
        run.steps.push_back(describe(pid, *call, info));
        // With `at` 2, the third file call makes the size 3, and 3 - 1 matches.
        if (static_cast<int>(run.steps.size()) - 1 == at) {
            // Stopped at the entry: the call has not happened, and now never will.
            ::kill(pid, SIGKILL);
            // Reports other than the child's end are passed over, so that no dead child is left
            // unreaped.
            do ::waitpid(pid, &status, 0);
            while (!WIFEXITED(status) && !WIFSIGNALED(status));
            // At the exit itself the work is done, and the child may be gone before the kill lands.
            run.killed = (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ||
                         (call->nr == SYS_exit_group && WIFEXITED(status));
            if (!run.killed) run.trouble = "the child outlived its kill";
            return run;
        }
    }
}

}  // namespace dm::attack
