// Speed of the rules and of the screen: the rivals' planning with big clubs, one whole month of
// rules in the third city, taps to their finished frames drawn in software, and the memory that
// twenty games in one process leave behind. These are measurements: nothing here fails on a slow
// machine.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "game/crew/rules/factory.h"
#include "game/crew/rules/new_game.h"
#include "game/crew/rules/recruit.h"
#include "game/frame/mapscene.h"
#include "game/rivals/rules/planning.h"
#include "game/turn/rules/end_of_turn.h"
#include "tools/driver/driver.h"

namespace {

std::atomic<std::int64_t> flushNanos{0};

}  // namespace

// The save makes its writes durable with fsync; the time the disk takes for it is counted apart
// from a tap's, so the figures tell the game's work and not the disk's.
extern "C" int fsync(int fd) {
    const auto start = std::chrono::steady_clock::now();
    const int result = static_cast<int>(::syscall(SYS_fsync, fd));
    flushNanos +=
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
            .count();
    return result;
}

namespace {

using namespace dm;
using Clock = std::chrono::steady_clock;

/// Soldiers through the rules until clubs `from` to the last have `size` each, spread over the map.
void growClubs(Game& game, int from, int size) {
    for (int g = from; g <= clubCount; ++g) {
        Club& club = game.club(g);
        while (club.soldiers.count() < size) {
            auto s = createSoldier(game, 300, Rank::Scout, Job::Idle, {}, g);
            Soldier& added = recruitSoldier(game, g, s);
            const Square at{game.dice.roll(1, game.grid.width()), game.dice.roll(1, game.grid.height())};
            game.moveSoldier(g, added, at);
            added.job = game.dice.oneIn(3) ? Job::Protect : Job::Deal;
        }
    }
}

/// A third-city game whose rivals have grown to `size` soldiers each, spread over the map.
Game bigGame(int size, std::uint64_t seed = 11) {
    Game game(City::Chicago, seed);
    startNewGame(game);
    growClubs(game, 2, size);
    return game;
}

void RivalPlanning(benchmark::State& state) {
    Game game = bigGame(static_cast<int>(state.range(0)));
    for (auto _ : state) AIplace(game);
}
BENCHMARK(RivalPlanning)->Arg(5)->Arg(200)->Unit(benchmark::kMillisecond);

/// The rules of one month's end in the third city, the save apart, with this many soldiers in
/// each rival club.
void WholeMonthOfRules(benchmark::State& state) {
    EndOfTurnHooks hooks = rivalHooks();
    hooks.close.save = [](Game&) {};
    hooks.close.closeTurnPanel = [](Game&) {};
    hooks.close.checkGameOver = [](Game&) {};
    hooks.close.messageOnTop = [] { return false; };
    int closed = 0, months = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Game game = bigGame(static_cast<int>(state.range(0)), 5);
        AIplace(game);
        game.state = GameState::Play;
        const int turn = game.turn;
        state.ResumeTiming();
        for (int step = 0; step < 400; ++step)
            if (nextEOTSequence(game, hooks).page == EotPage::Closed) {
                ++closed;
                break;
            }
        state.PauseTiming();
        months += game.turn - turn;
        state.ResumeTiming();
    }
    // Both should be 1: every timed run closed its month, and the calendar moved on by one.
    state.counters["closed"] = benchmark::Counter(closed, benchmark::Counter::kAvgIterations);
    state.counters["months"] = benchmark::Counter(months, benchmark::Counter::kAvgIterations);
}
BENCHMARK(WholeMonthOfRules)->Arg(30)->Arg(200)->Unit(benchmark::kMillisecond);

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool inside(const eng::DisplayObject* o, const eng::DisplayObject* group) {
    for (; o; o = o->parent())
        if (o == group) return true;
    return false;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto at = static_cast<std::size_t>(p / 100 * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(at, v.size() - 1)];
}

/// This thread's processor time so far, in milliseconds.
double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

/// A fresh documents folder with the third city unlocked, as a player who bought it has.
std::filesystem::path freshDocuments(const std::string& name) {
    const auto data = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::ofstream(data / "settings.json") << R"({"chicago": 1, "crowns": 0})";
    return data;
}

/// Plays a third-city game by taps, as a player looks around in it, and times each tap from the
/// touch to its finished frame drawn in software. The looking-up of what to tap is not timed.
class TapPlayer {
  public:
    TapPlayer(tools::Driver& driver, int soldiers, std::uint64_t seed)
        : d_(driver), soldiers_(soldiers), rng_(seed) {}

    std::vector<double> taps;       // each tap, without the disk's flush
    std::vector<double> withFlush;  // the same, flush and all
    std::vector<double> frames;     // the frames drawn while animations run, between taps
    std::vector<double> monthEnds;  // the taps that ended a month, without the flush
    std::vector<double> handling;   // each tap's part before the drawing, without the flush
    std::vector<double> drawing;    // each tap's frame
    std::vector<double> cpu;        // each tap in this thread's processor time, which other programs
                                    // on a busy machine do not lengthen

