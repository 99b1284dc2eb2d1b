// Alerts and the share popup, drawn in the window above every scene.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace eng {

/// A modal alert with a title, a message and buttons; `answered` gets the button's position from 1.
void showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
               std::function<void(int)> answered = {});

/// Offers a message and a picture to pass on: the player copies the one and opens the other.
void showShareSheet(const std::string& message, const std::filesystem::path& image,
                    std::function<void(const std::string&)> copyText,
                    std::function<void(const std::filesystem::path&)> openImage);

/// How many alerts and share popups are open.
int openDialogs();

}  // namespace eng
