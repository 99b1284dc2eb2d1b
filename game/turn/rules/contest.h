// What a matchup page leaves to animate: the shooting contest of each loser, the fading of the
// street figures of those who are out, and when the contest popup goes. Every time counts in
// milliseconds from the moment the page is built, so the screen can schedule the whole page as
// one set of timers and cancel it whole when the player moves on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/soldier.h"

namespace dm {

/// The map view that opens a square's first matchup stays this long before the page shows.
inline constexpr int raidDelay = 2000;
/// A square's first matchup begins its shots after the map view; later matchups sooner.
inline constexpr int openingDelay = raidDelay + 500, matchupDelay = 500;
/// In a tie, each soldier of the second group takes his hit this much after the one before.
inline constexpr int tieStagger = 1500;
/// Milliseconds per unit of a shot's spacing, times the loser's place in his group.
inline constexpr double shotSpacing = 175;
/// The contest popup is built this long before the shots and goes this long after the last.
inline constexpr int popupLead = 500, popupLinger = 500;
/// A figure that is out starts fading this long after the shots begin.
inline constexpr int fadeLead = 500;
/// At most this many of the shooting group stand in the popup and fire.
inline constexpr int shootersShown = 3;

struct ContestShot {
    int at = 0;
    int shooter = 1;     // 1 to 3, in the shooting group's order
    bool flash = false;  // a gun, not a knife: the muzzle flashes
};

/// One loser's contest popup: the shooting group's first soldiers aim at a target on his half.
struct ContestScene {
    int at = 0;               // when the popup is built
    bool targetLeft = false;  // the loser is an attacker, whose half is the left
    int shooterClub = 0;
    std::vector<std::shared_ptr<Soldier>> shooters;  // up to three, front one first
    std::vector<ContestShot> shots;
};

/// A street figure fading out: the soldier is out of the challenge.
struct StreetFade {
    int at = 0;
    int club = 0;
    int index = 0;  // his position as listed, which names his street figure
};

struct Contest {
    std::vector<ContestScene> scenes;
    std::vector<StreetFade> fades;
    int hideAt = 0;  // when the contest popup goes
};

/// What deciding a matchup raised besides its rows: the animation, and the messages of captains
/// replaced or clubs disbanded, in the order they came (the screen shows them as its popups allow).
struct ChallengeEvents {
    Contest contest;
    std::vector<std::string> messages;
};

}  // namespace dm