    frame::MapScene* scene() { return dynamic_cast<frame::MapScene*>(d_.engine().scenes().current()); }

    /// From the menu to play in a new game, untimed.
    void newGame() {
        d_.tap("Chicago\n1925");
        d_.wait(300);
        d_.tap("Regular");
        d_.wait(200);
        d_.tap("Next");
        d_.wait(200);
        for (int i = 0; i < 4 && scene() && !scene()->stage().popups.empty(); ++i) d_.tapAt(8, 420);
        if (soldiers_ > 0) grow();
        d_.engine().draw();
    }

    /// One round: regions and their soldiers' cards, the crew list sorted and a card from it, the
    /// Turn panel with its market and intelligence, the info panel; every third round ends the month.
    void round(int n) {
        if (!scene()) newGame();
        if (!scene()) return;
        closeAll();
        region();
        crewList();
        turnPanel();
        info();
        // Move the map, untimed, so that other regions come into view; the drag draws its frames.
        const float dx = (n % 2 == 0) ? -120.f : 120.f;
        d_.drag(160, 200, 160 + dx, 200);
        d_.engine().draw();
        if (n % 3 == 2) endMonth();
    }

  private:
    /// Soldiers through the rules until every club has this many, spread over the map.
    void grow() {
        Game& game = scene()->game();
        growClubs(game, 1, soldiers_);
        for (const Region& r : game.grid.regions()) scene()->stage().hooks.refreshMarkers(r.square);
    }

    void timedTapAt(float x, float y, std::vector<double>* also = nullptr) {
        const std::int64_t flushBefore = flushNanos;
        const double cpuStart = threadMs();
        const auto start = Clock::now();
        d_.tapAt(x, y);
        const auto handled = Clock::now();
        d_.engine().draw();
        const auto end = Clock::now();
        cpu.push_back(threadMs() - cpuStart);
        const double all = std::chrono::duration<double, std::milli>(end - start).count();
        const double flush = static_cast<double>(flushNanos - flushBefore) / 1e6;
        handling.push_back(std::chrono::duration<double, std::milli>(handled - start).count() - flush);
        drawing.push_back(std::chrono::duration<double, std::milli>(end - handled).count());
        taps.push_back(all - flush);
        withFlush.push_back(all);
        if (also) also->push_back(all - flush);
    }
    void tapItem(const eng::Item& i, std::vector<double>* also = nullptr) {
        timedTapAt(i.bounds.x + i.bounds.w / 2, i.bounds.y + i.bounds.h / 2, also);
    }

