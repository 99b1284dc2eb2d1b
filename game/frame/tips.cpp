/*
 * Walks a fixed chain of one-time tips, shows the first that is both unseen and due, and returns,
 * so the order of the blocks decides which tip wins when several are due at once. The marks in
 * game.tips carry the progress from one call to the next: each tip is marked as it is shown, and
 * the next call moves past it. Two early tips wait for the mark of another tip, while the later
 * ones wait for a turn number or for a move of the stash.
 */
#include "game/frame/tips.h"

#include "game/crew/rules/new_game_setup.h"
#include "game/rivals/rules/advice.h"
#include "game/ui/messages.h"
#include "game/ui/palette.h"

namespace dm::frame {

void showPendingTip(ui::Stage& stage) {
    Game& game = stage.game;
    Tips& tips = game.tips;
    const std::string& colour = game.playerColorWord;
    // Marks before it displays, so a call that comes back here while the popup is up already
    // counts the tip as seen.
    auto message = [&](Tip tip, const std::string& text) {
        tips.mark(tip);
        ui::displayMessage(stage, text);
    };
    auto note = [&](Tip tip, const std::string& text, float x, float y, int direction,
                    eng::Group* parent = nullptr) {
        tips.mark(tip);
        ui::displayDirectedMessage(stage, text, x, y, direction, parent);
    };
    if (!tips.seen(Tip::GoalText)) {
        if (game.city == City::Chicago)
            message(Tip::GoalText,
                    "The war for Chicago has begun.\n\n\n\nDestroy the competition.\n\nTurn the whole city " +
                        colour + ".\n\n\n\n");
        else
            message(Tip::GoalText,
                    "Make money.\n\nOut-sell the competition.\n\nWin target-shooting contests.\n\nTurn the "
                    "whole city " +
                        colour + ".\n\n\n\n");
        return;
    }
    // FirstIdleCard has no block of its own in this chain, so this tip holds back until that mark
    // is set elsewhere. Until then the checks fall through, and tips further down can come first.
    if (!tips.seen(Tip::SaferNextToTurf) && tips.seen(Tip::FirstIdleCard)) {
        message(Tip::SaferNextToTurf,
                "Your scouts are safer in neighborhoods bordering neighborhoods you control (colored " +
                    colour + ") and less likely to have their feelings hurt in challenges.");
        return;
    }
    if (!tips.seen(Tip::TurnButtonNote) && tips.seen(Tip::SaferNextToTurf)) {
        note(Tip::TurnButtonNote,
             "Once you've placed all your scouts, use the \u2019Turn\u2019 button to end your turn.", 45, 410,
             3);
        return;
    }
    if (!tips.seen(Tip::NeedGuns) && game.turn > 3) {
        note(Tip::NeedGuns,
             "You\u2019ll need guns to participate in dravik challenges. Tap the 'Turn' button to access "
             "guns.",
             45, 410, 3);
        return;
    }
    if (!tips.seen(Tip::StashDanger) && game.turn > 6 && monthsSinceStashMove(game) > 5) {
        // This note hangs on the map layer at a place worked out from the stash's square; the
        // other notes use fixed coordinates and no parent.
        const HintPlacement p = hintPlacement(game.player().stash, stage.squareSide(), ui::screenWidth, 10);
        note(Tip::StashDanger, "It's dangerous to leave your stash in one place for long.",
             static_cast<float>(p.x), static_cast<float>(p.y), p.direction, stage.layers.map);
        return;
    }
    if (!tips.seen(Tip::ScoreNote) && game.turn > 4) {
        note(Tip::ScoreNote, "Your score is based on your money with a bonus for how fast you win.", 5, 370,
             3);
        return;
    }
    if (!tips.seen(Tip::PromoteAndIntel) && game.turn > 5) {
        message(Tip::PromoteAndIntel,
                "Don't forget to promote scouts to lieutenants and check the intelligence report every "
                "turn.\n\n\nFind it "
                "on the Turn menu.");
        return;
    }
    // Shows nothing but still uses up one call, so from turn 7 a waiting MovingStash tip comes one
    // call later.
    if (!tips.seen(Tip::QuietSeventhMonth) && game.turn > 6) {
        tips.mark(Tip::QuietSeventhMonth);
        return;
    }
    if (!tips.seen(Tip::MovingStash) && game.month.movingStash) {
        message(Tip::MovingStash,
                "To place your stash, just tap on a region you control.\n\nYou can move it as many times as "
                "you like in "
                "one turn. But don't move it every turn.\nYour stash is vulnerable to bandit raids on any "
                "turn you move it.");
    }
}

}  // namespace dm::frame
