#include "game/rivals/rules/reinforcements.h"

#include "game/crew/rules/factory.h"
#include "game/crew/rules/guns.h"
#include "game/rivals/rules/planning.h"
#include "game/turn/rules/recruiting.h"

namespace dm {
namespace {

/// Recruits' ages in months outside the first city: the third club's come older.
constexpr AgeRange olderRecruitAge{264, 420};
constexpr int officersPerRoster = 6;  // officers times this must reach the roster's size

AgeRange recruitAgeFor(const Game& game, int g) {
    if (game.city == City::Baltimore) return firstCityRecruitAge;
    return g == 3 ? olderRecruitAge : recruitAge;
}

int recruitsFor(const Game& game, int g) {
    if (!game.alive(g)) return 0;
    const Fraction respect = avgRespect(game, g);
    if (respect > twoRecruitsAbove) return 2;
    if (respect > noRecruitsBelow) return 1;
    return 0;
}

/// The oldest of the scouts with the most hustle, the earliest on a tie; null without scouts.
Soldier* promotionPick(Roster& roster) {
    Soldier* pick = nullptr;
    roster.forEach([&](Soldier& s) {
        if (s.rank != Rank::Scout) return;
        if (!pick || s.hustle > pick->hustle || (s.hustle == pick->hustle && s.age > pick->age)) pick = &s;
    });
    return pick;
}

}  // namespace

void AIrecruit(Game& game) {
    for (int g = 2; g <= clubCount; ++g) {
        const int recruits = recruitsFor(game, g);
        const AgeRange ages = recruitAgeFor(game, g);
        Roster& roster = game.club(g).soldiers;
        for (int n = 0; n < recruits; ++n) {
            const int age = game.dice.roll(ages.from, ages.to);
            roster.add(createSoldier(game, age, Rank::Scout, Job::Idle, {}, g));
        }
        if (countLieutenants(game, g) * officersPerRoster < roster.count())
            if (Soldier* pick = promotionPick(roster)) pick->rank = Rank::Lieutenant;
    }
}

void AIbuyGuns(Game& game) {
    for (int g = 2; g <= clubCount; ++g) {
        newGunOffer(game);
        Club& club = game.club(g);
        GunOffer& offer = game.gunOffer;
        for (int i = club.soldiers.count(); i >= 1; --i) {
            Soldier& s = club.soldiers.at(i);
            const Weapon want = AIgunType(game, g, s.job);
            if (s.weapon < want) {
                equipWeapon(game, g, s, want);
            } else if (offer.bought == 0 && s.weapon < offer.grade) {
                offer.bought = 1;  // the club's one try this month, paid for or not
                const Money price = offer.cost * offer.quantity;
                if (club.cash > price) {
                    club.cash -= price;
                    club.stock(offer.grade) += offer.quantity;
                    // He takes the best the new stock lets him have, when that beats his own.
                    const Weapon now = AIgunType(game, g, s.job);
                    if (s.weapon < now) equipWeapon(game, g, s, now);
                }
            }
        }
    }
    game.gunOffer.bought = 0;
}

}  // namespace dm
