/*
 * Builds the map once in the constructor and updates it piece by piece afterwards. The picture
 * goes in first, then the squares with their texts, then the stash icons and the red square, so
 * later ones cover earlier ones. The pointers in squares_ and stashIcons_ let refreshMarkers,
 * paint and placeStashes reach those objects again. Dragging and bringIntoView both set the
 * layer's x, within the same limits.
 */
#include "game/crew/screens/map_view.h"

#include <algorithm>

#include "game/crew/rules/colouring.h"
#include "game/ui/look.h"

namespace dm::crew {
namespace {

/// A text with a black copy one unit right and one down beneath it.
std::pair<eng::Text*, eng::Text*> shadowed(eng::Group& g, const std::string& s, float size, float x,
                                           float y) {
    auto& shadow = ui::text(g, s, ui::basicFont(size), x + 1, y + 1, ui::black);
    auto& front = ui::text(g, s, ui::basicFont(size), x, y, ui::white);
    return {&front, &shadow};
}

}  // namespace

MapView::MapView(ui::Stage& stage, std::function<void(Square)> onSquare)
    : stage_(stage), layer_(*stage.layers.map) {
    const Grid& grid = stage.game.grid;
    const float side = stage.squareSide();
    const float width = stage.mapWidth();
    auto& picture =
        layer_.add<eng::Image>(std::string(stage.game.info().mapImage), width, ui::playableHeight);
    picture.anchor(0, 0);
    // This handler and the squares' taps hold a pointer to the view, so it must stay at one
    // address for as long as they can be called.
    picture.onTouch = [this](const eng::Touch& t) {
        drag(t);
        return true;
    };
    layer_.x = (ui::screenWidth - width) / 2;
    squares_.resize(static_cast<std::size_t>(grid.width() * grid.height()));
    for (int x = 1; x <= grid.width(); ++x)
        for (int y = 1; y <= grid.height(); ++y) {
            const Square s{x, y};
            const Region& r = grid.at(s);
            const eng::Vec2 c = stage.squareCentre(s);
            SquareView& v = view(s);
            v.fill = &layer_.add<eng::Shape>(side, side);
            v.fill->at(c.x, c.y);
            v.fill->fill = {0.6f, 0.6f, 0.6f, 0.3f};
            v.fill->stroke = {0.1f, 0.1f, 0.1f, 0.3f};
            v.fill->strokeWidth = 4;
            // Open popups lie over the map; where the screen shows the map beside them, it waits.
            v.fill->onTap = [this, onSquare, s] {
                if (stage_.popups.empty()) onSquare(s);
                return true;
            };
            auto [name, nameShadow] = shadowed(layer_, r.name, 12, c.x, c.y - 14);
            name->maxWidth = nameShadow->maxWidth = side - 2;
            v.name = name;
            auto [counter, counterShadow] = shadowed(layer_, "0", 11, c.x + 23, c.y + 31);
            v.counter = counter;
            v.counterShadow = counterShadow;
            counter->visible = counterShadow->visible = false;
            // Right of the capacity marks, clear of the stash icons, which reach no further than +9.
            auto [tag, tagShadow] = shadowed(layer_, "", 11, c.x + 23, c.y + 12);
            v.tag = tag;
            v.tagShadow = tagShadow;
            tag->visible = tagShadow->visible = false;
            // Capacity 3 gives three signs. It must not be negative, which would become a huge
            // length and throw.
            shadowed(layer_, std::string(static_cast<std::size_t>(r.capacity), '$'), 11, c.x, c.y + 22);
        }
    // Slot 0 stays null so that a club's number is its index, hence the null test in
    // refreshMarkers.
    for (int g = 1; g <= clubCount; ++g) {
        auto& icon = layer_.add<eng::Image>("stash" + std::to_string(g) + ".png", 40, 40);
        icon.anchor(1, 1);
        icon.visible = false;
        stashIcons_[static_cast<std::size_t>(g)] = &icon;
    }
    auto& red = layer_.add<eng::Shape>(side, side);
    red.fill = {1, 0, 0, 0.5f};
    red.stroke = {0.5f, 0, 0, 1};
    red.strokeWidth = 4;
    red.visible = false;
    stage.scene.timers().blink(red, 550);
    stage.redSquare = &red;
}

MapView::SquareView& MapView::view(Square s) {
    // Squares count from 1 and are stored column by column: in a grid 4 high, square (2, 3) is
    // entry 1 * 4 + 2 = 6. Callers must pass a square on the grid, since too large a y can land in
    // the next column without at() throwing.
    return squares_.at(static_cast<std::size_t>((s.x - 1) * stage_.game.grid.height() + (s.y - 1)));
}

void MapView::refreshMarkers(Square square) {
    if (!stage_.game.grid.contains(square)) return;
    SquareView& v = view(square);
    const Markers m = markersOf(stage_.game, square);
    const eng::Vec2 c = stage_.squareCentre(square);
    // Both icons are made anew on each call, so the old ones go first, and clearing the pointers
    // keeps a later call from removing them twice.
    if (v.star) v.star->removeSelf();
    if (v.hustle) v.hustle->removeSelf();
    v.star = v.hustle = nullptr;
    if (m.star) {
        v.star = &ui::image(layer_, *m.star == Rank::Captain ? "redStar.png" : "yellowStar.png", 12, 12,
                            c.x + 12, c.y + 29);
    }
    v.counter->text = v.counterShadow->text = std::to_string(m.count);
    v.counter->visible = v.counterShadow->visible = m.count > 0;
    if (m.mark != HustleMark::None) {
        const bool full = m.mark == HustleMark::Full;
        v.hustle = &ui::image(layer_, full ? "hustleGreenS.png" : "hustleUpS2.png", 19, full ? 19 : 20,
                              c.x + 34, c.y + 30);
        if (m.mark == HustleMark::Under) v.hustle->scaleY = -1;
        // The count stays readable where the icon reaches over it.
        v.counterShadow->toFront();
        v.counter->toFront();
    }
    // The icons just added lie on top of the layer, so the stash icons and then the red square are
    // raised over them again.
    for (eng::Image* icon : stashIcons_)
        if (icon) icon->toFront();
    if (stage_.redSquare) stage_.redSquare->toFront();
}

void MapView::paint() {
    const Game& game = stage_.game;
    for (const Region& r : game.grid.regions()) {
        SquareView& v = view(r.square);
        const Rgb c = squareFill(game, r);
        v.fill->fill = {c.r, c.g, c.b, 0.3f};
        v.tag->text = v.tagShadow->text = r.tag;
        v.tag->visible = v.tagShadow->visible = !r.tag.empty();
    }
}

void MapView::placeStashes() {
    const float side = stage_.squareSide();
    for (int g = 1; g <= clubCount; ++g) {
        const Club& club = stage_.game.club(g);
        eng::Image* icon = stashIcons_[static_cast<std::size_t>(g)];
        icon->visible = club.stashShown;
        // The icon's right edge, as it is anchored at its bottom right corner. Icons sharing a
        // square are staggered by 5: club 1 ends 6 left of the centre, club 4 ends 9 right of it.
        icon->x = (static_cast<float>(club.stash.x) - 1) * side + side / 2 + 5 * static_cast<float>(g) - 11;
        icon->y = (static_cast<float>(club.stash.y) - 1) * side + side / 2 + 45;
    }
}

void MapView::drag(const eng::Touch& t) {
    const float side = stage_.squareSide();
    // Moves are measured from where the layer stood when the touch began, so they don't add up.
    if (t.phase == eng::TouchPhase::Began) markX_ = layer_.x;
    if (t.phase != eng::TouchPhase::Moved) return;
    float x = markX_ + (t.pos.x - t.start.x);
    // Leaves at most one square's width empty at either end: a map 400 wide with squares of 80 on
    // a 320 screen moves between -160 and 80.
    if (x > side)
        x = side;
    else if (stage_.mapWidth() + x < ui::screenWidth - side)
        x = ui::screenWidth - side - stage_.mapWidth();
    layer_.x = x;
}

void MapView::bringIntoView(Square square) {
    const float side = stage_.squareSide();
    const float centre = stage_.squareCentre(square).x;
    float x = ui::screenWidth / 2 - centre;
    // With those same sizes, a square centred at 360 asks for -200 and gets -160. std::clamp needs
    // its lower bound no greater than its upper, so the map must be at least as wide as the screen
    // less two squares.
    x = std::clamp(x, ui::screenWidth - side - stage_.mapWidth(), side);
    layer_.x = x;
    (void)side;
}

float MapView::offset() const {
    return layer_.x;
}

}  // namespace dm::crew
