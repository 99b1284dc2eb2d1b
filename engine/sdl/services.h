// What the game asks of a desktop: the window's size, the documents and temporary folders, screen
// capture, and links and mail handed to the system. Alerts and sharing are drawn in the window.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services.h"

namespace eng::sdl {

class SdlRenderer;

/// Where the services' dialogs and addresses go; the tests put their own in.
struct DesktopHooks {
    std::function<void(const std::string& title, const std::string& message,
                       const std::vector<std::string>& buttons, std::function<void(int)> answered)>
        alert;
    std::function<void(const ShareItems& items, std::function<void(const std::string&)> copyText,
                       std::function<void(const std::filesystem::path&)> openImage)>
        share;
    /// Hands an address to the system's handler; false when it could not.
    std::function<bool(const std::string& url)> open;
    std::function<void(const std::string& text)> copy;
};

/// The engine's dialogs, and the system's handler through SDL, which starts no shell.
DesktopHooks windowHooks();

class DesktopServices : public Services {
  public:
    explicit DesktopServices(SdlRenderer& renderer, DesktopHooks hooks = windowHooks());

    Vec2 devicePixels() override;
    std::string platformName() override { return "desktop"; }
    /// Nothing is sold on a desktop.
    std::string targetStore() override { return "none"; }
    Store* store() override { return nullptr; }

    /// The game's folder under the desktop's data home; empty when there is none.
    std::filesystem::path documents() override;
    /// Empty when no folder of this user's alone can be had.
    std::filesystem::path temporary() override;
    /// Refuses an empty or relative path and a folder that is not there.
    bool capture(const std::filesystem::path& file) override;

    void openUrl(const std::string& url) override;
    void mail(const std::string& to, const std::string& subject, const std::string& body) override;
    void share(const ShareItems& items, std::function<void(bool)> done) override;
    /// Opens a picture in the system's viewer; an alert says so when the file cannot be read.
    void openPicture(const std::filesystem::path& file);
    /// There is no store listing to rate; an alert says so.
    void rate() override;
    void alert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
               std::function<void(int)> answered = {}) override;

  private:
    /// Hands an address to the system's handler; where there is none, or it refuses, an alert with
    /// this title and message says so.
    void open(const std::string& url, const char* title, const char* failed);

    SdlRenderer& renderer_;
    DesktopHooks hooks_;
    std::optional<std::filesystem::path> documents_, temporary_;
};

/// Escapes every byte but RFC 3986's unreserved characters and those in `keep` as %XX.
std::string percentEscape(std::string_view text, std::string_view keep = {});
/// Undoes percentEscape; a % without two hex digits after it stays as it is.
std::string percentUnescape(std::string_view text);
/// A mailto: address with its parts escaped; line breaks in the body become CR LF.
std::string mailtoUrl(const std::string& to, const std::string& subject, const std::string& body);
/// A file: address for a local file; empty for an empty path.
std::string fileUrl(const std::filesystem::path& file);
/// The folder of this name under the desktop's data home ($XDG_DATA_HOME, else $HOME/.local/share,
/// each only when absolute), made where it is not there, each missing folder on the way with mode
/// 0700. Empty, with nothing made, when there is no data home; empty too when it cannot be made.
std::filesystem::path dataFolder(const std::filesystem::path& name);
/// Makes a folder, or takes an existing one, that only this user can enter (mode 0700), and is
/// neither a link nor another user's. Nothing when that cannot be had.
std::optional<std::filesystem::path> privateFolder(const std::filesystem::path& folder);

}  // namespace eng::sdl
