/*
 * Plays games, damages their saves and reports what the next start made of them. The phases run in
 * a fixed order because each feeds the next: playing fills the list of real saves and attacks each
 * new one against the one before it, mutating draws on that list, and both put aside samples that
 * the last phase starts through the screens. Tallies and failure lines gather in one Figures,
 * which the report turns into tables. An exception inside a trial becomes a failure line, so that
 * one bad trial does not end the run.
 */
#include "tools/attack/campaign.h"

#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/frame/mapscene.h"
#include "game/frame/save_files.h"
#include "game/frame/save_format.h"
#include "game/model/format.h"
#include "tools/attack/keepsakes.h"
#include "tools/attack/mutate.h"
#include "tools/attack/scene_start.h"
#include "tools/attack/watchdog.h"
#include "tools/soak/plan.h"
#include "tools/soak/playthrough.h"
#include "tools/soak/sensible.h"

namespace dm::attack {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

double since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// What the player's earlier games left: crowns, the third city and a high score, carried by every
/// save of the run.
const json earlier{{"crowns", 40}, {"chicago", 1}, {"style5", 1}, {"highScore", 987654}};

/// Removes a scratch folder however its scope is left.
struct Scratch {
    fs::path folder;  // none when there is nothing to remove
    ~Scratch() {
        // The error_code form keeps remove_all from throwing out of a destructor, which would end
        // the program.
        std::error_code ec;
        if (!folder.empty()) fs::remove_all(folder, ec);
    }
};

bool keptAside(const fs::path& folder) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().filename().string().find(".damaged-") != std::string::npos) return true;
    return false;
}

}  // namespace

Figures Campaign::run() {
    o_.out = fs::absolute(o_.out);
    // Whatever the output folder held before is deleted, so it must not name a folder with
    // anything worth keeping.
    fs::remove_all(o_.out);
    fs::create_directories(o_.out / "samples");
    auto start = std::chrono::steady_clock::now();
    playGames();
    f_.played = since(start);
    start = std::chrono::steady_clock::now();
    mutateSaves();
    f_.mutated = since(start);
    start = std::chrono::steady_clock::now();
    startSamples();
    f_.started = since(start);
    f_.saves = saves_.size();
    return f_;
}

void Campaign::playGames() {
    const fs::path data = o_.out / "game";
    for (int k = 0; k < o_.games; ++k) {
        soak::GamePlan plan;
        // City changes with every game and difficulty with every third: game k = 4 gets city 4 % 3
        // = 1 and difficulty 1 + (4 / 3) % 4 = 2.
        plan.city = static_cast<City>(k % 3);
        plan.difficulty = 1 + (k / 3) % 4;
        plan.packSteps = k % styleCount;
        plan.maxMonths = o_.months;
        const std::uint64_t seed = o_.seed + static_cast<std::uint64_t>(k);
        std::mt19937_64 rng(seed);
        soak::Playthrough p(data, seed, "apple", 480, 854, earlier.dump());
        int lastTurn = 0;
        SaveBytes previous;
        p.afterEach = [&] {
            frame::MapScene* scene = p.scene();
            if (!scene || scene->game().state != GameState::Play || scene->game().turn == lastTurn) return;
            // Marked before the save is looked at, so a month whose save is missing or unreadable
            // is passed over, not tried again at the next call.
            lastTurn = scene->game().turn;
            const SaveBytes now = readSave(data);
            const auto settings = json::parse(now.settings, nullptr, false);
            if (now.empty() || settings.is_discarded() || !settings.value("data", false)) return;
            saves_.push_back(now);
            f_.months[settings.value("city", std::string("?"))].push_back(scene->game().turn);
            // The first save of a game has no older one to fall back on, so it is gathered for the
            // mutations but not attacked.
            if (!previous.empty() && previous != now) attackSave(p, *scene, previous, now, seed);
            previous = now;
        };
        try {
            soak::playSensibly(p, plan, rng);
        } catch (const std::exception& e) {
            f_.failures.push_back(fmt::format("game {} stopped: {}", k + 1, e.what()));
        }
        // The hook refers to lastTurn and previous, which are destroyed before p, so it is taken
        // off while they still exist.
        p.afterEach = nullptr;
    }
}

int Campaign::perSaveKills() const {
    // A game of M months gives M - 1 attacked saves. With the defaults that is 3 * 7 = 21 saves,
    // and 1000 kills over them round up to 48 each. The inner max keeps the divisor from being 0
    // with no games or a single month.
    const int saves = std::max(1, o_.games * (o_.months - 1));
    return std::max(1, (o_.kills + saves - 1) / saves);
}

