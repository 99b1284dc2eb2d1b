// The save round trip: whenever the game has written its files, they are read into a fresh game
// and written again, and must come out as they went in.
#pragma once

#include <filesystem>
#include <string>

namespace dm::soak {

class SaveCheck {
  public:
    explicit SaveCheck(std::filesystem::path data) : data_(std::move(data)) {}

    /// Checks the files if they changed since the last call; returns what differs, or "".
    std::string check();
    int checked() const { return checked_; }

  private:
    std::filesystem::path data_;
    std::string lastStore_;
    int checked_ = 0;
};

}  // namespace dm::soak
