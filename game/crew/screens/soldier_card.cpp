// The soldier card: everything about one soldier of any club, and for the player's own soldiers
// the job buttons, "Gear", "Promote" and "Clear Job".
#include <cmath>

#include <fmt/format.h>

#include "game/crew/screens/crew_screens.h"
#include "game/crew/screens/crew_tips.h"
#include "game/crew/screens/figure.h"
#include "game/crew/screens/soldier_rows.h"
#include "game/model/format.h"
#include "game/ui/look.h"
#include "game/ui/messages.h"

namespace dm::crew {
namespace {

using ui::PopupKind;

// The card, in screen units.
constexpr float left = 48, titleY = 40, whereY = 62, bandY = 82, bandHeight = 18;
constexpr float promoteX = 230;
constexpr float figureX = 262, figureY = 119;
// The left column in numbers: values end at 76, labels begin at 82, and row 1 stands at 122 with
// 14 units to each further row.
constexpr float statsTop = 122, statPitch = 14, valueRight = 76, labelLeft = 82;
constexpr float gearX = 250, blockValueRight = 220, blockLabelLeft = 226;
// The job area has to start below the last stat: row 10 stands at 248, so another stat row would
// run into it.
constexpr float jobTop = 266;
// Where "Deal" stands, the first of the job buttons, and "Clear Job".
constexpr eng::Vec2 dealAt{ui::screenWidth / 2 - 50, jobTop + 28};
// The buttons and the tips in openSoldier both take their places from these two points, so a
// button moved here keeps its arrow.
constexpr eng::Vec2 clearJobAt{ui::screenWidth / 2, jobTop + 16};

constexpr eng::Color blue{0.27f, 0.4f, 0.63f, 1};
constexpr eng::Color darkGrey{0.2f, 0.2f, 0.2f, 1};

/// The open card: its items and its figure go when it closes, and a region popup beneath is
/// rebuilt to show what changed.
class SoldierPopup : public ui::Popup {
  public:
    SoldierPopup(CrewScreens& screens) : Popup(PopupKind::Soldier), screens_(screens) {}
    FigureStack::Id figure = 0;
    void tearDown() override {
        ui::Stage& stage = screens_.stage;
        // The figure is registered with the stage's figure stack under its own id, so it is taken
        // out by that id.
        figures(stage).remove(figure);
        Popup::tearDown();
        stage.promoteButton->visible = false;
    }
    // Relies on the card being off the stack by now, so that the top is whatever lay beneath it.
    // Over the crew list or the chooser nothing is rebuilt.
    void afterClose() override {
        if (screens_.stage.popups.topIs(PopupKind::Region)) screens_.reopenRegion();
    }

  private:
    CrewScreens& screens_;
};

/// The edge to two decimals, halves up, without trailing zeros.
std::string exactEdge(const Fraction& edge) {
    // An edge of 7/3 gives 233.33, which rounds to 233 and is shown as "(2.33)".
    return "(" + shortNumber(Fraction::ratio((edge * 100).rounded(), 100)) + ")";
}

// The captain's "X" is tested first, so it shows at difficulty 4 as well, where the others show
// "?". Otherwise the fraction is cut off, not rounded: 3.9 shows as 3.
std::string respectShown(const Game& game, const Soldier& s) {
    if (s.isCaptain()) return "X";
    if (game.difficulty == 4) return "?";
    return std::to_string(s.respect.floor());
}

// Rows count from 1, so row 1 is at 122 and row 7 at 122 + 14 * 6 = 206.
float statY(int row) {
    return statsTop + statPitch * static_cast<float>(row - 1);
}

// Draws one card into its group. It is a local of openSoldier and is gone once the card stands, so
// the button callbacks copy pointers to the screens and the soldier and must not capture this. The
// soldier has to outlive the open card.
struct Card {
    CrewScreens& screens;
    eng::Group& g;
    int club;
    Soldier& s;
    // The card's mode: true offers to clear or change the present job, false offers the choice of
    // a new one. The region popup's rows open the card with true, the chooser with false.
    bool clear;

    ui::Stage& stage() { return screens.stage; }

    void stat(int row, const std::string& value, const std::string& label, eng::Color colour) {
        const float y = statY(row);
        ui::text(g, value, ui::basicFont(13), valueRight, y, colour, 1, 0.5f);
        ui::text(g, label, ui::basicFont(13), labelLeft, y, ui::black, 0, 0.5f);
    }

    void fadedIcon(int row, const char* file) { ui::image(g, file, 14, 14, 134, statY(row)); }

