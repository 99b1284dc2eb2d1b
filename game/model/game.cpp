/*
 * Sets up a game from its city's table and keeps two records of each soldier's place in step: his
 * own square and the per-club sets on the grid. removeSoldier goes through moveSoldier for that
 * reason.
 */
#include "game/model/game.h"

#include <algorithm>

namespace dm {

Game::Game(City c, std::uint64_t seed) : city(c), grid(cityInfo(c).width, cityInfo(c).height), dice(seed) {
    earnEstimate.fill(100);
    earnEstimate[0] = 0;
    // A new game starts as if the stash had moved in every earlier month but not in this one.
    stashMovement.fill(1);
    stashMovement[0] = 0;
    stashMovement[1] = 0;
    for (int x = 1; x <= grid.width(); ++x)
        for (int y = 1; y <= grid.height(); ++y) {
            const RegionInfo& r = info().region({x, y});
            grid.at(x, y).name = std::string(r.name);
            grid.at(x, y).capacity = r.capacity;
        }
    club(banditClub).name = "Bandits";
    club(banditClub).cash = 0;
}

Rgb Game::clubColor(int g) const {
    static constexpr std::array<Rgb, 6> colors{
        {{0, 0, 0}, {0.4f, 0.8f, 0.2f}, {1, 0.64f, 0}, {0.5f, 0.2f, 0.7f}, {1, 1, 0}, {1, 0, 0}}};
    if (g == playerClub) return playerColor;
    return colors.at(static_cast<std::size_t>(std::clamp(g, 0, banditClub)));
}

// g must be the soldier's own club, or his old entry stays behind in another club's set.
void Game::moveSoldier(int g, Soldier& soldier, Square to) {
    if (soldier.onMap() && grid.contains(soldier.square)) {
        auto& set = grid.at(soldier.square).gangs.at(static_cast<std::size_t>(g));
        set.erase(std::remove(set.begin(), set.end(), &soldier), set.end());
    }
    // Any square outside the grid counts as off the map.
    soldier.square = grid.contains(to) ? to : Square{};
    if (soldier.onMap()) {
        auto& set = grid.at(soldier.square).gangs.at(static_cast<std::size_t>(g));
        if (std::find(set.begin(), set.end(), &soldier) == set.end()) set.push_back(&soldier);
    }
}

std::shared_ptr<Soldier> Game::removeSoldier(int g, Soldier& soldier) {
    // The sets hold plain addresses, so he must leave his square before the roster lets go of him.
    moveSoldier(g, soldier, {});
    return club(g).soldiers.remove(soldier);
}

int Game::clubOf(const Soldier& soldier) const {
    for (int g = 1; g <= banditClub; ++g)
        if (club(g).soldiers.holds(soldier)) return g;
    return 0;
}

}  // namespace dm
