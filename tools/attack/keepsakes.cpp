#include "tools/attack/keepsakes.h"

#include <string_view>

#include "game/frame/save_files.h"
#include "game/frame/save_format.h"
#include "tools/attack/files.h"
#include "tools/attack/resume.h"

namespace dm::attack {

using nlohmann::json;

namespace {

/// Whether the settings text holds the keepsake as the game writes it: on a line of its own, its
/// value followed by a comma or, as the last key, by the closing brace on the next line.
bool standsWhole(const std::string& text, const std::string& key, const json& value) {
    const std::string line = "\n \"" + key + "\": " + value.dump();
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
        const std::string_view after = std::string_view(text).substr(at + line.size());
        if (after.starts_with(",") || after.starts_with("\n}")) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> expectedKeepsakes(const json& base, const std::string& file,
                                           const std::string& mutated) {
    std::vector<std::string> expected;
    if (file == save::SaveFiles::pendingName) {
        // A pending save that is whole brings its own settings; one that is not leaves the old ones.
        const json pending = json::parse(mutated, nullptr, false);
        if (pending.is_object() && pending.contains("settings")) return expected;
    }
    const bool settings = file == save::SaveFiles::settingsName;
    for (const char* key : carriedKeepsakes)
        if (base.contains(key) && (!settings || standsWhole(mutated, key, base[key])))
            expected.push_back(key);
    return expected;
}

std::string lostKeepsakes(const json& base, const std::string& file, const std::string& mutated,
                          const json& now) {
    for (const std::string& key : expectedKeepsakes(base, file, mutated))
        if (!now.contains(key) || now[key] != base[key]) return "lost its " + key;
    return "";
}

json menuSettings(const std::filesystem::path& folder) {
    save::SaveFiles files(folder);
    files.recover();
    save::FileState state = save::FileState::Absent;
    const auto settings = files.loadSettings(&state);
    if (state == save::FileState::Damaged)
        return save::readableKeepsakes(readFile(folder / save::SaveFiles::settingsName));
    return settings.value_or(json::object());
}

}  // namespace dm::attack
