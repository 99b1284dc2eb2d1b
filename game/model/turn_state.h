// What the end of a month keeps between its report pages: who fights whom on each square, where
// the challenges report stands, who plays on, the counts for the summary and the guns dropped on
// the page showing. Nothing here is saved; a loaded game starts with these values again.
#pragma once

#include <memory>
#include <vector>

#include "game/model/grid.h"

namespace dm {

/// One soldier in a challenge. The record is held as well as the position, so that a soldier of a
/// club disbanded in the middle of a challenge still fights the matchups already listed.
struct FighterRef {
    int index = 0;  // his position in his club's roster when he was listed
    Rank rank = Rank::Scout;
    std::shared_ptr<Soldier> soldier;
};

/// One matchup: the first entry of each group is the one-on-one pairing, further entries are the
/// larger side's surplus stacked onto it.
struct Matchup {
    std::vector<FighterRef> attackers;
    std::vector<FighterRef> defenders;
};

/// The challenge of one square: 0 for a side that nobody takes.
struct SquareChallenge {
    int attackGang = 0;
    int defendGang = 0;
    /// Every round's matchups, round after round; position m is pairings[m - 1].
    std::vector<Matchup> pairings;
};

/// A gun dropped on the page showing: it is lost when the page is cleared.
struct DroppedGun {
    int club = 0;
    std::shared_ptr<Soldier> soldier;
};

struct TurnState {
    int width = 0, height = 0;
    std::vector<SquareChallenge> squares;  // column by column, as the grid keeps its regions

    /// Makes one empty challenge per square of a grid of that size, when the size changed.
    void fit(int w, int h) {
        if (w == width && h == height) return;
        width = w;
        height = h;
        squares.assign(static_cast<std::size_t>(w * h), {});
    }
    SquareChallenge& at(Square s) {
        return squares.at(static_cast<std::size_t>((s.x - 1) * height + s.y - 1));
    }
    const SquareChallenge& at(Square s) const {
        return squares.at(static_cast<std::size_t>((s.x - 1) * height + s.y - 1));
    }

    bool anyRaids = false;  // some square has an attacking club this end of turn
    bool raidOver = false;  // the challenges summary has been shown

    // The report's cursor: the square being replayed and the position of its next matchup.
    Square cursor{1, 1};
    int matchup = 1;

    bool firstRound = true;  // the square's first round is being played
    bool anotherRoundA = false, anotherRoundD = false;
    std::vector<FighterRef> nextRoundAttackers, nextRoundDefenders;

    PerClub<int> deadCount{};   // expelled this end of turn, per club
    PerClub<int> woundCount{};  // shamed or hurt this end of turn, per club

    // The animation of the page showing, in milliseconds from when the page was built.
    int currentDelay = 400;  // when this matchup's shots begin
    int actionDelay = 0;     // offset after currentDelay of the shot scheduled last

    std::vector<DroppedGun> drops;

    /// Empties the play-on lists and lowers both flags, as each round's end does.
    void resetRound() {
        anotherRoundA = anotherRoundD = false;
        nextRoundAttackers.clear();
        nextRoundDefenders.clear();
    }
};

}  // namespace dm
