// The player's cases in court: the Arrests page, where a lawyer is hired for each new case, and
// the verdicts page of the next end of turn.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/model/game.h"
#include "game/turn/rules/sentences.h"

namespace dm {

inline constexpr std::string_view lawyerList =
    "Zarozu Zorazov\n 50% win, 25% reduce\n\nLes Radeziv\n 25% win, 50% reduce\n\nDazo Deriru\n 15% win, 35% "
    "reduce\n\ncourt appointed\n 100% conviction";
/// The lawyer buttons of a case, in the order of the list.
inline constexpr std::array<std::string_view, 4> lawyerButtons{"$25,000", "$15,000", "$5,000", "free"};
inline constexpr std::string_view moreArrestsHint = "Scroll for all arrests";
inline constexpr std::string_view arrestsEnd = "End";   // below the last case
inline constexpr std::string_view hiredText = "Hired";  // in the place of the chosen button
inline constexpr std::string_view arrestsTip =
    "Arrests: The more heat a scout has, the more likely the dravik court will have a suspension hearing for "
    "him.\n\n\nBetter lawyers have a better chance of preventing a suspension. A suspended scout will be "
    "unusable until his suspension expries.\n\n";
inline constexpr std::string_view scoutStatsTip = "Tap on a scout to see his age and stats";

/// Months of suspension per year of a verdict, and the heat a superior takes from a rat.
inline constexpr int suspensionMonthsPerYear = 12;
inline constexpr int ratHeat = 10;

struct CourtCase {
    Soldier* soldier = nullptr;
    Fraction years = 0;
    std::string facing;  // "is facing ... years.\nChoose Representation:"
    /// Which of the four buttons still show; a paid one the cash no longer covers hides for good.
    std::array<bool, 4> offered{true, true, true, true};
    std::optional<int> hired;  // the lawyer code chosen
};

struct ArrestsPage {
    std::vector<CourtCase> cases;
    bool nextShown = false;              // every case has its lawyer
    std::optional<std::string> message;  // the first-time tip on arrests
    std::optional<std::string> note;     // the first-time note on the soldier card
};

/// Lists every case of the player's club in "court" and which lawyers he can afford.
ArrestsPage showArrests(Game& game);

/// Hires lawyer 1 to 4 for case n (from 1): the fee is paid, the soldier keeps the code for his
/// verdict, and what the cash no longer covers hides. False when that button is not offered.
bool hireLawyer(Game& game, ArrestsPage& page, int n, int code);

struct VerdictRow {
    Soldier* soldier = nullptr;
    std::string name;
    std::string text;
    Verdict verdict = Verdict::Full;
    Fraction years = 0;           // of suspension
    Soldier* superior = nullptr;  // the one a rat named
};

struct VerdictsPage {
    std::vector<VerdictRow> rows;
};

/// Judges every player soldier on trial, in roster order. A captain never rats, and a scout of a
/// club without a lieutenant rats on the captain; with nobody to name he serves the full term.
VerdictsPage showVerdicts(Game& game);

}  // namespace dm
