// Every picture and sound the game can ask for ships with it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/asset_check.h"
#include "game/crew/screens/figure_parts.h"

namespace dm {
namespace {

// Names in the manifest and paths found by the walks are both taken relative to this folder, and
// its parent is the root under which the code folders are searched.
const std::filesystem::path assets = DRAVIK_ASSET_DIR;

// Names are kept exactly as the lines stand, so one matches only when spelled the same, folder and
// all. A manifest that can't be opened gives an empty set and no error here, which then shows up
// as every looked-up name being unlisted. The set also folds a name listed twice into one.
std::set<std::string> manifest() {
    std::set<std::string> names;
    std::ifstream in(assets / "manifest.txt");
    std::string line;
    while (std::getline(in, line)) names.insert(line);
    return names;
}

// The two halves look in opposite directions: missingAssets finds names that are listed but not on
// disk, and the walk finds files on disk that are not listed.
TEST(Assets, TheManifestIsWholeAndComplete) {
    EXPECT_EQ(missingAssets(assets), std::vector<std::string>{});
    const auto listed = manifest();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        if (!entry.is_regular_file()) continue;
        // generic_string joins with forward slashes on any platform, so a file x.png in a
        // subfolder sub is looked up as "sub/x.png".
        const std::string rel = std::filesystem::relative(entry.path(), assets).generic_string();
        // rfind with position 0 can match only at the very start, so this is a prefix test:
        // "source/a.png" is skipped, while "x/source/a.png" would still have to be listed.
        if (rel.rfind("source/", 0) == 0 || rel == "manifest.txt") continue;
        EXPECT_TRUE(listed.count(rel))
            << rel << " ships but is not in the manifest (tools/assets/make-manifest)";
    }
}

/// A folder of the test's own, gone at the end.
struct Scratch {
    // The process id keeps test runs going on at the same time apart. Two Scratch objects alive in
    // one process would share the folder, and the first to end would delete it for both.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("dravik-assets-" + std::to_string(::getpid()));
    Scratch() { std::filesystem::create_directories(root); }
    ~Scratch() { std::filesystem::remove_all(root); }
};

// The stages build on one another in the same prefix: nothing there, then a manifest with one of
// its three files, then a pointer file. The pointer comes last because from then on it decides the
// answer, even though the installed folder exists.
TEST(Assets, AnInstalledGameReadsOnlyItsInstalledFilesAndSaysWhichAreMissingAndWhere) {
    Scratch scratch;
    const std::filesystem::path prefix = scratch.root / "prefix", installed = "share/dravik-morrant/assets";
    std::filesystem::create_directories(prefix / "bin");
    const std::filesystem::path folder = prefix / installed;

    // Nothing installed: the report names the manifest and the installed folder, never the tree's.
    EXPECT_EQ(findAssets(prefix / "bin", installed), folder);
    // The folder has not been created yet: findAssets still answers with its path, and
    // missingAssets has to cope with a manifest it cannot read.
    std::string report = missingAssetsReport(missingAssets(folder), folder);
    EXPECT_NE(report.find("manifest.txt"), std::string::npos) << report;
    EXPECT_NE(report.find(folder.string()), std::string::npos) << report;
    EXPECT_EQ(report.find(assets.string()), std::string::npos) << report;

    // Some files lost: each is named, up to a count of the rest.
    std::filesystem::create_directories(folder);
    // Each unnamed stream closes at the end of its statement, so the contents are on disk before
    // missingAssets looks. The text "png" is no real picture, yet it is enough for a.png to count
    // as present.
    std::ofstream(folder / "manifest.txt") << "a.png\nb.mp3\nc.png\n";
    std::ofstream(folder / "a.png") << "png";
    EXPECT_EQ(missingAssets(folder), (std::vector<std::string>{"b.mp3", "c.png"}));
    report = missingAssetsReport(missingAssets(folder), folder);
    EXPECT_EQ(report,
              "Dravik Morrant cannot start: 2 of its pictures and sounds are missing\n(b.mp3, c.png).\nIt "
              "looked for them in\n" +
                  folder.string() + ".");
    std::vector<std::string> many;
    // Eleven names pass the limit of eight that are spelled out: 1.png to 8.png are named and 11 -
    // 8 = 3 are left for "3 more".
    for (int i = 1; i <= 11; ++i) many.push_back(std::to_string(i) + ".png");
    report = missingAssetsReport(many, folder);
    EXPECT_NE(report.find("11 of its"), std::string::npos) << report;
    EXPECT_NE(report.find("8.png and 3 more"), std::string::npos) << report;

    // A development build names its tree's folder in the file beside it.
    std::ofstream(prefix / "bin" / assetPointerFile) << "/somewhere/assets\n";
    // The line break written after the path must not end up in the answer, and the folder named
    // need not exist.
    EXPECT_EQ(findAssets(prefix / "bin", installed), "/somewhere/assets");
}

TEST(Assets, TheGameInTheBuildTreeFindsTheTreesFilesWithoutCarryingTheirFolder) {
    // The tests are built beside the game.
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    EXPECT_EQ(findAssets(here, "share/dravik-morrant/assets"), assets);
    std::ifstream game(here / "dravik-morrant", std::ios::binary);
    ASSERT_TRUE(game) << "no game beside the tests";
    std::stringstream bytes;
    bytes << game.rdbuf();
    // The search runs over the whole length of the string, so zero bytes inside the binary do not
    // cut it short.
    EXPECT_EQ(bytes.str().find(assets.string()), std::string::npos)
        << "the game carries the tree's folder, which an install would fall back to";
}

TEST(Assets, EveryFileNamedInTheCodeShips) {
    const auto listed = manifest();
    const std::filesystem::path root = assets.parent_path();
    // Only a literal that is wholly a plain file name matches; one with a slash or hyphen, or put
    // together at run time, is not seen. The raw string needs its own delimiter because the
    // pattern itself contains a bracket followed by a quote.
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
    // Without this a walk that matched nothing would pass. It counts mentions, not different
    // files: one picture named three times adds three.
    EXPECT_GT(seen, 20);
}

TEST(Assets, EveryLookOfASoldierShips) {
    const auto listed = manifest();
    std::set<std::string> missing;
    // The same part turns up in a great many combinations, so misses go into a set and are judged
    // once at the end. Parts with an empty file name are passed over.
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
                // Walking the two groups apart costs 10 * 4 * 9 = 360 outfits plus 6 * 4 * 2 = 48
                // bodies for each setting, where crossing them would take 360 * 48 = 17280.
                for (int top = 1; top <= 10; ++top)
                    for (int pants = 1; pants <= 4; ++pants)
                        for (int hair = 1; hair <= 9; ++hair)
                            check(setting, {hair, 1, 1, top, pants}, Weapon::Knife, 0);
                for (int skin = 1; skin <= 6; ++skin)
                    for (Weapon w : weapons)
                        for (int armor = 0; armor <= 1; ++armor) check(setting, {1, 1, skin, 1, 1}, w, armor);
            }
    // The message is evaluated only when the expectation fails, so begin() is never dereferenced
    // on an empty set. It names the first missing file in alphabetical order.
    EXPECT_TRUE(missing.empty()) << *missing.begin();
}

}  // namespace
}  // namespace dm
