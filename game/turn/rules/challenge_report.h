// The challenges report: one page per tap, walking the contested squares column by column. A
// matchup is decided when its page is built; a square's challenge ends with respect for the
// winners, perhaps a stash capture, and the raiders going home; the summary closes the report.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/model/game.h"
#include "game/turn/rules/contest.h"
#include "game/turn/rules/matchup.h"
#include "game/turn/rules/stash_capture.h"

namespace dm {

/// Respect for every soldier of the club that wins a square, by the round it was decided in.
inline constexpr Fraction firstRoundGain = Fraction::ratio(1, 10), laterRoundGain = Fraction::ratio(2, 10);
/// Winning attackers try a hidden stash of another club on this roll of 1 to 100 or less; it is
/// never captured, so the try only sends the raiders home a tap later.
inline constexpr int hiddenStashTry = 25;

inline constexpr std::string_view pairingNote =
    "Bullseye Challenges: Soldiers are paired off evenly and extra soldiers double or triple up.";
inline constexpr std::string_view roundsNote =
    "Whichever side gets more bullseyes advances to the next round until only one club remains.";

/// A figure of the street scene that opens a square: attackers, then defenders, in list order.
struct StreetFigure {
    int club = 0;
    int index = 0;  // his position as listed; a fade names the figure by it
    std::shared_ptr<Soldier> soldier;
    bool attacker = false;
};

struct RoundEnd {
    enum class Result { NextRound, AttackersWin, DefendersWin, NoWinner };
    Result result = Result::NoWinner;
    Fraction respectGain = 0;  // given to every soldier of the winning club
    bool stashNext = false;    // the next tap shows a stash capture on this square
};

struct MatchupPage {
    Square square;
    int position = 1;      // in the square's list of matchups
    bool opening = false;  // the square's first matchup: the map view first, then a new street scene
    std::vector<StreetFigure> street;
    bool tie = false;
    bool attackersFirst = false;  // the winners are listed first; in a tie the smaller group
    std::string firstLabel, secondLabel;
    std::vector<ReportRow> first, second;
    bool notes = false;  // the two first-time notes on pairing and rounds
    ChallengeEvents events;
    std::optional<RoundEnd> roundEnd;  // this was the round's last matchup
};

struct StashPage {
    Square square;
    StashRaid raid;
};

struct SummaryLine {
    std::string name;
    int expelled = 0, hurt = 0;
};

struct SummaryPage {
    std::vector<SummaryLine> clubs;  // clubs 1 to 4, an eliminated one too
    std::string text;
};

struct ChallengePage {
    std::variant<MatchupPage, StashPage, SummaryPage> page;
    std::optional<std::string> title;  // the Turn panel's new title; none keeps the one showing
};

/// Shows the next page of the challenges report.
ChallengePage raidReport(Game& game);

/// Before each new page: the guns dropped on the page showing are lost.
void clearChallengePage(Game& game);

}  // namespace dm
