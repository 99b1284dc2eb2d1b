/*
 * Creates soldiers by rolling their stats, look and name from the game's dice, and promotes
 * existing ones. City, club and style pick one LookRule, which then sets both the tint ranges and
 * the source of the name. Each roll takes the next value from the shared dice, so adding, dropping
 * or reordering one changes what later rolls produce. createSoldier does not enter the soldier in
 * a roster; that is left to the caller.
 */
#include "game/crew/rules/factory.h"

#include <algorithm>

#include "game/crew/rules/names.h"

namespace dm {
namespace {

/// The look and naming families, tried in this order; the first whose condition holds applies.
enum class LookRule { Street, Mob, Mixed, Cartel, European };

// The order of the tests matters, as later ones rely on earlier ones having failed. A player in
// Baltimore with the cartel pack passes over Street, Mob and Mixed and ends at Cartel, while a
// rival there is Street at once.
LookRule lookRule(City city, int club, Style style) {
    const bool player = club == playerClub;
    // Depends on the numeric order of Style, so renumbering the enum would change which packs
    // count as foreign.
    const int pack = static_cast<int>(style);
    const bool foreignPack = pack >= 2 && pack <= 5;  // biker, cartel, beantown, 1920s
    const bool colourPack = style == Style::Red || style == Style::Blue;
    if (city == City::Baltimore && (!player || !foreignPack)) return LookRule::Street;
    if (city != City::Baltimore && player && colourPack) return LookRule::Street;
    // In Chicago each rival that gets here is Mob, but the player only with the home or 1920s
    // style.
    if (city == City::Chicago && (style == Style::Home || style == Style::Twenties || !player))
        return LookRule::Mob;
    if (player && !foreignPack) return LookRule::Mixed;
    if (club == 2 || club == 4 || (player && style == Style::Cartel)) return LookRule::Cartel;
    return LookRule::European;
}

struct Range {
    int lo, hi;
};

/// Skin and hair tint ranges by rule; hair is 1 to 9 everywhere.
struct LookRanges {
    Range skin;
    Range tint;
};
constexpr LookRanges ranges(LookRule rule) {
    switch (rule) {
        case LookRule::Street:
            return {{1, 4}, {1, 1}};
        case LookRule::Mob:
            return {{5, 6}, {1, 5}};
        case LookRule::Mixed:
            return {{3, 6}, {1, 5}};  // a tint other than 1 only with skin 5 or 6
        case LookRule::Cartel:
            return {{3, 7}, {1, 1}};  // 6 and 7 count as 3
        case LookRule::European:
            return {{5, 6}, {1, 5}};
    }
    return {{1, 1}, {1, 1}};
}

constexpr int mobScheme = 10;        // the Italian mob names
constexpr int northSideScheme = 11;  // the Scottish and Irish mob names
constexpr int scottishScheme = 7;

std::string drawName(Game& game, LookRule rule, int club) {
    Dice& dice = game.dice;
    const Roster& own = game.club(club).soldiers;
    const Roster& player = game.player().soldiers;
    const Style style = game.styles.current;
    const bool isPlayer = club == playerClub;
    switch (rule) {
        case LookRule::Street:
            return streetName(dice, own);
        case LookRule::Mob: {
            // The mob names of every club avoid the player's roster, not their own.
            const bool italian =
                (isPlayer && style == Style::Home) || (club == 2 && style == Style::Twenties);
            return europeanName(dice, player, italian ? mobScheme : northSideScheme);
        }
        case LookRule::Mixed:
            // This choice costs a die of its own, before the ones the name may take.
            if (dice.roll(1, 2) == 1) return europeanName(dice, own);
            return spanishName(dice, false, own);
        case LookRule::Cartel:
            return spanishName(dice, club != 4, own);
        case LookRule::European:
            if (isPlayer && style == Style::Beantown) return europeanName(dice, player, scottishScheme);
            if (isPlayer && style == Style::Twenties) return europeanName(dice, player, mobScheme);
            return europeanName(dice, own);
    }
    return {};
}

void drawStats(Dice& dice, Rank rank, Soldier& s) {
    if (rank == Rank::Captain) {
        s.cunning = dice.roll(5, 10);
        s.brutality = dice.roll(5, 10);
        s.hustle = 10;
        s.snoop = dice.roll(1, 10);
        // A captain keeps a snoop of 10 only with cunning 8 or more; otherwise it drops to 6,
        // below what a roll of 7 to 9 would have left.
        if (s.snoop == 10 && s.cunning < 8) s.snoop = 6;
    } else {
        s.cunning = dice.roll(3, 8);
        s.brutality = dice.roll(1, 10);
        // Hustle mirrors brutality, so the two add up to 11: brutality 3 means hustle 8, and
        // neither leaves 1 to 10.
        s.hustle = 11 - s.brutality;
        s.snoop = dice.roll(1, 10);
    }
    s.respect = dice.roll(4, 7);
}

// Skin comes first because the tint may depend on it, and the name comes after both because a
// "Rojo" name then corrects the hair.
void drawLook(Game& game, int club, Soldier& s) {
    Dice& dice = game.dice;
    const Style style = game.styles.current;
    const LookRule rule = lookRule(game.city, club, style);
    const LookRanges r = ranges(rule);

    s.look.skin = dice.roll(r.skin.lo, r.skin.hi);
    // Rolls of 6 and 7 turn into 3, so three of the five possible results give skin 3.
    if (rule == LookRule::Cartel && s.look.skin > 5) s.look.skin = 3;
    s.look.hair = dice.roll(1, 9);
    const bool noBald2 = club == 3 || (club == playerClub && style == Style::Biker);
    // Hair 2 is replaced, not rolled again, so the number of dice used stays the same.
    if (rule == LookRule::European && noBald2 && s.look.hair == 2) s.look.hair = 6;
    // A tint that the look fixes takes no die, so the draws after it keep their order.
    const bool tinted = r.tint.hi > r.tint.lo && (rule != LookRule::Mixed || s.look.skin >= 5);
    // Under Mixed, skin 4 takes tint 1 without a roll, while skin 5 rolls 1 to 5.
    s.look.hairtint = tinted ? dice.roll(r.tint.lo, r.tint.hi) : r.tint.lo;

    s.name = drawName(game, rule, club);
    if (rule == LookRule::Cartel && hasRojo(s.name)) {
        s.look.hairtint = 3;
        // Pulls the hair into 5 to 7 without another die: 2 becomes 5, 6 stays and 9 becomes 7.
        s.look.hair = std::clamp(s.look.hair, 5, 7);
    }
}

}  // namespace

// Matches the exact spelling anywhere in the name, so "rojo" in lower case does not count.
bool hasRojo(std::string_view name) {
    return name.find("Rojo") != std::string_view::npos;
}

std::shared_ptr<Soldier> createSoldier(Game& game, int age, Rank rank, Job job, Square square, int club) {
    auto soldier = std::make_shared<Soldier>();
    Soldier& s = *soldier;
    drawStats(game.dice, rank, s);
    s.age = age;
    s.rank = rank;
    s.job = job;
    s.square = square;
    s.weapon = Weapon::Knife;
    drawLook(game, club, s);
    s.look.top = game.dice.roll(1, 9);
    s.look.pants = game.dice.roll(1, 4);
    // Replaces the knife given above; the weapon follows from rank alone and uses no die.
    if (rank == Rank::Captain) s.weapon = Weapon::SmallArms;
    return soldier;
}

// Changes only rank and advice, so stats, job and weapon stay. The result carries the soldier's
// square and the answer of the tips for LieutenantPay, for the caller to present.
Promotion promote(Game& game, Soldier& soldier) {
    soldier.rank = Rank::Lieutenant;
    soldier.advice = -1;  // the next advice roll replaces it
    return {soldier.square, game.tips.first(Tip::LieutenantPay)};
}

}  // namespace dm
