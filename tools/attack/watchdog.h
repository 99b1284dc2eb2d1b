// A watch over the trials of a run, so that however the run ends it says why and leaves no scratch
// folder behind: a trial that hangs ends the run with its failure, and so does a signal to stop.
#pragma once

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace dm::attack {

class Watchdog {
  public:
    /// Watches from now until it is destroyed; `scratch`, when given, is removed if the run ends
    /// while it watches. Meanwhile a signal to stop (interrupt, terminate, hang up) ends the run
    /// as well, with the scratch folder removed.
    Watchdog(std::filesystem::path scratch, std::chrono::seconds limit);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// A trial begins. Should it outlast the limit, `onHang` keeps what it needs and gives the
    /// failure's line, which is printed, and the run ends with 1.
    void begin(std::function<std::string()> onHang);
    void end();

  private:
    void watch();
    [[noreturn]] void stop(const std::string& why, int status);

    std::filesystem::path scratch_;
    std::chrono::seconds limit_;
    sigset_t stops_{}, before_{};
    std::mutex m_;
    bool quit_ = false;
    bool busy_ = false;
    std::chrono::steady_clock::time_point since_;
    std::function<std::string()> onHang_;
    std::thread thread_;
};

}  // namespace dm::attack
