/*
 * Draws a soldier as a group of seven parts and records each figure in the stage's list, so that
 * screens can remove it later by identity or by counting back from the newest. The list owns none
 * of the display objects: it pairs plain pointers with weak lifetimes and checks those before use.
 * A screen may therefore delete a figure's parent first, and the later removal still works.
 */
#include "game/crew/screens/figure.h"

#include <algorithm>

#include "game/crew/screens/figure_parts.h"

namespace dm::crew {

// Ids count up from 1 and aren't handed out again after a removal, so 0 in a Figure means none was
// drawn.
FigureStack::Id FigureStack::add(eng::Group& figure,
                                 const std::array<eng::DisplayObject*, partsPerFigure>& parts) {
    Entry e{next_++, figure.lifetime(), &figure, {}, parts};
    // Each part gets its own lifetime, since a part can go while its group remains, or the
    // reverse.
    for (std::size_t i = 0; i < parts.size(); ++i) e.lives[i] = parts[i]->lifetime();
    figures_.push_back(e);
    return e.id;
}

// The lifetime test must come before the pointer is touched; the parent test then skips objects
// that are alive but already detached.
void FigureStack::takeDown(Entry& e) {
    // A part that left the screen with its group (the caller removed it first) is only forgotten.
    for (std::size_t i = 0; i < e.parts.size(); ++i)
        if (!e.lives[i].expired() && e.parts[i]->parent()) e.parts[i]->removeSelf();
    if (!e.group.expired() && e.figure->parent()) e.figure->removeSelf();
}

// Erasing from the middle keeps the others in drawing order, which removeLast relies on.
void FigureStack::remove(Id id) {
    auto it = std::find_if(figures_.begin(), figures_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == figures_.end()) return;
    takeDown(*it);
    figures_.erase(it);
}

void FigureStack::removeLast(int n) {
    // With 5 figures, n = 2 keeps 3 and n = 9 keeps none. Zero or less also keeps none.
    const int keep = n <= 0 ? 0 : std::max(0, count() - n);
    while (count() > keep) {
        takeDown(figures_.back());
        figures_.pop_back();
    }
}

bool FigureStack::holds(Id id) const {
    return std::any_of(figures_.begin(), figures_.end(), [id](const Entry& e) { return e.id == id; });
}

FigureStack& figures(ui::Stage& stage) {
    // Made on demand, so the stage needs no set-up before its first figure.
    if (!stage.figures) stage.figures = std::make_shared<FigureStack>();
    return *stage.figures;
}

// Chooses the parts from city, style, club and colour, adds them in slot order, and registers the
// figure once all are made.
Figure drawSoldier(ui::Stage& stage, eng::Group& parent, float scale, int facing, int club, const Look& look,
                   Weapon weapon, int armor) {
    const FigureSetting setting{stage.game.city, stage.game.styles.current, club, stage.game.clubColor(club)};
    const FigureParts parts = figureParts(setting, look, weapon, armor);
    eng::Group& group = parent.add<eng::Group>();
    group.anchor(0, 0);
    std::array<eng::DisplayObject*, FigureStack::partsPerFigure> made{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const FigurePart& p = parts[i];
        if (p.file.empty()) {
            // An empty slot draws nothing but keeps its place among the seven.
            auto& blank = group.add<eng::Group>();
            blank.anchor(0, 0);
            made[i] = &blank;
            continue;
        }
        auto& image = group.add<eng::Image>(p.file, p.width * scale, p.height * scale);
        // Offsets scale along with sizes, so the parts stay aligned: at scale 2, a part at x 3
        // lands at 6.
        image.anchor(0, 0).at(p.x * scale, p.y * scale);
        if (p.tint) image.tint = {p.tint->r, p.tint->g, p.tint->b, 1};
        made[i] = &image;
    }
    // Flips about the group's origin, so a point at x 5 shows at -5. Whoever places the group must
    // allow for that.
    if (facing == 1) group.scaleX = -1;
    return {&group, figures(stage).add(group, made)};
}

Figure drawSoldier(ui::Stage& stage, eng::Group& parent, float scale, int facing, int club,
                   const Soldier& soldier) {
    // Reads the soldier's look, weapon and armor now; a later change of gear needs a new drawing.
    return drawSoldier(stage, parent, scale, facing, club, soldier.look, soldier.weapon, soldier.armor);
}

// Counts across the whole stage, not per screen, so n fits only while the caller's figures are the
// newest.
void removeSoldierFigures(ui::Stage& stage, int n) {
    figures(stage).removeLast(n);
}

}  // namespace dm::crew
