#include "game/crew/rules/fixed_rosters.h"

#include <array>
#include <optional>
#include <vector>

#include "game/crew/rules/factory.h"
#include "game/crew/rules/roster_names.h"

namespace dm {
namespace {

/// One man's place in a fixed roster: his square (none for a man who waits for his club's first
/// orders) and what differs from the roster's rule.
struct Post {
    Square square;
    bool lieutenant = false;
    std::optional<int> edge;
    std::optional<int> hustle;
    bool protect = false;
};

/// Columns x1 to x2 of rows y1 to y2.
struct Block {
    int x1, x2, y1, y2;
};

struct FixedRoster {
    int grit;  // the first five men's brutality is their position mod 5 plus this
    Square stash;
    std::vector<Block> home;  // no new-turf cut here
    std::vector<Post> posts;  // positions 1 to N
};

constexpr Square at(int x, int y) {
    return {x, y};
}
Post on(int x, int y) {
    return {at(x, y), false, std::nullopt, std::nullopt, false};
}
Post lieutenant(int x, int y) {
    return {at(x, y), true, std::nullopt, std::nullopt, false};
}
Post protector(int x, int y) {
    return {at(x, y), false, std::nullopt, std::nullopt, true};
}
Post withEdge(int x, int y, int edge, bool isLieutenant = false) {
    return {at(x, y), isLieutenant, edge, std::nullopt, false};
}
const Post waiting{Square{}, false, std::nullopt, std::nullopt, false};

// clang-format off
const std::array<FixedRoster, fixedRosterCount + 1>& rosters() {
    static const std::array<FixedRoster, fixedRosterCount + 1> table{{
        {},
        // The Outfit: the west side and the near west, from the yards to the river.
        {5, at(2, 2), {{1, 6, 1, 3}, {1, 2, 4, 5}, {3, 3, 4, 4}},
         {on(2, 2),  on(3, 2),  withEdge(2, 4, 5), lieutenant(4, 3), on(2, 2),         //  1 -  5
          lieutenant(6, 2), on(6, 2), on(5, 2), on(6, 3), on(5, 3),                    //  6 - 10
          on(3, 3),  on(2, 3),  on(3, 1),  on(2, 5),  on(3, 4),                        // 11 - 15
          on(1, 5),  on(4, 1),  on(1, 1),  on(4, 2),  on(2, 1),                        // 16 - 20
          on(6, 2),  on(6, 1),  on(6, 3),  on(5, 1),  on(1, 2),                        // 21 - 25
          on(5, 2),  on(1, 4),  on(1, 3),  on(5, 2)}},                                 // 26 - 29
        // The north side: the Loop and the lake shore.
        {7, at(7, 1), {{7, 8, 1, 3}},
         {on(7, 1),  on(7, 2),  Post{at(7, 1), true, 8, std::nullopt, true}, on(7, 2),
          withEdge(8, 2, 7, true),                                                     //  1 -  5
          on(7, 1),  withEdge(7, 3, 6, true), lieutenant(8, 1), protector(7, 2), on(8, 1), //  6 - 10
          on(7, 1),  on(8, 1),  on(8, 2),  on(8, 2),  on(7, 1),                        // 11 - 15
          on(8, 3),  on(8, 3),  on(8, 3),  protector(7, 3), on(7, 3),                  // 16 - 20
          on(7, 2),  on(8, 3),  on(8, 3),  on(7, 3),  on(7, 3)}},                      // 21 - 25
        // The south side: the east end of the yards down to the lake.
        {7, at(8, 5), {{6, 8, 4, 5}},
         {withEdge(6, 5, 7), on(8, 4), lieutenant(8, 5), lieutenant(7, 4), lieutenant(6, 4), //  1 -  5
          on(6, 5),  on(7, 5),  on(8, 4),  protector(8, 5), on(7, 4),                  //  6 - 10
          on(7, 5),  on(6, 4),  on(6, 5),  on(8, 4),  on(8, 5),                        // 11 - 15
          on(7, 4),  on(7, 5),  protector(6, 4), protector(6, 5), on(8, 4),            // 16 - 20
          on(7, 4),  on(6, 4),  on(6, 5),  on(7, 5)}},                                 // 21 - 24
        // The stockyards: eight of its men wait off the map for their first orders.
        {7, at(5, 5), {{4, 5, 4, 5}, {3, 3, 5, 5}},
         {on(5, 5),  lieutenant(4, 5), Post{at(3, 5), true, 12, 3, false}, on(4, 4),
          withEdge(5, 4, 6),                                                           //  1 -  5
          on(5, 5),  on(4, 5),  on(3, 5),  protector(4, 4), on(5, 4),                  //  6 - 10
          on(5, 5),  on(4, 5),  on(3, 5),  on(4, 4),  on(4, 5),                        // 11 - 15
          on(5, 5),  on(4, 4),  protector(4, 5), waiting, waiting,                     // 16 - 20
          waiting,   waiting,   waiting,   waiting,   waiting,   waiting}},            // 21 - 26
    }};
    return table;
}
// clang-format on

// The first five are the club's starting men; the rest are made for the roster.
constexpr int keptMen = 5;

void nameFixed(Soldier& s, int roster, int position, int g) {
    // The player's captain keeps the name he chose.
    if (position == 1 && g == playerClub) return;
    const std::string_view fixed = roster_names::soldier(roster, position);
    if (!fixed.empty()) s.name = std::string(fixed);
}

}  // namespace

int fixedRosterSize(int roster) {
    return static_cast<int>(rosters().at(static_cast<std::size_t>(roster)).posts.size());
}

void moveSoldierTo(Game& game, int g, int index, Square square) {
    game.moveSoldier(g, game.club(g).soldiers.at(index), square);
}

void applyFixedRoster(Game& game, int roster, int g) {
    const FixedRoster& fixed = rosters().at(static_cast<std::size_t>(roster));
    const int size = static_cast<int>(fixed.posts.size());
    Club& club = game.club(g);
    Roster& men = club.soldiers;
    club.name = std::string(roster_names::clubs.at(static_cast<std::size_t>(roster)));

    for (int i = 1; i <= keptMen; ++i) {
        Soldier& s = men.at(i);
        s.weapon = Weapon::LargeArms;
        s.brutality = i % 5 + fixed.grit;  // up to 11 in the rival rosters, past the factory's 10
        s.hustle = 16 - s.brutality;
        s.edge = 2;
        s.job = Job::Deal;
        s.age = game.dice.roll(284, 360);
        nameFixed(s, roster, i, g);
    }
    while (men.count() > keptMen) game.removeSoldier(g, men.at(men.count()));
    for (int i = keptMen + 1; i <= size; ++i) {
        const int age = game.dice.roll(264, 360);
        // Made dealing on the top-left square, which only his record says: he stands in no square's
        // set until he is posted below, and a man the roster leaves waiting keeps that record until
        // his club's first orders bring him onto the map.
        auto soldier = createSoldier(game, age, Rank::Scout, Job::Deal, {1, 1}, g);
        Soldier& s = *soldier;
        s.lawyer = s.advice = s.adviceTarget = s.adviceGang = s.armor = 0;
        s.respect = 6;
        s.brutality = i % 10 + 1;
        s.hustle = 11 - s.brutality;
        s.weapon = Weapon::SmallArms;
        s.edge = i % 3 + 1;
        nameFixed(s, roster, i, g);
        men.add(std::move(soldier));
    }

    for (int i = 1; i <= size; ++i) {
        const Post& post = fixed.posts[static_cast<std::size_t>(i - 1)];
        if (!post.square.onMap()) continue;
        moveSoldierTo(game, g, i, post.square);
        Soldier& s = men.at(i);
        if (post.lieutenant) s.rank = Rank::Lieutenant;
        if (post.edge) s.edge = *post.edge;
        if (post.hustle) s.hustle = *post.hustle;
        if (post.protect) s.job = Job::Protect;
    }

    for (const Block& b : fixed.home)
        for (int x = b.x1; x <= b.x2; ++x)
            for (int y = b.y1; y <= b.y2; ++y) game.grid.at(x, y).newTurf[static_cast<std::size_t>(g)] = 0;
    club.stash = fixed.stash;
}

}  // namespace dm
