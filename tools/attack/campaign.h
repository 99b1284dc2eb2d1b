// The saved game under attack, as one run: whole games are played by taps and at every new month
// the game's own save is killed at each of its steps; the saves of those games are then mutated;
// saves are made onto a full disk; and samples of it all are started again through the screens.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tools/attack/files.h"
#include "tools/attack/full_disk.h"
#include "tools/attack/kills.h"
#include "tools/attack/mutate.h"
#include "tools/attack/resume.h"

namespace dm::soak {
class Playthrough;
}
namespace dm::frame {
class MapScene;
}

namespace dm::attack {

struct Options {
    int kills = 1000;
    int mutations = 100000;
    int games = 3;
    int months = 8;
    std::uint64_t seed = 1;
    int starts = 60;  // starts through the real screens, sampled from the kills and mutations
    std::filesystem::path out = "attack-out";
};

/// What a run counted.
struct Figures {
    KillTally kills;
    DiskTally disk;
    std::map<std::string, std::map<Outcome, int>> mutants;  // by kind of mutation
    std::size_t saves = 0;                                  // real saves gathered from the games
    std::map<std::string, std::vector<int>> months;         // the months of those saves, by city
    // Every start is one of: refused with the alert, opened the saved game, offered only a new
    // game, or none of these (a "Resume" that opened nothing, a fault of the attack: each a failure).
    int starts = 0, startsRefused = 0, startsOpened = 0, startsNew = 0, startsOther = 0, monthsByTaps = 0;
    int keepsakesKept = 0;  // mutated saves after whose start the keepsakes were found as they should be
    double played = 0, mutated = 0, started = 0;  // seconds
    std::vector<std::string> failures;
    std::size_t failureCount() const {
        return failures.size() + kills.failures.size() + disk.failures.size();
    }
};

class Campaign {
  public:
    explicit Campaign(Options o) : o_(std::move(o)) {}
    Figures run();

  private:
    /// A start to make later through the real screens, on a copy of a folder.
    struct Sample {
        std::filesystem::path folder;
        std::string expect;     // "old", "new", "loaded", "refused" or "new game"
        std::string highScore;  // as the menu shows it, when the sample's settings hold one
    };

    void playGames();
    void attackSave(soak::Playthrough& p, frame::MapScene& scene, const SaveBytes& old, const SaveBytes& now,
                    std::uint64_t seed);
    int perSaveKills() const;
    void keepSample(const std::filesystem::path& folder, const std::string& expect);
    /// The `i`th mutation of a save, and the name of the file it replaces.
    Mutation mutation(int i, const SaveBytes& base, std::mt19937_64& rng, std::string& file) const;
    /// The save with one file mutated, kept in the output folder to look at again.
    std::filesystem::path keepBroken(int i, const SaveBytes& base, const std::string& file,
                                     const std::string& text) const;
    void mutateSaves();
    void startSamples();
    void startSample(const Sample& s);

    Options o_;
    Figures f_;
    std::vector<SaveBytes> saves_;
    int cursor_ = 0;
    std::vector<Sample> samples_;
};

/// The figures as the tables of a report.
std::string report(const Figures& f, const Options& o);

}  // namespace dm::attack
