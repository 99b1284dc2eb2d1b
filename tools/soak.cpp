// Plays whole games by taps, over every city, difficulty and style pack, with a sensible player
// and then a monkey, checking the game after every action and every save round trip.
//   build/soak [--games N] [--seed S] [--monkey ACTIONS] [--months M] [--out DIR] [--size WxH] [--verbose]
// A failure prints its seed and the scripts that drive replays, and exits with 1.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include <fmt/format.h>

#include "tools/soak/monkey.h"
#include "tools/soak/plan.h"
#include "tools/soak/playthrough.h"
#include "tools/soak/save_check.h"
#include "tools/soak/sensible.h"

namespace {

namespace fs = std::filesystem;
using namespace dm;
using namespace dm::soak;

struct Options {
    int games = 3;  // one a city
    std::uint64_t seed = 1;
    int monkey = 200;
    int months = 120;
    fs::path out = "soak-failures";
    bool verbose = false;
    int width = 480, height = 854;  // the monkey's screen, in pixels
};

struct CityTally {
    int games = 0, months = 0, wins = 0, over = 0;
};

/// Game k of a run: the cities in turn, then the difficulties, the packs moving on each game.
GamePlan planFor(int k, int maxMonths) {
    GamePlan plan;
    plan.city = static_cast<City>(k % 3);
    plan.difficulty = 1 + (k / 3) % 4;
    plan.packSteps = (k * 5) % styleCount;
    plan.maxMonths = maxMonths;
    return plan;
}

std::string cityName(City city) {
    std::string name = cityButton(city);
    return name.substr(0, name.find('\n'));
}

/// Runs one playthrough to its end, or prints its failure and returns false.
template <typename Play>
bool guarded(Playthrough& playthrough, const Options& o, int& saves, Play play) {
    SaveCheck check(playthrough.data());
    playthrough.afterEach = [&] {
        if (const std::string wrong = check.check(); !wrong.empty()) throw Failure(wrong);
    };
    const fs::path live = o.out / fmt::format("seed-{}-running.drive", playthrough.seed());
    playthrough.logTo(live);
    std::string failure;
    try {
        play();
    } catch (const Failure& f) {
        failure = f.what();
    } catch (const std::exception& e) {
        failure = std::string("threw ") + e.what();
    }
    playthrough.afterEach = nullptr;  // the check goes with this call
    if (!failure.empty()) {
        std::printf("FAIL seed %llu: %s\n%s", static_cast<unsigned long long>(playthrough.seed()),
                    failure.c_str(), playthrough.replay(o.out).c_str());
        std::printf("the scripts %s the failing screen\n",
                    playthrough.replaysExactly() ? "replay" : "do NOT replay (a fault of their own)");
        return false;
    }
    saves += check.checked();
    std::error_code ec;
    if (!o.verbose) fs::remove(live, ec);
    // What the screen shows at the end, to hold a replay against.
    if (o.verbose)
        std::ofstream(o.out / fmt::format("seed-{}-final.json", playthrough.seed()))
            << playthrough.driver().command("look").dump() << '\n';
    return true;
}

int run(const Options& o) {
    // A folder of its own, so that two soaks at once do not share their saves.
    const fs::path data =
        fs::temp_directory_path() / fmt::format("dravik-soak-{}-{}", o.seed, std::random_device()());
    std::map<City, CityTally> cities;
    int games = 0, months = 0, taps = 0, wins = 0, saves = 0;
    bool ok = true;
    for (int k = 0; k < o.games && ok; ++k) {
        GamePlan plan = planFor(k, o.months);
        plan.trace = o.verbose;
        const std::uint64_t seed = o.seed + static_cast<std::uint64_t>(k);
        std::mt19937_64 rng(seed);
        Playthrough playthrough(data, seed, "apple");
        GameResult result;
        ok = guarded(playthrough, o, saves, [&] { result = playSensibly(playthrough, plan, rng); });
        CityTally& c = cities[plan.city];
        ++games, ++c.games;
        months += result.months, c.months += result.months;
        wins += result.won, c.wins += result.won;
        c.over += result.over;
        taps += playthrough.tally().taps;
        if (o.verbose)
            std::printf("game %d seed %llu %s %s pack+%d: %d months, %s\n", k + 1,
                        static_cast<unsigned long long>(seed), cityName(plan.city).c_str(),
                        difficultyName(plan.difficulty).c_str(), plan.packSteps, result.months,
                        !result.over ? "unfinished"
                        : result.won ? "won"
                                     : "lost");
    }
    int monkeyMonths = 0, monkeyActions = 0;
    if (ok && o.monkey > 0) {
        const std::uint64_t seed = o.seed + 1000;
        std::mt19937_64 rng(seed);
        Playthrough playthrough(data, seed, "apple", o.width, o.height);
        ok = guarded(playthrough, o, saves, [&] { monkeyMonths = playMonkey(playthrough, o.monkey, rng); });
        monkeyActions = playthrough.tally().actions;
        taps += playthrough.tally().taps;
    }
    std::error_code ec;
    fs::remove_all(data, ec);
    for (const auto& [city, c] : cities)
        std::printf("%s: %d games, %d finished, %d months, %d wins\n", cityName(city).c_str(), c.games,
                    c.over, c.months, c.wins);
    std::printf("games %d, months %d, taps %d, wins %d; monkey %d actions, %d months; %d saves loaded back\n",
                games, months, taps, wins, monkeyActions, monkeyMonths, saves);
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--games" && hasValue) {
            o.games = std::stoi(argv[++i]);
        } else if (arg == "--seed" && hasValue) {
            o.seed = std::stoull(argv[++i]);
        } else if (arg == "--monkey" && hasValue) {
            o.monkey = std::stoi(argv[++i]);
        } else if (arg == "--months" && hasValue) {
            o.months = std::stoi(argv[++i]);
        } else if (arg == "--out" && hasValue) {
            o.out = argv[++i];
        } else if (arg == "--size" && hasValue) {
            const std::string size = argv[++i];
            const auto x = size.find('x');
            if (x == std::string::npos) {
                std::fprintf(stderr, "--size wants WIDTHxHEIGHT\n");
                return 2;
            }
            o.width = std::stoi(size.substr(0, x));
            o.height = std::stoi(size.substr(x + 1));
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else {
            std::fprintf(stderr,
                         "usage: soak [--games N] [--seed S] [--monkey ACTIONS] [--months M] [--out DIR] "
                         "[--size WxH] [--verbose]\n");
            return 2;
        }
    }
    return run(o);
}
