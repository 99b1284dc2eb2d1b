// The desktop game: a phone-shaped window, its event loop, and frames drawn only when something changed.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace eng {
class Engine;
}

namespace eng::sdl {

/// Opens the window, makes the engine, calls `start` (which defines the scenes and shows the
/// first), and runs until the window closes. Returns the process's exit code: non-zero, with one
/// line on stderr, when there is no display. A font that is not installed throws
/// std::runtime_error with the line to print.
int runGame(const std::filesystem::path& assets, std::function<void(Engine&)> start);

/// Says why the game cannot start: on stderr, and in a message box where a display shows one, for a
/// game started from a desktop's menu has no terminal.
void tellStartFault(const std::string& text);

/// The largest 9:16 window, in whole screen units, that fits a usable area.
struct WindowSize {
    int width, height;
};
WindowSize phoneWindow(int usableWidth, int usableHeight);

}  // namespace eng::sdl
