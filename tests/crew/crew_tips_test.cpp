// The one-time hints of the crew screens: each shows under its own condition with its own text, in
// the screen it belongs to, once, and with its arrow on the thing it names.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <optional>

#include "engine/widgets.h"
#include "game/crew/rules/colouring.h"
#include "game/crew/rules/factory.h"
#include "game/crew/rules/recruit.h"
#include "game/ui/messages.h"
#include "tests/crew/crew_screen.h"
#include "tests/support/exact.h"
#include "tests/support/notes.h"

namespace dm::testing {
namespace {

// He is found by rank, so repeated calls give the same man, and the new name lets a tap find him
// alone. A failure here does not stop the test, so the first of the crew is returned to keep the
// reference valid.
Soldier& captainOf(CrewScreen& c) {
    for (int n = 1; n <= c.crew().count(); ++n)
        if (c.crew().at(n).isCaptain()) return c.named(n, "Cap Tipster");
    ADD_FAILURE() << "no captain";
    return c.crew().at(1);
}

// Takes the first match, so he must be given a job before a second call can find someone else.
// loneDealer does that, which is why a "Second Dealer" fetched after it is another man.
Soldier& idleScout(CrewScreen& c, const std::string& name) {
    for (int n = 1; n <= c.crew().count(); ++n) {
        Soldier& s = c.crew().at(n);
        if (s.job == Job::Idle && s.rank == Rank::Scout) return c.named(n, name);
    }
    ADD_FAILURE() << "no idle scout";
    return c.crew().at(1);
}

/// An idle scout dealing alone on an empty square that the player then holds.
Square loneDealer(CrewScreen& c) {
    // The colouring comes last because it works out the square's controller from who stands there
    // and his job. Run before either was set, it would leave the square unheld.
    const Square sq = c.emptySquare();
    Soldier& s = idleScout(c, "Lone Dealer");
    c.game().moveSoldier(playerClub, s, sq);
    s.job = Job::Deal;
    recolorSquares(c.game());
    return sq;
}

/// A rival dealer on an empty square where the player has nobody.
Square rivalDealer(CrewScreen& c) {
    // The rival has to be in his club's roster before he is moved, and the square is coloured
    // afterwards so that club 2 holds it when the popup opens.
    Game& game = c.game();
    const Square sq = c.emptySquare();
    auto s = createSoldier(game, 240, Rank::Scout, Job::Deal, {}, 2);
    s->name = "Rival Dealer";
    game.moveSoldier(2, recruitSoldier(game, 2, s), sq);
    recolorSquares(game);
    return sq;
}

// Where a note has to hang. RegionFrame and RegionList both belong to the region popup: the first
// is the popup around the rows, the second the rows that scroll.
enum class Parent { RegionFrame, RegionList, Card, Chooser, Gear };

eng::Group* layerOf(CrewScreen& c, Parent p) {
    const ui::Layers& l = c.stage().layers;
    switch (p) {
        case Parent::RegionFrame:
            return l.region;
        case Parent::RegionList:
            return c.stage().regionList;
        case Parent::Card:
            return l.soldier;
        case Parent::Chooser:
            return l.chooseSoldier;
        case Parent::Gear:
            return l.chooseGun;
    }
    return nullptr;
}

// One row of the table: which tip to make unseen, how to bring its condition about, and what the
// note must then look like. The last two fields have defaults, so most rows leave them out.
struct TipCase {
    int flag;  // 0: a note with no flag of its own
    const char* text;
    std::function<void(CrewScreen&)> open;  // sets the condition up and opens the screen
    int direction;
    Match target;  // what the arrow points at; unused without an arrow
    Parent parent;
    // Where a target above the note's list leaves the arrow: at most this far under it, inside the list.
    float under = 0;
    // The note's left edge and middle, where its place is fixed.
    std::optional<eng::Vec2> place = std::nullopt;
};

/// The hustle cap's figure at the top right of the region popup: 8 on a square of capacity 1.
const Match hustleCap = [](const eng::Item& i) { return i.name == "8" && i.bounds.x > 240; };
/// The list's window, where its notes show.
eng::Rect listWindow(CrewScreen& c) {
    // The rows sit in a group inside a scroll view, so the visible window is the group's parent
    // and not the group itself.
    const eng::ScrollView& list = *dynamic_cast<eng::ScrollView*>(c.stage().regionList->parent());
    return {list.x, list.y, list.width(), list.height()};
}

void openCard(CrewScreen& c, Square sq, const std::string& name) {
    c.openRegion(sq);
    c.tap(name);
}
void openChooser(CrewScreen& c) {
    c.openRegion(c.emptySquare());
    c.tap("Add Scout");
}

// Every row runs in a new game in which all tips count as seen and just its own is cleared, so no
// other tip can take its place. The open step must therefore bring about everything else the tip
// asks for: the turn, the jobs and the screen.
const TipCase cases[] = {
    {2, "Add a scout to sell draviks here.", [](CrewScreen& c) { c.openRegion(c.emptySquare()); }, 1,
     named("Add Scout"), Parent::RegionFrame},
    {0, "This region already contains scouts. Tap outside to leave. Find an empty gray region instead.",
     [](CrewScreen& c) {
         // This note is what tip 2 turns into on a square that already has the player's scouts. It
         // has no flag of its own, so tip 2 is cleared here by hand.
         c.game().tips.setFlag(2, 0);
         c.openRegion(captainOf(c).square);
     },
     0, nullptr, Parent::RegionFrame},
    {44, "For an easy way to move a scout, just tap his name from any list.",
     [](CrewScreen& c) {
         // Turn 9 is the first in which this tip may come; the waiting test below covers turn 8.
         c.game().turn = 9;
         c.openRegion(loneDealer(c));
     },
     4, named("Lone Dealer"), Parent::RegionFrame},
    {49, "Tap on a scout to give him a gun.", [](CrewScreen& c) { c.openRegion(loneDealer(c)); }, 4,
     named("Lone Dealer"), Parent::RegionFrame},
    {61, "Every region should be supervised by a Lieutenant. Tap on a scout to promote him.",
     [](CrewScreen& c) {
         // Turn 5 is the first for this tip, and the lone scout leaves the square without an
         // officer.
         c.game().turn = 5;
         c.openRegion(loneDealer(c));
     },
     4, named("Lone Dealer"), Parent::RegionFrame},
    {20, "The rival scouts you see now are from last turn. Some may be moving this turn...",
     [](CrewScreen& c) { c.openRegion(rivalDealer(c)); }, 0, nullptr, Parent::RegionList},
    {19, "Rival protectors aren't visible until you add a snoop here.",
     [](CrewScreen& c) {
         // The tip stays away in turn 1, so the turn is moved on before the rival's square is
         // opened.
         c.game().turn = 2;
         c.openRegion(rivalDealer(c));
     },
     0, nullptr, Parent::RegionList},
    {52, "A dealing scout's Hustle is here.", [](CrewScreen& c) { c.openRegion(loneDealer(c)); }, 2,
     [](const eng::Item& i) { return i.name.rfind("P:", 0) == 0 && i.bounds.h < 12; }, Parent::RegionList},
    {5, "Here is this region's hustle capacity.",
     [](CrewScreen& c) {
         // Capacity 1 holds 8 hustle; two dealers of 5 go over it.
         const Square sq = loneDealer(c);
         c.game().grid.at(sq).capacity = 1;
         Soldier& second = idleScout(c, "Second Dealer");
         c.game().moveSoldier(playerClub, second, sq);
         second.job = Job::Deal;
         // Both dealers are set to 5 so that the total is 10 against a cap of 8, whatever hustle
         // the new game gave them.
         for (Soldier* s : c.game().grid.at(sq).of(playerClub)) s->hustle = 5;
         c.openRegion(sq);
     },
     2, hustleCap, Parent::RegionList, 25},
    {15, "Scouts with a high 'Hustle' are better dealers.",
     [](CrewScreen& c) {
         Soldier& cap = captainOf(c);
         openCard(c, cap.square, cap.name);
     },
     1, named("Hustle"), Parent::Card},
    {45,
     "Then clear his job and open the region you want to put him. He'll sort to the top of the "
     "'Available' list.",
     [](CrewScreen& c) {
         Soldier& cap = captainOf(c);
         openCard(c, cap.square, cap.name);
     },
     4, named("Clear Job"), Parent::Card},
    {29, "Scouts under age 18 won't serve full suspensions.",
     [](CrewScreen& c) {
         Soldier& cap = captainOf(c);
         c.openRegion(cap.square);
         // The state changes after the region popup has opened and before the card does, so it is
         // the card that is built for court. The card is then opened through the hook instead of
         // by a tap on his row.
         c.game().state = GameState::Court;
         c.stage().hooks.openSoldier(playerClub, cap, false);
         c.driver().wait(50);
     },
     3, [](const eng::Item& i) { return i.name == "Expels" || i.name == "Age"; }, Parent::Card},
    {62, "Press the 'Promote\u2019 button.",
     [](CrewScreen& c) {
         idleScout(c, "Fresh Scout");
         c.tap("crewButton.png");
         c.tap("Fresh Scout");
     },
     2, named("Promote"), Parent::Card},
    {30, "Scouts with a snoop of 10 never get caught snooping.",
     [](CrewScreen& c) {
         Soldier& cap = captainOf(c);
         // The tip needs both a snoop of 10 and a turn past the fourth.
         cap.snoop = 10;
         c.game().turn = 5;
         openCard(c, cap.square, cap.name);
     },
     1, named("Snoop"), Parent::Card},
    {60, "Assign a weapon to this scout.",
     [](CrewScreen& c) {
         Soldier& cap = captainOf(c);
         openCard(c, cap.square, cap.name);
     },
     2, named("Gear"), Parent::Card},
    {37, "Remember to equip new weapons to do better in challenges.",
     [](CrewScreen& c) {
         // This is what sets the case apart from the one above: the same card and the same button,
         // but the tip waits for a first fight.
         c.game().firstFight = 1;
         Soldier& cap = captainOf(c);
         openCard(c, cap.square, cap.name);
     },
     2, named("Gear"), Parent::Card},
    {4, "Choose \u2019Deal\u2019 to sell draviks.\n\nSelling draviks is your top priority!",
     [](CrewScreen& c) {
         idleScout(c, "Fresh Scout");
         openChooser(c);
         c.tap("Fresh Scout");
     },
     1, named("Deal"), Parent::Card},
    {3, "Tap \"Add\" to assign a scout.",
     [](CrewScreen& c) {
         // The first listed cannot be added: the arrow goes to the first who can.
         c.game().crewSort = 1;
         // Sort 1 puts the highest hustle first, so 12 keeps this man in the top row while his
         // recovery denies him an "Add" button. The arrow has to skip him.
         Soldier& top = c.crew().at(1);
         top.hustle = 12;
         top.recovery = 2;
         openChooser(c);
     },
     2, named("Add"), Parent::Chooser},
    {39, "Sort by \"Available\" to bring idle scouts to the top.",
     [](CrewScreen& c) {
         c.game().turn = 3;
         openChooser(c);
     },
     2, named("Available"), Parent::Chooser},
    {43, "Idle scouts are easy to spot. They don't have job icons.", openChooser, 1, named("idle.png"),
     Parent::Chooser},
    {38, "Tap a free gun to assign it to this scout.",
     [](CrewScreen& c) {
         Soldier& cap = captainOf(c);
         openCard(c, cap.square, cap.name);
         c.tap("Gear");
     },
     1, named("Large Arms"), Parent::Gear, 0, eng::Vec2{130, 230}},
};

// Runs the table. A note must be on screen with the expected text, have marked its tip as seen,
// hang in the right part of the right popup and point at its target.
TEST(CrewTips, EachShowsOnceInItsScreenPointingAtItsTarget) {
    for (const TipCase& t : cases) {
        SCOPED_TRACE(fmt::format("tip {}: {}", t.flag, t.text));
        CrewScreen c;
        if (t.flag) c.game().tips.setFlag(t.flag, 0);
        t.open(c);
        // Stops the whole test if the note is absent, since all the checks after it read from the
        // note.
        const std::optional<Note> note = noteShowing(c.driver(), t.text);
        ASSERT_TRUE(note) << "not shown";
        if (t.flag) {
            EXPECT_TRUE(c.game().tips.seen(t.flag));
        }
        EXPECT_EQ(note->direction, t.direction);
        EXPECT_TRUE(within(*note->group, layerOf(c, t.parent)));
        // The rows are inside the region popup too, so a note wrongly put among them would pass
        // the layer check above. This one tells the two apart.
        if (t.parent == Parent::RegionFrame) {
            EXPECT_FALSE(within(*note->group, c.stage().regionList));
        }
        if (t.direction != 0 && t.under > 0) {
            // The looser check is for a target outside the list's window. The arrow can't reach it
            // without being cut off, so it has to point up from below, within the distance given.
            EXPECT_TRUE(pointsUpAt(c.driver(), note->tip, t.target, t.under))
                << "arrow at " << note->tip.x << ", " << note->tip.y;
        } else if (t.direction != 0) {
            EXPECT_TRUE(pointsAt(c.driver(), note->tip, t.target))
                << "arrow at " << note->tip.x << ", " << note->tip.y;
        }
        if (t.parent == Parent::RegionList && t.direction != 0) {
            // The whole note shows in the list, its arrow too.
            const eng::Rect w = listWindow(c);
            // The window is an upright rectangle, so two opposite corners inside it mean the whole
            // note is inside.
            EXPECT_TRUE(w.contains(note->tip) && w.contains({note->box.x, note->box.y}) &&
                        w.contains({note->box.x + note->box.w, note->box.y + note->box.h}))
                << "arrow at " << note->tip.x << ", " << note->tip.y;
        }
        if (t.place) {
            EXPECT_FLOAT_EQ(note->box.x, t.place->x);
            EXPECT_FLOAT_EQ(note->box.y + note->box.h / 2, t.place->y);
        }
    }
}

// The counterpart of the table above: each opening falls short of the tip's condition in one
// respect, and the tip must stay unseen. The first flag in the list is the one checked; the others
// are cleared because the tip depends on them.
TEST(CrewTips, EachWaitsOutsideItsCondition) {
    const auto captainsCard = [](CrewScreen& c) {
        Soldier& cap = captainOf(c);
        openCard(c, cap.square, cap.name);
    };
    const struct {
        const char* why;
        // For example {49, 56} clears 56 as well, because the tip about giving guns is held back
        // for as long as 56 is unseen.
        std::vector<int> unseen;  // the tip and any flag its condition needs at 0
        std::function<void(CrewScreen&)> open;
    } cases[] = {
        {"month 8 is too early to move by name",
         {44},
         [](CrewScreen& c) {
             c.game().turn = 8;
             c.openRegion(loneDealer(c));
         }},
        {"month 4 is too early for lieutenants",
         {61},
         [](CrewScreen& c) {
             c.game().turn = 4;
             c.openRegion(loneDealer(c));
         }},
        {"an officer already supervises",
         {61},
         [](CrewScreen& c) {
             c.game().turn = 5;
             c.openRegion(captainOf(c).square);
         }},
        {"no word on guns yet", {49, 56}, [](CrewScreen& c) { c.openRegion(loneDealer(c)); }},
        {"the first month shows no hidden protectors",
         {19, 20},
         [](CrewScreen& c) {
             c.game().turn = 1;
             c.openRegion(rivalDealer(c));
         }},
        {"a hustle at the cap wastes none",
         {5},
         [](CrewScreen& c) {
             const Square sq = loneDealer(c);
             c.game().grid.at(sq).capacity = 1;
             // The lone dealer's 8 equals the cap of 8 for capacity 1. The tip is for a total
             // above the cap, such as the 5 + 5 = 10 used in the table.
             c.game().grid.at(sq).of(playerClub).front()->hustle = 8;
             c.openRegion(sq);
         }},
        {"month 4 is too early for the snoop note",
         {30},
         [captainsCard](CrewScreen& c) {
             c.game().turn = 4;
             // captainsCard looks the captain up again and finds the same man, so the snoop set
             // here is on the card it opens.
             captainOf(c).snoop = 10;
             captainsCard(c);
         }},
        {"respect is hidden at the hardest level",
         {40},
         [](CrewScreen& c) {
             c.game().turn = 5;
             // Turn and respect would both allow the tip, as the message test below shows for turn
             // 5, so the difficulty alone holds it back.
             c.game().difficulty = 4;
             for (int n = 1; n <= c.crew().count(); ++n)
                 if (c.crew().at(n).isLieutenant()) {
                     c.crew().at(n).respect = 1;
                     c.stage().hooks.openSoldier(playerClub, c.crew().at(n), true);
                 }
         }},
        {"month 2 is too early to sort by availability",
         {39},
         [](CrewScreen& c) {
             c.game().turn = 2;
             openChooser(c);
         }},
        {"no first fight yet", {37}, captainsCard},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.why);
        CrewScreen c;
        for (int flag : t.unseen) c.game().tips.setFlag(flag, 0);
        t.open(c);
        EXPECT_FALSE(c.game().tips.seen(t.unseen.front()));
    }
}

// These tips come as a message popup over whatever is open, not as a note with an arrow, so the
// top of the popup stack and the text are checked.
TEST(CrewTips, MessagesExplainTheFirstOfEachThing) {
    const auto place = [](const char* button) {
        // Builds the steps for one job button. The inner function runs long after this one has
        // returned, so it keeps its own copy of the pointer, which stays good because the callers
        // pass string literals.
        return [button](CrewScreen& c) {
            idleScout(c, "Fresh Scout");
            openChooser(c);
            c.tap("Fresh Scout");
            c.tap(button);
        };
    };
    const struct {
        int flag;
        std::function<void(CrewScreen&)> act;
        const char* text;
    } messages[] = {
        {9, place("Challenge"),
         "Dravik challenges will be resolved at the end of the turn, after you and your enemies have "
         "finished "
         "placing scouts.\n\nYour raiders will start a target-shooting contest with the biggest club in the "
         "region.\n\nUse scouts with better aim."},
        {10, place("Protect"),
         "Protectors don't earn money, but they're hidden from enemies and better at dravik challenges."},
        {11, place("Snoop"),
         "A snooping soldier can reveal hidden stash locations and enemy protectors. But if he's spotted "
         "he'll "
         "start a challenge."},
        {8,
         [](CrewScreen& c) {
             idleScout(c, "Fresh Scout");
             c.tap("crewButton.png");
             c.tap("Fresh Scout");
             c.tap("Promote");
         },
         "Lieutenants are paid an additional $1000 each turn but Lieutenants have two benefits:\n\n1: They "
         "supervise dealing in a region.\n2: They can provide valuable information about your "
         "enemies.\n\nCheck "
         "your Intelligence report from the 'Turn' menu."},
        {40,
         [](CrewScreen& c) {
             c.game().turn = 5;
             for (int n = 1; n <= c.crew().count(); ++n)
                 if (c.crew().at(n).isLieutenant()) {
                     // A respect of 3.5 is already low enough to bring the warning.
                     c.crew().at(n).respect = 3.5_exact;
                     c.named(n, "Shaky Lieutenant");
                 }
             c.tap("crewButton.png");
             c.tap("Shaky Lieutenant");
         },
         "Low respect is dangerous.\n\nJust one Lieutenant in your gang with a respect 3 or less can rat out "
         "your stash location to dravik bandits.\n\nRespect is based on earnings per scout so, to raise "
         "overall respect: eliminate low-hustle scouts and set everyone else to deal."},
    };
    for (const auto& m : messages) {
        SCOPED_TRACE(m.flag);
        CrewScreen c;
        c.game().tips.setFlag(m.flag, 0);
        m.act(c);
        EXPECT_EQ(c.popups().back(), "message");
        EXPECT_TRUE(c.driver().shows(m.text));
        EXPECT_TRUE(c.game().tips.seen(m.flag));
    }
}

// Tapping one note of a chain brings up the next, so the steps must be walked in order. Both
// chains run on the same overfull square and differ in the tip they start from.
TEST(CrewTips, TheRegionPopupsNoteChainsPointAtItsParts) {
    // The smallest square, whose cap has one figure, with two dealers over it.
    struct Step {
        const char* text;
        Match target;
        float under = 0;  // as in the table above
    };
    // The player's header totals, with the hustle icon at their end.
    const Match totals = [](const eng::Item& i) {
        // A dealer's row has a text beginning with "P:" as well. The header's is taller, so the
        // height of 12 tells them apart.
        return (i.name.rfind("P:", 0) == 0 && i.bounds.h > 12) || i.name == "hustleUpS2.png";
    };
    const Match cap = hustleCap;
    const struct {
        int first;
        std::vector<Step> steps;
    } chains[] = {
        {5,
         {{"Here is this region's hustle capacity.", cap, 25},
          {"Compare it to your total hustle in this region, 'H:'.", totals}}},
        {52,
         {{"A dealing scout's Hustle is here.",
           [](const eng::Item& i) { return i.name.rfind("P:", 0) == 0; }},
          {"Your total Hustle in this region is here.", totals},
          {"The maximum hustle allowed by this region is here.", cap},
          {"Add some more scouts, but don\u2019t go over the hustle limit...", named("Add Scout")}}},
    };
    for (const auto& chain : chains) {
        CrewScreen c;
        Game& game = c.game();
        // The flags of both chains are cleared, so every link is free to show. Tip 52 would then
        // start its own chain on this square, which is why it is marked as seen again when the
        // chain from tip 5 is wanted.
        for (int flag : {5, 16, 52, 53, 54, 55}) game.tips.setFlag(flag, 0);
        if (chain.first == 5) game.tips.mark(52);
        const Square sq = loneDealer(c);
        game.grid.at(sq).capacity = 1;
        Soldier& second = idleScout(c, "Second Dealer");
        game.moveSoldier(playerClub, second, sq);
        second.job = Job::Deal;
        for (Soldier* s : game.grid.at(sq).of(playerClub)) s->hustle = 5;
        c.openRegion(sq);
        for (const Step& step : chain.steps) {
            SCOPED_TRACE(step.text);
            const std::optional<Note> note = noteShowing(c.driver(), step.text);
            // Without this note there is nothing to tap and the rest of the chain can't appear, so
            // the test stops here.
            ASSERT_TRUE(note);
            EXPECT_TRUE(step.under > 0 ? pointsUpAt(c.driver(), note->tip, step.target, step.under)
                                       : pointsAt(c.driver(), note->tip, step.target))
                << "arrow at " << note->tip.x << ", " << note->tip.y;
            c.tap(step.text);  // the next note of the chain
        }
    }
}

// Three tips aim at the player's rows and can all come due in one opening. They must all show,
// none holding back another, and they must still come when there is no row to point at.
TEST(CrewTips, NotesOnTheRowsShareThemAndComeAsTheirConditionsHold) {
    CrewScreen c;
    Game& game = c.game();
    game.turn = 9;
    const int rowTips[] = {44, 49, 61};
    for (int flag : rowTips) game.tips.setFlag(flag, 0);
    const Square sq = loneDealer(c);
    Soldier& second = idleScout(c, "Second Dealer");
    game.moveSoldier(playerClub, second, sq);
    second.job = Job::Deal;
    c.openRegion(sq);
    // Either dealer will do as the target: the tips speak of any scout, so the test does not fix
    // which row an arrow picks.
    const Match row = [](const eng::Item& i) { return i.name == "Lone Dealer" || i.name == "Second Dealer"; };
    const char* texts[] = {
        "For an easy way to move a scout, just tap his name from any list.",
        "Tap on a scout to give him a gun.",
        "Every region should be supervised by a Lieutenant. Tap on a scout to promote him."};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const std::optional<Note> note = noteShowing(c.driver(), text);
        ASSERT_TRUE(note);
        EXPECT_TRUE(pointsAt(c.driver(), note->tip, row));
    }
    // A tap lands on the uppermost thing at its place, so the notes are cleared from the last
    // shown to the first. In the other order a covered note's tap could hit the one above it.
    for (int i = 2; i >= 0; --i) c.tap(texts[i]);  // the newest lies on top
    c.closeTop();

