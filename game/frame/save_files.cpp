#include "game/frame/save_files.h"

#include <algorithm>
#include <chrono>

#include "engine/storage.h"
#include "game/frame/save_format.h"

namespace dm::save {
namespace {

/// A save is five arrays and objects deep at most. Far deeper nesting is damage, and a table that
/// deep could not be copied or written back without running out of stack.
constexpr int deepest = 64;

std::optional<nlohmann::json> readObject(const std::filesystem::path& file, bool* damaged) {
    if (damaged) *damaged = false;
    const auto text = eng::readWhole(file);
    if (!text) return std::nullopt;
    int depth = 0;
    auto j = nlohmann::json::parse(
        *text,
        [&depth](int d, nlohmann::json::parse_event_t, nlohmann::json&) {
            depth = std::max(depth, d);
            return true;
        },
        false);
    if (j.is_discarded() || !j.is_object() || depth > deepest) {
        if (damaged) *damaged = true;
        return std::nullopt;
    }
    return j;
}

}  // namespace

void SaveFiles::recover() {
    unfinished_.reset();
    bool damaged = false;
    auto pending = readObject(folder_ / pendingName, &damaged);
    std::error_code ec;
    if (pending && pending->contains("settings") && (*pending)["settings"].is_object() &&
        pending->contains("store") && (*pending)["store"].is_object()) {
        if (eng::writeWhole(folder_ / storeName, (*pending)["store"].dump()) &&
            eng::writeWhole(folder_ / settingsName, (*pending)["settings"].dump(1)))
            std::filesystem::remove(folder_ / pendingName, ec);
        else
            unfinished_ = std::move(pending);  // the files on disk may be half old, half new
        return;
    }
    // A pending file that is not whole was never committed: the old save stands.
    std::filesystem::remove(folder_ / pendingName, ec);
}

std::optional<nlohmann::json> SaveFiles::loadSettings(bool* damaged) {
    if (unfinished_) return unfinished(damaged, "settings");
    return readObject(folder_ / settingsName, damaged);
}

std::optional<nlohmann::json> SaveFiles::loadStore(bool* damaged) {
    if (unfinished_) return unfinished(damaged, "store");
    return readObject(folder_ / storeName, damaged);
}

nlohmann::json SaveFiles::unfinished(bool* damaged, const char* key) const {
    if (damaged) *damaged = false;
    return (*unfinished_)[key];
}

bool SaveFiles::save(const Json& settings, const Json& store) {
    const Json pending{{"settings", settings}, {"store", store}};
    if (!eng::writeWhole(folder_ / pendingName, pending.dump())) return false;
    // From here the new save exists whole; replacing the two files may be cut short and resumed.
    std::error_code ec;
    unfinished_.reset();
    if (!eng::writeWhole(folder_ / storeName, store.dump())) {
        // Nothing is replaced yet: the old save stands, as the player is told.
        std::filesystem::remove(folder_ / pendingName, ec);
        return false;
    }
    // The new store is in place: the new save stands, and the next start writes its settings if
    // they cannot be written now.
    if (eng::writeWhole(folder_ / settingsName, settings.dump(1)))
        std::filesystem::remove(folder_ / pendingName, ec);
    else
        unfinished_ = pending;
    return true;
}

bool SaveFiles::saveSettings(const Json& settings) {
    recover();
    // Alone, these settings would be replaced by the unfinished save's at the next start.
    if (unfinished_) {
        const Json store = (*unfinished_)["store"];
        return save(settings, store);
    }
    return eng::writeWhole(folder_ / settingsName, settings.dump(1));
}

std::filesystem::path SaveFiles::keepDamaged() {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::string suffix = ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::path kept;
    for (const char* name : {settingsName, storeName}) {
        const auto from = folder_ / name;
        if (!std::filesystem::exists(from, ec)) continue;
        const auto to = folder_ / (std::string(name) + suffix);
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
        if (std::string(name) == settingsName) kept = to;
    }
    return kept;
}

std::optional<nlohmann::json> SaveFiles::setDamagedSettingsAside() {
    const auto text = eng::readWhole(folder_ / settingsName);
    keepDamaged();
    const Json readable = readableKeepsakes(text.value_or(""));
    std::error_code ec;
    if (readable.empty()) {
        std::filesystem::remove(folder_ / settingsName, ec);
        return std::nullopt;
    }
    eng::writeWhole(folder_ / settingsName, readable.dump(1));
    return readable;
}

}  // namespace dm::save
