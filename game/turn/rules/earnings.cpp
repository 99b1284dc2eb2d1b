/*
 * Settles the month in two stages that share the running gross per club. settleSquare takes one
 * region at a time: it sets a single rate from the hustle of all clubs there, cuts each club's
 * takings and writes the player's report entry. Only after the last region does settleMonth split
 * each club's gross into product, crew pay and profit, since pay and respect depend on the whole
 * month. The regions' newTurf counters, the tip flags and the clubs' cash live on in the game, so
 * a second call would pay the month twice.
 */
#include "game/turn/rules/earnings.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/model/format.h"
#include "game/turn/rules/heat.h"

namespace dm {
namespace {

// One-time tips of the Cash Report, by their flag.
constexpr int leaversTipFlag = 34, fallingTipFlag = 48, newTurfTipFlag = 7, highIncomeTipFlag = 17;
constexpr std::string_view leaversTip = "If a scout's respect drops to 0, he'll leave your gang!";
constexpr std::string_view fallingTip =
    "Your club is losing respect! Earn more dealing or send low-hustle scouts on challenges they can't win.";
constexpr std::string_view newTurfTip =
    "New regions have an income penalty the first few turns you deal in them.";
constexpr std::string_view highIncomeTip = "High income earns respect. \nDon't let respect fall.";

std::string dollars(Money amount) {
    return "$" + insertCommas(std::to_string(amount));
}

struct ClubTakings {
    Amount amount;
    int hustle = 0;
    int supervision = 0;
    Fraction lieutenantRespect = 0;
    bool dealer = false;
};

// Above the cap the clubs share a fixed sum in proportion to hustle. At capacity 2, a total of 16
// pays 625 a point, 10,000 in all; a total of 20 pays 500 a point, still 10,000. A total of 0 is
// never above the cap, so the division can't meet a zero.
Amount ratePerHustle(const Region& region, int totalHustle) {
    const SquarePay& pay = squarePay.at(static_cast<std::size_t>(region.capacity));
    if (totalHustle <= pay.cap) return pay.perHustle;
    return Amount::ratio(pay.ceiling, totalHustle);
}

void settleSquare(Game& game, Region& region, PerClub<Amount>& gross, Accounts& accounts) {
    // Every dealer of every club draws his heat before anyone is paid.
    int total = 0;
    for (int g = 1; g <= clubCount; ++g)
        for (Soldier* s : region.of(g))
            if (s->job == Job::Deal) {
                // The rate depends on every club's hustle, so this pass must finish before the
                // next one can price anyone's share.
                total += s->hustle;
                s->heat = raiseHeat(game.dice, s->heat, s->cunning,
                                    s->age < adultAge ? youngDealerHeat : dealingHeat);
            }
    const Amount rate = ratePerHustle(region, total);

    PerClub<ClubTakings> takings{};
    std::optional<RegionEarnings> mine;
    for (int g = 1; g <= clubCount; ++g) {
        ClubTakings& t = takings[static_cast<std::size_t>(g)];
        for (Soldier* s : region.of(g)) {
            if (s->job == Job::Deal) {
                if (g == playerClub && !t.dealer) {
                    mine = RegionEarnings{};
                    mine->square = region.square;
                    mine->header = region.name + " (" +
                                   std::string(static_cast<std::size_t>(region.capacity), '$') + ")";
                    // The flag t.dealer is still false at the player's first dealer, so the roll
                    // is made once per region however many dealers stand there. One lucky roll
                    // reveals every rival stash on this square.
                    if (game.dice.oneIn(stashSpotOdds))
                        for (int r = 2; r <= clubCount; ++r)
                            if (game.club(r).stash == region.square)
                                game.stashFound[static_cast<std::size_t>(r)] = true;
                }
                t.dealer = true;
                t.hustle += s->hustle;
            }
            if (s->rank == Rank::Lieutenant) {
                t.supervision += 1;
                // Holds the last lieutenant met. It is read only when supervision is exactly 1,
                // which means a single lieutenant and no captain, so it can't be the wrong man's
                // respect.
                t.lieutenantRespect = s->respect;
            } else if (s->rank == Rank::Captain) {
                t.supervision += 2;
            }
        }
        t.amount = rate * t.hustle;
        int& turf = region.newTurf[static_cast<std::size_t>(g)];
        // A month without a dealer puts the counter back to 2, so a club that returns starts again
        // at the 40% share, then 70%, then full takings.
        if (!t.dealer)
            turf = 2;
        else
            t.amount *= newTurfShare.at(static_cast<std::size_t>(std::clamp(turf, 0, 2)));
        // The supervision cut multiplies what the turf cut left. A lone lieutenant of respect 4
        // keeps 0.89 + 0.04 = 0.93; at 6 or more nothing is cut. A captain counts as 2 and so
        // escapes both cuts.
        if (t.supervision == 0)
            t.amount *= unsupervisedShare;
        else if (t.supervision == 1 && t.lieutenantRespect < weakLieutenantLine)
            t.amount *= weakLieutenantBase + t.lieutenantRespect / 100;
    }

    const ClubTakings& player = takings[playerClub];
    // The lines are written before the last loop lowers newTurf, so they name the cut that was
    // applied this month.
    if (mine && player.amount.positive()) {
        RegionEarnings& r = *mine;
        r.amount = player.amount;
        r.hustle = player.hustle;
        r.rivalHustle = total - player.hustle;
        r.newTurf = region.newTurf[playerClub];
        r.supervised = player.supervision != 0;
        const SquarePay& pay = squarePay.at(static_cast<std::size_t>(region.capacity));
        r.lines.push_back({dollars(roundMoney(r.amount)) + " / " + dollars(pay.ceiling), LineTone::Amount});
        r.lines.push_back(
            {fmt::format("Hustle:      {} /{}", r.hustle, region.hustleCap()), LineTone::Hustle});
        if (r.rivalHustle > 0)
            r.lines.push_back({fmt::format("Rival Hustle: {}", r.rivalHustle), LineTone::Cut});
        if (!r.supervised) r.lines.push_back({"No Lieutenant: -10%", LineTone::Cut});
        if (r.newTurf == 1) r.lines.push_back({" New Turf: -30%", LineTone::Cut});
        if (r.newTurf >= 2) r.lines.push_back({" New Turf: -60%", LineTone::Cut});
        // Takes the index that this region will get from the push below, so it has to be read
        // before that push.
        if (r.newTurf > 0 && !accounts.newTurfRegion) accounts.newTurfRegion = accounts.regions.size();
    }
    // A square whose dealers took nothing is still listed, with its header but no lines.
    if (mine) accounts.regions.push_back(std::move(*mine));

    for (int g = 1; g <= clubCount; ++g) {
        const ClubTakings& t = takings[static_cast<std::size_t>(g)];
        // The turf counter moves only for a club that took money; dealers with no takings leave
        // the penalty where it was.
        if (!t.amount.positive()) continue;
        gross[static_cast<std::size_t>(g)] += t.amount;
        int& turf = region.newTurf[static_cast<std::size_t>(g)];
        if (turf > 0) --turf;
    }
}

std::string_view trendWord(Trend trend) {
    switch (trend) {
        case Trend::Rising:
            return "rising";
        case Trend::Unchanged:
            return "unchanged";
        case Trend::Falling:
            break;
    }
    return "falling";
}

// Marks the tip as it is queued, so a second call with the same flag adds nothing, in this month
// or a later one.
void tipOnce(Game& game, Accounts& accounts, int tip, std::string_view text) {
    if (game.tips.seen(tip)) return;
    game.tips.mark(tip);
    accounts.tips.push_back({tip, std::string(text)});
}

}  // namespace

Accounts settleMonth(Game& game) {
    Accounts accounts;
    PerClub<Amount> gross{};
    for (Region& region : game.grid.regions()) settleSquare(game, region, gross, accounts);

    const Amount playerGross = gross[playerClub];
    accounts.earnings = roundMoney(playerGross);
    accounts.earningsText = dollars(accounts.earnings);
    game.totals.drugsSold += accounts.earnings;
    accounts.productCost = roundMoney(playerGross * productShare);
    accounts.productCostText = dollars(accounts.productCost);

    for (int g = 1; g <= clubCount; ++g) {
        Club& club = game.club(g);
        // With a gross of 10,000, net is 7,500. One free lieutenant adds 1,000 to the crew's
        // 4,500, so five active soldiers average 1,100. Profit is the other 3,000 less that
        // salary, 2,000.
        const Amount net = gross[static_cast<std::size_t>(g)] * (1 - productShare);
        Money salaries = 0;
        club.soldiers.forEach([&](const Soldier& s) {
            if (s.rank == Rank::Lieutenant && s.job != Job::Prison && s.job != Job::Court)
                salaries += lieutenantSalary;
        });
        const int active = countActive(game, g);
        // A club with nobody active has an average pay of 0 instead of a division by zero. The
        // average must be known before updateRespect, which takes it as input.
        const Money avgPay = active == 0 ? 0 : roundMoney((net * livnLargePercent + salaries) / active);
        const RespectChange respect = updateRespect(game, g, avgPay);
        const Money profit = roundMoney(net * (1 - livnLargePercent)) - salaries;
        accounts.clubs[static_cast<std::size_t>(g)] = {gross[static_cast<std::size_t>(g)], salaries, avgPay,
                                                       respect, profit};

        if (g == playerClub) {
            accounts.avgPay = avgPay;
            accounts.respect = respect;
            accounts.paySummary = "Avg Crew Pay:    $ " + insertCommas(std::to_string(avgPay)) +
                                  "\nClub Respect is " + std::string(trendWord(respect.trend));
            if (respect.leavers >= 2)
                accounts.paySummary += fmt::format("\n{} scouts leave your gang!", respect.leavers);
            else if (respect.leavers == 1)
                accounts.paySummary += "\n1 scout leaves your gang!";
            accounts.payCrew = roundMoney(net * livnLargePercent) + salaries;
            accounts.payCrewText = dollars(accounts.payCrew);
            if (respect.leavers > 0) tipOnce(game, accounts, leaversTipFlag, leaversTip);
            if (game.turn > 2 && respect.trend == Trend::Falling)
                tipOnce(game, accounts, fallingTipFlag, fallingTip);
            accounts.profit = profit;
        }
        // Only the cash stops at 0. The estimate below and the settlement keep a negative profit
        // as it is.
        club.cash = club.cash + profit > 0 ? club.cash + profit : 0;
        game.earnEstimate[static_cast<std::size_t>(g)] = profit;
    }

    accounts.profitText = "$" + insertCommas(std::to_string(accounts.profit));
    if (accounts.newTurfRegion) tipOnce(game, accounts, newTurfTipFlag, newTurfTip);
    // The new-turf tip may have been marked just above, so from the second turn on both tips can
    // appear in the same month.
    if (game.tips.seen(newTurfTipFlag) && game.turn > 1)
        tipOnce(game, accounts, highIncomeTipFlag, highIncomeTip);
    return accounts;
}

}  // namespace dm
