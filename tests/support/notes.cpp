/*
 * Reads hint notes off the list of items the driver sees and checks what their arrows aim at. The
 * tip that noteShowing() works out is meant for pointsAt() or pointsUpAt(), together with a Match
 * such as named() builds.
 */
#include "tests/support/notes.h"

#include "engine/widgets.h"

namespace dm::testing {

Match named(const std::string& name) {
    // Only spaces are trimmed, not newlines, and a name of nothing but blanks matches no text, not
    // even an empty one.
    return [name](const eng::Item& i) {
        const auto first = i.name.find_first_not_of(' ');
        return first != std::string::npos &&
               i.name.substr(first, i.name.find_last_not_of(' ') + 1 - first) == name;
    };
}

std::optional<Note> noteShowing(tools::Driver& driver, const std::string& text) {
    const std::vector<eng::Item> items = driver.look();
    for (const eng::Item& item : items) {
        if (item.kind != "text" || item.name != text) continue;
        Note note;
        note.group = item.object->parent();
        // The arrow, the box, the text and the close mark, in that order.
        auto& arrow = note.group->child(0);
        auto& box = note.group->child(1);
        note.box = box.contentBounds();
        for (const eng::Item& a : items) {
            // An arrow that is not among the items leaves the direction at 0 and the tip unset.
            if (a.object != &arrow) continue;
            note.direction = arrow.scaleX > 0 ? (arrow.scaleY > 0 ? 1 : 4) : (arrow.scaleY > 0 ? 2 : 3);
            // The arrow's point lies in its picture's corner.
            const float dx = arrow.scaleX > 0 ? -14.f : 14.f, dy = arrow.scaleY > 0 ? -14.f : 14.f;
            // With the centre at (100, 50), direction 1 puts the tip at (86, 36) and direction 3
            // at (114, 64).
            note.tip = {a.bounds.x + a.bounds.w / 2 + dx, a.bounds.y + a.bounds.h / 2 + dy};
        }
        return note;
    }
    return std::nullopt;
}

bool pointsAt(tools::Driver& driver, eng::Vec2 tip, const Match& target) {
    constexpr float reach = 3;
    for (const eng::Item& i : driver.look()) {
        if (!target(i)) continue;
        // A button's label stands for the whole button.
        auto* button = dynamic_cast<eng::Button*>(i.object->parent());
        const eng::Rect b = button ? button->contentBounds() : i.bounds;
        if (tip.x >= b.x - reach && tip.x <= b.x + b.w + reach && tip.y >= b.y - reach &&
            tip.y <= b.y + b.h + reach)
            return true;
    }
    return false;
}

// Takes the item's own bounds, without widening to its button: with a bottom edge at 100 and a gap
// of 20, a tip y from 100 to 120 counts.
bool pointsUpAt(tools::Driver& driver, eng::Vec2 tip, const Match& target, float gap) {
    for (const eng::Item& i : driver.look())
        if (target(i) && tip.x >= i.bounds.x && tip.x <= i.bounds.x + i.bounds.w &&
            tip.y >= i.bounds.y + i.bounds.h && tip.y <= i.bounds.y + i.bounds.h + gap)
            return true;
    return false;
}

bool within(const eng::DisplayObject& object, const eng::Group* layer) {
    // Starts at the parent, so a group does not lie within itself.
    for (const eng::Group* p = object.parent(); p; p = p->parent())
        if (p == layer) return true;
    return false;
}

}  // namespace dm::testing