    void build() {
        Game& game = stage().game;
        const bool own = club == playerClub;
        auto& title = ui::text(g, s.name, ui::headerFont(25), left, titleY, ui::black, 0, 0.5f);
        title.maxWidth = 224;
        auto& where =
            ui::text(g, regionName(game, s), ui::basicFont(13), left + 20, whereY, ui::black, 0, 0.5f);
        where.maxWidth = 200;
        const std::string icon = jobIconFile(s.job);
        const bool small = s.job == Job::Protect || s.job == Job::Court || s.job == Job::Prison;
        // The idle picture is drawn as a dot 2 units wide. It is told by its file name, so a job
        // that shares that picture gets the dot too.
        const float side = icon == "idle.png" ? 2.f : small ? 14.f : 17.f;
        ui::image(g, icon, side, side, left + 7, whereY);

        auto& band = g.add<eng::Shape>(ui::popWidth - 6, bandHeight);
        band.at(ui::screenWidth / 2, bandY);
        band.fill = ui::color(game.clubColor(club), 0.7f);
        const std::string rank(rankName(s.rank));
        // A scout's rank has no icon, so its text starts at the left edge; the other ranks move
        // the text 16 units right to make room for one.
        if (s.rank == Rank::Scout) {
            ui::text(g, rank, ui::basicFont(13), left, bandY, ui::black, 0, 0.5f);
        } else {
            ui::image(g, rankIconFile(s.rank), 14, 14, left + 6, bandY);
            ui::text(g, rank, ui::basicFont(13), left + 16, bandY, ui::black, 0, 0.5f);
        }

        // The figure, in the right half below the band.
        Figure figure = drawSoldier(stage(), g, 1, 1, club, s);
        figure.group->at(figureX, figureY);
        // Kept for openSoldier, which hands it to the popup so that closing the card can remove
        // the figure.
        figureId = figure.id;

        stat(1, std::to_string(s.hustle), "Hustle", blue);
        fadedIcon(1, "deal_fade_blue.png");
        stat(2, std::to_string(s.snoop), "Snoop", blue);
        fadedIcon(2, "snoop_fade_blue.png");
        stat(3, respectShown(game, s), "Respect", darkGrey);
        stat(5, std::to_string(s.brutality), "Grit", darkGrey);
        // The whole part goes into the column that is added up; the exact edge stands beside it in
        // brackets.
        const int edge = static_cast<int>(s.edge.floor());
        stat(6, std::to_string(edge), "Edge", darkGrey);
        ui::text(g, exactEdge(s.edge), ui::basicFont(11), 112, statY(6), {0.4f, 0.4f, 0.4f, 1}, 0, 0.5f);
        // Grit, Edge and the weapon's bonus add up to Aim: a rule under the bonus, a band behind it.
        auto& weaponBand = g.add<eng::Shape>(ui::popWidth - 16, statPitch + 1);
        weaponBand.at(ui::screenWidth / 2, statY(7));
        weaponBand.fill = {0.8f, 0.8f, 0.8f, 1};
        // The bonus is worked out backwards from Aim, so the column adds up as shown. With Aim 9,
        // Grit 3 and an edge of 2.6 shown as 2, it reads 9 - 3 - 2 = 4; whatever Aim holds beyond
        // Grit and the whole edge lands in this line.
        stat(7, std::to_string(cleanPower(s) - s.brutality - edge), std::string(weaponName(s.weapon)),
             darkGrey);
        auto& rule = g.add<eng::Line>(
            std::vector<eng::Vec2>{{valueRight - 22, statY(7) + 7.5f}, {valueRight + 1, statY(7) + 7.5f}});
        rule.color = {0.35f, 0.35f, 0.35f, 1};
        stat(8, std::to_string(cleanPower(s)), "Aim", blue);
        fadedIcon(8, "power_fade_blue.png");
        stat(10, shortNumber(s.heat), "Heat", darkGrey);

        // The right-hand block shares the grid of the left column: "Expels" is level with the
        // empty row 9 and "Age" with "Heat" in row 10.
        const float blockY = statY(9);
        ui::text(g, std::to_string(s.kills), ui::basicFont(13), blockValueRight, blockY, darkGrey, 1, 0.5f);
        ui::text(g, "Expels", ui::basicFont(13), blockLabelLeft, blockY, ui::black, 0, 0.5f);
        ui::text(g, std::to_string(ageInYears(s.age)), ui::basicFont(13), blockValueRight, blockY + statPitch,
                 darkGrey, 1, 0.5f);
        ui::text(g, "Age", ui::basicFont(13), blockLabelLeft, blockY + statPitch, ui::black, 0, 0.5f);

        // A rival's card ends here, with nothing on it that can change the soldier.
        if (!own) return;
        if (s.rank == Rank::Scout) {
            // One "Promote" button serves all cards. Its callback is replaced at each opening, so
            // that it acts on this soldier and not on the one shown before; tearDown hides it
            // again.
            eng::Button& promote = *stage().promoteButton;
            promote.at(promoteX, bandY);
            CrewScreens* c = &screens;
            Soldier* soldier = &s;
            promote.onRelease = [c, soldier] { c->promote(*soldier); };
            promote.visible = true;
        }
        if (s.job != Job::Prison && s.job != Job::Court) {
            CrewScreens* c = &screens;
            Soldier* soldier = &s;
            // The card's mode goes along to the gear list, copied because the Card itself will be
            // gone when the button is tapped.
            const bool keep = clear;
            ui::button(
                g, "Gear", gearX, statY(7),
                [c, soldier, keep] {
                    // The button peeks out beside the gear list it opened: a tap there opens no second.
                    if (c->stage.popups.topIs(ui::PopupKind::Guns)) return;
                    c->chooseGun(playerClub, *soldier, keep);
                },
                52, 18);
        }
        jobArea();
    }

