/*
 * Builds the texts for sharing a screenshot; it sends nothing itself.
 */
#include "game/turn/rules/share.h"

namespace dm {

ShareRequest shareRequest(std::string_view service, std::string_view message,
                          std::optional<std::string_view> link) {
    // The views are copied into strings, so the request can outlive the caller's text.
    ShareRequest r{std::string(service), std::string(message), std::string(screenshotFile), std::nullopt};
    // An empty link counts as none, so r.link never holds an empty string.
    if (link && !link->empty()) r.link = std::string(*link);
    return r;
}

std::string gameOverShareMessage(City city) {
    // The key itself is shown to the player, so changing it changes this sentence.
    return "I own " + std::string(cityKey(city)) + "! Try to beat my high score.";
}

ShareAlert cannotShareAlert(std::string_view service) {
    const std::string s(service);
    return {"Cannot send " + s + " message.",
            "Please setup your " + s +
                " account or check your network connection (on android this means that the package/app (eg "
                "Twitter) is not installed on the device)"};
}

ShareAlert simulatorAlert() {
    return {"Build for device", "Sharing needs a build for a device; it cannot run in the simulator."};
}

ShareAlert noShareSheetAlert() {
    return {"Error", "Can't display the view controller. Are you running iOS 7 or later?"};
}

}  // namespace dm
