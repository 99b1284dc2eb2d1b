// The desktop game: a phone-shaped window, its event loop, and frames drawn only when something changed.
#pragma once

#include <filesystem>
#include <functional>

namespace eng {
class Engine;
}

namespace eng::sdl {

/// Opens the window, makes the engine, calls `start` (which defines the scenes and shows the
/// first), and runs until the window closes. Returns the process's exit code: non-zero, with one
/// line on stderr, when there is no display. A font that is not installed throws
/// std::runtime_error with the line to print.
int runGame(const std::filesystem::path& assets, std::function<void(Engine&)> start);

/// The largest 9:16 window, in whole screen units, that fits a usable area.
struct WindowSize {
    int width, height;
};
WindowSize phoneWindow(int usableWidth, int usableHeight);

}  // namespace eng::sdl
