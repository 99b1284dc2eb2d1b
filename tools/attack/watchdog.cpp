#include "tools/attack/watchdog.h"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace dm::attack {

Watchdog::Watchdog(std::filesystem::path scratch, std::chrono::seconds limit)
    : scratch_(std::move(scratch)), limit_(limit) {
    // Blocked here before the watch starts, so that only the watch takes them, and in its own time.
    sigemptyset(&stops_);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops_, s);
    pthread_sigmask(SIG_BLOCK, &stops_, &before_);
    thread_ = std::thread([this] { watch(); });
}

Watchdog::~Watchdog() {
    {
        std::lock_guard lock(m_);
        quit_ = true;
    }
    thread_.join();
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

void Watchdog::begin(std::function<std::string()> onHang) {
    std::lock_guard lock(m_);
    busy_ = true;
    since_ = std::chrono::steady_clock::now();
    onHang_ = std::move(onHang);
}

void Watchdog::end() {
    std::lock_guard lock(m_);
    busy_ = false;
    onHang_ = nullptr;
}

void Watchdog::watch() {
    const timespec tick{0, 200'000'000};
    for (;;) {
        if (const int s = sigtimedwait(&stops_, nullptr, &tick); s > 0)
            stop(std::string("stopped by ") + ::strsignal(s), 128 + s);
        std::lock_guard lock(m_);
        if (quit_) return;
        // The trial's thread waits on the lock while its failure is kept: it is stuck, or done.
        if (busy_ && std::chrono::steady_clock::now() - since_ > limit_)
            stop(onHang_ ? onHang_() : "a trial hung", 1);
    }
}

void Watchdog::stop(const std::string& why, int status) {
    std::error_code ec;
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ec);
    std::printf("## The run ended early\n\n- %s\n", why.c_str());
    std::fflush(stdout);
    std::_Exit(status);
}

}  // namespace dm::attack
