/*
 * Picks which news item a month gets. A roll of 10 to 14 favours the special items; those whose
 * condition fails are drawn again from 1 to 9, and 13 or 14 means no news.
 */
#include "game/turn/rules/news.h"

#include <fmt/format.h>

#include "game/model/format.h"
#include "game/turn/rules/calendar.h"

namespace dm {
namespace {

int inCourt(const Game& game) {
    int c = 0;
    for (int g = 1; g <= clubCount; ++g)
        game.club(g).soldiers.forEach([&](const Soldier& s) {
            if (s.job == Job::Court) ++c;
        });
    return c;
}

/// Item 3's speaker: from a drawn rival on, the first that lives; 0 when none does.
int livingRivalFrom(const Game& game, int start) {
    for (int k = 0; k < clubCount - 1; ++k) {
        // Wraps round the rivals, 2 to clubCount: starting at clubCount, the next one tried is 2.
        const int g = 2 + (start - 2 + k) % (clubCount - 1);
        if (game.alive(g)) return g;
    }
    return 0;
}

}  // namespace

std::optional<std::string> displayNews(Game& game) {
    int n = game.dice.roll(10, 14);
    int suspended = 0;
    if (n == 10) {
        suspended = inCourt(game);
        if (suspended < courtNewsFrom) n = game.dice.roll(1, 9);
    } else if ((n == 11 || n == 12) && !game.month.shakedown) {
        n = game.dice.roll(1, 9);
    }
    if (n == 2 && game.totals.yearsDeaths < 1) n = 3;
    // Done before the speaker is drawn, so a 9 that becomes item 3 still gets a rival to speak.
    if (game.city == City::Chicago && n >= 7 && n <= 9) n -= 6;
    int speaker = 0;
    if (n == 3) speaker = livingRivalFrom(game, game.dice.roll(2, clubCount));
    game.month.shakedown = false;
    return newsItem(game, n, speaker, suspended);
}

}  // namespace dm
