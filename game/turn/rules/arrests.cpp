/*
 * Turns heat into arrests in one pass over the clubs: a rival's soldier is sentenced inside the
 * loop, while a player's gets the Court job and a place in the result. Both functions draw on the
 * same dice, so the order of clubs, soldiers and rolls decides what each roll is used for.
 */
#include "game/turn/rules/arrests.h"

#include "game/turn/rules/heat.h"

namespace dm {
namespace {

/// The best lawyer a rival club affords: a share of its cash must exceed his fee.
struct RivalHire {
    int lawyer;
    Fraction cashShare;
};
constexpr std::array<RivalHire, 3> rivalHires{
    {{1, Fraction::ratio(1, 2)}, {2, Fraction::ratio(2, 3)}, {3, Fraction::ratio(3, 4)}}};

}  // namespace

RivalCase judgeRivalCase(Game& game, int club, Soldier& soldier) {
    Club& c = game.club(club);
    RivalCase result{club, &soldier, courtAppointed, Verdict::Full, 0};
    Fraction years = sentenceYears(soldier.heat);
    // Years of 5, an edge of 1 and a rank value of 1 make 5 + 1 + 2 = 8, which is not above 8, so
    // the court-appointed lawyer stays.
    if (years + soldier.edge + 2 * static_cast<int>(soldier.rank) > rivalWantsLawyerAbove)
        for (const RivalHire& hire : rivalHires) {
            const Lawyer& l = lawyerOf(hire.lawyer);
            // The first affordable entry wins. At a share of one half, a fee of 10,000 needs cash
            // above 20,000.
            if (c.cash * hire.cashShare > l.rivalFee) {
                result.lawyer = hire.lawyer;
                c.cash -= l.rivalFee;
                break;
            }
        }
    const Lawyer& lawyer = lawyerOf(result.lawyer);
    const int roll = game.dice.roll(1, 100);
    Verdict verdict = judge(lawyer, lawyer.rivalRat, roll, years, soldier.cunning, soldier.respect);
    if (verdict == Verdict::Rats && soldier.isCaptain()) verdict = Verdict::Full;
    if (verdict == Verdict::NotGuilty) years = 0;
    if (verdict == Verdict::Reduced) years /= 2;
    // The halvings stack: 8 years, reduced, for a minor become 4 and then 2, or 2 * 6 = 12 months.
    if (soldier.age < adultAge) years /= 2;

    if (verdict == Verdict::Rats) {
        soldier.job = Job::Dead;
        years = 0;
    } else if (years > 0) {
        soldier.job = Job::Prison;
        soldier.prisontime = years * rivalMonthsPerYear;
    } else {
        soldier.job = Job::Idle;
    }
    soldier.heat = 0;
    result.verdict = verdict;
    result.years = years;
    return result;
}

ArrestRoll rollArrests(Game& game) {
    ArrestRoll result;
    game.month.arrests = false;
    for (int g = 1; g <= clubCount; ++g) {
        Roster& roster = game.club(g).soldiers;
        for (int i = 1; i <= roster.count(); ++i) {
            Soldier& s = roster.at(i);
            // The comparison is strict, so heat 30 means 29 chances in 100 and heat 1 none. A
            // soldier off the map uses up no roll.
            const bool arrested = s.onMap() && game.dice.roll(1, 100) < s.heat;
            if (!arrested) {
                if (s.job == Job::Court) s.job = Job::Trial;
                continue;
            }
            s.job = Job::Court;
            s.weapon = Weapon::Knife;  // the gun is lost, not returned to the stock
            game.moveSoldier(g, s, {});
            if (g == playerClub) {
                game.month.arrests = true;
                result.playerArrests.push_back(&s);
            } else {
                result.rivalCases.push_back(judgeRivalCase(game, g, s));
            }
        }
    }
    return result;
}

}  // namespace dm
