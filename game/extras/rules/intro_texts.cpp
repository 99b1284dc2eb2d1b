/*
 * Turns the game's city into its opening story, one string whose paragraphs are parted by blank
 * lines. Two of the stories close with a question built from the captain's name and the club's
 * colour, followed by a hint on closing popups; the third is fixed text that uses neither.
 */
#include "game/extras/rules/intro_texts.h"

#include "game/rivals/rules/advice.h"

namespace dm {
namespace {

// The leading blank line sets the hint apart from the question it follows.
constexpr const char* closingLine = "\n\nTap outside popups to close them.";

std::string question(const std::string& captain, const std::string& colour) {
    return "Can " + captain + ", representing " + colour +
           ", win the respect it takes to bring the dravik trade under control?";
}

}  // namespace

std::string introText(Game& game) {
    // The lookup can come back null, so the name falls back to an empty string and the story is
    // still built.
    const Soldier* captain = findSoldierByRank(game, playerClub, Rank::Captain);
    const std::string name = captain ? captain->name : std::string();
    const std::string& colour = game.playerColorWord;
    switch (game.city) {
        case City::Baltimore:
            return "WEST POETOWN, 1985\n\n"
                   "For twenty years one old man ran the dravik trade on the west side. This winter he "
                   "sold his last car, paid off his last cop and retired to the shore.\n\n"
                   "Nobody holds West Poetown now. Every corner is open, and three crews are already "
                   "moving in.\n\n" +
                   question(name, colour) + closingLine;
        case City::Albuquerque:
            return "SANDQUERQUE, 2010\n\n"
                   "Out past the last streetlights the desert runs to the river, and every subdivision in "
                   "between is up for grabs. The local crews are fighting biker clubs and the cartels for "
                   "the corners and the cul-de-sacs.\n\n" +
                   question(name, colour) + closingLine;
        // Leaves the switch for the return below it, which also serves a city value that matches
        // no case, so the function returns a text on each path.
        case City::Chicago:
            break;
    }
    return "CHICAGO, WINTER 1924-25\n\n"
           "The peace between the Chicago Outfit and the North Side Gang did not outlast the autumn. "
           "Since the first killing in November the two mobs have shot it out over every speakeasy, "
           "brewery and rail yard from the lake shore to the stockyards, and the South Side Syndicate "
           "and the Stockyard Boys are arming for their share.\n\n"
           "The police take money from all four and keep out of it. By spring the city will belong to "
           "whoever is still standing.";
}

}  // namespace dm
