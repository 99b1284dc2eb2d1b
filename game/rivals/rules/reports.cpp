/*
 * Turns the advice code stored on a lieutenant into the text of his report and its buttons. For
 * each lieutenant in the crew a fresh ReportWriter branches on the code, to a fixed notice or to a
 * speech in the city's voice with padding lines after it. The loyalty, quarrel, least-loyal and
 * snitch reports fall back to the party speech when they have nobody to name. Building a report
 * can change the game: quarrel and rival reports roll dice and save the draw on the soldier, where
 * zero means not drawn yet.
 */
#include "game/rivals/rules/reports.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "game/rivals/rules/advice.h"
#include "game/rivals/rules/speeches.h"

namespace dm {
namespace {

// These notices go out unquoted and alike in every city, so write() sets their padding and the
// speech table has no part in them.
constexpr std::string_view promotedLine = "A new lieutenant will start giving advice next turn.";
constexpr std::string_view noAdviceLine =
    "No advice from lieutenants in jail, recovering or who already gave advice this turn.";
constexpr std::string_view suspendedLine =
    "You can't speak to your lieutenants while your captain is suspended.";

/// Padding lines after a report: each a line break, a blank and a full stop.
std::string padding(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) text += "\n .";
    return text;
}

std::string quoted(std::string_view words) {
    return fmt::format("\"{}\"", words);
}

// A respect of 13/2 shows as 6. Comparisons use the exact fractions, so two soldiers who show the
// same figure may still rank apart.
std::string roundedDown(const Fraction& value) {
    return std::to_string(value.floor());
}

/// What a speech names.
struct Names {
    // A field left unset prints as empty text, or as 0 for the count, so each report has to set
    // what its speech mentions.
    std::string name, club, region, face;
    int count = 0;
};

Names naming(std::string soldier) {
    Names names;
    names.name = std::move(soldier);
    return names;
}

// The template is picked at run time, hence fmt::runtime. All five arguments go in for every
// topic: fmt ignores those a line doesn't use, but a placeholder outside the five throws when that
// line is spoken.
std::string say(Topic topic, Voice voice, const Names& names = {}) {
    return fmt::format(fmt::runtime(speech(topic).line(voice)), fmt::arg("name", names.name),
                       fmt::arg("club", names.club), fmt::arg("region", names.region),
                       fmt::arg("face", names.face), fmt::arg("count", names.count));
}

/// A quoted speech with its padding.
std::string speak(Topic topic, Voice voice, const Names& names = {}) {
    return quoted(say(topic, voice, names)) + padding(speech(topic).paddingIn(voice));
}

class ReportWriter {
  public:
    // Members are initialised in the order they are declared, so crew_ must stay above me_, which
    // is looked up through it. me_ is the soldier himself and not a copy: respect taken through it
    // is lost in the game.
    ReportWriter(Game& game, int position)
        : game_(game), crew_(game.player().soldiers), me_(crew_.at(position)), voice_(voiceOf(game.city)) {
        report_.lieutenant = crew_.shared(position);
        report_.name = me_.name;
    }

    // The report is moved out at the end, so a writer is good for one call. A code that no branch
    // knows gives the lone blank, without padding or buttons.
    LieutenantReport write() {
        const int code = me_.advice;
        if (code == advice::promoted)
            report_.text = std::string(promotedLine) + padding(2);
        else if (code == advice::none)
            report_.text = std::string(noAdviceLine) + padding(2);
        else if (code >= advice::loyaltyFirst && code <= advice::loyaltyLast)
            loyalty();
        else if (code == advice::quarrel)
            quarrel();
        else if (code == advice::stash)
            stash();
        else if (code == advice::mood)
            mood();
        else if (code == advice::leastLoyal)
            leastLoyal();
        else if (code >= advice::rivalStash && code <= advice::rivalBribe)
            rival(code);
        else if (code == advice::sideDeal)
            offer(Topic::SideDeal, "Go for it", AdviceAction::TakeSideDeal);
        else if (code == advice::intimidate)
            offer(Topic::Intimidate, "Go for it", AdviceAction::IntimidateLocals);
        else if (code == advice::crewBonus)
            offer(Topic::CrewBonus, "Give $20,000", AdviceAction::PayCrewBonus);
        else if (code >= advice::partyFirst && code <= advice::partyLast)
            party();
        else if (code >= advice::juryFirst && code <= advice::juryLast)
            offer(Topic::Jury, " Pay $10,000", AdviceAction::PersuadeJury);
        else if (code >= advice::snitchFirst && code <= advice::snitchLast)
            snitch();
        else if (code == advice::suspended)
            report_.text = std::string(suspendedLine) + padding(3);
        else
            report_.text = std::string(1, ' ');  // a lone blank
        return std::move(report_);
    }