    // The player held the square at the last colouring but has left it since: the notes come all
    // the same, at the place of the first row.
    for (int flag : rowTips) game.tips.setFlag(flag, 0);
    // Walks a copy, because each move takes the man out of the very list that is being read. The
    // empty square {} means off the map.
    for (Soldier* s : std::vector<Soldier*>(game.grid.at(sq).of(playerClub).begin(),
                                            game.grid.at(sq).of(playerClub).end()))
        game.moveSoldier(playerClub, *s, {});
    // Nothing has coloured the map since the men left, so the square still counts as the player's.
    // The rest of this step depends on that, hence the assertion.
    ASSERT_EQ(game.grid.at(sq).controller, playerClub);
    c.openRegion(sq);
    for (const char* text : texts) EXPECT_TRUE(noteShowing(c.driver(), text)) << text;
    for (int flag : rowTips) EXPECT_TRUE(game.tips.seen(flag)) << flag;
    c.closeTop();

    // A card without "Gear" shows the gear note all the same, in its turn, at the place of "Gear".
    game.tips.setFlag(60, 0);
    second.job = Job::Prison;
    c.openRegion(captainOf(c).square);
    // He stands on no square and so has no row in this popup to tap; the card is opened through
    // the hook.
    c.stage().hooks.openSoldier(playerClub, second, false);
    c.driver().wait(50);
    EXPECT_FALSE(c.driver().shows("Gear"));
    EXPECT_TRUE(game.tips.seen(60));
    EXPECT_TRUE(noteShowing(c.driver(), "Assign a weapon to this scout."));
}

