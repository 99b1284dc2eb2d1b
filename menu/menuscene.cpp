/*
 * Builds the main menu once and refits it at each show to the settings just read. willShow claims
 * the save folder, loads the settings into loaded_ and from them decides which buttons and texts
 * are visible; didShow then plays the sounds and willHide stops the music. Starting a city writes
 * a fresh settings table and goes to the map scene, while Resume goes there directly. The unlock
 * popup, the crown count and the sound choices all work on the same loaded_, which is empty when
 * no settings could be read.
 */
#include "menu/menuscene.h"

#include <set>

#include <fmt/format.h>

#include "engine/engine.h"
#include "game/crew/rules/new_game.h"
#include "game/crew/rules/roster_names.h"
#include "game/extras/rules/customisation.h"
#include "game/frame/save_files.h"
#include "game/frame/save_format.h"
#include "game/model/format.h"
#include "game/ui/look.h"

namespace dm::menu {
namespace {

using ui::black;

// Accepts a flag stored as true or as the number 1, the form the unlock popup writes. A missing
// key, a string or a number such as 2 counts as false.
bool isTrue(const nlohmann::json& t, const char* key) {
    if (!t.contains(key)) return false;
    const auto& v = t[key];
    return (v.is_boolean() && v.get<bool>()) || (v.is_number() && v.get<double>() == 1);
}

// The gold variant changes just the colours, so both kinds of button keep the same size and corner
// radius.
eng::ButtonLook cityLook(bool gold = false) {
    eng::ButtonLook look = ui::buttonLook(120, 44, 12);
    look.radius = 6;
    if (gold) {
        look.fill = {0.95f, 0.78f, 0.25f, 1};
        look.fillOver = {0.8f, 0.6f, 0.1f, 1};
        look.stroke = {0.55f, 0.4f, 0.05f, 1};
    }
    return look;
}

}  // namespace

void MenuScene::create(eng::Group& view) {
    // Three times the content's size and centred on it, so the backdrop also fills screen space
    // beyond the content area.
    auto& backdrop = view.add<eng::Shape>(eng::Stage::contentWidth * 3, eng::Stage::contentHeight * 3);
    backdrop.fill = {0.12f, 0.1f, 0.14f, 1};
    backdrop.at(160, 250);
    ui::image(view, "dravikTitle.png", 280, 100, 160, 95);
    // Six draviks around the title, the right-hand three mirrored.
    const eng::Vec2 spots[] = {{28, 40}, {18, 110}, {52, 170}, {292, 40}, {302, 110}, {268, 170}};
    for (int i = 0; i < 6; ++i) {
        auto& d = ui::image(view, "dravik.png", 34, 34, spots[i].x, spots[i].y);
        if (i >= 3) d.scaleX = -1;
    }
    auto& word = ui::text(view, "Morrant", ui::footerFont(46), 160, 168, {0.96f, 0.9f, 0.75f, 1});
    (void)word;
    const eng::Vec2 px = eng::engine().services().devicePixels();
    // Raises the logo on screens less tall than 1.71 times their width: 640 x 960 has a ratio of
    // 1.5 and puts it at y 458, while 750 x 1334 has about 1.78 and leaves it at 478. The test on
    // px.x comes first to avoid dividing by zero.
    const float lift = px.x > 0 && px.y / px.x < 1.71f ? 20 : 0;
    ui::image(view, "pelmora_logo.png", 90, 30, 265, 478 - lift);
    highScore_ = &ui::text(view, "", ui::basicFont(16), 160, 220, {1, 0.9f, 0.4f, 1});
    highScore_->boxWidth = 300;
    highScore_->align = eng::Align::Center;
    newGameLabel_ = &ui::text(view, "New Game:", ui::headerFont(20), 160, 270, {0.95f, 0.95f, 0.95f, 1});

    resume_ = &view.add<eng::Button>(cityLook(), "Resume");
    resume_->at(160, 320);
    resume_->onRelease = [] { eng::engine().scenes().go("mapscene", 100); };

    // The button itself has an empty label and its two-line caption is a separate text over it.
    // Whoever hides or shows a city must therefore switch both, which is why the caption is handed
    // back through textOut.
    auto cityButton = [&](float x, float y, const char* label, bool gold,
                          eng::Text*& textOut) -> eng::Button& {
        auto& b = view.add<eng::Button>(cityLook(gold), "");
        b.at(x, y);
        textOut = &ui::text(view, label, ui::basicFont(14), x, y, ui::buttonFont);
        textOut->align = eng::Align::Center;
        return b;
    };
    balt_ = &cityButton(92, 320, "Poetown\n1985", false, baltText_);
    balt_->onRelease = [this] { startNewGame("Baltimore"); };
    alb_ = &cityButton(228, 320, "Sandquerque\n2010", false, albText_);
    alb_->onRelease = [this] { startNewGame("Albuquerque"); };
    chi_ = &cityButton(160, 378, "Chicago\n1925", false, chiText_);
    chi_->onRelease = [this] { handleChiButton(); };
    // Lies exactly over the plain Chicago button, so at most one of the two may be visible. Both
    // call the same handler, which looks at the settings again to decide what to do.
    unlockChi_ = &cityButton(160, 378, "-unlock-\nChicago 1925", true, unlockChiText_);
    unlockChi_->onRelease = [this] { handleChiButton(); };

    gunshot_ = eng::engine().audio().loadSound(eng::engine().asset("Gunshot.mp3"));
}

void MenuScene::tellAboutFolder(const std::filesystem::path& folder) {
    // Once a run: the folder stays as it was found until the game ends.
    static std::set<std::filesystem::path> told;
    // The path is recorded before the claim is made, so a later show of the menu neither claims
    // this folder again nor repeats the message.
    if (!told.insert(folder).second) return;
    const save::Claim claim = save::claimFolder(folder);
    switch (claim.use) {
        case save::FolderUse::Ours:
        case save::FolderUse::ReadOnly:  // told when a save is refused
            return;
        case save::FolderUse::None:
            eng::engine().services().alert(
                "Not Saved", "There is no folder to keep saved games in, so games cannot be saved. Play on.",
                {"OK"});
            return;
        case save::FolderUse::Taken:
            eng::engine().services().alert("Already Running",
                                           "Dravik Morrant is already running on these saved games. This "
                                           "copy leaves them alone, so its games cannot be saved. Play on.",
                                           {"OK"});
            return;
        case save::FolderUse::Unsure:
            eng::engine().services().alert(
                "Not Saved",
                std::string("Dravik Morrant cannot lock its saved games: ") + save::lockName +
                    " is there, but it could not be opened (" + save::reasonText(claim.error) +
                    "). So that another copy's games are not written over, this copy leaves them alone, and "
                    "its games cannot be saved. Play on.",
                {"OK"});
            return;
    }
}

// Counts afresh from loaded_ at each call, so a spend made in memory shows up at once. Without
// settings the count is 0.
int MenuScene::crowns() const {
    return loaded_ ? save::crownsOf(*loaded_) : 0;
}

// The order matters: the folder is claimed and recover has run before the settings are read, and
// the visibility rules below use whatever loaded_ holds after the unreadable and damaged cases
// have been dealt with.
void MenuScene::willShow() {
    eng::engine().services().hideStatusBar();
    save::SaveFiles files(eng::engine().services().documents());
    tellAboutFolder(files.folder());
    files.recover();
    save::FileState state = save::FileState::Absent;
    loaded_ = files.loadSettings(&state);
    if (state == save::FileState::Unreadable || files.unreadable()) {
        // Left as it is: nothing is offered from it, and nothing is written over it this run.
        loaded_.reset();
        // Passes no settings on, unlike the damaged case below, where the part that could be read
        // is handed over for this run.
        files.playWithoutSaving(std::nullopt);
        eng::engine().services().alert(
            "Saved Game Unreadable",
            save::unreadableText(*files.unreadable()) + " It has been left as it is: " + save::playedUnsaved,
            {"OK"});
    } else if (state == save::FileState::Damaged) {
        // Once: what can still be read takes the file's place, so the next start finds it whole.
        auto [aside, readable] = files.setDamagedSettingsAside();
        // Replaces what loadSettings gave with the readable remainder, so the buttons and the high
        // score below are worked out from that.
        loaded_ = std::move(readable);
        std::string told;
        if (aside == save::Aside::Done) {
            told =
                "The saved settings could not be read. They have been kept aside, and a new game can be "
                "started.";
        } else {
            // Where the damaged file stays, this run plays on from what could be read of it.
            files.playWithoutSaving(loaded_);
            told = aside == save::Aside::NotReplaced
                       ? "The saved settings could not be read. They have been kept aside, but the damaged "
                         "file could not be replaced: "
                       : "The saved settings could not be read, and they could not be kept aside, so they "
                         "have been left as they are: ";
            told += save::playedUnsaved;
        }
        eng::engine().services().alert("Settings Damaged", told, {"OK"});
    }
    // With no settings Chicago counts as locked, so a first start offers the unlock button.
    const bool unlocked = loaded_ && isTrue(*loaded_, "chicago");
    chi_->visible = chiText_->visible = unlocked;
    unlockChi_->visible = unlockChiText_->visible = !unlocked;
    const bool inProgress = loaded_ && save::gameInProgress(*loaded_);
    resume_->visible = inProgress;
    for (eng::DisplayObject* o :
         std::initializer_list<eng::DisplayObject*>{balt_, alb_, baltText_, albText_, newGameLabel_})
        o->visible = !inProgress;
    // Must follow the lines that choose between the two Chicago buttons: a game in progress
    // overrides that choice and leaves Resume as the one way on.
    if (inProgress) chi_->visible = chiText_->visible = unlockChi_->visible = unlockChiText_->visible = false;
    if (loaded_) {
        if (const auto best = save::highScoreOf(*loaded_))
            highScore_->text = "High Score:\n" + insertCommas(*best);
        else
            highScore_->text = "No Score ";
    } else {
        highScore_->text = "";
    }
    // A popup left open when the scene was last hidden would show an old crown count, so it is
    // taken down. Clearing the pointer lets openUnlockPopup build a new one.
    if (unlockPopup_) {
        unlockPopup_->removeSelf();
        unlockPopup_ = nullptr;
    }
}

void MenuScene::didShow() {
    // Sound and music are on when there are no settings at all, but once settings exist a missing
    // key means off. Music needs both "allsound" and "sound"; the gunshots need just the first.
    const bool sound = !loaded_ || isTrue(*loaded_, "allsound");
    const bool music = !loaded_ || (isTrue(*loaded_, "allsound") && isTrue(*loaded_, "sound"));
    eng::Audio& audio = eng::engine().audio();
    audio.setMasterVolume(1);
    if (sound) {
        for (int delay : {0, 100, 900, 1000, 1300, 1600, 2100})
            timers().after(delay, [this] { eng::engine().audio().play(gunshot_, 0, 0); });
    }
    musicStarted_ = false;
    if (music) {
        // Starts 50 ms after the last gunshot at 2100. The stream is loaded inside the timer, so
        // leaving the menu earlier loads nothing, and musicStarted_ tells willHide whether there
        // is a stream to dispose of.
        musicTimer_ = timers().after(2150, [this] {
            eng::Audio& a = eng::engine().audio();
            music_ = a.loadStream(eng::engine().asset("SumpthinsUp.mp3"));
            a.play(music_, eng::Audio::musicChannel, -1);
            a.setVolume(eng::Audio::musicChannel, 0.4f);
            musicStarted_ = true;
        });
    }
}

void MenuScene::willHide() {
    // Cancelled first, so that the music can't start after the scene is gone. If it had already
    // started, the channel is stopped before its stream is disposed of.
    timers().cancel(musicTimer_);
    if (musicStarted_) {
        eng::Audio& a = eng::engine().audio();
        a.stop(eng::Audio::musicChannel);
        a.dispose(music_);
        music_ = 0;
        musicStarted_ = false;
    }
}

void MenuScene::startNewGame(const char* city) {
    // Starts from an empty table, so entries of the last game that are neither "data" nor among
    // the keepsakes are dropped.
    nlohmann::json table = nlohmann::json::object();
    table["city"] = city;
    // The new game carries over what outlives a game, and whether one is saved (no: the city
    // buttons show only then).
    if (loaded_) {
        if (loaded_->contains("data")) table["data"] = (*loaded_)["data"];
        for (const char* key : save::keepsakeKeys)
            if (loaded_->contains(key)) table[key] = (*loaded_)[key];
    }
    save::SaveFiles files(eng::engine().services().documents());
    if (!files.saveSettings(table)) {
        // The file still holds the last game's settings, which the game scene would play: this one
        // is handed over in memory, and the run plays on without saving.
        const std::string why = files.whyFailed();
        files.playWithoutSaving(table);
        const std::string told = "The new game cannot be saved" + why + ", so it is played without saving.";
        // The scene changes from the alert's callback, so the player answers the message before
        // the map opens; the return keeps the call below from also changing it.
        eng::engine().services().alert("Not Saved", told + " Play on.", {"OK"},
                                       [](int) { eng::engine().scenes().go("mapscene", 100); });
        return;
    }
    eng::engine().scenes().go("mapscene", 100);
}

void MenuScene::handleChiButton() {
    // Decided from loaded_ rather than from which button was tapped, so Chicago never starts while
    // the flag is unset, and the unlock popup doesn't open once it is set.
    if (loaded_ && isTrue(*loaded_, "chicago")) {
        startNewGame("Chicago");
        return;
    }
    openUnlockPopup();
}

void MenuScene::openUnlockPopup() {
    // The pointer doubles as the open flag, so a second call while the popup is up does nothing.
    // Each path that removes the group must also set it back to null.
    if (unlockPopup_) return;
    eng::Group& g = view().add<eng::Group>();
    unlockPopup_ = &g;
    auto& dim = g.add<eng::Shape>(eng::Stage::contentWidth * 3, eng::Stage::contentHeight * 3);
    dim.fill = {0, 0, 0, 0.5f};
    dim.at(160, 250);
    // Takes the touch and does nothing with it: a tap beside the panel doesn't close the popup,
    // which goes by Unlock, by Cancel or at the next show.
    dim.onTouch = [](const eng::Touch&) { return true; };
    dim.consumesTap = true;
    auto& panel = g.add<eng::Shape>(280, 430, 6);
    panel.fill = {0.55f, 0.55f, 0.55f, 1};
    panel.stroke = {0.3f, 0.3f, 0.3f, 1};
    panel.strokeWidth = 3;
    panel.at(160, 250);
    panel.onTouch = [](const eng::Touch&) { return true; };
    ui::text(g, "Unlock Chicago 1925", ui::headerFont(22), 160, 60, black);
    // The two clubs a player may lead, each by the name of the boss he would lead it as.
    const std::string blurb = fmt::format("Run {}'s {},\nor {}'s {}.", chicagoBossName,
                                          roster_names::clubs[1], northSideBossName, roster_names::clubs[2]);
    ui::text(g, blurb, ui::basicFont(12), 160, 110, black, 0.5f, 0.5f, 250);
    ui::image(g, "chicago_teaser.png", 200, 110, 160, 205);
    // Taken once for the texts of this popup; the Unlock handler counts again when it is pressed.
    const int n = crowns();
    auto& box = g.add<eng::Shape>(250, 100, 6);
    box.fill = {0.2f, 0.2f, 0.22f, 1};
    box.at(160, 320);
    ui::button(g, "Unlock", 160, 295, [this] {
        // With fewer than 6 crowns the press does nothing and the popup stays open. With 8, the
        // flags are set, 2 crowns remain, and the plain Chicago button takes the gold one's place
        // without another willShow.
        const int have = crowns();
        if (!loaded_ || have < 6) return;
        (*loaded_)["chicago"] = 1;
        (*loaded_)["style5"] = 1;
        (*loaded_)["crowns"] = have - 6;
        unlockPopup_->removeSelf();
        unlockPopup_ = nullptr;
        unlockChi_->visible = unlockChiText_->visible = false;
        chi_->visible = chiText_->visible = true;
    });
    // The cost line turns reddish below 6 crowns, the same limit at which the Unlock handler
    // refuses.
    ui::text(g, "Cost: 6 Crowns\nYou have " + std::to_string(n) + " crowns", ui::basicFont(13), 160, 340,
             n < 6 ? eng::Color{0.75f, 0.35f, 0.25f, 1} : eng::Color{0.95f, 0.95f, 0.95f, 1})
        .align = eng::Align::Center;
    const std::string below =
        n > 6 ? "Chicago Bonus:\nUnlock 'Grimholt' difficulty setting"
              : "Earn more crowns by setting high scores or buy more from the Black Market!";
    ui::text(g, below, ui::basicFont(12), 160, 398, black, 0.5f, 0.5f, 250);
    // Leaves loaded_ untouched, so the crowns and the locked button stay as they were.
    ui::button(g, "Cancel", 160, 445, [this] {
        unlockPopup_->removeSelf();
        unlockPopup_ = nullptr;
    });
}

}  // namespace dm::menu
