// The end of a month as a fixed order of report pages, one per tap of "Next": the challenges, the
// bandit raid, the Cash Report, the verdicts, the arrests, the recruits and the close. The phase
// alone chooses the step, so the reset question of the Turn panel steps through here too.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/model/game.h"
#include "game/rivals/rules/bandits.h"
#include "game/turn/rules/arrests.h"
#include "game/turn/rules/challenge_report.h"
#include "game/turn/rules/court.h"
#include "game/turn/rules/earnings.h"
#include "game/turn/rules/month_close.h"
#include "game/turn/rules/recruiting.h"

namespace dm {

/// The rivals' and the frame's parts of the sequence. Any hook left empty is skipped.
struct EndOfTurnHooks {
    std::function<void(Game&)> deployRivals;      // the rivals' planned moves are carried out
    std::function<BanditRaid(Game&)> banditRaid;  // the bandits' try at the player's stash
    std::function<void(Game&)> moveRivalStashes;  // before the month's earnings
    MonthCloseHooks close;
};

/// The page a tap leads to.
enum class EotPage {
    ChallengesTitle,  // the titles only: the challenges are set up behind them
    Challenge,        // a matchup, a stash capture or the summary
    BanditRaid,       // the raid's own page or message stays up for this tap
    CashReport,
    Verdicts,
    Arrests,
    Recruit,
    ConfirmQuit,  // the reset question
    TurnMenu,     // the question cancelled
    Reset,        // the game is being discarded
    Closed,       // the month is closed and the Turn panel gone
};

struct EotStep {
    EotPage page = EotPage::TurnMenu;
    GameState left = GameState::Play;  // the phase whose page this tap leaves
    std::optional<std::string> title;  // the Turn panel's title; none keeps the one showing
    std::optional<std::string> date;   // the month being closed, under the city's title
    bool leftChallenges = false;       // the challenges are over: the map music may come back
    ArrestRoll arrests;                // on the challenges title page
    std::optional<ChallengePage> challenge;
    std::optional<BanditRaid> bandits;  // they came: their page, or the message that they were held off
    std::optional<Accounts> accounts;
    std::optional<VerdictsPage> verdicts;
    std::optional<ArrestsPage> arrestsPage;
    std::optional<RecruitOffer> recruits;
    std::optional<MonthClosed> closed;
};

/// One tap of "End Turn" or "Next", or a step of the reset question, by the current phase.
EotStep nextEOTSequence(Game& game, const EndOfTurnHooks& hooks);

/// The hooks filled with the rival clubs' own moves; the frame adds its save, its Turn panel, the
/// game-over test and whether a message is up.
EndOfTurnHooks rivalHooks();

}  // namespace dm
