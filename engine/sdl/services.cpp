#include "engine/sdl/services.h"

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/dialogs.h"
#include "engine/sdl/renderer.h"

namespace eng::sdl {
namespace {

/// What an alert says when something cannot be handed to the system: its title and its message.
struct Failed {
    const char* title;
    const char* message;
};
constexpr Failed linkFailed{"Link", "This link could not be opened."};
constexpr Failed mailFailed{"Mail", "This mail could not be opened."};
constexpr Failed noAddress{"Mail", "This build has no address to write to."};
constexpr Failed pictureFailed{"Picture", "This picture could not be opened."};

/// Whether an address starts with a scheme, so the handler cannot take it for a file or an option.
bool hasScheme(const std::string& url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
        return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

/// Whether the system's handler for addresses is there to be started.
bool haveOpener() {
#if defined(__APPLE__) || defined(_WIN32)
    return true;
#else
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    while (!folders.empty()) {
        const std::size_t end = folders.find(':');
        const std::string_view folder = folders.substr(0, end);
        if (!folder.empty() && ::access((std::string(folder) + "/xdg-open").c_str(), X_OK) == 0) return true;
        if (end == std::string_view::npos) break;
        folders.remove_prefix(end + 1);
    }
    return false;
#endif
}

/// The desktop's folder for a user's data: $XDG_DATA_HOME when it is an absolute path, else
/// $HOME/.local/share when HOME is one; empty when neither is. A relative one is ignored, as the
/// desktop's rules say: it would name a folder under wherever the game was started.
std::filesystem::path dataHome() {
    const auto absolute = [](const char* name) -> std::optional<std::filesystem::path> {
        const char* value = std::getenv(name);
        if (!value || value[0] != '/') return std::nullopt;
        return std::filesystem::path(value);
    };
    if (auto xdg = absolute("XDG_DATA_HOME")) return *xdg;
    if (auto home = absolute("HOME")) return *home / ".local/share";
    return {};
}

}  // namespace

DesktopHooks windowHooks() {
    DesktopHooks hooks;
    hooks.alert = [](const std::string& title, const std::string& message,
                     const std::vector<std::string>& buttons, std::function<void(int)> answered) {
        showAlert(title, message, buttons, std::move(answered));
    };
    hooks.share = [](const ShareItems& items, std::function<void(const std::string&)> copyText,
                     std::function<void(const std::filesystem::path&)> openImage) {
        showShareSheet(items, std::move(copyText), std::move(openImage));
    };
    // SDL hands the address to xdg-open and does not wait to hear how it went, so a system
    // without it would otherwise give no answer at all.
    hooks.open = [](const std::string& url) { return haveOpener() && SDL_OpenURL(url.c_str()) == 0; };
    hooks.copy = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    return hooks;
}

DesktopServices::DesktopServices(SdlRenderer& renderer, DesktopHooks hooks)
    : renderer_(renderer), hooks_(std::move(hooks)) {}

Vec2 DesktopServices::devicePixels() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.handle(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

std::filesystem::path DesktopServices::documents() {
    if (!documents_) {
#if defined(__APPLE__) || defined(_WIN32) || defined(__ANDROID__)
        documents_.emplace();
        if (char* pref = SDL_GetPrefPath("pelmora", "dravik-morrant")) {
            *documents_ = pref;
            SDL_free(pref);
        } else {
            std::fprintf(stderr, "No documents folder: %s\n", SDL_GetError());
        }
#else
        // SDL would take a relative XDG_DATA_HOME or HOME as it is and make folders under the one
        // the game was started from, and an empty XDG_DATA_HOME as the root.
        documents_ = dataFolder("pelmora/dravik-morrant");
        if (documents_->empty())
            std::fprintf(stderr,
                         "No documents folder: XDG_DATA_HOME or HOME must be an absolute path to a "
                         "folder that can be made.\n");
#endif
    }
    return *documents_;
}

std::filesystem::path DesktopServices::temporary() {
    if (!temporary_) {
        temporary_.emplace();
        std::vector<std::filesystem::path> candidates;
        // A relative one is none, as the desktop's rules say: it would be under the working folder.
        if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/')
            candidates.push_back(std::filesystem::path(runtime) / "dravik-morrant");
        if (!documents().empty()) candidates.push_back(documents() / "temporary");
        for (const auto& c : candidates) {
            if (auto folder = privateFolder(c)) {
                *temporary_ = *folder;
                break;
            }
        }
        if (temporary_->empty())
            std::fprintf(stderr, "No private temporary folder: screen captures are off.\n");
    }
    return *temporary_;
}

bool DesktopServices::capture(const std::filesystem::path& file) {
    // A relative path would land wherever the game was started from.
    std::error_code ec;
    if (file.empty() || !file.is_absolute() || !std::filesystem::is_directory(file.parent_path(), ec))
        return false;
    return renderer_.savePng(file);
}

void DesktopServices::openUrl(const std::string& url) {
    open(url, linkFailed.title, linkFailed.message);
}

void DesktopServices::open(const std::string& url, const char* title, const char* failed) {
    // A local page that is not there is said at once; the system's handler would fail out of sight.
    const bool missingFile = url.starts_with("file://") && !readableFile(percentUnescape(url.substr(7)));
    if (url.empty() || !hasScheme(url) || missingFile || !hooks_.open || !hooks_.open(url))
        alert(title, failed, {"OK"});
}

void DesktopServices::mail(const std::string& to, const std::string& subject, const std::string& body) {
    if (to.empty()) {
        alert(noAddress.title, noAddress.message, {"OK"});
        return;
    }
    open(mailtoUrl(to, subject, body), mailFailed.title, mailFailed.message);
}

void DesktopServices::share(const ShareItems& items, std::function<void(bool)> done) {
    if (!hooks_.share) {
        if (done) done(false);
        return;
    }
    hooks_.share(
        items,
        [this](const std::string& text) {
            if (hooks_.copy) hooks_.copy(text);
        },
        [this](const std::filesystem::path& file) { openPicture(file); });
    if (done) done(true);
}

void DesktopServices::openPicture(const std::filesystem::path& file) {
    const std::string url = readableFile(file) ? fileUrl(file) : std::string();
    open(url, pictureFailed.title, pictureFailed.message);
}

void DesktopServices::rate() {
    alert("Rate Dravik Morrant", "This build has no store listing to rate.", {"OK"});
}

void DesktopServices::alert(const std::string& title, const std::string& message,
                            const std::vector<std::string>& buttons, std::function<void(int)> answered) {
    if (hooks_.alert) hooks_.alert(title, message, buttons, std::move(answered));
}

std::string percentEscape(std::string_view text, std::string_view keep) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' ||
            keep.find(ch) != std::string_view::npos) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

std::string percentUnescape(std::string_view text) {
    auto digit = [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
               : std::isxdigit(static_cast<unsigned char>(c))
                   ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                   : -1;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = digit(text[i + 1]), lo = digit(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string mailtoUrl(const std::string& to, const std::string& subject, const std::string& body) {
    std::string lines;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\n' && (i == 0 || body[i - 1] != '\r')) lines += '\r';
        lines += body[i];
    }
    std::string url = "mailto:" + percentEscape(to, "@");
    std::string sep = "?";
    if (!subject.empty()) {
        url += sep + "subject=" + percentEscape(subject);
        sep = "&";
    }
    if (!lines.empty()) url += sep + "body=" + percentEscape(lines);
    return url;
}

std::string fileUrl(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::path whole = file.empty() ? file : std::filesystem::absolute(file, ec);
    if (whole.empty() || ec) return {};
    return "file://" + percentEscape(whole.lexically_normal().string(), "/");
}

std::filesystem::path dataFolder(const std::filesystem::path& name) {
    const std::filesystem::path home = dataHome();
    if (home.empty()) return {};
    // Each folder on the way that is not there is made for this user alone, as the desktop's rules
    // ask of the data home, and as SDL makes them.
    std::filesystem::path folder;
    for (const auto& part : home / name) {
        folder /= part;
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return {};
    // Ends in a separator, as SDL's preference path does.
    return folder / "";
}

std::optional<std::filesystem::path> privateFolder(const std::filesystem::path& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    struct stat st {};
    // lstat: a link in its place, even to a folder of ours, is not taken.
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return std::nullopt;
    if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) return std::nullopt;
    return folder;
}

}  // namespace eng::sdl
