/*
 * Captures the screen at once, then waits on a scene timer before opening the platform's share
 * popup. A failed capture and a popup that was not shown end in the same alert, whose wording
 * depends on the platform.
 */
#include "game/turn/screens/share_screenshot.h"

#include "app/config.h"
#include "engine/engine.h"
#include "game/turn/rules/share.h"

namespace dm::turn {
namespace {

void alert(const ShareAlert& a) {
    eng::engine().services().alert(a.title, a.text, {"OK"});
}

}  // namespace

void shareScreenshot(ui::Stage& stage, std::string_view service, std::string_view message) {
    eng::Services& services = eng::engine().services();
    const ShareRequest request = shareRequest(service, message, stage.config.storeListing);
    const std::filesystem::path image = services.temporary() / request.image;
    // The capture runs before the timer is set, so the picture shows the screen as it was at the
    // tap.
    const bool captured = services.capture(image);
    const bool android = services.platformName() == "Android";
    // The scene's timers, not a page's: a share outlives the page it was asked from.
    stage.scene.timers().after(shareDelay, [request, image, captured, android] {
        // A failed capture is reported only here, after the delay, and nothing is shared.
        if (!captured) {
            alert(android ? cannotShareAlert(request.service) : noShareSheetAlert());
            return;
        }
        // Without a store listing the link is an empty string.
        eng::ShareItems items{.message = request.message, .image = image, .link = request.link.value_or("")};
        eng::engine().services().share(items, [request, android](bool shown) {
            if (!shown) alert(android ? cannotShareAlert(request.service) : noShareSheetAlert());
        });
    });
}

}  // namespace dm::turn
