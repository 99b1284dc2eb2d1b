/*
 * Looks over a running game for states that contradict themselves. Each check returns an empty
 * string when it finds nothing wrong, or else a sentence on the first fault it meets. checkRecords
 * compares the rosters with the squares of the map, checkPopups compares the popup stack with what
 * is shown, and checkWayOn asks whether the screen still has something that a touch could act on.
 */
#include "tools/soak/checks.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/widgets.h"

namespace dm::soak {

std::string checkRecords(const Game& game) {
    const Grid& grid = game.grid;
    for (int g = 1; g <= clubCount; ++g) {
        const Roster& roster = game.club(g).soldiers;
        int standing = 0;
        for (int i = 1; i <= roster.count(); ++i) {
            const Soldier& s = roster.at(i);
            // Positions count from 1 and each soldier carries his own, so taking a man out of the
            // middle must renumber those behind him.
            if (s.index != i)
                return fmt::format("club {}: {} at position {} has index {}", g, s.name, i, s.index);
            const Square p = roster.plan(i).square;
            if (p.onMap() && !grid.contains(p))
                return fmt::format("club {}: {}'s plan names ({}, {}) off the map", g, s.name, p.x, p.y);
            if (!s.onMap()) continue;
            // The third city's rival rosters make their last men on the top-left square by record only;
            // they stand in no set until the first end of turn brings them onto the map.
            const auto& set = grid.at(s.square).of(g);
            const bool waiting = game.city == City::Chicago && game.turn == 1 && g != playerClub &&
                                 s.square == Square{1, 1} && std::count(set.begin(), set.end(), &s) == 0;
            if (waiting) continue;
            ++standing;
            if (!grid.contains(s.square))
                return fmt::format("club {}: {} stands at ({}, {}) off the map", g, s.name, s.square.x,
                                   s.square.y);
            if (std::count(set.begin(), set.end(), &s) != 1)
                return fmt::format("club {}: {} stands on {} but is not once in its set", g, s.name,
                                   grid.at(s.square).name);
        }
        // The same bond from the other side: this walk finds set members who have left the roster
        // or whose own square says otherwise. With 12 counted above and 13 in the sets, the totals
        // differ and the check fails.
        int inSets = 0;
        for (const Region& r : grid.regions())
            for (const Soldier* s : r.of(g)) {
                ++inSets;
                if (!roster.holds(*s))
                    return fmt::format("club {}: a soldier not in its roster on {}", g, r.name);
                if (s->square != r.square)
                    return fmt::format("club {}: {} is in the set of {} but stands at ({}, {})", g, s->name,
                                       r.name, s->square.x, s->square.y);
            }
        if (inSets != standing)
            return fmt::format("club {}: {} soldiers stand on the map but the squares hold {}", g, standing,
                               inSets);
    }
    return "";
}

std::string checkPopups(frame::MapScene& scene) {
    ui::Stage& stage = scene.stage();
    const bool empty = stage.popups.empty();
    if (stage.layers.overlay && stage.layers.overlay->count() > 0) {
        const bool shown = stage.layers.overlay->child(0).visible;
        // The difficulty chooser dims the map with the overlay on an empty stack while it opens.
        if (shown != !empty)
            return fmt::format("the overlay is {} with {} popups", shown ? "shown" : "hidden",
                               stage.popups.depth());
    }
    // A popup opened over one of its own kind means a tap reached the button beneath that opened it.
    const auto kinds = stage.popups.kinds();
    // Only neighbours in the stack are compared, so A, B, A passes and A, A fails.
    for (std::size_t n = 1; n < kinds.size(); ++n)
        if (kinds[n] == kinds[n - 1])
            return fmt::format("a second {} popup stands over the first", ui::popupName(kinds[n]));
    const ui::Popup* top = stage.popups.top();
    if (top && top->group && !top->group->shown())
        return fmt::format("the top popup ({}) is not shown", ui::popupName(top->kind()));
    return "";
}

namespace {

bool answers(eng::DisplayObject* o) {
    // Climbs from the touched object to the root, because a label or picture may leave the touch
    // to the button or group that holds it.
    for (; o; o = o->parent())
        if (o->onTap || o->onTouch || dynamic_cast<eng::Button*>(o)) return true;
    return false;
}

}  // namespace

std::string checkWayOn(eng::Engine& engine) {
    eng::Stage& stage = engine.stage();
    for (const eng::Item& item : stage.look()) {
        const eng::Rect& b = item.bounds;
        const eng::Vec2 centre{b.x + b.w / 2, b.y + b.h / 2};
        // An item whose middle is outside the content area is passed over; a middle right on the
        // edge still counts.
        if (centre.x < 0 || centre.x > eng::Stage::contentWidth || centre.y < 0 ||
            centre.y > eng::Stage::contentHeight)
            continue;
        // The whole pile under the point is tried, so an item with no handler still passes if
        // another object there has one. One answer ends the check.
        std::vector<eng::DisplayObject*> hits;
        stage.root().hitList(centre, {}, hits);
        for (eng::DisplayObject* hit : hits)
            if (answers(hit)) return "";
    }
    return "nothing on screen answers a touch";
}

}  // namespace dm::soak
