/*
 * Takes a player's soldier from arrest to verdict. showArrests opens a case for each soldier in
 * Court, hireLawyer stores the chosen code on the soldier, and showVerdicts judges those whose job
 * is Trial with the lawyer that code names. Heat links the two pages: both work out the years from
 * it, so it is cleared only with the verdict.
 */
#include "game/turn/rules/court.h"

#include "game/model/format.h"
#include "game/turn/rules/heat.h"

namespace dm {
namespace {

constexpr int arrestsTipFlag = 27, scoutStatsTipFlag = 28;

void refreshOffers(const Game& game, ArrestsPage& page) {
    const Money cash = game.player().cash;
    for (CourtCase& c : page.cases) {
        if (c.hired) continue;
        // The loop stops short of courtAppointed, so that choice is never withdrawn. Cash equal to
        // a fee still covers it, and an offer once hidden is not restored.
        for (int code = 1; code < courtAppointed; ++code)
            if (cash < lawyerOf(code).playerFee) c.offered[static_cast<std::size_t>(code - 1)] = false;
    }
}

Soldier* firstOfRank(Club& club, Rank rank) {
    for (int i = 1; i <= club.soldiers.count(); ++i)
        if (club.soldiers.at(i).rank == rank) return &club.soldiers.at(i);
    return nullptr;
}

/// Whom a rat names: a lieutenant his captain, a scout the first lieutenant, or the captain when
/// there is none. A captain names nobody.
Soldier* superiorOf(Club& club, const Soldier& rat) {
    if (rat.isCaptain()) return nullptr;
    if (rat.isLieutenant()) return firstOfRank(club, Rank::Captain);
    if (Soldier* lieutenant = firstOfRank(club, Rank::Lieutenant)) return lieutenant;
    return firstOfRank(club, Rank::Captain);
}

}  // namespace

ArrestsPage showArrests(Game& game) {
    ArrestsPage page;
    game.player().soldiers.forEach([&](Soldier& s) {
        if (s.job != Job::Court) return;
        CourtCase c;
        // Points at the roster's own soldier, so the code hireLawyer writes is the one
        // showVerdicts reads.
        c.soldier = &s;
        c.years = sentenceYears(s.heat);
        c.facing = "is facing " + shortNumber(c.years) + " years.\nChoose Representation:";
        page.cases.push_back(std::move(c));
    });
    game.month.courtCases = game.month.courtCasesLeft = static_cast<int>(page.cases.size());
    // Without cases hireLawyer would never get to set this, so the way on must be open from the
    // start.
    page.nextShown = page.cases.empty();
    refreshOffers(game, page);
    if (!game.tips.seen(arrestsTipFlag)) {
        game.tips.mark(arrestsTipFlag);
        page.message = std::string(arrestsTip);
    }
    if (!game.tips.seen(scoutStatsTipFlag)) {
        game.tips.mark(scoutStatsTipFlag);
        page.note = std::string(scoutStatsTip);
    }
    return page;
}

bool hireLawyer(Game& game, ArrestsPage& page, int n, int code) {
    if (n < 1 || n > static_cast<int>(page.cases.size()) || code < 1 || code > courtAppointed) return false;
    CourtCase& c = page.cases[static_cast<std::size_t>(n - 1)];
    if (c.hired || !c.offered[static_cast<std::size_t>(code - 1)]) return false;
    c.hired = code;
    if (--game.month.courtCasesLeft <= 0) page.nextShown = true;
    game.player().cash -= lawyerOf(code).playerFee;
    c.soldier->lawyer = code;
    // Has to follow the payment. With 20,000 in cash, a fee of 15,000 leaves 5,000, so in the open
    // cases a fee of 5,000 stays and one of 15,000 goes.
    refreshOffers(game, page);
    return true;
}

VerdictsPage showVerdicts(Game& game) {
    VerdictsPage page;
    Club& club = game.player();
    for (int i = 1; i <= club.soldiers.count(); ++i) {
        Soldier& s = club.soldiers.at(i);
        if (s.job != Job::Trial) continue;
        VerdictRow row;
        row.soldier = &s;
        row.name = s.name;
        Fraction years = sentenceYears(s.heat);
        const Lawyer& lawyer = lawyerOf(s.lawyer);
        const int roll = game.dice.roll(1, 100);
        Verdict verdict = judge(lawyer, lawyer.courtRat, roll, years, s.cunning, s.respect);
        Soldier* superior = verdict == Verdict::Rats ? superiorOf(club, s) : nullptr;
        // Settled before the years are cut and the text is chosen, so a verdict of Rats below
        // always has a superior to name.
        if (verdict == Verdict::Rats && !superior) verdict = Verdict::Full;
        if (verdict == Verdict::NotGuilty) years = 0;
        if (verdict == Verdict::Reduced) years /= 2;
        const bool juvenile = s.age < adultAge;
        if (juvenile) years /= 2;
        // This halving applies to everyone, on top of the others: 8 years in full become 4, or 48
        // months, while a reduced juvenile goes from 8 to 4, 2 and 1.
        years /= 2;

        // The order of the tests matters: a reduced juvenile gets the juvenile text, though his
        // years carry both cuts.
        if (verdict == Verdict::Rats)
            row.text = "Ratted on " + superior->name + " and is now in the dravik protection program";
        else if (verdict == Verdict::NotGuilty)
            row.text = "Was found not guilty\n .\n .";
        else if (juvenile)
            row.text = "Received a juvenile suspension of:\n" + shortNumber(years) + " years";
        else if (verdict == Verdict::Reduced)
            row.text = "Received a reduced suspension and will be re-eligible for dravik club\nin: " +
                       shortNumber(years) + " years";
        else
            row.text = "Received a full suspension and will be re-eligible for dravik club in:\n" +
                       shortNumber(years) + " years";

        if (verdict == Verdict::Rats) {
            // A superior on trial later in the roster is judged with this extra heat. One judged
            // earlier had his heat cleared and now starts again from 10.
            superior->heat += ratHeat;
            s.job = Job::Dead;
            years = 0;
        } else if (verdict == Verdict::NotGuilty) {
            s.job = Job::Idle;
        } else {
            s.job = Job::Prison;
            s.prisontime = years * suspensionMonthsPerYear;
        }
        s.heat = 0;
        s.lawyer = 0;
        row.verdict = verdict;
        row.years = years;
        row.superior = superior;
        page.rows.push_back(std::move(row));
    }
    game.totals.trials = false;
    return page;
}

}  // namespace dm