  private:
    // Relies on the constructor having set report_.lieutenant. The pointer is copied, so the
    // button still holds him after write() moves the report out.
    ReportButton button(std::string label, AdviceAction action) const {
        ReportButton b;
        b.action = action;
        b.label = std::move(label);
        b.initiator = report_.lieutenant;
        return b;
    }

    // Suits speeches without placeholders, since no names are passed. The game stays as it is
    // until the player presses the button.
    void offer(Topic topic, std::string label, AdviceAction action) {
        report_.text = speak(topic, voice_);
        report_.buttons.push_back(button(std::move(label), action));
    }

    void party() { report_.text = speak(Topic::Party, voice_); }

    // The soldier is fetched by who.index, which must therefore be his present position in the
    // crew.
    void expelButton(std::string label, Soldier& who, bool raised) {
        ReportButton b = button(std::move(label), AdviceAction::ExpelSoldier);
        b.club = playerClub;
        b.soldier = crew_.shared(who.index);
        b.raised = raised;
        report_.buttons.push_back(std::move(b));
    }

    // The speaker never accuses himself: if he is the weakest lieutenant, he talks about the
    // party. A respect of exactly 4 still brings the expel button, while 9/2 gets the loyal speech
    // and no button.
    void loyalty() {
        Soldier* weakest = lowestRespectLieutenant(game_, playerClub);
        if (!weakest || weakest == &me_) return party();
        if (weakest->respect <= 4) {
            report_.text = speak(Topic::DisloyalLieutenant, voice_, naming(weakest->name));
            expelButton("Expel Him", *weakest, false);
        } else {
            report_.text = speak(Topic::LoyalLieutenants, voice_);
        }
    }

    // An advisor who no longer exists locks to null, which can't equal &me_, so his old record is
    // passed over.
    Quarrel* quarrelRecord() {
        for (Quarrel& q : game_.rivals.quarrels)
            if (q.advisor.lock().get() == &me_) return &q;
        return nullptr;
    }

    /// The other side of this month's quarrel, drawn on the first report; null when there is
    /// nobody to quarrel with or he has left the club.
    Soldier* quarrelTarget() {
        // Once drawn, the target is read from the Quarrel record, as his saved position may by now
        // belong to someone else. If he is gone, null comes back without a new draw, so no respect
        // is taken a second time.
        if (me_.adviceTarget != 0) {
            const Quarrel* q = quarrelRecord();
            std::shared_ptr<Soldier> target = q ? q->target.lock() : nullptr;
            if (!target || !crew_.holds(*target)) return nullptr;
            me_.adviceTarget = target->index;  // the saved position follows him through sorts
            return target.get();
        }
        const Soldier* captain = findSoldierByRank(game_, playerClub, Rank::Captain);
        bool anyone = false;
        // In a crew of just the lieutenant and the captain the loop below would never end, so make
        // sure of a third soldier first.
        crew_.forEach([&](const Soldier& s) { anyone = anyone || (&s != &me_ && &s != captain); });
        if (!anyone) return nullptr;
        int drawn = 0;
        // With the lieutenant at 1 and the captain at 3 in a crew of four, rolls of 1 and 3 are
        // thrown away until a 2 or a 4 comes up.
        do drawn = game_.dice.roll(1, crew_.count());
        while (&crew_.at(drawn) == &me_ || &crew_.at(drawn) == captain);
        Soldier& target = crew_.at(drawn);
        me_.adviceTarget = drawn;
        // Reusing the old record keeps one per advisor. quarrelRecord() returns the first match,
        // so it would go on finding the old target if a second record were added.
        if (Quarrel* q = quarrelRecord())
            q->target = crew_.shared(drawn);
        else
            game_.rivals.quarrels.push_back({report_.lieutenant, crew_.shared(drawn)});
        // Taken before the text is built, so respects of 6 and 5 already read 5 and 4 in the first
        // report.
        target.respect -= 1;
        me_.respect -= 1;
        return &target;
    }

