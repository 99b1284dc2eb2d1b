// Every picture and sound the game can ask for ships with it.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/asset_check.h"
#include "game/crew/screens/figure_parts.h"

namespace dm {
namespace {

const std::filesystem::path assets = DRAVIK_ASSET_DIR;

std::set<std::string> manifest() {
    std::set<std::string> names;
    std::ifstream in(assets / "manifest.txt");
    std::string line;
    while (std::getline(in, line)) names.insert(line);
    return names;
}

TEST(Assets, TheManifestIsWholeAndComplete) {
    EXPECT_EQ(firstMissingAsset(assets), std::nullopt);
    const auto listed = manifest();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        if (!entry.is_regular_file()) continue;
        const std::string rel = std::filesystem::relative(entry.path(), assets).generic_string();
        if (rel.rfind("source/", 0) == 0 || rel == "manifest.txt") continue;
        EXPECT_TRUE(listed.count(rel))
            << rel << " ships but is not in the manifest (tools/assets/make-manifest)";
    }
}

TEST(Assets, EveryFileNamedInTheCodeShips) {
    const auto listed = manifest();
    const std::filesystem::path root = assets.parent_path();
    const std::regex named(R"re("([A-Za-z0-9_]+\.(png|mp3))")re");
    int seen = 0;
    for (const char* folder : {"app", "menu", "game", "engine"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            for (std::sregex_iterator m(s.begin(), s.end(), named), end; m != end; ++m) {
                const std::string file = (*m)[1];
                if (file == "screenCapture.png") continue;  // written by the game, not shipped
                ++seen;
                EXPECT_TRUE(listed.count(file)) << file << " named in " << entry.path().filename();
            }
        }
    EXPECT_GT(seen, 20);
}

TEST(Assets, EveryLookOfASoldierShips) {
    const auto listed = manifest();
    std::set<std::string> missing;
    auto check = [&](const crew::FigureSetting& setting, const Look& look, Weapon weapon, int armor) {
        for (const auto& part : crew::figureParts(setting, look, weapon, armor))
            if (!part.file.empty() && !listed.count(part.file)) missing.insert(part.file);
    };
    const Weapon weapons[] = {Weapon::Knife, Weapon::SmallArms, Weapon::LargeArms, Weapon::HeavyArms};
    // Clothes and hair go by the club, the city and the pack; skin, weapon and armour each choose
    // their own part whatever else holds, so they are walked over every setting once each.
    for (City city : {City::Baltimore, City::Albuquerque, City::Chicago})
        for (int style = 1; style <= styleCount; ++style)
            for (int club = 1; club <= banditClub; ++club) {
                const crew::FigureSetting setting{city, static_cast<Style>(style), club, {}};
                for (int top = 1; top <= 10; ++top)
                    for (int pants = 1; pants <= 4; ++pants)
                        for (int hair = 1; hair <= 9; ++hair)
                            check(setting, {hair, 1, 1, top, pants}, Weapon::Knife, 0);
                for (int skin = 1; skin <= 6; ++skin)
                    for (Weapon w : weapons)
                        for (int armor = 0; armor <= 1; ++armor) check(setting, {1, 1, skin, 1, 1}, w, armor);
            }
    EXPECT_TRUE(missing.empty()) << *missing.begin();
}

}  // namespace
}  // namespace dm
