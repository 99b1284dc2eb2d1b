/*
 * Turns the help page setting into an address to open: an empty setting or one with a scheme
 * passes through unchanged, while a path is made absolute, normalised and escaped.
 */
#include "game/crew/screens/help_link.h"

#include <filesystem>

#include "engine/engine.h"

namespace dm::crew {
namespace {

bool hasScheme(const std::string& s) {
    const auto colon = s.find(':');
    if (colon == std::string::npos || colon < 2) return false;  // "C:" is a drive, not a scheme
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = s[i];
        const bool ok =
            std::isalpha(static_cast<unsigned char>(c)) ||
            (i > 0 && (std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'));
        if (!ok) return false;
    }
    return true;
}

/// Percent-escapes a path for a file: address, keeping its slashes.
std::string escapePath(const std::string& path) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : path) {
        // The unsigned copy matters: a negative char is out of range for isalnum and would give a
        // negative index into hex. Each byte is escaped alone, so a space becomes %20 and a
        // two-byte UTF-8 letter becomes two escapes.
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

std::string helpPageUrl(const std::string& setting) {
    if (setting.empty() || hasScheme(setting)) return setting;
    std::filesystem::path file(setting);
    if (file.is_relative()) file = eng::engine().asset(setting);
    return "file://" + escapePath(std::filesystem::absolute(file).lexically_normal().string());
}

}  // namespace dm::crew
