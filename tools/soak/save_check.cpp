#include "tools/soak/save_check.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/frame/save_files.h"
#include "game/frame/save_format.h"

namespace dm::soak {
namespace {

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// The first key whose values differ, for the report.
std::string firstDifference(const nlohmann::json& want, const nlohmann::json& got) {
    for (auto it = want.begin(); it != want.end(); ++it)
        if (!got.contains(it.key()) || got[it.key()] != it.value()) return it.key();
    for (auto it = got.begin(); it != got.end(); ++it)
        if (!want.contains(it.key())) return it.key();
    return "?";
}

}  // namespace

std::string SaveCheck::check() {
    using save::SaveFiles;
    const std::string storeText = readAll(data_ / SaveFiles::storeName);
    const std::string settingsText = readAll(data_ / SaveFiles::settingsName);
    // Only a whole save writes the store; the settings alone are written for the keepsakes too.
    if (storeText == lastStore_) return "";
    lastStore_ = storeText;
    // A save is whole once its pending file is gone.
    if (std::filesystem::exists(data_ / SaveFiles::pendingName)) return "a save was left pending";
    if (storeText.empty() || settingsText.empty()) return "";
    const auto settings = nlohmann::json::parse(settingsText, nullptr, false);
    const auto store = nlohmann::json::parse(storeText, nullptr, false);
    if (settings.is_discarded()) return "settings.json does not parse";
    if (store.is_discarded()) return "store.json does not parse";
    // The store outlives a finished game; only a game in progress must load back.
    if (!settings.value("data", false)) return "";
    const auto city = cityFromKey(settings.value("city", std::string("Baltimore")));
    if (!city) return "settings.json names no city";
    // As the game scene opens a save: the keepsakes, then the game itself.
    Game game(*city, 1);
    save::readKeepsakes(settings, game);
    if (const auto error = save::restore(settings, store, game))
        return "the save does not load: " + error->what;
    ++checked_;
    const nlohmann::json again = save::writeStore(game);
    if (again != store) return "the store loads back different at key " + firstDifference(store, again);
    nlohmann::json settingsAgain = settings;
    save::writeSettings(game, settingsAgain);
    if (settingsAgain != settings)
        return "the settings load back different at key " + firstDifference(settings, settingsAgain);
    return "";
}

}  // namespace dm::soak