    void quarrel() {
        Soldier* target = quarrelTarget();
        if (!target) return party();
        Names names = naming(target->name);
        // Only the 1920s line uses {face}, so the other cities spend no roll here. The word isn't
        // saved and may differ when the report is built again.
        if (voice_ == Voice::Twenties) names.face = std::string(faceWord(game_.dice.roll(1, faceWordCount)));
        auto figure = [](const Soldier& s) { return s.name + ": " + roundedDown(s.respect); };
        const bool advisorFirst = voice_ == Voice::Street;
        // speak() won't do here, because the respect figures stand between the closing quote and
        // the padding.
        report_.text =
            quoted(say(Topic::Quarrel, voice_, names)) + "  Respect:\n" +
            (advisorFirst ? figure(me_) + ",  " + figure(*target) : figure(*target) + ",  " + figure(me_)) +
            padding(speech(Topic::Quarrel).paddingIn(voice_));
        ReportButton shutUp = button("Shut Up", AdviceAction::SettleQuarrel);
        shutUp.winner = crew_.shared(target->index);
        shutUp.loser = report_.lieutenant;
        ReportButton agree = button("I agree", AdviceAction::SettleQuarrel);
        agree.winner = report_.lieutenant;
        agree.loser = crew_.shared(target->index);
        report_.buttons.push_back(std::move(shutUp));
        report_.buttons.push_back(std::move(agree));
    }

    void stash() {
        const int months = monthsSinceStashMove(game_);
        // Up to 5 months is safe, 6 and 7 call for a move soon, and from 8 on the stash is known.
        const Topic topic = months < 6   ? Topic::StashSafe
                            : months < 8 ? Topic::StashMoveSoon
                                         : Topic::StashKnown;
        report_.text = speak(topic, voice_);
    }

    void mood() {
        Fraction sum = 0;
        crew_.forEach([&](const Soldier& s) { sum += s.respect; });
        // The speaker is in the crew himself, so the count can't be zero. Respects of 8, 7 and 6
        // average exactly 7, which is mixed because the bounds are strict; an average of exactly 5
        // is restless.
        const Fraction average = sum / crew_.count();
        const Topic topic = average > 7   ? Topic::CrewContent
                            : average > 5 ? Topic::CrewMixed
                                          : Topic::CrewRestless;
        report_.text = speak(topic, voice_);
    }

    void leastLoyal() {
        // However high everybody's respect has climbed this month, somebody is the least loyal.
        const Soldier* least = nullptr;
        // The strict comparison keeps the first in crew order on a tie. The captain can be named
        // here, unlike in a quarrel.
        crew_.forEach([&](const Soldier& s) {
            if (&s != &me_ && (!least || s.respect < least->respect)) least = &s;
        });
        if (!least) return party();
        report_.text = quoted(say(Topic::LeastLoyal, voice_, naming(least->name))) + "\n\n " + least->name +
                       "'s Respect: " + roundedDown(least->respect) +
                       padding(speech(Topic::LeastLoyal).paddingIn(voice_));
    }

    /// How many of the rival's planned moves end on each square, x outer and y inner.
    std::vector<int> plannedCounts(int club) const {
        const Grid& grid = game_.grid;
        std::vector<int> counts(static_cast<std::size_t>(grid.width() * grid.height()), 0);
        const Roster& roster = game_.club(club).soldiers;
        for (int i = 1; i <= roster.count(); ++i) {
            const Square sq = roster.plan(i).square;
            // On a grid 5 high, square (2, 3) goes to index 1 * 5 + 2 = 7; pickSquare() must read
            // with the same formula. Plans off the grid are skipped, as their index could fall
            // outside the vector.
            if (grid.contains(sq)) ++counts[static_cast<std::size_t>((sq.x - 1) * grid.height() + sq.y - 1)];
        }
        return counts;
    }

    /// The first square whose count beats the best so far by `better`.
    template <typename Better>
    std::pair<int, std::string> pickSquare(int club, int start, Better better) const {
        // When no square beats `start`, it comes back unchanged with noRegionName. Both callers
        // compare strictly, so a tie goes to the lowest x, then the lowest y.
        const std::vector<int> counts = plannedCounts(club);
        int best = start;
        std::string region(noRegionName);
        for (int x = 1; x <= game_.grid.width(); ++x)
            for (int y = 1; y <= game_.grid.height(); ++y) {
                const int n = counts[static_cast<std::size_t>((x - 1) * game_.grid.height() + y - 1)];
                if (better(n, best)) {
                    best = n;
                    region = game_.grid.at(x, y).name;
                }
            }
        return {best, region};
    }

