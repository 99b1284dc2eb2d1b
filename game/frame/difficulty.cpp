// The new game's difficulty chooser.
#include "game/frame/mapscene.h"
#include "game/ui/look.h"

namespace dm::frame {

using ui::PopupKind;

namespace {

/// A panel that closes only through its own buttons.
class FixedPopup : public ui::Popup {
  public:
    using Popup::Popup;
    bool closable() const override { return false; }
};

}  // namespace

// Opens the chooser and returns at once: the level is set later, in the tapped button's callback,
// which then closes the panel and goes on to the avatar hook.
void MapScene::chooseDifficulty() {
    eng::Group& g = stage_->layers.top->add<eng::Group>();
    auto popup = std::make_unique<FixedPopup>(PopupKind::Difficulty);
    popup->group = &g;
    ui::Popup& chooser = stage_->popups.push(std::move(popup));
    ui::panel(g, ui::popWidth, ui::playableHeight * 3 / 4);
    ui::text(g, std::string(game_->info().title), ui::headerFont(24), 160, 50);
    ui::text(g, "Choose Difficulty", ui::basicFont(16), 160, 80);
    struct Choice {
        const char* label;
        const char* note;
    };
    const Choice choices[] = {{"Regular", ""},
                              {"Hard", "Harder to earn respect.\nBonus to final score."},
                              {"O.G.", "Even harder to earn respect.\nBigger bonus."},
                              {"Grimholt", "Respect values are hidden.\nBiggest bonus."}};
    // The fourth choice is offered only when the kept chicago value is exactly 1; otherwise its
    // row is never built.
    const int count = game_->keep.chicago == 1 ? 4 : 3;
    // Four stand closer and start higher, so that the last note stays on the panel.
    const float top = count == 4 ? 106 : 125, step = count == 4 ? 64 : 80;
    // Three choices stand at 125, 205 and 285. Four stand at 106, 170, 234 and 298, which puts the
    // last note at 324.
    for (int i = 0; i < count; ++i) {
        const float y = top + step * static_cast<float>(i);
        // Levels count from 1, so the third row stores 3.
        const int level = i + 1;
        // A pointer is copied into the callback because the local reference ends with this
        // function, long before the tap.
        ui::Popup* self = &chooser;
        ui::button(g, choices[i].label, 160, y, [this, level, self] {
            game_->difficulty = level;
            stage_->popups.drop(*self);
            if (stage_->hooks.customAvatar) stage_->hooks.customAvatar();
        });
        if (*choices[i].note) ui::text(g, choices[i].note, ui::basicFont(11), 160, y + 26);
    }
}

}  // namespace dm::frame