    /// Waits as the real loop does, one frame each 33 ms, timing each frame.
    void animate(int ms) {
        for (int t = 0; t < ms; t += 33) {
            const auto start = Clock::now();
            d_.wait(33);
            d_.engine().draw();
            frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }

    const eng::DisplayObject* topGroup() {
        frame::MapScene* sc = scene();
        if (!sc) return nullptr;
        const ui::Popup* top = sc->stage().popups.top();
        if (!top) return nullptr;
        if (top->kind() == ui::PopupKind::Turn) return sc->stage().turnPanel.group;
        return top->group;
    }
    bool onScreen(const eng::Item& i) {
        const float x = i.bounds.x + i.bounds.w / 2, y = i.bounds.y + i.bounds.h / 2;
        return i.object->shown() && x > 5 && x < 315 && y > 5 && y < 425;
    }
    /// The items on the top popup, or on the screen when no popup is up, that a tap can reach.
    std::vector<eng::Item> visible() {
        std::vector<eng::Item> out;
        const eng::DisplayObject* group = topGroup();
        for (const eng::Item& i : d_.look())
            if ((!group || inside(i.object, group)) && onScreen(i)) out.push_back(i);
        return out;
    }
    std::optional<eng::Item> find(const std::string& text) {
        const auto items = d_.look();
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (trimmed(it->name) == text || std::filesystem::path(it->name).filename() == text) return *it;
        return std::nullopt;
    }
    bool tapText(const std::string& text, std::vector<double>* also = nullptr) {
        const auto item = find(text);
        if (!item) return false;
        tapItem(*item, also);
        return true;
    }
    bool dialogShown() {
        eng::Group& dialogs = d_.engine().stage().dialogs();
        for (int i = 0; i < dialogs.count(); ++i)
            if (dialogs.child(i).shown()) return true;
        return false;
    }
    bool popupIs(ui::PopupKind kind) { return scene() && scene()->stage().popups.topIs(kind); }

    /// Any alert answered, every hint note and closable popup tapped away.
    void closeAll() {
        for (int guard = 0; guard < 12 && scene(); ++guard) {
            if (dialogShown()) {
                eng::Group& dialogs = d_.engine().stage().dialogs();
                bool tapped = false;
                for (const eng::Item& i : d_.look())
                    if (inside(i.object, &dialogs) && i.object->parent() &&
                        dynamic_cast<eng::Button*>(i.object->parent()) && !trimmed(i.name).empty()) {
                        tapItem(i);
                        tapped = true;
                        break;
                    }
                if (!tapped) return;
                continue;
            }
            const auto& popups = scene()->stage().popups;
            if (popups.empty()) {
                // A hint note: its close mark.
                for (const eng::Item& i : d_.look())
                    if (trimmed(i.name) == "X" && i.object->parent() && i.object->parent()->onTap &&
                        onScreen(i)) {
                        tapItem(i);
                        break;
                    }
                return;
            }
            if (!popups.top()->closable()) {
                bool tapped = false;
                for (const char* want : {"OK", "Close", "Done", "Next", "Cancel"})
                    if (!tapped)
                        for (const eng::Item& i : visible())
                            if (trimmed(i.name) == want) {
                                tapItem(i);
                                tapped = true;
                                break;
                            }
                if (!tapped) return;
                continue;
            }
            timedTapAt(8, 420);
        }
    }

    /// A soldier's name shown on the top popup, picked at random.
    std::optional<eng::Item> someSoldier() {
        Game& game = scene()->game();
        std::vector<eng::Item> names;
        std::vector<std::string> known;
        for (int g = 1; g <= clubCount; ++g)
            game.club(g).soldiers.forEach([&](const Soldier& s) { known.push_back(s.name); });
        std::sort(known.begin(), known.end());
        for (const eng::Item& i : visible())
            if (i.kind == "text" && std::binary_search(known.begin(), known.end(), trimmed(i.name)))
                names.push_back(i);
        if (names.empty()) return std::nullopt;
        return names[std::uniform_int_distribution<std::size_t>(0, names.size() - 1)(rng_)];
    }

    void region() {
        Game& game = scene()->game();
        std::vector<eng::Item> regions;
        std::vector<std::string> known;
        for (const Region& r : game.grid.regions()) known.push_back(r.name);
        std::sort(known.begin(), known.end());
        for (const eng::Item& i : visible())
            if (std::binary_search(known.begin(), known.end(), trimmed(i.name))) regions.push_back(i);
        if (regions.empty()) return;
        for (int k = 0; k < 2; ++k) {
            tapItem(regions[std::uniform_int_distribution<std::size_t>(0, regions.size() - 1)(rng_)]);
            animate(200);
            if (!popupIs(ui::PopupKind::Region)) {
                closeAll();
                continue;
            }
            if (auto soldier = someSoldier()) {
                tapItem(*soldier);  // his card
                animate(200);
            }
            closeAll();
        }
    }

    void crewList() {
        if (!tapText("crewButton.png")) return;
        animate(200);
        if (!popupIs(ui::PopupKind::Crew)) return closeAll();
        static const char* sorts[] = {"Top Hustle", "Top Aim", "Top Snoop", "Gun Type"};
        tapText(sorts[std::uniform_int_distribution<int>(0, 3)(rng_)]);
        if (auto soldier = someSoldier()) {
            tapItem(*soldier);
            animate(200);
        }
        closeAll();
    }

    void turnPanel() {
        for (const char* page : {"Black Market", "Intelligence"}) {
            if (!tapText("turnButton.png")) return;
            animate(200);
            if (!popupIs(ui::PopupKind::Turn)) return closeAll();
            tapText(page);
            animate(300);
            closeAll();
        }
    }

    void info() {
        if (!tapText("infoButton.png")) return;
        animate(200);
        closeAll();
    }

    /// "End Turn", then "Next" through the month's pages until play goes on.
    void endMonth() {
        if (!tapText("turnButton.png")) return;
        animate(200);
        if (!tapText("End Turn", &monthEnds)) return closeAll();
        for (int guard = 0; guard < 80 && scene(); ++guard) {
            animate(1000);
            if (!scene()) break;
            if (scene()->game().state == GameState::Play && !dialogShown()) break;
            if (dialogShown()) {
                closeAll();
                continue;
            }
            if (!tapText("Next", &monthEnds)) timedTapAt(8, 420, &monthEnds);
        }
        closeAll();
    }

    tools::Driver& d_;
    int soldiers_;
    std::mt19937_64 rng_;
};

/// Taps in a third-city game, each timed to its finished frame drawn in software. Arguments: the
/// soldiers in every club (0 for the game as it starts) and the pretend screen's width and height
/// in pixels. Each iteration is one round of some twenty taps; the percentiles are over every tap.
void TapToFrame(benchmark::State& state) {
    const int soldiers = static_cast<int>(state.range(0));
    tools::DriverOptions options;
    options.data = freshDocuments("dravik-bench-taps");
    options.seed = 3;
    options.width = static_cast<int>(state.range(1));
    options.height = static_cast<int>(state.range(2));
    tools::Driver driver(options);
    TapPlayer player(driver, soldiers, 7);
    player.newGame();
    int n = 0;
    for (auto _ : state) player.round(n++);
    using benchmark::Counter;
    state.counters["taps"] = Counter(static_cast<double>(player.taps.size()));
    state.counters["p50_ms"] = Counter(percentile(player.taps, 50));
    state.counters["p99_ms"] = Counter(percentile(player.taps, 99));
    state.counters["max_ms"] = Counter(percentile(player.taps, 100));
    state.counters["p99_flush_ms"] = Counter(percentile(player.withFlush, 99));
    state.counters["cpu_p99_ms"] = Counter(percentile(player.cpu, 99));
    state.counters["handle_p99_ms"] = Counter(percentile(player.handling, 99));
    state.counters["draw_p99_ms"] = Counter(percentile(player.drawing, 99));
    state.counters["month_p99_ms"] = Counter(percentile(player.monthEnds, 99));
    state.counters["frame_p99_ms"] = Counter(percentile(player.frames, 99));
    std::filesystem::remove_all(options.data);
}
BENCHMARK(TapToFrame)
    ->ArgNames({"soldiers", "width", "height"})
    ->Args({0, 480, 854})
    ->Args({200, 480, 854})
    ->Args({0, 1080, 1920})
    ->Args({200, 1080, 1920})
    ->Args({0, 1080, 2340})
    ->Args({200, 1080, 2340})
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

struct Memory {
    double rssMiB;
    double heapMiB;  // what malloc has handed out and not had back
};
Memory memoryNow() {
    Memory m{0, static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0)};
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) m.rssMiB = std::stod(line.substr(6)) / 1024.0;
    return m;
}

