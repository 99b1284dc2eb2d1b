// Sharing a screenshot: the request the platform's share popup gets, and the alerts shown when it
// cannot be offered.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/model/types.h"

namespace dm {

inline constexpr std::string_view shareService = "share";
inline constexpr std::string_view combatShareMessage = "Check out this combat result\n\n";
inline constexpr std::string_view screenshotFile = "screenCapture.png";
/// The share popup opens this long after the screen is captured.
inline constexpr int shareDelay = 1000;

struct ShareRequest {
    std::string service;
    std::string message;
    std::string image;                // the screenshot, in the temporary folder
    std::optional<std::string> link;  // the game's store page, while one is set
};

/// The request for a tapped "Share" button; without a link the share goes without one.
ShareRequest shareRequest(std::string_view service, std::string_view message,
                          std::optional<std::string_view> link);

/// The message of the game-over page's share.
std::string gameOverShareMessage(City city);

struct ShareAlert {
    std::string title, text;
};
/// The platform has no share popup for the service.
ShareAlert cannotShareAlert(std::string_view service);
/// Sharing needs a build for a device.
ShareAlert simulatorAlert();
/// The share sheet cannot be shown.
ShareAlert noShareSheetAlert();

}  // namespace dm
