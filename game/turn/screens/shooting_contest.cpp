/*
 * Turns a contest's list of scenes and shots into timers on the page, all set up in one call. A
 * scene's timer builds its popup, and each shot's timer later looks that popup up by scene index,
 * plays the gunshot and lights the shooter's flash. The callbacks share the popup list and a copy
 * of the scenes through shared pointers, since they run after playContest has returned.
 */
#include "game/turn/screens/shooting_contest.h"

#include <array>
#include <string_view>

#include "game/crew/screens/figure_parts.h"
#include "game/ui/look.h"

namespace dm::turn {
namespace {

constexpr float panelWidth = 280, panelHeight = 150, panelY = 190;
constexpr float innerMargin = 6;
constexpr float targetWidth = 36, targetHeight = 72, targetInset = 50;
constexpr float shooterInset = 62, originDrop = 28;  // the front shooter's origin from the panel's side
constexpr int flashMs = 100;

/// Where each gun's muzzle is in figure units, to put the flash's left middle on it.
struct Muzzle {
    std::string_view file;
    eng::Vec2 at;
};
constexpr std::array<Muzzle, 4> muzzles{{
    {"soldier_weapon_b.png", {61.0f, 21.3f}},
    {"soldier_weapon_c.png", {81.0f, 24.6f}},
    {"soldier_weapon_d.png", {85.2f, 24.4f}},
    {"soldier_weapon_d2.png", {69.0f, 24.8f}},
}};
constexpr float flashWidth = 20, flashHeight = 16;

// Finds the muzzle by the picture the figure is really drawn with: it asks for the figure's parts
// under the current city, style and club colour and looks up the file of part 6 in the table. A
// picture that is not listed gets the fixed point (60, 22).
eng::Vec2 muzzleOf(const ui::Stage& stage, int club, const Soldier& s) {
    const crew::FigureSetting setting{stage.game.city, stage.game.styles.current, club,
                                      stage.game.clubColor(club)};
    const std::string file = crew::figureParts(setting, s.look, s.weapon, s.armor)[6].file;
    for (const Muzzle& m : muzzles)
        if (m.file == file) return m.at;
    return {60, 22};
}

/// One popup: the panel, the target and up to three shooters, with a flash at each muzzle.
struct Popup {
    eng::Group* group = nullptr;
    std::vector<eng::Image*> flashes;
};

// Places everything from the panel's centre. With the target on the left, the target stands at 140
// - 50 = 90 left of the centre and the front shooter's origin at 140 - 62 = 78 right of it, at y
// 190 - 28 = 162. With the target on the right, the x offsets are mirrored.
Popup build(ReportPage& page, eng::Group& layer, const ContestScene& scene) {
    Popup popup;
    eng::Group& g = page.layer(layer);
    popup.group = &g;
    auto& frame = g.add<eng::Shape>(panelWidth, panelHeight, 4);
    frame.at(ui::screenWidth / 2, panelY);
    frame.fill = ui::lightBG;
    frame.stroke = {0.2f, 0.2f, 0.2f, 1};
    frame.strokeWidth = 3;
    auto& inner = g.add<eng::Shape>(panelWidth - 2 * innerMargin, panelHeight - 2 * innerMargin, 2);
    inner.at(ui::screenWidth / 2, panelY);
    inner.fill = {0.12f, 0.12f, 0.16f, 1};

    const float left = ui::screenWidth / 2 - panelWidth / 2, right = ui::screenWidth / 2 + panelWidth / 2;
    auto& target = ui::image(g, "target.png", targetWidth, targetHeight,
                             scene.targetLeft ? left + targetInset : right - targetInset, panelY);
    if (scene.targetLeft) target.scaleX = -1;

    // The shooters face the target: from the right towards a target on the left, and the other way.
    const int facing = scene.targetLeft ? 1 : 2;
    // Offsets are written for shooters facing right, and dir flips them. Facing left, the second
    // shooter's -26 becomes +26, still further from the target than the first.
    const float dir = scene.targetLeft ? -1.f : 1.f;
    const float frontX = scene.targetLeft ? right - shooterInset : left + shooterInset;
    const float originY = panelY - originDrop;
    // The second stands behind the first, the third in front of him; the first is drawn between.
    struct Place {
        std::size_t shooter;
        float dx, dy;
    };
    const std::array<Place, 3> order{{{1, -26, -8}, {0, 0, 0}, {2, -12, 10}}};
    // One slot per shooter, in the scene's order and not the drawing order, so that a shot's
    // number finds its flash. A slot stays null for a knife.
    popup.flashes.assign(scene.shooters.size(), nullptr);
    for (const Place& p : order) {
        if (p.shooter >= scene.shooters.size()) continue;
        const Soldier& s = *scene.shooters[p.shooter];
        const float ox = frontX + dir * p.dx, oy = originY + p.dy;
        page.figure(g, scene.shooterClub, s, 1, facing, ox, oy);
        if (s.weapon == Weapon::Knife) continue;
        const eng::Vec2 m = muzzleOf(page.stage, scene.shooterClub, s);
        auto& flash = g.add<eng::Image>("soldier_muzzleflash.png", flashWidth, flashHeight);
        // The flash is anchored at its left middle and mirrored with dir, so it points away from
        // the gun on either side. For the front shooter facing left with soldier_weapon_c.png it
        // stands at 78 - 81, 3 left of the centre, at y 162 + 24.6 = 186.6.
        flash.anchor(0, 0.5f).at(ox + dir * m.x, oy + m.y);
        flash.scaleX = dir;
        flash.visible = false;
        popup.flashes[p.shooter] = &flash;
    }
    return popup;
}

// Shooters are compared in order, so the same group listed differently counts as another scene.
bool sameShooters(const ContestScene& a, const ContestScene& b) {
    return a.targetLeft == b.targetLeft && a.shooterClub == b.shooterClub && a.shooters == b.shooters;
}

}  // namespace

void playContest(ReportPage& page, const Contest& contest) {
    eng::Group& layer = page.layer(*page.stage.layers.action);
    page.stage.layers.action->visible = true;
    // Losers of one matchup face the same shooters: they share one popup, the newest on top.
    auto popups = std::make_shared<std::vector<Popup>>();
    auto scenes = std::make_shared<std::vector<ContestScene>>(contest.scenes);
    for (std::size_t i = 0; i < scenes->size(); ++i) {
        const ContestScene& scene = (*scenes)[i];
        // The earliest equal scene owns the popup. For scenes A, B, A the third takes index 0 and
        // builds nothing, but its shots still fire, in the first one's popup.
        std::size_t shared = i;
        for (std::size_t j = 0; j < i; ++j)
            if (sameShooters((*scenes)[j], scene)) {
                shared = j;
                break;
            }
        if (shared == i)
            page.timers.after(scene.at, [&page, &layer, popups, scenes, i] {
                // The list gets its full size at the first build, so scene indices fit whatever
                // order the popups are built in.
                popups->resize(scenes->size());
                (*popups)[i] = build(page, layer, (*scenes)[i]);
            });
        for (const ContestShot& shot : scene.shots)
            page.timers.after(shot.at, [&page, popups, shared, shot] {
                page.stage.playGunshot();
                // The sound is played even when there is no flash to show or the popup has not
                // been built.
                if (!shot.flash || shared >= popups->size()) return;
                const Popup& popup = (*popups)[shared];
                // Shooters are numbered from 1. A 0 would wrap to a huge index and be turned away
                // by the size check below.
                const auto k = static_cast<std::size_t>(shot.shooter - 1);
                if (!popup.group || k >= popup.flashes.size() || !popup.flashes[k]) return;
                eng::Image* flash = popup.flashes[k];
                flash->visible = true;
                page.timers.after(flashMs, [flash] { flash->visible = false; });
            });
    }
    // Hides this page's group only; the action layer itself stays visible.
    page.timers.after(contest.hideAt, [&layer] { layer.visible = false; });
}

}  // namespace dm::turn