void Campaign::attackSave(soak::Playthrough& p, frame::MapScene& scene, const SaveBytes& old,
                          const SaveBytes& now, std::uint64_t seed) {
    KillPlan plan;
    plan.folder = p.data();
    plan.old = old;
    plan.save = [&scene] { scene.stage().hooks.saveGame(); };
    // Rounding up would overshoot the total, so the last saves get what is left: after 20 saves of
    // 48 kills, the 21st gets 40 of the 1000.
    plan.kills = std::min(perSaveKills(), o_.kills - f_.kills.kills);
    plan.seed = seed;
    // About a third of the starts come from kills: with 1000 kills and 60 starts, every 50th kill
    // is kept, which makes 20.
    const int every = std::max(1, o_.kills / std::max(1, o_.starts / 3));
    plan.sample = [&](int kill, const std::string& found) {
        if (kill % every == 0) keepSample(p.data(), found);
    };
    // A fault of the attack's own costs this save's trials, not the run; the game goes on from its
    // own save either way.
    const auto trying = [&](const char* what, const std::function<void()>& trials) {
        try {
            trials();
        } catch (const std::exception& e) {
            f_.failures.push_back(fmt::format("{} of the save of month {}: a fault of the attack itself: {}",
                                              what, scene.game().turn, e.what()));
        }
    };
    if (plan.kills > 0) trying("the kills", [&] { killSave(plan, cursor_, f_.kills); });
    // The limit is tested once for each save, before its trials, not within them.
    if (f_.disk.trials < 40) {
        const DiskPlan disk{
            p.data(), old, plan.save,
            [&p] { return p.driver().requests().dump().find("Not Saved") != std::string::npos; }, seed};
        trying("the full disk", [&] { fillDisk(disk, f_.disk); });
    }
    // The trials leave the folder in whatever state the last one made, so the game's own save is
    // put back before play goes on. This stands outside the guarded calls so that it also runs
    // after one of them has thrown.
    writeSave(p.data(), now);
}

void Campaign::keepSample(const fs::path& folder, const std::string& expect) {
    // The folder is named by the sample's place in the list, so the name stays unique only while
    // each copy is followed by its push_back.
    const fs::path to = o_.out / "samples" / std::to_string(samples_.size());
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(folder)) fs::copy(e.path(), to / e.path().filename());
    // Read from the folder itself, which is written over after each trial, so that the copy stays
    // as the start will find it.
    const auto best = save::highScoreOf(menuSettings(folder));
    samples_.push_back({to, expect, best ? "High Score:\n" + insertCommas(*best) : ""});
}

Mutation Campaign::mutation(int i, const SaveBytes& base, std::mt19937_64& rng, std::string& file) const {
    const int cuts = o_.mutations / 10;
    // Drawn even for a cut that does not use it, so every mutation takes this number from the
    // generator.
    const int target = static_cast<int>(rng() % 10);
    if (i < cuts) {
        // Cut at every length: the settings whole, the store at lengths spread over it.
        const bool settings = i % 2 == 0;
        const std::string& text = settings ? base.settings : base.store;
        file = settings ? save::SaveFiles::settingsName : save::SaveFiles::storeName;
        // Even i cut the settings and odd i the store, so i / 2 counts within each. With 100000
        // mutations there are 10000 cuts: i = 5001 gives n = 2500, and the store is cut at 2500 /
        // 5000, half its length. The settings' length wraps round, from 0 up to the whole text.
        const std::size_t n = static_cast<std::size_t>(i / 2);
        return cut(text, settings ? n % (text.size() + 1)
                                  : n * text.size() / static_cast<std::size_t>(std::max(1, cuts / 2)));
    }
    // Of the ten targets, 0 to 5 mutate the store, 6 to 8 the settings, and 9 the pending file.
    if (target < 6) {
        file = save::SaveFiles::storeName;
        return mutate(base.store, rng);
    }
    if (target < 9) {
        file = save::SaveFiles::settingsName;
        return mutate(base.settings, rng);
    }
    file = save::SaveFiles::pendingName;
    // The pending file holds both halves of a save in one object. It is put beside an undamaged
    // settings and store, not in place of them.
    const json pending{{"settings", json::parse(base.settings)}, {"store", json::parse(base.store)}};
    return mutate(pending.dump(), rng);
}