    void jobArea() {
        // A soldier who is recovering, suspended, in court or on trial gets no job buttons, nor
        // does anyone outside the Play state. "Gear" has its own test in build, so it can stand on
        // a card without job buttons, as for a soldier on trial.
        Game& game = stage().game;
        if (s.recovery != 0 || s.prisontime != 0 || s.job == Job::Court || s.job == Job::Trial ||
            game.state != GameState::Play)
            return;
        CrewScreens* c = &screens;
        Soldier* soldier = &s;
        // Tested before the mode, so a snooping soldier can be neither cleared nor given another
        // job from here.
        if (s.job == Job::Snoop) {
            ui::text(g, "This soldier is committed\nto Snooping this turn", ui::basicFont(12),
                     ui::screenWidth / 2, jobTop + 20, {0.5f, 0.5f, 0.5f, 1});
            return;
        }
        const bool aboveCrew = stage().popups.topIs(PopupKind::Crew);
        if (clear) {
            // Just these three jobs can be cleared. In this mode a soldier with another job, an
            // idle one included, gets no buttons here.
            if (s.job != Job::Deal && s.job != Job::Protect && s.job != Job::Raid) return;
            ui::button(g, "Clear Job", clearJobAt.x, clearJobAt.y, [c, soldier] { c->clearJob(*soldier); });
            // Above the crew list no region is chosen, so a new job could not be given there.
            if (!aboveCrew)
                ui::button(g, "Change Job", ui::screenWidth / 2, jobTop + 46, [c, soldier] {
                    c->stage.popups.dismiss();
                    c->openSoldier(playerClub, *soldier, false);
                });
            return;
        }
        if (aboveCrew) return;
        ui::text(g, "Choose Job:", ui::basicFont(14), left, jobTop, ui::black, 0, 0.5f);
        struct JobButton {
            const char* label;
            const char* image;
            Job job;
            float x, y;
        };
        // The right column mirrors the left about the screen's centre: 50 units to either side,
        // with rows at 294 and 322.
        const float l = dealAt.x, r = ui::screenWidth - dealAt.x;
        const JobButton buttons[] = {{"Deal", "deal.png", Job::Deal, l, dealAt.y},
                                     {"Snoop", "snoop.png", Job::Snoop, r, dealAt.y},
                                     {"Protect", "protect.png", Job::Protect, l, dealAt.y + 28},
                                     {"Challenge", "raid.png", Job::Raid, r, dealAt.y + 28}};
        for (const JobButton& b : buttons) {
            // The note takes the place of the "Deal" button in the grid, and the other three
            // buttons keep theirs.
            if (b.job == Job::Deal && s.weapon == Weapon::HeavyArms) {
                ui::text(g, "Scout with\nHeavy Weapons\nmay not Deal", ui::basicFont(10), b.x, b.y - 1,
                         {0.6f, 0.6f, 0.6f, 1});
                continue;
            }
            // Copied out of the array, which is gone by the time the button is tapped.
            const Job job = b.job;
            eng::Button& button =
                ui::button(g, b.label, b.x, b.y, [c, soldier, job] { c->placeSoldier(*soldier, job); });
            // The label moves right to leave room for the job's picture at the button's left.
            button.labelText().x += 8;
            ui::image(button, b.image, 16, 16, -32, 0);
        }
    }

