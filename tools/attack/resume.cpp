/*
 * Opens a save folder the way the game does and reports how far the game gets. resume recovers the
 * folder, reads settings and store, restores a game and checks its records; when asked to play on,
 * it also saves, loads the result into a second game and plays a month. foundSave, settingsNow and
 * missingKeepsakes answer smaller questions about the same files. Checks return a text that is
 * empty when all is well. Opening a folder can change it, since recovery runs before anything is
 * read.
 */
#include "tools/attack/resume.h"

#include "game/crew/rules/colouring.h"
#include "game/crew/rules/new_game.h"
#include "game/frame/save_files.h"
#include "game/frame/save_format.h"
#include "game/rivals/rules/advice.h"
#include "game/rivals/rules/crew_order.h"
#include "game/rivals/rules/planning.h"
#include "game/turn/rules/end_of_turn.h"
#include "tools/soak/checks.h"

namespace dm::attack {
namespace {

/// The player's free scouts go out on jobs the dice choose, as a player in a hurry would send them.
void sendCrewOut(Game& game) {
    // The roll below indexes this list, so its upper bound of 3 must follow the list's length.
    constexpr Job jobs[] = {Job::Deal, Job::Protect, Job::Snoop, Job::Raid};
    game.player().soldiers.forEach([&](Soldier& s) {
        // Captains, soldiers already on a job, and those recovering or in prison stay where they
        // are.
        if (s.isCaptain() || s.job != Job::Idle || s.recovery != 0 || s.prisontime != 0) return;
        s.job = jobs[game.dice.roll(0, 3)];
        game.moveSoldier(playerClub, s,
                         {game.dice.roll(1, game.grid.width()), game.dice.roll(1, game.grid.height())});
    });
}

/// A month by the rules, from "End Turn" to the close; the records are checked after every page.
std::string playOneMonth(Game& game) {
    const EndOfTurnHooks hooks = rivalHooks();
    sendCrewOut(game);
    // The cap turns a month that would go round for ever into a reported failure.
    for (int pages = 0; pages < 1000; ++pages) {
        EotStep step = nextEOTSequence(game, hooks);
        // Checked before the recruit is taken, so that a fault is put down to the page that caused
        // it.
        if (std::string wrong = brokenRecords(game); !wrong.empty()) return "in the month: " + wrong;
        if (step.recruits && !step.recruits->rows.empty()) takeRecruit(game, *step.recruits, 1);
        if (step.page == EotPage::Closed)
            return game.state == GameState::Play ? "" : "the month closed out of the placing phase";
    }
    return "the month never closed";
}

}  // namespace

// Both files must load for a save to count; settings alone or a store alone give nothing. Callers
// compare the two tables with the old and the new save to tell a mixture.
std::optional<SaveState> foundSave(const std::filesystem::path& folder) {
    save::SaveFiles files(folder);
    files.recover();
    auto settings = files.loadSettings();
    auto store = files.loadStore();
    if (!settings || !store) return std::nullopt;
    return SaveState{std::move(*settings), std::move(*store)};
}

// Names the first keepsake that is lacking and stops there; an empty text means that all three are
// present.
std::string missingKeepsakes(const nlohmann::json& settings) {
    if (save::crownsOf(settings) <= 0) return "no crowns";
    // The key is looked for first, because indexing a const table by an absent key is undefined.
    if (!settings.contains("chicago") || settings["chicago"] != 1) return "the third city locked";
    if (!save::highScoreOf(settings)) return "no high score";
    return "";
}

// Missing and damaged settings both give an empty object here, whereas menuSettings still reads
// what it can from damaged ones.
nlohmann::json settingsNow(const std::filesystem::path& folder) {
    save::SaveFiles files(folder);
    files.recover();
    return files.loadSettings().value_or(nlohmann::json::object());
}

std::string brokenRecords(const Game& game) {
    if (std::string wrong = soak::checkRecords(game); !wrong.empty()) return wrong;
    // Clubs are numbered from 1, so the last one is clubCount itself.
    for (int g = 1; g <= clubCount; ++g) {
        const Club& c = game.club(g);
        if (!game.grid.contains(c.stash)) return "club " + std::to_string(g) + "'s stash is off the map";
        if (c.small < 0 || c.large < 0 || c.heavy < 0 || c.armor < 0)
            return "club " + std::to_string(g) + " holds a negative stock";
    }
    return "";
}

// Refused means that the files were turned down; Broken means that the game mishandled them or
// ended up in a bad state. With Reach::Open it stops once the records are checked, and beyond the
// recovery it writes nothing to the folder.
Resumed resume(const std::filesystem::path& folder, std::uint64_t seed, Reach reach) {
    // As the menu and then the game scene open the folder.
    save::SaveFiles files(folder);
    files.recover();
    save::FileState state = save::FileState::Absent;
    const auto settings = files.loadSettings(&state);
    if (state == save::FileState::Damaged) {
        if (reach == Reach::PlayOn) {
            // As the menu keeps them aside: once, so that the next start reads what was kept.
            if (files.setDamagedSettingsAside().first != save::Aside::Done)
                return {Outcome::Broken, "damaged settings could not be kept aside"};
            // A new SaveFiles reads the folder afresh, as the next start would; settings still
            // damaged then would be met at every start.
            save::FileState still = save::FileState::Absent;
            save::SaveFiles(folder).loadSettings(&still);
            if (still == save::FileState::Damaged)
                return {Outcome::Broken, "unreadable settings were not kept aside once"};
        }
        return {Outcome::Refused, "the settings are unreadable"};
    }
    // Absent settings become an empty table, which has no "data" and so ends as a new game below.
    const nlohmann::json table = settings.value_or(nlohmann::json::object());
    City city = City::Baltimore;
    if (table.contains("city") && table["city"].is_string())
        city = cityFromKey(table["city"].get<std::string>()).value_or(City::Baltimore);
    Game game(city, seed);
    save::readKeepsakes(table, game);
    // Only a true boolean marks a saved game: "data": 1 or "data": "yes" counts as none, and
    // get<bool> is never asked of another type.
    const bool saved = table.contains("data") && table["data"].is_boolean() && table["data"].get<bool>();
    if (!saved) return {Outcome::NewGame, ""};
    // Done before the restore, and in the same order for the twin further down, so that both games
    // are prepared alike.
    assignHomeCorners(game);
    const auto store = files.loadStore(&state);
    std::optional<save::LoadError> error;
    if (!store)
        error = save::LoadError{state == save::FileState::Damaged ? "the store is unreadable"
                                                                  : "the store is missing"};
    else
        error = save::restore(table, *store, game);
    if (error) {
        // As the game scene refuses it: kept aside, and the menu offers a new game.
        if (reach == Reach::Open) return {Outcome::Refused, error->what};
        if (!files.keepDamaged()) return {Outcome::Broken, "a refused save was not kept aside"};
        // The copy keeps every other key, keepsakes included; only the mark of a saved game is
        // taken away.
        nlohmann::json fresh = table;
        fresh["data"] = false;
        files.saveSettings(fresh);
        return {Outcome::Refused, error->what};
    }
    rollLieutenantAdvice(game);
    sortSoldiers(game);
    colorSquares(game);
    AIplace(game);
    if (std::string wrong = brokenRecords(game); !wrong.empty()) return {Outcome::Broken, "loaded: " + wrong};
    if (reach == Reach::Open) return {Outcome::Loaded, ""};
    // Saved again as the month's end saves it, the loaded game must read back whole.
    nlohmann::json again = table;
    // Written over a copy of the table that was read, so keys that writeSettings does not touch
    // are carried along.
    save::writeSettings(game, again);
    if (!files.save(again, save::writeStore(game)))
        return {Outcome::Broken, "the loaded game could not be saved"};
    // A second game of the same city and seed takes the reread files, leaving the first untouched
    // for the month. It shows whether the files restore; the two games are not compared.
    Game twin(city, seed);
    assignHomeCorners(twin);
    const auto settingsBack = files.loadSettings(), storeBack = files.loadStore();
    if (!settingsBack || !storeBack) return {Outcome::Broken, "the loaded game saved unreadable files"};
    if (auto e = save::restore(*settingsBack, *storeBack, twin))
        return {Outcome::Broken, "the loaded game does not load back: " + e->what};
    if (std::string wrong = playOneMonth(game); !wrong.empty()) return {Outcome::Broken, wrong};
    return {Outcome::Loaded, ""};
}

const char* outcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::NewGame:
            return "new game";
        case Outcome::Loaded:
            return "loaded";
        case Outcome::Refused:
            return "refused";
        case Outcome::Broken:
            return "BROKEN";
    }
    // Reached only by a value outside the four names. The switch has no default, so a compiler can
    // warn when a new outcome is left out.
    return "?";
}

}  // namespace dm::attack
