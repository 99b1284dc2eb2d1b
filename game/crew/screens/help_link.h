// The address that "Help & Hints" opens.
#pragma once

#include <string>

namespace dm::crew {

/// A web address as it stands; a relative path names a file among the game's installed assets and
/// becomes a file: address.
std::string helpPageUrl(const std::string& setting);

}  // namespace dm::crew