    FigureStack::Id figureId = 0;
};

}  // namespace

// Builds the card, pushes it as a popup, and then, for the player's own soldiers, shows the tips
// that are due. One card can bring at most one tip of the chain, or the low-respect message in its
// place, and besides that the hint for the first idle soldier.
void CrewScreens::openSoldier(int club, Soldier& soldier, bool clear) {
    eng::Group& layer = *stage.layers.soldier;
    eng::Group& g = layer.add<eng::Group>();
    g.anchor(0, 0);
    g.toBack();  // "Promote", which lives in the layer, stays on top
    ui::panel(g);
    auto popup = std::make_unique<SoldierPopup>(*this);
    popup->group = &g;
    popup->layer = &layer;
    Card card{*this, g, club, soldier, clear};
    // Built before it is pushed, so the card can tell what lies beneath it.
    card.build();
    // The id exists only after build has drawn the figure; before that it is 0.
    popup->figure = card.figureId;
    stage.popups.push(std::move(popup));
    // Looking at a rival marks no tip as seen, so none is used up there.
    if (club != playerClub) return;

    Game& game = stage.game;
    Tips& flags = game.tips;
    const eng::Vec2 hustle{labelLeft + 20, statY(1) + 5}, snoop{labelLeft + 20, statY(2) + 5};
    const eng::Vec2 gearAt{gearX - 26, statY(7) + 9};
    // The notes stay in the card's layer until tapped: hidden with the card, seen on the next one.
    eng::Group* parent = &layer;
    struct CardTip {
        int flag;
        // Worked out while the array is filled, before the loop marks any flag.
        bool when;
        const char* text;
        eng::Vec2 target;
        int direction;
    };
    // The order is the priority. Several entries follow up a hint of the region popup: its "tap
    // his name" note leads to clearToMove, its gun note to assignWeapon, and its Lieutenant note
    // to pressPromote.
    const CardTip chain[] = {
        {tips::highHustle, flags.seen(Tip::ScoutHustle), "Scouts with a high 'Hustle' are better dealers.",
         hustle, 1},
        {tips::clearToMove,
         flags.seen(tips::moveByName),
         "Then clear his job and open the region you want to put him. He'll sort to the top of the "
         "'Available' list.",
         {clearJobAt.x - 30, clearJobAt.y - 4},
         4},
        {tips::juvenileSentences,
         game.state == GameState::Court,
         "Scouts under age 18 won't serve full suspensions.",
         {blockLabelLeft + 4, statY(9) - 3},
         3},
        {tips::pressPromote,
         flags.seen(tips::superviseRegions),
         "Press the 'Promote\u2019 button.",
         {promoteX - 30, bandY + 11},
         2},
        {tips::neverCaught, game.turn > 4 && soldier.snoop > 9,
         "Scouts with a snoop of 10 never get caught snooping.", snoop, 1},
        {tips::assignWeapon, flags.seen(tips::giveGun), "Assign a weapon to this scout.", gearAt, 2},
        {tips::equipNewWeapons, game.firstFight == 1 && game.state == GameState::Play,
         "Remember to equip new weapons to do better in challenges.", gearAt, 2},
    };
    // The first whose turn has come, whether or not this card shows what it points at.
    bool shown = false;
    for (const CardTip& t : chain) {
        // A tip passed over because it is not yet due stays unmarked and can still come on a later
        // card.
        if (flags.seen(t.flag) || !t.when) continue;
        flags.mark(t.flag);
        ui::hintAt(stage, t.text, t.target, t.direction, parent);
        shown = true;
        break;
    }
    // Waits for a card on which the chain had nothing to show. Below 4 is the same as a shown
    // respect of 3 or less, since the shown number is cut down to a whole one; at difficulty 4
    // respect reads "?", so the message would point at nothing visible.
    if (!shown && !flags.seen(tips::lowRespect) && game.turn > 4 && soldier.respect < 4 &&
        soldier.rank == Rank::Lieutenant && game.difficulty < 4) {
        flags.mark(tips::lowRespect);
        ui::displayMessage(
            stage,
            "Low respect is dangerous.\n\nJust one Lieutenant in your gang with a respect 3 or less "
            "can rat out your stash location to dravik bandits.\n\nRespect is based on earnings per "
            "scout so, to raise overall respect: eliminate low-hustle scouts and set everyone else "
            "to deal.");
    }
    // Independent of the tips above, so it can appear together with one of them. The region
    // popup's hustle hints wait for this flag, so they cannot come before an idle soldier's card
    // has been opened.
    if (!flags.seen(Tip::FirstIdleCard) && soldier.job == Job::Idle) {
        flags.mark(Tip::FirstIdleCard);
        ui::hintAt(stage, "Choose \u2019Deal\u2019 to sell draviks.\n\nSelling draviks is your top priority!",
                   {dealAt.x + 30, dealAt.y + 11}, 1, parent);
    }
}

}  // namespace dm::crew
