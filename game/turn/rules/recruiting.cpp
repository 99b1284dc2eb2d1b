/*
 * Turns the club's average respect into an offer of up to two recruits. recruitReport creates the
 * soldiers and holds them in the offer; takeRecruit later brings them into the club one at a time,
 * so the same offer has to be passed back.
 */
#include "game/turn/rules/recruiting.h"

#include <fmt/format.h>

#include "game/crew/rules/factory.h"
#include "game/crew/rules/recruit.h"

namespace dm {
namespace {

constexpr int lowRespectTip = 18;

}  // namespace

Fraction avgRespect(const Game& game, int club) {
    const Roster& roster = game.club(club).soldiers;
    Fraction sum = 0;
    roster.forEach([&](const Soldier& s) {
        if (!s.isCaptain()) sum += s.respect;
    });
    // Respects of 3, 4 and 8 beside the captain give 15 / 3 = 5, which is not above
    // twoRecruitsAbove and so draws one recruit. The test also avoids dividing by zero.
    return roster.count() - 1 > 0 ? sum / (roster.count() - 1) : 0;
}

RecruitOffer recruitReport(Game& game) {
    const Fraction r = avgRespect(game, playerClub);
    const int count = r > twoRecruitsAbove ? 2 : r < noRecruitsBelow ? 0 : 1;
    const AgeRange ages = game.city == City::Baltimore ? firstCityRecruitAge : recruitAge;

    RecruitOffer offer;
    for (int i = 0; i < count; ++i) {
        const int age = game.dice.roll(ages.from, ages.to);
        auto recruit = createSoldier(game, age, Rank::Scout, Job::Idle, {}, playerClub);
        // Made before the recruit is moved into the row, after which the local pointer is no
        // longer usable.
        const std::string text = fmt::format("{}\n  Age: {}", recruit->name, ageInYears(recruit->age));
        offer.rows.push_back({std::move(recruit), text, false});
    }
    if (count == 2)
        offer.headline = "Your good reputation attracts 2 young recruits.";
    else if (count == 1)
        offer.headline = "Your poor reputation attracts only one young recruit.";
    else
        offer.headline = "Your terrible reputation attracts no recruits.";
    if (count != 2 && !game.tips.seen(lowRespectTip)) {
        game.tips.mark(lowRespectTip);
        offer.tip = "Soldiers in your gang with low respect hurt your reputation and reduce recruits.";
    }
    return offer;
}

bool takeRecruit(Game& game, RecruitOffer& offer, int n) {
    if (n < 1 || n > static_cast<int>(offer.rows.size())) return false;
    RecruitRow& row = offer.rows[static_cast<std::size_t>(n - 1)];
    if (row.taken) return false;
    // Marked in the offer itself, so a second tap on the row can't add the same soldier twice.
    row.taken = true;
    recruitSoldier(game, playerClub, row.recruit);
    return true;
}

}  // namespace dm
