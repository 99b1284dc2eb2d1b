#include "game/crew/rules/new_game_setup.h"

#include "game/crew/rules/colouring.h"
#include "game/crew/rules/factory.h"
#include "game/crew/rules/fixed_rosters.h"
#include "game/crew/rules/names.h"
#include "game/crew/rules/new_game.h"

namespace dm {
namespace {

constexpr int leftFromColumn = 4, aboveFromRow = 4;
constexpr int beantownScheme = 7, twentiesScheme = 10;

/// Skin, then name, then hair tint, as the style pack gives them.
void restyle(Game& game, Soldier& s) {
    Dice& dice = game.dice;
    const Roster& crew = game.player().soldiers;
    switch (game.styles.current) {
        case Style::Biker:
            s.look.skin = dice.roll(5, 6);
            s.name = europeanName(dice, crew);
            s.look.hairtint = dice.roll(1, 5);
            break;
        case Style::Cartel:
            s.look.skin = dice.roll(3, 4);
            s.name = spanishName(dice, true, crew);
            s.look.hairtint = 1;
            if (hasRojo(s.name)) {
                s.look.hairtint = 3;  // the red-haired one
                s.look.hair = 5;
            }
            break;
        case Style::Beantown:
            s.look.skin = dice.roll(5, 6);
            s.name = europeanName(dice, crew, beantownScheme);
            s.look.hairtint = dice.roll(1, 5);
            break;
        case Style::Twenties:
            s.look.skin = dice.roll(5, 6);
            s.name = europeanName(dice, crew, twentiesScheme);
            s.look.hairtint = dice.roll(1, 5);
            break;
        case Style::Red:
        case Style::Blue:
            s.look.skin = dice.roll(1, 4);
            s.name = streetName(dice, crew);
            s.look.hairtint = 1;
            break;
        case Style::Home:
            break;
    }
}

}  // namespace

HintPlacement hintPlacement(Square square, double side, double screenWidth, double nudge) {
    const bool left = square.x >= leftFromColumn;
    const bool above = square.y >= aboveFromRow;
    HintPlacement p;
    p.x = square.x * side - (left ? screenWidth / 2 + side : nudge);
    p.y = square.y * side + (above ? -(screenWidth / 8 + side) : screenWidth / 8);
    p.direction = left ? (above ? 3 : 2) : (above ? 4 : 1);
    return p;
}

NewGameSetUp setUpNewGame(Game& game) {
    NewGameSetUp result;
    const Style style = game.styles.current;
    // A purchase in the customisation saves the game, and every save re-sorts the crew. Put the
    // starting five back in their ranks' order, so that the captain is soldier 1 again: he keeps
    // the name the player gave him, and the notes point at his square.
    game.player().soldiers.sort([](const Soldier& a, const Soldier& b) { return a.rank > b.rank; });
    if (style == Style::Red || style == Style::Blue) {
        colorSquares(game);
        result.recolored = true;
    }
    if (style != Style::Home) {
        Roster& crew = game.player().soldiers;
        for (int n = 2; n <= startingGangSize && n <= crew.count(); ++n) restyle(game, crew.at(n));
    }
    if (game.city == City::Chicago) {
        // With the 1920s pack the player leads the north side; otherwise the Outfit.
        const bool northSide = style == Style::Twenties;
        applyFixedRoster(game, 2, northSide ? 1 : 2);
        applyFixedRoster(game, 1, northSide ? 2 : 1);
        applyFixedRoster(game, 3, 3);
        applyFixedRoster(game, 4, 4);
        colorSquares(game);
        result.recolored = true;
        result.rostersApplied = true;
        result.drawNotes = false;
    }
    const Club& player = game.player();
    if (!player.soldiers.empty()) result.captain = player.soldiers.at(1).square;
    result.placeNote = std::string(placeDealersNote);
    result.colourNote =
        game.playerColorWord + " regions are under your control.\n\nTap on a message to dismiss it.";
    game.tips.mark(Tip::PlaceDealersNote);
    game.tips.mark(Tip::PlayerColourNote);
    game.tips.mark(Tip::SetUpDone);
    return result;
}

}  // namespace dm
