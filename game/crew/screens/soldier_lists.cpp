/*
 * Supplies the touchable background of a row, the crew's order and the bottom padding that the
 * crew lists share.
 */
#include "game/crew/screens/soldier_lists.h"

#include "game/crew/rules/crew_sorts.h"
#include "game/rivals/rules/crew_order.h"

namespace dm::crew {
namespace {

constexpr eng::Color idleStrip{0.92f, 0.92f, 0.92f, 1}, pressedStrip{1, 1, 0.8f, 1};

}  // namespace

void rowStrip(eng::Group& rows, float width, float y, std::function<void()> open) {
    auto& strip = rows.add<eng::Shape>(width, listRowPitch - 4, 5);
    strip.anchor(0, 0.5f).at(2, y);
    strip.fill = idleStrip;
    strip.stroke = {0.7f, 0.7f, 0.7f, 1};
    strip.strokeWidth = 1;
    eng::Shape* s = &strip;
    strip.onTouch = [s](const eng::Touch& t) {
        // Any phase other than Began puts the idle colour back, so the strip stays lit only until
        // its next touch event.
        s->fill = t.phase == eng::TouchPhase::Began ? pressedStrip : idleStrip;
        return true;
    };
    strip.onTap = [open = std::move(open)] {
        open();
        return true;
    };
}

void orderCrew(Game& game, int crewSort) {
    // sortSoldiers runs only when sortCrew returns false, so a sort that succeeded is not
    // overwritten.
    if (!sortCrew(game, crewSort)) sortSoldiers(game);
}

void endOfList(eng::Group& rows, float lastRowY) {
    auto& end = rows.add<eng::HitArea>(1, listRowPitch / 2);
    end.anchor(0, 0).at(0, lastRowY);
}

}  // namespace dm::crew
