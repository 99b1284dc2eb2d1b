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

constexpr const char* linkTitle = "Link";
constexpr const char* linkFailed = "This link could not be opened.";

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

}  // namespace

DesktopHooks windowHooks() {
    DesktopHooks hooks;
    hooks.alert = [](const std::string& title, const std::string& message,
                     const std::vector<std::string>& buttons, std::function<void(int)> answered) {
        showAlert(title, message, buttons, std::move(answered));
    };
    hooks.share = [](const std::string& message, const std::filesystem::path& image,
                     std::function<void(const std::string&)> copyText,
                     std::function<void(const std::filesystem::path&)> openImage) {
        showShareSheet(message, image, std::move(copyText), std::move(openImage));
    };
    hooks.open = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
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
        documents_.emplace();
        if (char* pref = SDL_GetPrefPath("pelmora", "dravik-morrant")) {
            *documents_ = pref;
            SDL_free(pref);
        } else {
            std::fprintf(stderr, "No documents folder: %s\n", SDL_GetError());
        }
    }
    return *documents_;
}

std::filesystem::path DesktopServices::temporary() {
    if (!temporary_) {
        temporary_.emplace();
        std::vector<std::filesystem::path> candidates;
        if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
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
    return renderer_.savePng(file);
}

void DesktopServices::openUrl(const std::string& url) {
    if (url.empty() || !hasScheme(url) || !hooks_.open || !hooks_.open(url))
        alert(linkTitle, linkFailed, {"OK"});
}

void DesktopServices::mail(const std::string& to, const std::string& subject, const std::string& body) {
    if (to.empty()) {
        alert(linkTitle, linkFailed, {"OK"});
        return;
    }
    openUrl(mailtoUrl(to, subject, body));
}

void DesktopServices::share(const std::string& message, const std::filesystem::path& image,
                            std::function<void(bool)> done) {
    if (!hooks_.share) {
        if (done) done(false);
        return;
    }
    hooks_.share(
        message, image,
        [this](const std::string& text) {
            if (hooks_.copy) hooks_.copy(text);
        },
        [this](const std::filesystem::path& file) { openUrl(fileUrl(file)); });
    if (done) done(true);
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
    return "file://" + percentEscape(std::filesystem::absolute(file).string(), "/");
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
