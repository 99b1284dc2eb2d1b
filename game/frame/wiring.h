// Connects the screens to one another and to the rules, through the stage's hooks.
#pragma once

namespace dm::frame {

class MapScene;
void wireScreens(MapScene& scene);

}  // namespace dm::frame
