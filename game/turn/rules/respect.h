// How a month's pay moves a club's respect: the pay bands, and the soldiers who leave over it.
#pragma once

#include <array>

#include "game/model/game.h"

namespace dm {

enum class Trend { Falling = -1, Unchanged = 0, Rising = 1 };

/// One band of average pay: above the threshold (plus the club's offset) each soldier's respect
/// changes by the base amount.
struct RespectBand {
    Money above;  // dollars a month
    Fraction change;
    Trend trend;
};

/// The bands from the top; the last one takes any pay. The 1300 band is kept as the club has
/// always known it: a small gain, yet reported as falling.
inline constexpr std::array<RespectBand, 9> respectBands{{
    {2000, 1, Trend::Rising},
    {1800, Fraction::ratio(3, 4), Trend::Rising},
    {1700, Fraction::ratio(1, 2), Trend::Rising},
    {1500, Fraction::ratio(1, 4), Trend::Rising},
    {1400, 0, Trend::Unchanged},
    {1300, Fraction::ratio(1, 4), Trend::Falling},
    {1100, 0, Trend::Falling},
    {1000, Fraction::ratio(-1, 4), Trend::Falling},
    {-1, Fraction::ratio(-1, 2), Trend::Falling},  // any other pay
}};

/// Pay at or below this (plus the offset) also costs each soldier his cunning over ten.
inline constexpr Money lowPayLine = 1400;

/// The player's band offset by difficulty 1 to 4; rivals have none.
inline constexpr std::array<Money, 5> difficultyOffset{0, -100, 0, 100, 200};
/// In the third city every club but this one has its bands lowered by 100.
inline constexpr const char* favouredClub = "Chicago Outfit";

inline constexpr int minRespect = 1, maxRespect = 10;

struct RespectChange {
    Trend trend = Trend::Unchanged;
    int leavers = 0;  // soldiers whose respect fell away: their job is now "dead"
};

/// The band offset of a club.
Money respectOffset(const Game& game, int club);

/// Moves every soldier's respect by the club's average pay; the captain's never moves. Respect is
/// held within 1 to 10, and a soldier other than the captain who falls below 1 leaves.
RespectChange updateRespect(Game& game, int club, Money avgPay);

}  // namespace dm