/// Short games one after another in one process: a new third-city game, two months, and the reset
/// through the Turn panel back to the menu. The memory after the first and after the last.
void ManyGames(benchmark::State& state) {
    const int games = static_cast<int>(state.range(0));
    Memory first{}, last{};
    int months = 0, played = 0;
    for (auto _ : state) {
        tools::DriverOptions options;
        options.data = freshDocuments("dravik-bench-games");
        options.seed = 5;
        tools::Driver driver(options);
        for (int g = 1; g <= games; ++g) {
            driver.tap("Chicago\n1925");
            driver.wait(300);
            driver.tap("Regular");
            driver.wait(200);
            driver.tap("Next");
            driver.wait(200);
            driver.tapAt(8, 420);
            driver.tapAt(8, 420);
            auto* scene = dynamic_cast<frame::MapScene*>(driver.engine().scenes().current());
            if (scene && scene->game().city == City::Chicago) ++played;
            for (int month = 0; month < 2 && scene; ++month) {
                const int turn = scene->game().turn;
                driver.tap("turnButton.png");
                driver.tap("End Turn");
                for (int taps = 0; taps < 80; ++taps) {
                    if (scene->game().state == GameState::Play && scene->stage().popups.empty()) break;
                    driver.wait(scene->game().state == GameState::Play ? 300 : 4000);
                    const bool message = scene->stage().popups.topIs(ui::PopupKind::Message);
                    if (message || !driver.tap("Next")) driver.tapAt(8, 420);
                }
                months += scene->game().turn - turn;
            }
            driver.tap("turnButton.png");
            driver.tap("Reset Game");
            driver.wait(300);
            driver.tap("Reset Game");  // the question's own button
            driver.wait(1000);
            driver.engine().draw();
            if (!driver.shows("Chicago\n1925")) {
                std::fprintf(stderr, "game %d ends with popups:", g);
                for (auto& p : driver.popups()) std::fprintf(stderr, " %s", p.c_str());
                std::fprintf(stderr, "\n");
                state.SkipWithError("a reset did not come back to the menu");
                break;
            }
            driver.requests();  // the driver's own log of them, which is not the game's
            if (g == 1) first = memoryNow();
            last = memoryNow();
        }
        std::filesystem::remove_all(options.data);
    }
    using benchmark::Counter;
    // Should be the games asked for, and two months in each.
    state.counters["games"] = Counter(played);
    state.counters["months"] = Counter(months);
    state.counters["rss_first_MiB"] = Counter(first.rssMiB);
    state.counters["rss_last_MiB"] = Counter(last.rssMiB);
    state.counters["heap_first_MiB"] = Counter(first.heapMiB);
    state.counters["heap_last_MiB"] = Counter(last.heapMiB);
}
BENCHMARK(ManyGames)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
