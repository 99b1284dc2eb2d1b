// Alerts and the share popup, drawn in the window above every scene.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/services.h"

namespace eng {

/// A modal alert with a title, a message and buttons; `answered` gets the button's position from 1.
void showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
               std::function<void(int)> answered = {});

/// Shows what a share passes on: the picture while its file can be read, the message, and the link
/// or a line saying that there is none. Only the buttons with something to act on are offered.
void showShareSheet(const ShareItems& items, std::function<void(const std::string&)> copyText,
                    std::function<void(const std::filesystem::path&)> openImage);

/// The text a share passes on: the message and then the link.
std::string sharedText(const ShareItems& items);
/// Whether a file is there and can be read now.
bool readableFile(const std::filesystem::path& file);

/// The line a share sheet shows in place of a link.
inline constexpr const char* noStorePage = "This build has no store page.";

/// How many alerts and share popups are open.
int openDialogs();

}  // namespace eng
