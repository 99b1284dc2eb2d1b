// Sharing a screenshot: the screen is captured at the tap, and a second later the platform's share
// popup gets the picture, the message and, while this build has one, the store listing's link.
#pragma once

#include <string_view>

#include "game/ui/stage.h"

namespace dm::turn {

void shareScreenshot(ui::Stage& stage, std::string_view service, std::string_view message);

}  // namespace dm::turn
