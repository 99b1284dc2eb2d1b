/*
 * Connects the screens to the rules by filling the stage's hooks with lambdas. These hold
 * references to the game and the stage, so both must outlive the hooks. They look up other hooks
 * only when they run, so a hook may be filled after the lambda that calls it.
 */
#include "game/frame/wiring.h"

#include "game/crew/rules/colouring.h"
#include "game/crew/rules/new_game.h"
#include "game/crew/rules/new_game_setup.h"
#include "game/crew/screens/wiring.h"
#include "game/extras/screens/wiring.h"
#include "game/frame/mapscene.h"
#include "game/rivals/rules/advice.h"
#include "game/rivals/rules/crew_order.h"
#include "game/rivals/rules/planning.h"
#include "game/rivals/screens/wiring.h"
#include "game/turn/screens/wiring.h"
#include "game/ui/messages.h"
#include "game/ui/palette.h"

namespace dm::frame {

void wireScreens(MapScene& scene) {
    ui::Stage& stage = scene.stage();
    ui::Hooks& h = stage.hooks;
    Game& game = scene.game();
    crew::wire(stage);

    h.planRivals = [&game] { AIplace(game); };
    h.afterRestore = [&game] {
        rollLieutenantAdvice(game);
        sortSoldiers(game);
    };
    h.afterSave = [&game] { sortSoldiers(game); };

    h.newGameCrews = [&game, &stage] {
        startNewGame(game);
        stage.hooks.refreshMarkers(game.player().stash);
    };

    h.customAvatar = [&game, &stage] {
        // Until the club customisation opens here, a new game goes straight on to play.
        game.state = GameState::Play;
        stage.popups.dismiss();
    };

    // The rules change the game first and report what they did; the drawing and planning below
    // follow that report. colorSquares and refreshMarkers are called without a check, so both must
    // be set before this runs.
    h.setUpNewGame = [&game, &stage] {
        const NewGameSetUp done = setUpNewGame(game);
        if (done.recolored || done.rostersApplied) {
            stage.hooks.colorSquares(false);
            for (const Region& r : game.grid.regions()) stage.hooks.refreshMarkers(r.square);
        }
        // Rivals plan only after new rosters went in; a mere change of colour leaves their plans
        // alone.
        if (done.rostersApplied && stage.hooks.planRivals) stage.hooks.planRivals();
        if (done.drawNotes) {
            const HintPlacement p = hintPlacement(done.captain, stage.squareSide(), ui::screenWidth);
            const float x = static_cast<float>(p.x), y = static_cast<float>(p.y);
            // Both notes share the captain's position and differ in direction, 0 for the first and
            // the computed one for the second.
            ui::displayDirectedMessage(stage, done.placeNote, x, y, 0, stage.layers.map);
            ui::displayDirectedMessage(stage, done.colourNote, x, y, p.direction, stage.layers.map);
        }
    };

    extras::wire(stage);
    turn::wire(stage);
    rivals::wire(stage);
}

}  // namespace dm::frame
