/*
 * Ends the game on the turn report's own panel, in two pages drawn into its endGame group.
 * checkGameOver tests for an end, closes leftover messages, clears the panel and works out score,
 * rank and high score for the first page. "Next" carries a copy of the score and rank to the
 * second, where the final standings replace the sheet on a taller panel and the win's crown is
 * settled.
 */
#include "game/extras/screens/game_over_pages.h"

#include <memory>
#include <utility>

#include "engine/engine.h"
#include "game/extras/rules/final_standings.h"
#include "game/extras/rules/game_over.h"
#include "game/extras/screens/figures.h"
#include "game/model/format.h"
#include "game/turn/rules/share.h"
#include "game/turn/screens/share_screenshot.h"
#include "game/ui/look.h"
#include "game/ui/messages.h"

namespace dm::extras {
namespace {

using ui::PopupKind;

constexpr eng::Color darkGrey{0.35f, 0.35f, 0.35f, 1};
constexpr eng::Color scoreGreen{0, 0.45f, 0, 1};
constexpr eng::Color bannerRed{0.8f, 0.1f, 0.1f, 1};
constexpr eng::Color standingsGrey{0.65f, 0.65f, 0.65f, 1};
constexpr float sheetWidth = ui::popWidth - 10;
constexpr float sheetTop = 62;  // below the title
constexpr float sheetHeight = ui::popHeight - 86;
constexpr float rowStep = 70;
constexpr float standingsTop = 5;  // the grown panel's top edge
constexpr float standingsWidth = ui::popWidth - 20;

/// The game-over panel on the stack: nothing but its own buttons leads away from it.
class GameOverPopup : public ui::Popup {
  public:
    explicit GameOverPopup(ui::Stage& stage) : Popup(PopupKind::Turn) { layer = stage.turnPanel.group; }
    bool closable() const override { return false; }
};

/// What page 1 worked out, for page 2.
struct Ending {
    FinalScore score;
    int rank = lowestRank;
};

/// The report pages' leftovers and the menu's buttons are not part of either page.
void clearPanel(ui::TurnPanel& p) {
    p.hideMenu();
    // The parts are hidden and not removed, because they belong to the panel and confirmDelete
    // comes back on page 2 as "Done". Null entries are skipped.
    for (eng::DisplayObject* o : std::initializer_list<eng::DisplayObject*>{
             p.date, p.header, p.raidScroll, p.trialScroll, p.courtScroll, p.cashScroll, p.recruitScroll,
             p.moreArrests, p.share, p.cancelDelete, p.confirmDelete, p.page})
        if (o) o->visible = false;
    p.endGame->visible = true;
    // Emptied so that the first page starts from nothing, whatever the group held before.
    p.endGame->clear();
}

void shareStandings(ui::Stage& stage) {
    turn::shareScreenshot(stage, shareService, gameOverShareMessage(stage.game.city));
}

void clubRow(ui::Stage& stage, eng::Group& list, int club, float y0, const Ending& ending) {
    Game& game = stage.game;
    auto& name = ui::text(list, game.club(club).name, ui::basicFont(13), 8, y0 + 10, ui::white, 0, 0.5f);
    name.maxWidth = standingsWidth - 16;
    const Rgb c = game.clubColor(club);
    auto& square = list.add<eng::Shape>(30, 30);
    square.at(24, y0 + 40);
    square.fill = {c.r, c.g, c.b, 0.5f};
    // Without a last captain the row keeps its coloured square and has no figure.
    if (const Soldier* captain = game.club(club).lastCaptain.get()) {
        // Changes the picture alone: a captain with a knife is drawn with small arms, and his
        // weapon in the game stays as it is.
        const Weapon shown = captain->weapon == Weapon::Knife ? Weapon::SmallArms : captain->weapon;
        drawFigure(stage, list, 24 - 9, y0 + 40 - 10, 0.5f, 2, club, captain->look, shown, captain->armor);
    }
    if (club != playerClub) {
        ui::text(list, clubStatus(game, club), ui::basicFont(12), 50, y0 + 40, standingsGrey, 0, 0.5f);
        return;
    }
    ui::text(list, "Score:\nRank:\nDraviks Sold: $\nExpulsions:", ui::basicFont(10), 58, y0 + 19,
             standingsGrey, 0, 0);
    auto& values =
        ui::text(list,
                 insertCommas(static_cast<double>(ending.score.total)) + "\n" + std::to_string(ending.rank) +
                     "\n" + insertCommas(static_cast<double>(game.totals.drugsSold)) + "\n" +
                     std::to_string(game.totals.totalKills),
                 ui::basicFont(10), standingsWidth - 8, y0 + 19, standingsGrey, 1, 0);
    values.maxWidth = 80;
}

void showFinalStandings(ui::Stage& stage, const Ending& ending, eng::Button& next) {
    ui::TurnPanel& p = stage.turnPanel;
    Game& game = stage.game;
    const float bottom = ui::popY + ui::popHeight / 2 + 81 / 2.f + 22;
    p.background->height = ui::popHeight + 81;
    // y is the panel's centre, so the top edge plus half the new height keeps the top at
    // standingsTop while the panel grows downwards.
    p.background->y = standingsTop + p.background->height / 2;
    p.background->fill = ui::black;
    p.title->visible = false;
    // The loop below runs from the last child down because removing one shifts those after it.
    // "Next" must survive since this function runs inside its onRelease, and removing the button
    // could destroy the callback in use.
    eng::Group& page = *p.endGame;
    // The score sheet goes, its figures are none; "Next" stays, beneath the standings.
    for (int i = page.count() - 1; i >= 0; --i)
        if (&page.child(i) != &next) page.child(i).removeSelf();
    p.confirmDelete->setLabel("Done");
    p.confirmDelete->at(ui::screenWidth / 2 + 55, bottom - 40);
    p.confirmDelete->visible = true;
    p.confirmDelete->toFront();
    ui::Stage* s = &stage;
    ui::button(
        page, "Share", ui::screenWidth / 2 - 55, bottom - 40, [s] { shareStandings(*s); }, 102);

    const float pictureHeight = standingsWidth * 0.347f;
    ui::image(page, "tolvaneTitle.png", standingsWidth, pictureHeight, ui::screenWidth / 2,
              standingsTop + 6 + pictureHeight / 2);
    const float listTop = standingsTop + pictureHeight + 34;
    auto& list = page.add<eng::ScrollView>(standingsWidth, bottom - 60 - listTop);
    list.at(ui::screenWidth / 2 - standingsWidth / 2, listTop);
    list.background().fill = ui::black;
    for (int g = 1; g <= clubCount; ++g)
        clubRow(stage, list.content(), g, rowStep * static_cast<float>(g - 1), ending);
    list.minimumContentHeight = rowStep * clubCount;
    ui::text(page, std::string(standingsHeading(game)), ui::headerFont(24), ui::screenWidth / 2, listTop - 14,
             ui::white);

    // Runs as the standings are built, so the one-time test in "Next" also keeps the award from
    // being asked for twice. Notes are placed 95 apart, at 150 and 245 for two.
    const WinCrown crown = awardWinCrown(game);
    for (std::size_t i = 0; i < crown.notes.size(); ++i)
        ui::displayDirectedMessage(stage, crown.notes[i], 80, 150 + 95 * static_cast<float>(i), 0);
}

void scoreSheet(ui::Stage& stage, const Ending& ending, bool newHighScore) {
    ui::TurnPanel& p = stage.turnPanel;
    Game& game = stage.game;
    eng::Group& page = *p.endGame;
    auto& sheet = page.add<eng::ScrollView>(sheetWidth, sheetHeight);
    sheet.at(ui::screenWidth / 2 - sheetWidth / 2, sheetTop);
    sheet.background().fill = ui::whiteBG;
    eng::Group& c = sheet.content();
    auto& labels = ui::text(c,
                            "Cash Points:\nOriginal Captain:\nTurn Bonus:\n" +
                                std::string(difficultyLine(game.difficulty)) + "\n\nTotal Score:",
                            ui::basicFont(14), 8, 8, ui::black, 0, 0);
    // Later positions follow the measured line height. The labels take six lines, so the total is
    // centred on the sixth at 5.5 lines; with a line of 16 that is 8 + 88 = 96, and the part below
    // starts at 8 + 112 = 120.
    const float line = labels.layout().lineHeight;
    const FinalScore& s = ending.score;
    auto commas = [](std::int64_t v) { return insertCommas(static_cast<double>(v)); };
    auto& values =
        ui::text(c, commas(s.cashPoints) + "\n" + commas(s.captainBonus) + "\n" + commas(s.turnBonus),
                 ui::basicFont(14), sheetWidth - 10, 8, ui::black, 1, 0);
    values.maxWidth = 90;
    auto& total = ui::text(c, commas(s.total), ui::basicFont(17), sheetWidth - 10, 8 + line * 5.5f,
                           scoreGreen, 1, 0.5f);
    total.maxWidth = 100;
    float y = 8 + line * 7;
    if (newHighScore) {
        ui::text(c, "New High Score!", ui::headerFont(22), sheetWidth / 2, y + 12, bannerRed);
        y += 30;
    }
    ui::text(c, "Rank " + std::to_string(ending.rank) + "\n" + std::string(rankTitle(ending.rank)),
             ui::headerFont(22), sheetWidth / 2, y + 4, ui::black, 0.5f, 0);
    y += 56;
    // Lists the ranks below the one reached: rank 9 adds 10 and 11, and rank 11 adds none.
    for (int r = ending.rank + 1; r <= lowestRank; ++r) {
        ui::text(c, "Rank " + std::to_string(r) + "\n" + std::string(rankTitle(r)), ui::basicFont(12),
                 sheetWidth / 2, y, darkGrey, 0.5f, 0);
        y += 34;
    }
    sheet.minimumContentHeight = y + 6;

    ui::Stage* st = &stage;
    // Made with an empty action first, because the real one needs the button's own address.
    auto& next = ui::button(page, "Next", ui::screenWidth / 2, ui::popY + ui::popHeight / 2 - 20, {});
    eng::Button* nextButton = &next;
    // The standings are built once per game over: after the first tap "Next" does nothing.
    auto built = std::make_shared<bool>(false);
    next.onRelease = [st, ending, nextButton, built] {
        // exchange sets the flag and gives its old value, so the first tap passes and later ones
        // return. The flag is held by a shared pointer so that copies of the callback see the same
        // one.
        if (std::exchange(*built, true)) return;
        showFinalStandings(*st, ending, *nextButton);
    };
}

}  // namespace

void checkGameOver(ui::Stage& stage) {
    Game& game = stage.game;
    const EndTest end = endTest(game);
    if (!end.ended()) return;

    // A tip or a discovery that the close of the month left up would hide the panel: close it.
    const bool held = stage.popups.tempDrop;
    // With this set, emptying the stack does not count as a return to the map. The old value is
    // put back after the loop.
    stage.popups.tempDrop = true;
    // At most eight closes, so a message whose closing opens another cannot keep the loop going
    // for ever.
    for (int guard = 0; guard < 8 && stage.popups.topIs(PopupKind::Message); ++guard) stage.popups.dismiss();
    stage.popups.tempDrop = held;

    ui::TurnPanel& p = stage.turnPanel;
    clearPanel(p);
    p.title->text = std::string(gameOverTitle(end));
    p.title->visible = true;
    p.group->visible = true;
    // A report popup still on top already stands for this panel, so a second one is not pushed
    // over it.
    if (!stage.popups.topIs(PopupKind::Turn)) stage.popups.open<GameOverPopup>(stage);
    stage.layers.overlay->visible = true;
    game.state = GameState::Quit;

    Ending ending;
    ending.score = finalScore(game, end);
    ending.rank = finalRank(ending.score.total);
    // Without a hook nothing is recorded and the result is false, so the sheet shows no banner.
    const bool beaten = stage.hooks.recordHighScore && stage.hooks.recordHighScore(ending.score.total);
    scoreSheet(stage, ending, beaten);
}

}  // namespace dm::extras