fs::path Campaign::keepBroken(int i, const SaveBytes& base, const std::string& file,
                              const std::string& text) const {
    const fs::path keep = o_.out / fmt::format("broken-{}", i);
    fs::create_directories(keep);
    // Built again from memory, so that what is kept is the input of the trial and not what the
    // start made of it.
    writeSave(keep, base);
    writeFile(keep / file, text);
    return keep;
}

void Campaign::mutateSaves() {
    if (saves_.empty()) return f_.failures.push_back("no saves to mutate");
    // In memory where the system offers it: the saves written back each sync their files.
    const fs::path shm = "/dev/shm";
    const bool inMemory = fs::is_directory(shm);
    // The process id keeps two runs at once from sharing a folder in memory.
    const fs::path folder = inMemory ? shm / fmt::format("dravik-attack-{}", ::getpid()) : o_.out / "mutant";
    Watchdog watch(inMemory ? folder : fs::path(), std::chrono::seconds(120));
    const Scratch scratch{inMemory ? folder : fs::path()};
    fs::create_directories(folder);
    // One generator serves all mutations in turn, so a single one cannot be made again from its
    // number alone.
    std::mt19937_64 rng(o_.seed * 7919);
    // The other two thirds of the starts: 100000 mutations and 60 starts keep every 2500th, which
    // makes 40. A broken one is not sampled, even when its turn comes.
    const int every = std::max(1, o_.mutations / std::max(1, o_.starts * 2 / 3));
    for (int i = 0; i < o_.mutations; ++i) {
        const SaveBytes& base = saves_[static_cast<std::size_t>(i) % saves_.size()];
        std::string file, what = fmt::format("mutation {}", i);
        // Stands in the tally as the kind when making the mutation itself throws.
        Mutation m{"not made", ""};
        bool counted = false;
        try {
            m = mutation(i, base, rng, file);
            what = fmt::format("mutation {} ({} of {})", i, m.kind, file);
            writeSave(folder, base);
            writeFile(folder / file, m.text);
            watch.begin([&] {
                return fmt::format("{}: the start hung (kept in {})", what,
                                   keepBroken(i, base, file, m.text).string());
            });
            // The seed moves with i, so judging broken-7 of a run with seed 1 again in the same
            // way takes seed 8.
            Resumed r = resume(folder, o_.seed + static_cast<std::uint64_t>(i));
            watch.end();
            if (r.outcome != Outcome::Broken) {
                // A start that seemed to go well is still broken if it lost keepsakes, so this
                // comes before the tally is written.
                const std::string lost =
                    lostKeepsakes(json::parse(base.settings), file, m.text, settingsNow(folder));
                if (lost.empty())
                    ++f_.keepsakesKept;
                else
                    r = {Outcome::Broken, "the start " + lost};
            }
            ++f_.mutants[m.kind][r.outcome];
            counted = true;
            if (r.outcome == Outcome::Broken) {
                f_.failures.push_back(fmt::format("{}: {} (kept in {})", what, r.why,
                                                  keepBroken(i, base, file, m.text).string()));
            } else if (i % every == 0) {
                // The start has already worked on this folder, so the damage is laid down afresh
                // before it is copied.
                writeSave(folder, base);
                writeFile(folder / file, m.text);
                keepSample(folder, outcomeName(r.outcome));
            }
        } catch (const std::exception& e) {
            // Reached from anywhere in the trial, so end() must also bear being called before
            // begin() or a second time.
            watch.end();
            if (!counted) ++f_.mutants[m.kind][Outcome::Broken];
            f_.failures.push_back(fmt::format("{}: a fault of the attack itself: {}", what, e.what()));
        }
    }
}

void Campaign::startSamples() {
    for (const Sample& s : samples_) {
        ++f_.starts;
        try {
            startSample(s);
        } catch (const std::exception& e) {
            ++f_.startsOther;  // counted nowhere else: the start is what threw
            f_.failures.push_back(s.folder.string() + " (" + s.expect +
                                  "): a fault of the attack itself: " + e.what());
        }
    }
}

