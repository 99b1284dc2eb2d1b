// The month's trade: every square's dealers earn within its capacity, new turf and missing
// supervision cut the takings, a quarter pays for the product and most of the rest goes to the
// crew, whose average pay moves its respect. The rest is profit.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/model/game.h"
#include "game/model/money.h"
#include "game/model/tips.h"
#include "game/turn/rules/respect.h"

namespace dm {

/// What a square of capacity 1 to 4 pays per point of hustle up to its cap, and in all above it.
struct SquarePay {
    Money perHustle;
    int cap;        // hustle paid in full
    Money ceiling;  // the square's whole takings once the cap is passed
};
inline constexpr std::array<SquarePay, 5> squarePay{{
    {0, 0, 0},
    {625, 8, 5000},
    {625, 16, 10000},
    {625, 24, 15000},
    {875, 24, 21000},
}};

/// Takings are cut to these shares on the club's first and second month in a square.
inline constexpr std::array<Amount, 3> newTurfShare{1, Amount::ratio(7, 10), Amount::ratio(4, 10)};
inline constexpr Amount unsupervisedShare = Amount::ratio(9, 10);  // no lieutenant and no captain there
/// A lone lieutenant of respect below 6 keeps 0.89 plus his respect in hundredths.
inline constexpr Amount weakLieutenantBase = Amount::ratio(89, 100);
inline constexpr int weakLieutenantLine = 6;

inline constexpr Amount productShare = Amount::ratio(1, 4);
inline constexpr Amount livnLargePercent = Amount::ratio(6, 10);  // of the takings after product, to the crew
inline constexpr Money lieutenantSalary = 1000;
inline constexpr int stashSpotOdds = 3;  // one in three per square the player deals on

/// How a report line is set: the takings in black, the hustle in green, the cuts in red.
enum class LineTone { Amount, Hustle, Cut };
struct ReportLine {
    std::string text;
    LineTone tone;
};

/// The player's takings on one square, with the cuts that explain them.
struct RegionEarnings {
    Square square;
    std::string header;  // the region's name and one "$" per point of capacity
    Amount amount;       // after the cuts
    int hustle = 0, rivalHustle = 0;
    int newTurf = 0;  // before this month's takings lowered it
    bool supervised = true;
    std::vector<ReportLine> lines;  // under the header, in order
};

/// A one-time tip that the page shows as a note.
struct TipNote {
    int tip = 0;
    std::string text;
};

/// One club's month: what its dealers took, what went to product and crew, and what is left.
struct ClubSettlement {
    Amount gross;        // takings after the cuts, before product
    Money salaries = 0;  // the lieutenants', $1,000 each while free
    Money avgPay = 0;
    RespectChange respect;
    Money profit = 0;  // may be negative; the cash never falls below 0
};

/// The month's accounts: every club's settlement, and the player's Cash Report in full.
struct Accounts {
    PerClub<ClubSettlement> clubs{};      // clubs 1 to 4
    std::vector<RegionEarnings> regions;  // every square where the player deals, column by column
    Money earnings = 0, payCrew = 0, productCost = 0, profit = 0;
    Money avgPay = 0;
    RespectChange respect;
    std::string earningsText, payCrewText, productCostText, profitText;
    std::string paySummary;  // on the grey box at the top of the page
    std::vector<TipNote> tips;
    /// The region whose first new-turf line the new-turf tip points at.
    std::optional<std::size_t> newTurfRegion;
};

/// Pays every club for the month, settles its crew's respect and cash, and rolls whether the
/// player's dealers uncover a rival stash.
Accounts settleMonth(Game& game);

}  // namespace dm
