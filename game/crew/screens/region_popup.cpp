// The region popup: a square's name, capacity and hustle cap, and club by club the soldiers the
// player can see there, with the first hints on hustle.
#include <algorithm>

#include <fmt/format.h>

#include "game/crew/screens/crew_screens.h"
#include "game/crew/screens/crew_tips.h"
#include "game/crew/screens/soldier_rows.h"
#include "game/rivals/rules/planning.h"
#include "game/ui/look.h"
#include "game/ui/messages.h"

namespace dm::crew {
namespace {

using ui::PopupKind;

// The frame, in screen units.
constexpr float titleLeft = 48, titleY = 38, titleWidth = 170;
// The capacity marks and the cap stand centred one above the other at the top right.
constexpr float marksX = 263, capacityY = 36, hustleCapY = 62;
constexpr float addScoutY = 62;
constexpr float listLeft = 45, listTop = 80, listWidth = 230, listBottom = 340;
// The list starts 40 units down, so that the first club's header, 35 above its first row at 10,
// shows at its top.
constexpr float listInset = 40;
// How far below the list's top edge the hustle-cap note's arrow has its point, so that the whole
// arrow shows.
constexpr float capArrowTip = 4;

// The rows, in the list's units.
constexpr float firstRowY = 10, rowPitch = 30, headerAbove = 35;
constexpr float rowLeft = 4, rowWidth = 208, rowHeight = 20;
constexpr float nameLeft = 42, nameWidth = 118, statsRight = 210;
constexpr float barWidth = 222, barHeight = 24;
constexpr float rivalTotalsRight = 218, playerTotalsRight = 205, hustleIconX = 216;

/// The open region popup: its rows live in the frame's list and go when it closes.
class RegionPopup : public ui::Popup {
  public:
    RegionPopup(RegionFrame& frame) : Popup(PopupKind::Region), frame_(frame) {}
    void tearDown() override {
        Popup::tearDown();
        frame_.list->scrollTo(0);
    }

  private:
    RegionFrame& frame_;
};

/// Whether a note with this text already stands in the group, so that a repeated note does not pile up.
bool holdsNote(eng::Group& group, const std::string& text) {
    for (int i = 0; i < group.count(); ++i) {
        eng::DisplayObject& child = group.child(i);
        if (auto* t = dynamic_cast<eng::Text*>(&child); t && t->text == text) return true;
        if (eng::Group* g = child.asGroup(); g && holdsNote(*g, text)) return true;
    }
    return false;
}

constexpr const char* findGreyRegion =
    "This region already contains scouts. Tap outside to leave. Find an empty gray region instead.";

std::string totals(int aim, int hustle) {
    return fmt::format("P:{} H:{}", aim, hustle);
}

/// One opening's sections, made club by club.
struct Sections {
    CrewScreens& screens;
    eng::Group& rows;
    Square square;
    bool snooped = false;
    int soldierRows = 0, headers = 0, hiddenRows = 0;

    ui::Stage& stage() { return screens.stage; }
    /// The notes of the list stay in it, above the rows, until they are tapped away.
    eng::Group* list() { return &screens.region.list->content(); }
    Tips& tipFlags() { return screens.stage.game.tips; }

    void section(int g) {
        Game& game = screens.stage.game;
        const Region& region = game.grid.at(square);
        const float first = firstRowY + rowPitch * static_cast<float>(soldierRows + headers + hiddenRows);
        float y = first;
        int aim = 0, dealerHustle = 0;
        bool listed = false;
        for (Soldier* s : region.of(g)) {
            if (s->job == Job::Deal) dealerHustle += s->hustle;
            if (g != playerClub && s->job != Job::Deal && !snooped) continue;
            listed = true;
            aim += cleanPower(*s);
            ++soldierRows;
            row(*s, g, y);
            y += rowPitch;
        }
        if (listed) {
            header(g, first - headerAbove, aim, dealerHustle, region.hustleCap());
            if (g != playerClub && !snooped) hiddenRow(y);
        }
        // The hustle hints, at the end of every section.
        const bool playerSoldiers = !region.of(playerClub).empty();
        if (!tipFlags().seen(Tip::ScoutHustle) && tipFlags().seen(Tip::FirstIdleCard) && playerSoldiers &&
            !snooped) {
            tipFlags().mark(Tip::ScoutHustle);
            ui::hintAt(stage(), "A dealing scout's Hustle is here.", {statsRight - 5, firstRowY + 4}, 2,
                       list());
        } else if (g == playerClub && !tipFlags().seen(Tip::RegionCapacity) &&
                   tipFlags().seen(Tip::FirstIdleCard) && region.hustleCap() < dealerHustle) {
            tipFlags().mark(Tip::RegionCapacity);
            // In the list, like the other notes of the sections. The cap stands above the list, which
            // shows nothing beyond its edge: the arrow stands at the list's top, under the cap, and
            // points up at it.
            ui::hintAt(stage(), "Here is this region's hustle capacity.",
                       {marksX - listLeft, capArrowTip - listInset}, 2, list());
        }
    }