void Campaign::startSample(const Sample& s) {
    const bool refused = s.expect == outcomeName(Outcome::Refused);
    const SceneStart got = startScene(s.folder, o_.seed, !refused);
    const bool alerted = !got.alerts.empty();
    // The flags add as 0 or 1. A start without an alert is a new game if nothing was resumed, and
    // falls under the others if it resumed but did not reach the game.
    f_.startsRefused += alerted;
    f_.startsOpened += got.inGame;
    f_.startsNew += !alerted && !got.resumed;
    f_.startsOther += !alerted && got.resumed && !got.inGame;
    f_.monthsByTaps += got.monthPlayed;
    // Holds one reason at most: a later check overwrites an earlier one, so a sample adds a single
    // failure line.
    std::string wrong;
    if (refused && !alerted) wrong = "refused by the rules, but the game said nothing";
    if (!refused && alerted) wrong = "the game alerted " + got.alerts.front();
    if (s.expect != outcomeName(Outcome::NewGame) && !refused && !got.inGame)
        wrong = "the saved game did not open";
    if (!got.broken.empty()) wrong = got.broken;
    if (refused && alerted && !keptAside(s.folder)) wrong = "refused but not kept aside";
    if (!s.highScore.empty() && !got.menuShowed.count(s.highScore))
        wrong = "the menu did not show the " + s.highScore;
    if (!wrong.empty()) f_.failures.push_back(s.folder.string() + " (" + s.expect + "): " + wrong);
}

std::string report(const Figures& f, const Options& o) {
    std::string r =
        fmt::format("## Kills\n\n{} kills over {} saves of {} games ({:.1f} s with the games' play)\n\n",
                    f.kills.kills, f.kills.saves, o.games, f.played);
    r += "| step killed at | kills | resumed old | resumed new |\n|---|---|---|---|\n";
    // The separate order list sets the order of the rows, and each label in it must have an entry
    // in steps, or at() throws.
    for (const std::string& label : f.kills.order) {
        const StepTally& t = f.kills.steps.at(label);
        r += fmt::format("| {} | {} | {} | {} |\n", label, t.kills, t.old, t.fresh);
    }
    r += fmt::format("| all | {} | {} | {} |\n\n", f.kills.kills, f.kills.old, f.kills.fresh);
    r += fmt::format("{} of the starts that finished a cut save were killed as well, and started again\n\n",
                     f.kills.recoveriesKilled);
    r += fmt::format("## Mutations\n\n{} mutations of {} real saves ({:.1f} s); the saves' months by city:",
                     o.mutations, f.saves, f.mutated);
    for (const auto& [city, months] : f.months) r += fmt::format(" {} {};", city, fmt::join(months, ","));
    r += "\n\n";
    r += "| mutation | loaded, played a month | refused, kept aside | new game | broken "
         "|\n|---|---|---|---|---|\n";
    std::map<Outcome, int> all;
    for (const auto& [kind, row] : f.mutants) {
        // The row is const and holds only outcomes that occurred, so an absent one is read as 0.
        auto n = [&](Outcome k) { return row.count(k) ? row.at(k) : 0; };
        r += fmt::format("| {} | {} | {} | {} | {} |\n", kind, n(Outcome::Loaded), n(Outcome::Refused),
                         n(Outcome::NewGame), n(Outcome::Broken));
        for (const auto& [outcome, count] : row) all[outcome] += count;
    }
    r += fmt::format("| all | {} | {} | {} | {} |\n\n", all[Outcome::Loaded], all[Outcome::Refused],
                     all[Outcome::NewGame], all[Outcome::Broken]);
    r += fmt::format(
        "## Full disk\n\n{} saves onto a full disk ({} on a small disk of their own): {} told that it "
        "failed; "
        "the start found the old save {} times and the new one {} times\n\n",
        f.disk.trials, f.disk.mounts, f.disk.told, f.disk.old, f.disk.fresh);
    r += fmt::format(
        "## Starts through the screens\n\n{} starts ({:.1f} s): {} refused with the alert, {} opened the "
        "saved game ({} of them then played a month by taps), {} offered only a new game",
        f.starts, f.started, f.startsRefused, f.startsOpened, f.monthsByTaps, f.startsNew);
    if (f.startsOther > 0) r += fmt::format(", {} none of these (each a failure below)", f.startsOther);
    r += "\n\n";
    r += fmt::format(
        "## Keepsakes\n\nEvery save carried crowns, the third city's unlock and a high score; after {} of "
        "the {} mutations the start found all of them that the damage had left whole\n\n",
        f.keepsakesKept, o.mutations);
    r += fmt::format("## Failures: {}\n\n", f.failureCount());
    // These are the same three lists that failureCount() adds up, so the heading agrees with the
    // lines under it.
    for (const auto* list : {&f.kills.failures, &f.disk.failures, &f.failures})
        for (const std::string& line : *list) r += "- " + line + "\n";
    return r;
}

}  // namespace dm::attack
