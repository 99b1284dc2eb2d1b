/*
 * Drives the game by taps and fills one SceneStart as it goes, returning at the first step that
 * stops it. Fields not reached keep their defaults, so a caller reads the early ones first:
 * `inGame`, `turn` and `broken` say nothing of the records unless a game scene opened without an
 * alert.
 */
#include "tools/attack/scene_start.h"

#include "game/frame/mapscene.h"
#include "tools/attack/resume.h"
#include "tools/driver/driver.h"

namespace dm::attack {
namespace {

frame::MapScene* gameScene(tools::Driver& d) {
    // Null when another scene is current, such as the menu.
    return dynamic_cast<frame::MapScene*>(d.engine().scenes().current());
}

void noteAlerts(tools::Driver& d, SceneStart& out) {
    for (const auto& r : d.requests())
        if (r.contains("alert")) out.alerts.push_back(r["alert"].get<std::string>());
}

}  // namespace

SceneStart startScene(const std::filesystem::path& folder, std::uint64_t seed, bool playMonth) {
    tools::DriverOptions o;
    o.data = folder;
    o.seed = seed;
    tools::Driver d(o);
    SceneStart out;
    d.wait(500);
    noteAlerts(d, out);
    for (const eng::Item& i : d.look())
        if (i.kind == "text") out.menuShowed.insert(i.name);
    out.resumed = d.tap("Resume");
    if (out.resumed) d.wait(500);
    noteAlerts(d, out);
    frame::MapScene* scene = gameScene(d);
    // With no "Resume" to tap, the menu is still current and the start ends here, with `turn`
    // still 0.
    if (!scene || !out.alerts.empty()) return out;
    Game& game = scene->game();
    out.inGame = game.state == GameState::Play;
    out.turn = game.turn;
    out.broken = brokenRecords(game);
    if (!playMonth || !out.inGame || !out.broken.empty()) return out;
    while (d.tap("OK") || d.tap("Got it")) d.wait(200);
    const int turn = game.turn;
    if (!d.tap("turnButton.png") || !d.tap("End Turn")) {
        out.broken = "no way to end the month";
        return out;
    }
    // Both halves are needed: from turn 5, the loop runs on through turn 6 until the state is Play
    // again. The 200 passes bound a month that never closes.
    for (int taps = 0; taps < 200 && !(game.state == GameState::Play && game.turn != turn); ++taps) {
        d.wait(4000);
        // A message over a page is closed by the overlay; the Arrests page waits for a lawyer for
        // each case, and the court's own costs nothing.
        const auto popups = d.popups();
        if (!popups.empty() && popups.back() == "message")
            d.tapAt(8, 420);
        else if (!d.tap("Next") && !d.tap("OK") && !d.tap("free"))
            d.tapAt(8, 420);
        // Checked before `game` is read again, since that reference came from this scene. `broken`
        // stays empty and `monthPlayed` false.
        if (gameScene(d) != scene) return out;  // the month ended the game: back to the menu
        if (std::string wrong = brokenRecords(game); !wrong.empty()) {
            out.broken = "in the month: " + wrong;
            return out;
        }
    }
    noteAlerts(d, out);
    out.monthPlayed = game.turn != turn;
    if (!out.monthPlayed) out.broken = "the month never closed by taps";
    out.turn = game.turn;
    return out;
}

}  // namespace dm::attack
