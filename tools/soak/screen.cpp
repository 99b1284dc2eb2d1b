/*
 * Turns the driver's list of shown items into answers about the screen. A query first picks the
 * group that matters, the top popup's or the dialogs', then keeps the items from look() that have
 * this group among their ancestors. Nothing is stored between calls, so an answer holds only until
 * the next tap or wait changes the screen.
 */
#include "tools/soak/screen.h"

#include "engine/widgets.h"

namespace dm::soak {
namespace {

// An object counts as inside itself, and a null object is inside nothing.
bool inside(const eng::DisplayObject* o, const eng::DisplayObject* group) {
    for (; o; o = o->parent())
        if (o == group) return true;
    return false;
}

// Null means there is no scene or no popup, so callers test it before they search.
const eng::DisplayObject* topGroup(Playthrough& s) {
    frame::MapScene* scene = s.scene();
    if (!scene) return nullptr;
    const ui::Popup* top = scene->stage().popups.top();
    if (!top) return nullptr;
    if (top->kind() == ui::PopupKind::Turn) return scene->stage().turnPanel.group;
    return top->group;
}

}  // namespace

// Strips spaces only; line breaks stay. For "  OK " first is 2 and the last non-space is 3, so
// substr(2, 2) gives "OK".
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<ui::PopupKind> topKind(Playthrough& s) {
    frame::MapScene* scene = s.scene();
    if (!scene) return std::nullopt;
    return scene->stage().popups.kindBelow(0);
}

std::vector<eng::Item> topItems(Playthrough& s) {
    std::vector<eng::Item> out;
    const eng::DisplayObject* group = topGroup(s);
    if (!group) return out;
    for (const eng::Item& i : s.driver().look())
        if (inside(i.object, group)) out.push_back(i);
    return out;
}

std::optional<eng::Item> onTop(Playthrough& s, const std::string& text) {
    for (const eng::Item& i : topItems(s))
        if (trimmed(i.name) == text) return i;
    return std::nullopt;
}

void tapItem(Playthrough& s, const eng::Item& item) {
    s.tapAt(item.bounds.x + item.bounds.w / 2, item.bounds.y + item.bounds.h / 2);
}

void tapOverlay(Playthrough& s) {
    s.tapAt(8, 420);
}

std::string openRegion(Playthrough& s) {
    frame::MapScene* scene = s.scene();
    // A region popup that lies under another popup also gives an empty name.
    if (!scene || !scene->stage().popups.topIs(ui::PopupKind::Region)) return "";
    const eng::Group* layer = scene->stage().layers.region;
    // The title is the large text at the panel's top left.
    for (const eng::Item& i : s.driver().look())
        if (i.kind == "text" && inside(i.object, layer) && i.bounds.h > 20 && i.bounds.y < 50)
            return trimmed(i.name);
    return "";
}

namespace {

/// Whether a tap at this point reaches the note: no touch handler above or below it claims the
/// touch first, and the note's own parts come before anything else that takes a tap.
bool reachesNote(Playthrough& s, const eng::DisplayObject& note, eng::Vec2 at) {
    std::vector<eng::DisplayObject*> hits;
    s.driver().engine().stage().root().hitList(at, {}, hits);
    for (eng::DisplayObject* hit : hits)
        for (eng::DisplayObject* o = hit; o; o = o->parent())
            if (o->onTouch) return false;
    // The order of hits matters here: the first ancestor that is the note or has a tap handler
    // decides. The note is tested before its own onTap, so a note that handles taps counts as
    // reached, while a part inside it with its own handler does not.
    for (eng::DisplayObject* hit : hits)
        for (eng::DisplayObject* o = hit; o; o = o->parent()) {
            if (o == &note) return true;
            if (o->onTap) return false;
        }
    return false;
}

/// The first of a few points spread over the note's box that a tap reaches.
std::optional<eng::Vec2> pointOnNote(Playthrough& s, const eng::DisplayObject& note, const eng::Rect& box) {
    // The centre comes first, then its left and right, then the upper and lower rows. A box at x
    // 100 and 100 wide is tried at 150, 115 and 185.
    for (float fy : {0.5f, 0.2f, 0.8f})
        for (float fx : {0.5f, 0.15f, 0.85f}) {
            const eng::Vec2 at{box.x + box.w * fx, box.y + box.h * fy};
            if (at.x <= 0 || at.x >= 320 || at.y <= 0 || at.y >= 428) continue;
            if (reachesNote(s, note, at)) return at;
        }
    return std::nullopt;
}

}  // namespace

std::optional<eng::Vec2> hintNote(Playthrough& s) {
    // A note is a group of its arrow, its box, its text and its close mark, an "X" button.
    std::optional<eng::Vec2> found;
    for (const eng::Item& i : s.driver().look()) {
        if (i.kind != "text" || trimmed(i.name) != "X" || !i.object->parent() ||
            !dynamic_cast<const eng::Button*>(i.object->parent()))
            continue;
        eng::DisplayObject* mark = i.object->parent();
        eng::Group* note = mark->parent();
        // The box is read as child 1, so a group with fewer than two children cannot be a note.
        if (!note || note->count() < 2) continue;
        const eng::Rect box = note->child(1).contentBounds();
        // A later match overwrites an earlier one, so the last reachable note in look() order is
        // returned.
        if (auto at = pointOnNote(s, *note, box)) found = at;
    }
    return found;
}

}  // namespace dm::soak

namespace dm::soak {

bool dialogShown(Playthrough& s) {
    eng::Group& dialogs = s.driver().engine().stage().dialogs();
    for (int i = 0; i < dialogs.count(); ++i)
        if (dialogs.child(i).shown()) return true;
    return false;
}

std::vector<eng::Item> buttonsOnTop(Playthrough& s) {
    std::vector<eng::Item> out;
    const bool dialog = dialogShown(s);
    // A shown dialog takes precedence over the popup stack, even outside a game.
    const eng::DisplayObject* group = dialog ? &s.driver().engine().stage().dialogs() : topGroup(s);
    if (!group) return out;
    for (const eng::Item& i : s.driver().look())
        if (inside(i.object, group) && i.object->parent() && dynamic_cast<eng::Button*>(i.object->parent()) &&
            !trimmed(i.name).empty())
            out.insert(out.begin(), i);
    return out;
}

}  // namespace dm::soak
