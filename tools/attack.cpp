// The saved game under attack. Whole games are played by taps; at every new month the game's own
// save is killed at each of its steps, and every start after a kill must find the old save or the
// new one, whole. The saves of those games are then mutated and each must load and play a month,
// or be refused with the alert and kept aside. Saves onto a full disk must fail without harm.
//   build/attack [--kills N] [--mutations N] [--games G] [--months M] [--seed S] [--starts N] [--out DIR]
//   build/attack --seed S --resume DIR    judges one folder as a mutation is judged
//   build/attack --seed S --start DIR     starts one folder through the screens, as a sample is
// Prints its figures as tables; exits with 1 on any failure, each one listed. A trial that hangs, or
// a signal to stop, ends the run early with a line that says so.
#include <cstdio>
#include <exception>
#include <string>

#include "tools/attack/campaign.h"
#include "tools/attack/scene_start.h"

namespace {

int run(int argc, char** argv) {
    dm::attack::Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--kills" && hasValue) {
            o.kills = std::stoi(argv[++i]);
        } else if (arg == "--mutations" && hasValue) {
            o.mutations = std::stoi(argv[++i]);
        } else if (arg == "--games" && hasValue) {
            o.games = std::stoi(argv[++i]);
        } else if (arg == "--months" && hasValue) {
            o.months = std::stoi(argv[++i]);
        } else if (arg == "--seed" && hasValue) {
            o.seed = std::stoull(argv[++i]);
        } else if (arg == "--starts" && hasValue) {
            o.starts = std::stoi(argv[++i]);
        } else if (arg == "--out" && hasValue) {
            o.out = argv[++i];
        } else if (arg == "--resume" && hasValue) {
            // One folder, as a mutation is judged: to look again at one that broke.
            const auto r = dm::attack::resume(argv[++i], o.seed);
            std::printf("%s %s\n", dm::attack::outcomeName(r.outcome), r.why.c_str());
            return r.outcome == dm::attack::Outcome::Broken ? 1 : 0;
        } else if (arg == "--start" && hasValue) {
            // One folder started through the screens, as a sample is.
            const auto s = dm::attack::startScene(argv[++i], o.seed, true);
            std::printf("alerts %zu, in game %d, month %d, a month played %d %s\n", s.alerts.size(), s.inGame,
                        s.turn, s.monthPlayed, s.broken.c_str());
            return s.broken.empty() ? 0 : 1;
        } else {
            std::fprintf(stderr,
                         "usage: attack [--kills N] [--mutations N] [--games G] [--months M] [--seed S] "
                         "[--starts N] [--out DIR] | [--seed S] --resume DIR | [--seed S] --start DIR\n");
            return 2;
        }
    }
    const dm::attack::Figures f = dm::attack::Campaign(o).run();
    std::fputs(dm::attack::report(f, o).c_str(), stdout);
    return f.failureCount() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // What the run itself could not do (a number it was given, a folder it could not make) is said
    // as such, and ends it with 1 like any failure.
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "attack: %s\n", e.what());
        return 1;
    }
}
