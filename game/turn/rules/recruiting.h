// The Recruit page: how many young recruits a club's reputation draws, and who they are.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/model/game.h"

namespace dm {

/// Average respect above this brings two recruits; below the lower line none, else one.
inline constexpr int twoRecruitsAbove = 5, noRecruitsBelow = 2;

/// A recruit's age in months: younger in the first city.
struct AgeRange {
    int from, to;
};
inline constexpr AgeRange firstCityRecruitAge{180, 230};
inline constexpr AgeRange recruitAge{216, 312};

/// The club's average respect without its captain; 0 for a club of one soldier or none. The
/// divisor is the roster less one, the club being taken to have exactly one captain.
Fraction avgRespect(const Game& game, int club);

struct RecruitRow {
    std::shared_ptr<Soldier> recruit;  // belongs to no club until taken
    std::string text;                  // his name and age
    bool taken = false;
};

struct RecruitOffer {
    std::vector<RecruitRow> rows;  // one or two, or none
    std::string headline;
    std::optional<std::string> tip;  // the note on low respect, once a game
};

/// Draws the player's recruits of the month. They join only when taken.
RecruitOffer recruitReport(Game& game);

/// The player takes recruit n (from 1): he joins the club idle and off the map. False when there
/// is no such recruit or he was already taken.
bool takeRecruit(Game& game, RecruitOffer& offer, int n);

}  // namespace dm
