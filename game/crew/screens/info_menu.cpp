// The info menu: colour-blind marks, all sound, music, and the help page.
#include "app/config.h"
#include "engine/engine.h"
#include "game/crew/rules/colouring.h"
#include "game/crew/screens/crew_screens.h"
#include "game/crew/screens/help_link.h"
#include "game/ui/look.h"

namespace dm::crew {
namespace {

constexpr float musicVolume = 0.3f;

}  // namespace

void CrewScreens::openInfo() {
    endStashMove();
    closeAll();
    eng::Group& g = stage.layers.info->add<eng::Group>();
    g.anchor(0, 0);
    ui::panel(g);
    ui::text(g, "Info Menu", ui::headerFont(25), ui::screenWidth / 2, ui::popY - 110);
    Game& game = stage.game;
    // The callbacks run after this method has returned, so they copy this pointer. They may
    // capture game by reference because it names the stage's own object, not a local.
    ui::Stage* s = &stage;
    struct Option {
        const char* label;
        std::function<void()> act;
    };
    const Option options[] = {
        {"Color Blind",
         [s] {
             // The marks change at once; stash icons keep their state.
             toggleColorBlind(s->game);
             if (s->hooks.colorSquares) s->hooks.colorSquares(false);
         }},
        {"Sound on/off",
         [s, &game] {
             // Flips first, then acts on the new value. The volume goes up before the gunshot, so
             // the player hears that sound is back; switching off plays nothing.
             game.keep.allSound = !game.keep.allSound;
             eng::engine().audio().setMasterVolume(game.keep.allSound ? 1.f : 0.f);
             if (game.keep.allSound) s->playGunshot();
         }},
        {"Music on/off",
         [&game] {
             // Music off only sets the channel's volume to 0, so switching it on again must
             // restore musicVolume.
             game.keep.musicOn = !game.keep.musicOn;
             eng::engine().audio().setVolume(eng::Audio::musicChannel, game.keep.musicOn ? musicVolume : 0.f);
         }},
        {"Help & Hints", [s] { eng::engine().services().openUrl(helpPageUrl(s->config.helpPage)); }},
    };
    float y = ui::popY - 55;
    for (const Option& o : options) {
        auto& b = g.add<eng::Button>(ui::buttonLook(120, 26, 12), o.label);
        b.at(ui::screenWidth / 2, y);
        // Copies the callback, since the options array ends with this method.
        b.onRelease = o.act;
        y += 48;
    }
    auto popup = std::make_unique<ui::Popup>(ui::PopupKind::Info);
    popup->group = &g;
    stage.popups.push(std::move(popup));
}

}  // namespace dm::crew