    void row(Soldier& s, int g, float y) {
        auto& bg = rows.add<eng::Shape>(rowWidth, rowHeight, 4);
        bg.at(rowLeft + rowWidth / 2, y);
        bg.fill = {0.85f, 0.85f, 0.85f, 1};
        drawSoldierRowIcons(rows, s, rowLeft, y);
        auto& name = ui::text(rows, s.name, ui::basicFont(14), nameLeft, y, ui::black, 0, 0.5f);
        name.maxWidth = nameWidth;
        ui::text(rows, totals(cleanPower(s), s.hustle), ui::basicFont(9), statsRight, y,
                 {0.4f, 0.4f, 0.4f, 1}, 1, 0.5f);
        CrewScreens* c = &screens;
        Soldier* soldier = &s;
        rowTap(rows, rowLeft, y - rowPitch / 2, rowWidth, rowPitch,
               [c, soldier, g] { c->openSoldier(g, *soldier, true); });
    }

    void header(int g, float y, int aim, int dealerHustle, int cap) {
        Game& game = screens.stage.game;
        ++headers;
        auto& bar = rows.add<eng::Shape>(barWidth, barHeight, 3);
        bar.at(2 + barWidth / 2, y);
        bar.fill = ui::color(game.clubColor(g), 0.7f);
        auto& name = ui::text(rows, game.club(g).name, ui::headerFont(18), 8, y + 1, ui::black, 0, 0.5f);
        name.maxWidth = 140;
        const bool player = g == playerClub;
        ui::text(rows, totals(aim, dealerHustle), ui::basicFont(11),
                 player ? playerTotalsRight : rivalTotalsRight, y, ui::black, 1, 0.5f);
        if (!player) {
            if (!tipFlags().seen(tips::lastTurnScouts) && tipFlags().seen(tips::hiddenProtectors)) {
                tipFlags().mark(tips::lastTurnScouts);
                ui::displayDirectedMessage(
                    stage(),
                    "The rival scouts you see now are from last turn. Some may be moving this turn...", 30,
                    y + 60, 0, list());
            }
            return;
        }
        if (dealerHustle == 0) return;
        const bool full = dealerHustle == cap;
        auto& icon =
            ui::image(rows, full ? "hustleGreenS.png" : "hustleUpS2.png", 19, full ? 19 : 20, hustleIconX, y);
        if (dealerHustle < cap) icon.scaleY = -1;
    }

