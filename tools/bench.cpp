// Speed of the rules and of the screen: the rivals' planning with big clubs, one whole month of
// rules in the third city, and a tap to its finished frame drawn in software.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/crew/rules/factory.h"
#include "game/crew/rules/new_game.h"
#include "game/crew/rules/recruit.h"
#include "game/rivals/rules/planning.h"
#include "game/turn/rules/end_of_turn.h"
#include "tools/driver/driver.h"

namespace {

using namespace dm;

/// A third-city game whose rivals have grown to `size` soldiers each, spread over the map.
Game bigGame(int size, std::uint64_t seed = 11) {
    Game game(City::Chicago, seed);
    startNewGame(game);
    for (int g = 2; g <= clubCount; ++g) {
        Club& club = game.club(g);
        while (club.soldiers.count() < size) {
            auto s = createSoldier(game, 300, Rank::Scout, Job::Idle, {}, g);
            Soldier& added = recruitSoldier(game, g, s);
            const Square at{game.dice.roll(1, game.grid.width()), game.dice.roll(1, game.grid.height())};
            game.moveSoldier(g, added, at);
            added.job = game.dice.oneIn(3) ? Job::Protect : Job::Deal;
        }
    }
    return game;
}

void RivalPlanning(benchmark::State& state) {
    Game game = bigGame(static_cast<int>(state.range(0)));
    for (auto _ : state) AIplace(game);
}
BENCHMARK(RivalPlanning)->Arg(5)->Arg(200)->Unit(benchmark::kMillisecond);

void WholeMonthOfRules(benchmark::State& state) {
    EndOfTurnHooks hooks = rivalHooks();
    hooks.close.save = [](Game&) {};
    hooks.close.closeTurnPanel = [](Game&) {};
    hooks.close.checkGameOver = [](Game&) {};
    hooks.close.messageOnTop = [] { return false; };
    for (auto _ : state) {
        state.PauseTiming();
        Game game = bigGame(30, 5);
        AIplace(game);
        game.state = GameState::Play;
        state.ResumeTiming();
        for (int step = 0; step < 400; ++step)
            if (nextEOTSequence(game, hooks).page == EotPage::Closed) break;
    }
}
BENCHMARK(WholeMonthOfRules)->Unit(benchmark::kMillisecond);

void TapToFrame(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "dravik-bench";
    std::filesystem::remove_all(data);
    tools::DriverOptions options;
    options.data = data;
    options.seed = 3;
    tools::Driver driver(options);
    driver.tap("Poetown\n1985");
    driver.wait(300);
    driver.tap("Regular");
    driver.wait(300);
    for (auto _ : state) {
        driver.tapAt(160, 415);  // the overlay, or the map
        driver.engine().draw();
    }
}
BENCHMARK(TapToFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
