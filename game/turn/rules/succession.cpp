/*
 * Settles the leadership of a club whose captain is expelled. One pass over the roster collects
 * the candidates, then a soldier is promoted in place or the club is eliminated.
 */
#include "game/turn/rules/succession.h"

namespace dm {

Succession replaceCaptain(Game& game, int club, const Soldier& expelled) {
    Club& c = game.club(club);
    std::vector<Soldier*> lieutenants;
    Soldier* oldest = nullptr;
    for (int i = 1; i <= c.soldiers.count(); ++i) {
        Soldier& s = c.soldiers.at(i);
        // Prison bars a lieutenant only from the draw: he falls through to the age test below,
        // which admits prisoners, and may still succeed as the oldest.
        const bool free = s.job != Job::Prison && s.job != Job::Dead && s.job != Job::Recover;
        if (s.rank == Rank::Lieutenant && free) {
            lieutenants.push_back(&s);
            continue;
        }
        // The strict comparison keeps the first in roster order when two ages are equal.
        if (s.rank != Rank::Captain && s.job != Job::Dead && s.job != Job::Recover &&
            (!oldest || s.age > oldest->age))
            oldest = &s;
    }
    Soldier* successor = oldest;
    // The roll starts at 1 and the vector at 0: with three lieutenants, a roll of 3 picks index 2.
    if (!lieutenants.empty())
        successor = lieutenants[static_cast<std::size_t>(
            game.dice.roll(1, static_cast<int>(lieutenants.size())) - 1)];

    if (!successor) {
        // The message first: the disbanding may drop the last hold on the captain's record.
        Succession disbanded{"Captain " + expelled.name + " is expelled and his club has been disbanded.",
                             nullptr};
        killGang(game, club);
        return disbanded;
    }
    successor->rank = Rank::Captain;
    if (club != playerClub && game.city != City::Chicago) c.name = successor->name + "'s Crew";
    c.lastCaptain = c.soldiers.shared(c.soldiers.positionOf(*successor));
    return {"Captain " + expelled.name + " is expelled.\n\nHe's been replaced by " + successor->name,
            successor};
}

void killGang(Game& game, int club) {
    if (club != playerClub) {
        // Position 1 is removed until the roster is empty; the player's own roster is left as it
        // is.
        Roster& roster = game.club(club).soldiers;
        while (!roster.empty()) game.removeSoldier(club, roster.at(1));
    }
    game.deadGangs[static_cast<std::size_t>(club)] = game.turn;
}

}  // namespace dm
