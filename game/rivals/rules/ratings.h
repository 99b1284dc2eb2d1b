// How a rival club rates a deal move and a fight move on one square, and the measures of the
// map, the rosters and the plan that the ratings and the planning share.
#pragma once

#include "game/model/game.h"

namespace dm {

/// A candidate move of a rival club: send soldiers to a square to deal, protect or raid.
struct AIoption {
    double rating = 0;
    Job job = Job::Deal;
    Square square;
};

// Measures on the map as it stands (the squares' sets).
/// Club g's dealers standing on the square.
int countDealers(const Game& game, Square square, int g);
/// The sum of their aim (clean power).
int dealerPower(const Game& game, Square square, int g);
/// The aim of all club g's soldiers, on the map or not, whatever their job.
int gangPower(const Game& game, int g);
/// The capacity of the squares where club g has anybody standing, each square once.
int heldCapacity(const Game& game, int g);

// Measures on club g's plan.
/// The aim of every soldier whose plan ends on the square, whatever the job.
int plannedPower(const Game& game, Square square, int g);
bool hasPlannedDealer(const Game& game, Square square, int g);
bool hasPlannedRaider(const Game& game, Square square, int g);
/// The square's dealing hustle if soldier i joined the club's planned dealers there: theirs, his,
/// and half of every other club's soldiers standing there.
double plannedHustle(const Game& game, int i, Square square, int g);
/// Strictly below the hustle cap of a square of that capacity (8, 16, 24, 24); false for others.
bool underHustleCap(double hustle, int capacity);

/// The deal move's rating on a square (no chance involved).
AIoption AIdealRating(const Game& game, Square square, int g);
/// The fight move's rating, "protect" or "raid", with its random terms.
AIoption AIfightRating(Game& game, Square square, int g);
/// Higher ratings first.
inline bool byRating(const AIoption& a, const AIoption& b) {
    return a.rating > b.rating;
}

}  // namespace dm