// Seen and dismissed are two different things. A tip is marked as seen when its note is made, but
// the note stays attached to its screen, vanishes and returns with it, and ends when it is tapped.
TEST(CrewTips, ANoteStaysInItsScreenUntilTappedAndHidesWithIt) {
    const struct {
        int flag;
        const char* text;
        std::function<void(CrewScreen&)> open;   // where the note first shows
        // Reaches the same screen by another square or soldier. The tip's flag is already set by
        // then, so a note that shows here is the earlier one kept, not a new one.
        std::function<void(CrewScreen&)> again;  // another opening of the same screen
    } cases[] = {
        {2, "Add a scout to sell draviks here.", [](CrewScreen& c) { c.openRegion(c.emptySquare()); },
         [](CrewScreen& c) { c.openRegion(captainOf(c).square); }},
        {52, "A dealing scout's Hustle is here.", [](CrewScreen& c) { c.openRegion(loneDealer(c)); },
         [](CrewScreen& c) { c.openRegion(captainOf(c).square); }},
        {15, "Scouts with a high 'Hustle' are better dealers.",
         [](CrewScreen& c) {
             Soldier& cap = captainOf(c);
             openCard(c, cap.square, cap.name);
         },
         [](CrewScreen& c) {
             idleScout(c, "Fresh Scout");
             openChooser(c);
             c.tap("Fresh Scout");
         }},
        {3, "Tap \"Add\" to assign a scout.", openChooser,
         [](CrewScreen& c) {
             c.openRegion(captainOf(c).square);
             c.tap("Add Scout");
         }},
        {38, "Tap a free gun to assign it to this scout.",
         [](CrewScreen& c) {
             Soldier& cap = captainOf(c);
             openCard(c, cap.square, cap.name);
             c.tap("Gear");
         },
         [](CrewScreen& c) {
             idleScout(c, "Fresh Scout");
             c.tap("crewButton.png");
             c.tap("Fresh Scout");
             c.tap("Gear");
         }},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.text);
        CrewScreen c;
        c.game().tips.setFlag(t.flag, 0);
        t.open(c);
        // The later checks that the note is gone would pass for a note that never came, so its
        // first showing is asserted.
        ASSERT_TRUE(c.driver().shows(t.text));
        while (!c.popups().empty()) c.closeTop();
        EXPECT_FALSE(c.driver().shows(t.text)) << "hidden with its screen";
        t.again(c);
        EXPECT_TRUE(c.driver().shows(t.text)) << "back with the next opening";
        // After this tap the screen is closed and opened once more, which proves the note was
        // removed and not merely hidden until the next opening.
        c.tap(t.text);
        EXPECT_FALSE(c.driver().shows(t.text));
        while (!c.popups().empty()) c.closeTop();
        t.again(c);
        EXPECT_FALSE(c.driver().shows(t.text)) << "gone for good once tapped";
    }
}