    void rival(int code) {
        // Saved so that later builds speak of the same rival. The draw doesn't look at who is
        // alive, so the check below is needed even on the first report.
        if (me_.adviceGang == 0) me_.adviceGang = game_.dice.roll(2, clubCount);
        const int club = me_.adviceGang;
        Club& rival = game_.club(club);
        if (!game_.alive(club)) {
            report_.text =
                quoted(rival.name + " are history.") + padding(code == advice::rivalWeakSpot ? 5 : 4);
            return;
        }
        Names names;
        names.club = rival.name;
        if (code == advice::rivalStash) {
            // No die is rolled: heat 3 and edge 2 make 5, odd, so he is only close to the stash,
            // while a sum of 4 or 11/2 finds it. A stash off the grid also counts as near, which
            // keeps it out of grid.at().
            const Fraction sum = me_.heat + me_.edge;
            const bool odd = sum == sum.floor() && sum.floor() % 2 != 0;  // a whole, odd number
            const bool near = odd || !game_.grid.contains(rival.stash);
            if (!near) names.region = game_.grid.at(rival.stash).name;
            report_.text = speak(near ? Topic::RivalStashNear : Topic::RivalStashFound, voice_, names);
        } else if (code == advice::rivalWeakSpot) {
            // The fewest soldiers but at least one: counts of 3, 0 and 2 give 2.
            auto [count, region] = pickSquare(club, 100, [](int n, int best) { return n >= 1 && n < best; });
            names.count = count;
            names.region = region;
            report_.text = speak(Topic::RivalWeakSpot, voice_, names);
        } else if (code <= advice::rivalMainMoveLast) {
            // The largest group: starting from 0 passes over empty squares, and counts of 2, 4 and
            // 4 give the first 4.
            auto [count, region] = pickSquare(club, 0, [](int n, int best) { return n > best; });
            names.count = count;
            names.region = region;
            // A captain who ratted in court leaves his club leaderless until the month's end.
            const Soldier* captain = findSoldierByRank(game_, club, Rank::Captain);
            names.name = captain ? captain->name : rival.name;
            report_.text = speak(Topic::RivalMainMove, voice_, names);
        } else {
            // Every code above rivalMainMoveLast lands here; write() lets none past rivalBribe
            // through.
            bribe(club, names);
        }
    }

    void bribe(int club, Names names) {
        Roster& roster = game_.club(club).soldiers;
        Soldier* target = nullptr;
        // Only a respect below 11 qualifies. The bound then falls with each weaker soldier, the
        // first winning a tie, and ends as the target's own respect, which picks the speech below.
        Fraction bound = 11;
        roster.forEach([&](Soldier& s) {
            if (s.isCaptain() || s.job == Job::Prison) return;
            if (s.respect < bound) {
                target = &s;
                bound = s.respect;
            }
        });
        if (!target) {
            report_.text = speak(Topic::BribeNobody, voice_, names);
            return;  // nobody to pay, so no button
        }
        names.name = target->name;
        // A respect of 2 is ready, 5/2 or 4 is unhappy, and anything above 4 is merely tempted.
        const Topic topic = bound <= 2   ? Topic::BribeReady
                            : bound <= 4 ? Topic::BribeUnhappy
                                         : Topic::BribeTempted;
        report_.text = speak(topic, voice_, names);
        ReportButton pay = button("Give $5,000", AdviceAction::BribeRivalSoldier);
        pay.club = club;
        pay.soldier = roster.shared(target->index);
        report_.buttons.push_back(std::move(pay));
    }

    void snitch() {
        // Looked up anew at each build and not saved, unlike the quarrel's target.
        Soldier* accused = lowestRespectLieutenantOnTrial(game_, playerClub);
        if (!accused) return party();  // his case is over, or he has left
        report_.text = speak(Topic::Snitch, voice_, naming(accused->name));
        expelButton("Expel him", *accused, true);
    }

    Game& game_;
    Roster& crew_;
    Soldier& me_;
    Voice voice_;
    LieutenantReport report_;
};

}  // namespace

LieutenantReport lieutenantReport(Game& game, int position) {
    return ReportWriter(game, position).write();
}

std::vector<LieutenantReport> lieutenantReports(Game& game) {
    std::vector<LieutenantReport> reports;
    Roster& crew = game.player().soldiers;
    // The order matters: a quarrel drawn for one lieutenant lowers respect at once, so those after
    // him speak from the new figures while reports already built keep the old ones. It also fixes
    // the order of the dice rolls.
    for (int i = 1; i <= crew.count(); ++i)
        if (crew.at(i).isLieutenant()) reports.push_back(lieutenantReport(game, i));
    return reports;
}

}  // namespace dm