    void hiddenRow(float y) {
        ++hiddenRows;
        ui::image(rows, "protect.png", 20, 20, rowLeft + 14, y);
        ui::text(rows, "?", ui::basicFont(14), nameLeft, y, ui::black, 0, 0.5f);
        if (!tipFlags().seen(tips::hiddenProtectors) && tipFlags().seen(tips::addScout) &&
            screens.stage.game.turn > 1) {
            tipFlags().mark(tips::hiddenProtectors);
            ui::displayDirectedMessage(stage(), "Rival protectors aren't visible until you add a snoop here.",
                                       30, y + 55, 0, list());
        }
    }
};

}  // namespace

void CrewScreens::buildRegionFrame() {
    if (region.layer || !stage.layers.region) return;
    eng::Group& layer = *stage.layers.region;
    region.layer = &layer;
    ui::panel(layer);
    region.title = &ui::text(layer, "", ui::headerFont(25), titleLeft, titleY, ui::black, 0, 0.5f);
    region.title->maxWidth = titleWidth;
    region.capacity = &ui::text(layer, "", ui::basicFont(14), marksX, capacityY, {0, 0.4f, 0, 1});
    region.hustleCap = &ui::text(layer, "", ui::basicFont(14), marksX, hustleCapY, ui::black);
    auto& list = layer.add<eng::ScrollView>(listWidth, listBottom - listTop);
    list.at(listLeft, listTop);
    list.topInset = listInset;
    region.list = &list;
    stage.regionList = &list.content();
    region.addScout =
        &ui::button(layer, "Add Scout", ui::screenWidth / 2, addScoutY, [this] { openChooser(); });
    layer.visible = false;
}

void CrewScreens::activateRegion(Square square) {
    Game& game = stage.game;
    if (game.month.movingStash) {
        placeStash(square);
        return;
    }
    if (!region.layer) buildRegionFrame();
    const Region& r = game.grid.at(square);
    region.title->text = r.name;
    region.capacity->text = std::string(static_cast<std::size_t>(r.capacity), '$');
    region.hustleCap->text = std::to_string(r.hustleCap());
    activeRegion = square;

    bool snooped = false;
    int officers = 0;
    for (const Soldier* s : r.of(playerClub)) {
        snooped = snooped || s->job == Job::Snoop;
        officers += s->rank != Rank::Scout ? 1 : 0;
    }
    auto popup = std::make_unique<RegionPopup>(region);
    popup->layer = region.layer;
    eng::Group& rows = region.list->content().add<eng::Group>();
    rows.anchor(0, 0);
    rows.toBack();  // the notes kept in the list stay above the rows
    popup->group = &rows;
    region.list->scrollTo(0);  // places the content below its inset
    Sections sections{*this, rows, square, snooped};
    for (int g = 1; g <= clubCount; ++g) sections.section(g);
    stage.popups.push(std::move(popup));

    // The tips, the first that applies of three, then two that may both show.
    Tips& flags = game.tips;
    // The notes on the rows point at the player's own, which head the list. Each takes the next row
    // there is, a little to the side, so that all are seen.
    const int ownRows = static_cast<int>(r.of(playerClub).size());
    int rowNotes = 0;
    auto nextRow = [&] {
        constexpr float aside[] = {0, 30, 15};
        const int n = std::max(0, std::min(rowNotes, ownRows - 1));
        const eng::Vec2 at{listLeft + nameLeft + 20 + aside[rowNotes],
                           listTop + listInset + firstRowY + rowPitch * static_cast<float>(n)};
        ++rowNotes;
        return at;
    };
    if (!flags.seen(tips::addScout) && r.controller == 0) {
        flags.mark(tips::addScout);
        ui::hintAt(stage, "Add a scout to sell draviks here.", {ui::screenWidth / 2 - 35, addScoutY + 9}, 1,
                   region.layer);
    } else if (!flags.seen(tips::addScout)) {
        // No flag: it shows at every such opening until the first tip has shown, but only once at a time.
        if (!holdsNote(*region.layer, findGreyRegion))
            ui::displayDirectedMessage(stage, findGreyRegion, 80, 200, 0, region.layer);
    } else if (!flags.seen(tips::moveByName) && game.turn > 8 && r.controller == playerClub) {
        flags.mark(tips::moveByName);
        ui::hintAt(stage, "For an easy way to move a scout, just tap his name from any list.", nextRow(), 4,
                   region.layer);
    }
    if (r.controller == playerClub && !flags.seen(tips::giveGun) && flags.seen(Tip::NeedGuns) &&
        game.state == GameState::Play) {
        flags.mark(tips::giveGun);
        ui::hintAt(stage, "Tap on a scout to give him a gun.", nextRow(), 4, region.layer);
    }
    if (game.turn > 4 && countLieutenants(game, playerClub) < 3 && officers == 0 &&
        r.controller == playerClub && !flags.seen(tips::superviseRegions)) {
        flags.mark(tips::superviseRegions);
        ui::hintAt(stage, "Every region should be supervised by a Lieutenant. Tap on a scout to promote him.",
                   nextRow(), 4, region.layer);
    }
}

void CrewScreens::reopenRegion() {
    ui::HeldTips held(stage.popups);
    if (stage.popups.topIs(PopupKind::Region)) stage.popups.dismiss();
    activateRegion(activeRegion);
}

}  // namespace dm::crew
