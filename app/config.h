// The game's settings that are not the player's: the display and the addresses it may open.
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
    /// Where a shared screenshot points; empty: the share goes without a link.
    std::string storeListing;
    /// The store page the rating popup opens; empty: this build has no listing.
    std::string storePage;
    /// Where feedback mail goes; empty: an alert says that this build has no address.
    std::string feedbackAddress;
};

/// The settings of this build.
const Config& config();

}  // namespace dm
