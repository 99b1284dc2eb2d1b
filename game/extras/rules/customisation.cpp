/*
 * Steps through the style packs and reshapes the player's boss to suit the one on show. stepPack
 * changes the pack, then gives the boss a starting look and name; the clothes, hair and skin
 * functions advance one field at a time and wrap within what the pack and city allow. They share
 * game.styles.current and the soldier that boss() returns, so the pack must be set before any of
 * them runs. buyShownPack touches only the bought flag and the crowns.
 */
#include "game/extras/rules/customisation.h"

#include <algorithm>
#include <array>

#include "game/crew/rules/names.h"
#include "game/crew/rules/new_game.h"

namespace dm {
namespace {

constexpr int lastTop = 9;
constexpr int lastHair = 9;
constexpr int mobScheme = 10;
constexpr int northSideScheme = 11;
constexpr int scottishScheme = 7;

/// The third city puts its own two clubs first.
constexpr std::array<Style, styleCount> chicagoOrder{
    Style::Home, Style::Twenties, Style::Biker, Style::Cartel, Style::Beantown, Style::Red, Style::Blue};

// The pack as a number counted from 1, the form that the sets in nextHair and nextSkin use.
int pack(const Game& game) {
    return static_cast<int>(game.styles.current);
}

/// The 1920s pack, and the home pack in the third city, dress their bosses as 1920s mobsters.
bool mobLook(const Game& game) {
    return game.styles.current == Style::Twenties ||
           (game.styles.current == Style::Home && game.city == City::Chicago);
}

bool oneOf(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

void giveNorthSideBossLook(Soldier& s) {
    s.look.skin = 6;
    s.look.top = 5;
    s.look.hair = 1;
    s.look.hairtint = 6;
    s.name = std::string(northSideBossName);
}

/// The biker and beantown look, which the 1920s pack shares outside the third city.
void giveRoughLook(Soldier& s) {
    s.look.skin = 6;
    s.look.top = 2;
    s.look.hair = 6;
    s.look.hairtint = 4;
}

}  // namespace

Soldier& boss(Game& game) {
    // The captain heads the roster at a new game, but a save re-sorts the crew.
    if (Soldier* captain = game.player().captain()) return *captain;
    return game.player().soldiers.at(1);
}

Style stepStyle(City city, Style style, int step) {
    if (city == City::Chicago) {
        const auto at = std::find(chicagoOrder.begin(), chicagoOrder.end(), style) - chicagoOrder.begin();
        const auto n = static_cast<long>(chicagoOrder.size());
        // The remainder of a negative number is negative in C++, hence the added n. Home at 0 with
        // step -1 gives (-1 + 7) % 7 = 6, which is Blue.
        return chicagoOrder[static_cast<std::size_t>(((at + step) % n + n) % n)];
    }
    // Styles count from 1, so the sum is done from 0 and shifted back. With seven styles, style 1
    // and step -1 give (0 - 1 + 7) % 7 + 1 = 7, and style 7 with step 1 gives 1.
    const int next = (static_cast<int>(style) - 1 + step % styleCount + styleCount) % styleCount + 1;
    return static_cast<Style>(next);
}

void applyPackColour(Game& game) {
    switch (game.styles.current) {
        case Style::Red:
            game.playerColor = {0.8f, 0.1f, 0.1f};
            game.playerColorWord = "red";
            break;
        case Style::Blue:
            game.playerColor = {0.4f, 0.4f, 0.8f};
            game.playerColorWord = "blue";
            break;
        // The packs other than Red and Blue share green. Each case sets the colour and its word
        // together, so that they agree.
        default:
            game.playerColor = {0.4f, 0.8f, 0.2f};
            game.playerColorWord = "green";
            break;
    }
}

void stepPack(Game& game, int step) {
    // Comes first because the name, the colour and the switch below all read the current pack.
    game.styles.current = stepStyle(game.city, game.styles.current, step);
    Soldier& s = boss(game);
    // Only the top, skin and hair tint are reset; trousers and hair carry over from the pack
    // before unless a case below sets them.
    s.look.top = 1;
    s.look.skin = 3;
    s.look.hairtint = 1;
    // Drawn before the switch because giveNorthSideBossLook puts a fixed name in its place; drawn
    // afterwards, the random name would overwrite that one.
    newBossName(game);
    applyPackColour(game);
    const bool chicago = game.city == City::Chicago;
    switch (game.styles.current) {
        case Style::Biker:
        case Style::Beantown:
            giveRoughLook(s);
            break;
        case Style::Twenties:
            if (chicago)
                giveNorthSideBossLook(s);
            else if (step > 0)
                giveRoughLook(s);
            else
                s.look.skin = 6;
            break;
        case Style::Cartel:
            s.look.pants = 1;
            s.look.hair = 4;
            break;
        case Style::Home:
            if (chicago) giveChicagoBossLook(s);
            break;
        case Style::Red:
        case Style::Blue:
            break;
    }
}

void nextClothes(Game& game) {
    Soldier& s = boss(game);
    // The wrap comes before the skips, and no skip passes the last top. In the mob look 5 leads to
    // 7 and 1 to 3; a biker at 9 wraps to 1 and then goes to 3.
    int top = s.look.top + 1;
    if (top > lastTop) top = 1;
    // Some packs have no outfit of their own in these slots.
    if (mobLook(game) && (top == 2 || top == 6)) ++top;
    if (game.styles.current == Style::Biker && top == 2) ++top;
    s.look.top = top;
    // Rolled afresh at each step, so coming round to the same top may bring other trousers.
    s.look.pants = game.dice.roll(1, 3);
}

void nextHair(Game& game) {
    Soldier& s = boss(game);
    int hair = s.look.hair + 1;
    if (hair > lastHair) hair = 1;
    // The mob look cycles through 1, 2, 3, 4 and 6. The second test also brings back a higher
    // style kept from another pack: 7 becomes 8, then 1.
    if (mobLook(game)) {
        if (hair == 5) hair = 6;
        if (hair > 6) hair = 1;
    }
    s.look.hair = hair;
    const int p = pack(game);
    // Packs 2, 4 and 5 are tinted in every city and pack 1 in Albuquerque and Chicago; the rest
    // get tint 1.
    const bool tinted = (game.city == City::Albuquerque && !oneOf(p, {3, 6, 7})) || oneOf(p, {2, 4, 5}) ||
                        (p == 1 && game.city == City::Chicago);
    s.look.hairtint = tinted ? game.dice.roll(1, 5) : 1;
}

void nextSkin(Game& game) {
    Soldier& s = boss(game);
    const int p = pack(game);
    const City city = game.city;
    int skin = s.look.skin + 1;
    // Each branch tests only the upper end, so a skin below the pack's range climbs into it one
    // step at a time. Pack 3 runs 3, 4, 5 and back to 3; packs 2, 4 and 5 end up alternating
    // between 5 and 6.
    if (skin > 4 && (oneOf(p, {6, 7}) || (city == City::Baltimore && p == 1)))
        skin = 2;
    else if (skin > 6 && city == City::Albuquerque && p == 1)
        skin = 3;
    else if (skin > 6 && (oneOf(p, {2, 4, 5}) || (p == 1 && city == City::Chicago)))
        skin = 5;
    else if (skin > 5 && p == 3)
        skin = 3;
    s.look.skin = skin;
}

void newBossName(Game& game) {
    Dice& dice = game.dice;
    const Roster& avoid = game.player().soldiers;
    const City city = game.city;
    std::string name;
    // Only the home pack depends on all three cities: Baltimore draws a street name, Chicago a mob
    // one, and otherwise an even roll picks European or Spanish.
    switch (game.styles.current) {
        case Style::Home:
            if (city == City::Baltimore)
                name = streetName(dice, avoid);
            else if (city == City::Chicago)
                name = europeanName(dice, avoid, mobScheme);
            else if (dice.roll(1, 2) == 1)
                name = europeanName(dice, avoid);
            else
                name = spanishName(dice, false, avoid);
            break;
        case Style::Biker:
            name = europeanName(dice, avoid);
            break;
        case Style::Cartel:
            name = spanishName(dice, true, avoid);
            break;
        case Style::Beantown:
            name = europeanName(dice, avoid, scottishScheme);
            break;
        case Style::Twenties:
            name = europeanName(dice, avoid, city == City::Chicago ? northSideScheme : mobScheme);
            break;
        case Style::Red:
        case Style::Blue:
            name = streetName(dice, avoid);
            break;
    }
    boss(game).name = std::move(name);
}

bool buyShownPack(Game& game) {
    const auto at = static_cast<std::size_t>(game.styles.current);
    // A pack already bought is refused too, so a second press takes no crowns. A balance of
    // exactly 3 is enough and leaves 0.
    if (game.styles.bought[at] == 1 || game.keep.crowns < packPrice) return false;
    game.styles.bought[at] = 1;
    game.keep.crowns -= packPrice;
    return true;
}

}  // namespace dm
