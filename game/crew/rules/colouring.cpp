/*
 * Derives the state of each square from the soldiers standing on it. recolorSquares stores dealer
 * counts, presence, controller and tag in the regions, and squareFill later reads that stored
 * result, so it is only as fresh as the last recolouring. markersOf instead counts the player's
 * soldiers anew at each call. colorSquares also uses up the stashFound flags, which
 * toggleColorBlind leaves alone.
 */
#include "game/crew/rules/colouring.h"

namespace dm {
namespace {

constexpr Rgb contested{0, 0, 0};
constexpr Rgb nobody{0.6f, 0.6f, 0.6f};

int dealersOf(const Region& region, int club) {
    int n = 0;
    for (const Soldier* s : region.of(club)) n += s->job == Job::Deal ? 1 : 0;
    return n;
}

}  // namespace

std::string colorBlindTag(std::string_view clubName) {
    // Count characters by their UTF-8 lead bytes, so that a typographic apostrophe stays whole.
    std::size_t end = 0;
    int characters = 0;
    while (end < clubName.size()) {
        const auto byte = static_cast<unsigned char>(clubName[end]);
        const bool lead = (byte & 0xC0) != 0x80;
        // Stops at the fourth lead byte, not after the third, so the continuation bytes of the
        // third character are still taken. A name of three characters or fewer is kept whole.
        if (lead && characters == 3) break;
        characters += lead ? 1 : 0;
        ++end;
    }
    return std::string(clubName.substr(0, end)) + ".";
}

void recolorSquares(Game& game) {
    for (Region& region : game.grid.regions()) {
        int dealing = 0;
        int holder = 0;
        for (int g = 1; g <= clubCount; ++g) {
            const auto at = static_cast<std::size_t>(g);
            region.population[at] = dealersOf(region, g);
            region.present[at] = region.population[at] > 0 ? 1 : 0;
            if (region.present[at] == 1) {
                ++dealing;
                holder = g;
            }
        }
        // A single dealing club holds the square, however few its dealers. 0 covers both no
        // dealers and several clubs; squareFill tells these apart by the presence flags.
        region.controller = dealing == 1 ? holder : 0;
        // The tag is a mark of its own, so it never hides the player's count and leaves no stale
        // tag on a square that changed hands.
        const bool rivalHeld = region.controller > playerClub;
        region.tag =
            rivalHeld && game.totals.colorBlind ? colorBlindTag(game.club(region.controller).name) : "";
    }
}

std::vector<StashReveal> colorSquares(Game& game) {
    recolorSquares(game);
    std::vector<StashReveal> reveals;
    for (int g = 2; g <= clubCount; ++g) {
        bool& found = game.stashFound[static_cast<std::size_t>(g)];
        if (found) {
            if (auto reveal = showStash(game, g)) reveals.push_back(*reveal);
            // Clearing the flag makes a discovery count once: unless it is set again, the next
            // call hides this icon.
            found = false;
        } else {
            game.club(g).stashShown = false;
        }
    }
    return reveals;
}

void toggleColorBlind(Game& game) {
    game.totals.colorBlind = !game.totals.colorBlind;
    recolorSquares(game);
}

Rgb squareFill(const Game& game, const Region& region) {
    if (region.controller != 0) return game.clubColor(region.controller);
    for (int g = 1; g <= clubCount; ++g)
        if (region.present[static_cast<std::size_t>(g)] == 1) return contested;
    return nobody;
}

Markers markersOf(const Game& game, Square square) {
    const Region& region = game.grid.at(square);
    Markers m;
    for (const Soldier* s : region.of(playerClub)) {
        // The captain overwrites a lieutenant's star, while a lieutenant only fills an empty one,
        // so the order of the soldiers does not matter.
        if (s->isCaptain()) m.star = Rank::Captain;
        if (s->isLieutenant() && !m.star) m.star = Rank::Lieutenant;
        ++m.count;
        if (s->job == Job::Deal) m.hustle += s->hustle;
    }
    m.cap = region.hustleCap();
    // Tested before the cap, so a square with no hustle gets no mark even if its cap is 0. With a
    // cap of 20, hustle 15 is Under, 20 is Full and 25 is Over.
    if (m.hustle == 0)
        m.mark = HustleMark::None;
    else if (m.hustle == m.cap)
        m.mark = HustleMark::Full;
    else
        m.mark = m.hustle > m.cap ? HustleMark::Over : HustleMark::Under;
    return m;
}

}  // namespace dm
