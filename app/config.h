// The game's settings that are not the player's: the display and the addresses it may open.
// The addresses are set for a build (CMake's DRAVIK_* settings).
#pragma once

#include <string>

namespace dm {

struct Config {
    /// The content area, scaled uniformly into the screen with bars where the shapes differ.
    static constexpr int contentWidth = 320;
    static constexpr int contentHeight = 500;
    static constexpr int framesPerSecond = 30;

    /// The "Help & Hints" page; by default the page that ships with the game.
    std::string helpPage = "help/index.html";
    /// The store page that a shared screenshot and the free crown point to; empty: the share sheet
    /// says that this build has none.
    std::string storeListing;
    /// The store page the rating popup opens; empty: this build has no listing.
    std::string storePage;
    /// Where feedback mail goes; empty: an alert says that this build has no address.
    std::string feedbackAddress;
};

/// The settings of this build.
const Config& config();

}  // namespace dm