// A tap on any note moves a chain on, whatever that note was about. Here tip 5 is seen and 16 is
// not, so 16 is made while its popup is closed. It is marked as seen straight away and must not be
// lost: it waits in the popup.
TEST(CrewTips, AChainNoteMadeWhileTheRegionPopupIsClosedShowsAtItsNextOpening) {
    CrewScreen c;
    Game& game = c.game();
    game.tips.setFlag(16, 0);  // follows tip 5, seen
    ui::displayDirectedMessage(c.stage(), "Any note.", 80, 200, 0);
    c.tap("Any note.");
    EXPECT_TRUE(game.tips.seen(16));
    c.openRegion(c.emptySquare());
    EXPECT_TRUE(c.driver().shows("Compare it to your total hustle in this region, 'H:'."));
}

// A missing button must neither drop a tip nor let a later one overtake it. Each case opens a
// screen without the button the first tip names and expects its note all the same.
TEST(CrewTips, TheCardsTipsComeInTheirOrderWhatEverTheCardShows) {
    const struct {
        const char* why;
        std::vector<int> unseen;  // the tip that must show first, then others whose turn has come too
        std::function<void(CrewScreen&)> open;
        const char* text;
    } cases[] = {
        {"no \"Clear Job\" on a card from the chooser",
         {45, 30},
         [](CrewScreen& c) {
             c.game().turn = 5;
             Soldier& cap = captainOf(c);
             // Turn 5 and a snoop of 10 meet the condition of tip 30, so it could show on this
             // card. That makes its staying unseen a real test of the order.
             cap.snoop = 10;
             openChooser(c);
             c.tap(cap.name);
         },
         "Then clear his job and open the region you want to put him. He'll sort to the top of the "
         "'Available' list."},
        {"no \"Promote\" on the captain's card",
         {62, 30},
         [](CrewScreen& c) {
             c.game().turn = 5;
             Soldier& cap = captainOf(c);
             cap.snoop = 10;
             openCard(c, cap.square, cap.name);
         },
         "Press the 'Promote\u2019 button."},
        {"no \"Deal\" for heavy arms",
         {4},
         [](CrewScreen& c) {
             // The weapon is changed before the chooser opens, so the card is already built for a
             // man who carries heavy arms.
             idleScout(c, "Heavy Scout").weapon = Weapon::HeavyArms;
             openChooser(c);
             c.tap("Heavy Scout");
         },
         "Choose \u2019Deal\u2019 to sell draviks.\n\nSelling draviks is your top priority!"},
        {"no \"Add\" in the chooser",
         {3},
         [](CrewScreen& c) {
             // With the whole crew recovering there is no row with an "Add" button, unlike the
             // table's case, where just the top man lacks one.
             for (int n = 1; n <= c.crew().count(); ++n) c.crew().at(n).recovery = 2;
             openChooser(c);
         },
         "Tap \"Add\" to assign a scout."},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.why);
        CrewScreen c;
        for (int flag : t.unseen) c.game().tips.setFlag(flag, 0);
        t.open(c);
        EXPECT_TRUE(c.game().tips.seen(t.unseen.front()));
        // The text alone is looked for; the button the arrow would point at is not on the screen.
        EXPECT_TRUE(noteShowing(c.driver(), t.text));
        // Starts at 1 because the first flag is the tip that had to show. Cases with a single flag
        // skip the loop.
        for (std::size_t i = 1; i < t.unseen.size(); ++i) {
            EXPECT_FALSE(c.game().tips.seen(t.unseen[i])) << t.unseen[i] << " waits its turn";
        }
    }
}

}  // namespace
}  // namespace dm::testing
