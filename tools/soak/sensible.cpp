/*
 * Plays one game by repeating a single step: look at what is on screen, do one small thing,
 * return. The menu, the avatar page, the map, the Turn panel and the popups each have a handler,
 * and they cooperate through one current intent. The map asks nextIntent for it, the popup
 * handlers carry it out tap by tap, and it is dropped when it is reached or given up. When no
 * intent is left the month counts as planned and the Turn panel ends the turn. What was tried is
 * kept in a memory that is handed to nextIntent.
 */
#include "tools/soak/sensible.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "tools/soak/crew_plan.h"
#include "tools/soak/screen.h"

namespace dm::soak {
namespace {

using ui::PopupKind;

// Any job without a case of its own is given the "Challenge" button.
std::string_view jobButton(Job job) {
    switch (job) {
        case Job::Deal:
            return "Deal";
        case Job::Snoop:
            return "Snoop";
        case Job::Protect:
            return "Protect";
        default:
            return "Challenge";
    }
}

class Sensible {
  public:
    Sensible(Playthrough& s, const GamePlan& plan, std::mt19937_64& rng) : s_(s), plan_(plan), rng_(rng) {
        // Chicago and the hardest level are unlocked with crowns bought in a first, throwaway game.
        prelude_ = plan.city == City::Chicago || plan.difficulty == 4;
    }

    // Ends at the game-over "Done" or once the turn passes maxMonths. With maxMonths 12 the loop
    // breaks on turn 13, with 12 months recorded. Months of the prelude game are not counted.
    GameResult play() {
        int lastTurn = -1, sinceTurn = 0;
        while (!finished_) {
            step();
            if (frame::MapScene* sc = s_.scene()) {
                const int turn = sc->game().turn;
                if (turn != lastTurn) {
                    lastTurn = turn;
                    sinceTurn = 0;
                    if (!prelude_) result_.months = std::max(result_.months, turn - 1);
                    if (!prelude_ && turn > plan_.maxMonths) break;
                }
            }
            // Only a change of turn resets the count, so steps in menus and popups use it up too.
            // This stops a run in which taps keep landing but nothing moves on.
            if (++sinceTurn > 2500)
                throw Failure(fmt::format("no way on: 2500 actions without a new month ({})", where()));
        }
        return result_;
    }

  private:
    std::string where() {
        std::string kinds;
        if (frame::MapScene* sc = s_.scene())
            for (PopupKind k : sc->stage().popups.kinds()) kinds += std::string(ui::popupName(k)) + " ";
        return kinds.empty() ? "no popup" : kinds;
    }

    // Needs a scene, so it may be called only after step() has found one.
    Game& game() { return s_.scene()->game(); }
    ui::Stage& stage() { return s_.scene()->stage(); }

    // The order of the checks follows what covers what: a dialog stands over everything, and a
    // hint note is tapped away before the map or a popup is used. Nearly every branch returns
    // after one action, so the next step reads a fresh screen.
    void step() {
        if (dialogShown(s_)) {
            const auto buttons = buttonsOnTop(s_);
            if (buttons.empty()) throw Failure("an alert without a button");
            tapItem(s_, buttons.front());
            return;
        }
        frame::MapScene* sc = s_.scene();
        if (sc)
            if (auto note = hintNote(s_)) {
                s_.tapAt(note->x, note->y);
                return;
            }
        if (!sc) {
            menu();
            return;
        }
        // While scenes are changing the step only waits, so no tap goes to a scene on its way in
        // or out.
        if (s_.driver().engine().scenes().changing()) {
            s_.wait(100);
            return;
        }
        // This must run before any handler, because they rely on planned_, intent_ and the monthly
        // counters belonging to the current turn.
        if (game().turn != month_) newMonth();
        const auto kind = topKind(s_);
        if (!kind) {
            map();
            return;
        }
        switch (*kind) {
            case PopupKind::Difficulty:
                if (!s_.tap(prelude_ ? "Regular" : difficultyName(plan_.difficulty)))
                    throw Failure("the difficulty chooser lacks " + difficultyName(plan_.difficulty));
                return;
            case PopupKind::Avatar:
                customise();
                return;
            case PopupKind::BuyCrowns:
                // The pack is bought once per run, in the prelude or outside it. On later visits,
                // or if the pack is not on offer, the popup is closed.
                if (!crownsBought_ && onTop(s_, crownPack)) {
                    s_.tap(crownPack);
                    s_.store("purchased");
                    crownsBought_ = true;
                } else {
                    tapOverlay(s_);
                }
                return;
            case PopupKind::Turn:
                turnPanel();
                return;
            case PopupKind::BlackMarket:
                market();
                return;
            case PopupKind::Intelligence:
                advice();
                return;
            case PopupKind::Region:
            case PopupKind::ChooseSoldier:
            case PopupKind::Soldier:
            case PopupKind::Guns:
                pursue(*kind);
                return;
            default:
                close();
                return;
        }
    }

    // Tries the overlay first when the popup may be closed, and stops there if the top popup
    // changed. Otherwise it looks for a known label in order of preference, so "OK" beats
    // "Cancel", then takes the first button, and with no button at all waits.
    void close() {
        const ui::Popup* top = stage().popups.top();
        if (top && top->closable()) {
            tapOverlay(s_);
            if (stage().popups.top() != top) return;
        }
        const auto buttons = buttonsOnTop(s_);
        for (const char* want : {"OK", "Close", "No, it needs work", "Next", "Done", "Cancel"})
            for (const eng::Item& b : buttons)
                if (trimmed(b.name) == want) {
                    tapItem(s_, b);
                    return;
                }
        if (!buttons.empty()) {
            tapItem(s_, buttons.front());
            return;
        }
        s_.wait(100);
    }

    // A saved game or an unlock prompt is dealt with before any city is chosen.
    void menu() {
        if (s_.tap("Resume")) return;
        if (s_.driver().shows("Unlock")) {
            s_.tap("Unlock");
            return;
        }
        // The prelude goes through the menu in stages: without crowns it starts a Baltimore game
        // to buy them, with crowns it taps the locked Chicago entry, and once the unlocked label
        // shows it ends and falls through to the planned city in the same step.
        if (prelude_) {
            if (s_.driver().shows("Chicago\n1925")) {
                prelude_ = false;
            } else if (crownsBought_) {
                s_.tap("-unlock-\nChicago 1925");
                return;
            } else {
                s_.tap(cityButton(City::Baltimore));
                return;
            }
        }
        if (!s_.tap(cityButton(plan_.city))) throw Failure("the menu has no " + cityButton(plan_.city));
    }

    // In the prelude this pages forward to a pack that is for sale, which leads to buying crowns;
    // after the purchase it pages back until "Next" is offered.
    void customise() {
        if (prelude_) {
            if (!crownsBought_) {
                if (onTop(s_, buyPackButton))
                    s_.tap(buyPackButton);
                else
                    s_.tap(">");
            } else if (!s_.tap("Next")) {
                s_.tap("<");
            }
            return;
        }
        // The planned number of pages is turned first, one per step, before "Next" is considered.
        // With packSteps 3 the first three calls each tap ">".
        if (packTaps_ < plan_.packSteps) {
            ++packTaps_;
            s_.tap(">");
            return;
        }
        if (onTop(s_, "Next")) {
            s_.tap("Next");
            return;
        }
        // At most three purchase taps are made. After that the player pages back towards an avatar
        // that offers "Next".
        if (onTop(s_, buyPackButton) && packBuys_ < 3) {
            ++packBuys_;
            s_.tap(buyPackButton);
            return;
        }
        s_.tap("<");
    }

    // Prints the trace before the reset, then clears what belongs to one month. The turn numbers
    // in stashMoved, advised and snooped are left alone, so they carry over from month to month.
    void newMonth() {
        if (plan_.trace) {
            Game& g = game();
            int turf = 0, crew = g.player().soldiers.count();
            for (const Region& r : g.grid.regions()) turf += r.controller == playerClub;
            std::fprintf(stderr, "turn %d cash %lld crew %d turf %d rivals", g.turn,
                         static_cast<long long>(g.player().cash), crew, turf);
            for (int c = 2; c <= clubCount; ++c)
                std::fprintf(stderr, " %d:%d/%lld", c, g.club(c).soldiers.count(),
                             static_cast<long long>(g.club(c).cash));
            std::fprintf(stderr, " stock %d/%d/%d jobs", g.player().small, g.player().large,
                         g.player().heavy);
            int jobs[10] = {};
            double respect = 0;
            g.player().soldiers.forEach([&](const Soldier& m) {
                ++jobs[static_cast<int>(m.job)];
                respect += m.respect.value();
            });
            for (int j : jobs) std::fprintf(stderr, " %d", j);
            std::fprintf(stderr, " respect %.1f stash (%d,%d)\n", crew ? respect / crew : 0,
                         g.player().stash.x, g.player().stash.y);
        }
        month_ = game().turn;
        planned_ = false;
        memory_.bought = false;
        recruits_ = 0;
        memory_.skip.clear();
        memory_.cleared = 0;
        memory_.adviceTaken = 0;
        intent_.reset();
    }

    void map() {
        // With nothing to choose on the map, the Turn panel is the way on: to end the turn, to
        // reset the prelude game, or to go through the pages of a game not in play.
        if (game().state != GameState::Play || prelude_ || planned_) {
            s_.tap("turnButton.png");
            return;
        }
        if (!intent_) {
            // One intent is held until it is reached or given up. Clears and snoops are noted when
            // they are chosen, not when they succeed, so a failed one counts as well.
            intent_ = nextIntent(game(), memory_, rng_);
            if (intent_ && intent_->kind == Intent::Clear) ++memory_.cleared;
            if (intent_ && intent_->kind == Intent::Place && intent_->job == Job::Snoop)
                memory_.snooped.emplace_back(intent_->square, game().turn);
        }
        // Setting planned_ is what lets turnPanel() tap "End Turn" instead of going back to the
        // map.
        if (!intent_) {
            planned_ = true;
            s_.tap("turnButton.png");
            return;
        }
        // pursue() raises the same counter, so twelve tries cover the whole route. Placing a man
        // takes one on the map and one each on the region, the chooser and the card.
        if (++intent_->tries > 12) {
            giveUp();
            return;
        }
        // Moving the stash goes back and forth between two screens: the Turn panel switches the
        // move on, then the target region is tapped here. The intent ends when the stash is seen
        // on its square, on a later step than the tap.
        if (intent_->kind == Intent::MoveStash) {
            Game& g = game();
            if (g.player().stash == intent_->square) {
                intent_.reset();
                memory_.stashMoved = g.turn;
            } else if (!g.month.movingStash) {
                s_.tap("turnButton.png");
            } else if (!s_.tap(g.grid.at(intent_->square).name)) {
                giveUp();
            }
            return;
        }
        if (intent_->kind == Intent::Buy || intent_->kind == Intent::Advice) {
            s_.tap("turnButton.png");
            return;
        }
        // The soldier is only looked at: a hold on him across a tap would keep the game's weak
        // references to him alive and change what the game does.
        Square sq = intent_->square;
        // Gear and Clear go to where the soldier stands now. The other kinds go to the square in
        // the intent and need only that he still exists.
        if (intent_->kind == Intent::Gear || intent_->kind == Intent::Clear) {
            auto soldier = intent_->soldier.lock();
            if (!soldier) {
                intent_.reset();
                return;
            }
            sq = soldier->square;
        } else if (intent_->soldier.expired()) {
            intent_.reset();
            return;
        }
        // A soldier off the map has no region to tap, so the intent is given up.
        if (!sq.onMap() || !s_.tap(game().grid.at(sq).name)) giveUp();
    }

    void giveUp() {
        if (intent_ && plan_.trace) {
            auto soldier = intent_->soldier.lock();
            std::fprintf(stderr, "  gave up %d for %s after %d tries (%s)\n", static_cast<int>(intent_->kind),
                         soldier ? soldier->name.c_str() : "-", intent_->tries, where().c_str());
        }
        // Leaves a mark for each kind of failure, so that nextIntent can tell what was already
        // tried: the soldier goes on this month's skip list, and a purchase, stash move or advice
        // visit is recorded as if done. The lock on the soldier ends before any later tap.
        if (intent_) {
            if (auto soldier = intent_->soldier.lock()) memory_.skip.insert(soldier.get());
            if (intent_->kind == Intent::Buy) memory_.bought = true;
            if (intent_->kind == Intent::MoveStash) memory_.stashMoved = game().turn;
            if (intent_->kind == Intent::Advice) memory_.advised = game().turn;
        }
        intent_.reset();
    }

    void turnPanel() {
        ui::TurnPanel& p = stage().turnPanel;
        if (!p.group->visible) {
            s_.wait(100);
            return;
        }
        Game& g = game();
        // "End Turn" marks the page of a month still being played. An intent that starts from this
        // panel is served first, even before ending the turn; with none and the month unplanned,
        // the panel is closed to return to the map.
        if (g.state == GameState::Play && onTop(s_, "End Turn")) {
            if (prelude_) {
                s_.tap("Reset Game");
                return;
            }
            if (intent_ && intent_->kind == Intent::Buy) {
                if (!s_.tap("Black Market")) giveUp();
                return;
            }
            if (intent_ && intent_->kind == Intent::Advice) {
                if (!s_.tap("Intelligence")) giveUp();
                return;
            }
            // Once the move is switched on, this test fails and the panel closes, so that map()
            // can tap the target region.
            if (intent_ && intent_->kind == Intent::MoveStash && !g.month.movingStash) {
                if (!s_.tap("Move Stash")) giveUp();
                return;
            }
            if (planned_) {
                s_.tap("End Turn");
                return;
            }
            tapOverlay(s_);
            return;
        }
        // The Cash page's average pay, which the crew's respect follows.
        for (const eng::Item& i : topItems(s_))
            if (i.name.rfind("Avg Crew Pay:", 0) == 0) {
                // Only the first line is read, and everything but digits is dropped, so a first
                // line of "Avg Crew Pay: $1,250" gives 1250.
                std::string digits;
                for (char c : i.name.substr(0, i.name.find('\n')))
                    if (c >= '0' && c <= '9') digits += c;
                if (!digits.empty()) memory_.avgPay = std::stoll(digits);
            }
        // The result is filled in before the tap, while the game can still be read through the
        // scene.
        if (onTop(s_, "Done")) {
            result_.over = true;
            result_.won = g.deadGangs[playerClub] == 0;
            result_.months = g.turn - 1;
            finished_ = true;
            s_.tap("Done");
            return;
        }
        if (prelude_ && onTop(s_, "Reset Game")) {
            s_.tap("Reset Game");
            return;
        }
        // The arrests page: the best lawyer the club can afford with money to spare, else the free one.
        const struct {
            const char* label;
            Money cost;
        } lawyers[] = {{"$25,000", 25000}, {"$15,000", 15000}, {"$5,000", 5000}};
        // The lawyers are tried dearest first, and cash must exceed twice the fee. With $40,000
        // the $25,000 one fails, as it needs more than $50,000, and the $15,000 one is hired. With
        // exactly $10,000 even the cheapest fails and "free" is taken.
        if (onTop(s_, "free")) {
            for (const auto& l : lawyers)
                if (onTop(s_, l.label) && g.player().cash > l.cost * 2) {
                    s_.tap(l.label);
                    return;
                }
            s_.tap("free");
            return;
        }
        // Recruits share the takings: more only while the crew's respect, which follows its pay, holds up
        // and the turf can feed them.
        if (onTop(s_, "Recruit") && recruits_ < 2 && g.player().cash > 3000 && wantsRecruits()) {
            ++recruits_;
            s_.tap("Recruit");
            return;
        }
        if (onTop(s_, "Next")) {
            s_.tap("Next");
            return;
        }
        close();
    }

    /// The lieutenants' advice worth taking, one piece after another while there is some: the expulsion
    /// of a disloyal lieutenant or of one who may talk in court, a bonus that lifts the crew's respect,
    /// the quarrel settled for the lieutenant, a side deal or a quieter neighbourhood, the jury
    /// persuaded, a rival soldier bribed; the money ones only while the club can spare it.
    void advice() {
        // Reached without an Advice intent, the popup is just closed, so advice is weighed only
        // when it was planned.
        if (!intent_ || intent_->kind != Intent::Advice) {
            tapOverlay(s_);
            return;
        }
        // One visit takes one piece. memory_.advised stays unset after a piece is taken, so
        // another Advice intent can follow in the same month.
        intent_.reset();
        const Money cash = game().player().cash;
        const struct {
            const char* take;
            Money spare;  // the cash the club keeps back before paying for it
        } worth[] = {{"Expel Him", 0}, {"Expel him", 0},       {"Give $20,000", 30000}, {"I agree", 0},
                     {"Go for it", 0}, {"Pay $10,000", 25000}, {"Give $5,000", 25000}};
        // The first four visits of a month may take something; from the fifth on, the advice is
        // marked as finished for this turn.
        if (++memory_.adviceTaken <= 4)
            for (const auto& w : worth) {
                // The table is in order of preference, and spare is compared with the cash before
                // paying. With $26,000 "Give $20,000" is passed over, as it asks for $30,000, but
                // "Pay $10,000" is allowed.
                if (cash < w.spare) continue;
                for (const eng::Item& b : buttonsOnTop(s_))
                    if (trimmed(b.name) == w.take) {
                        s_.tap(b.name);  // by name, which scrolls the list to a report below its edge
                        return;
                    }
            }
        memory_.advised = game().turn;
        tapOverlay(s_);
    }

    // Captains are left out of the average. The size test comes first, so a crew without scouts
    // returns true before the division. Eight scouts with 44 respect in all average 5.5 and may
    // grow; with 43 they may not.
    bool wantsRecruits() {
        double respect = 0;
        int scouts = 0;
        game().player().soldiers.forEach([&](const Soldier& m) {
            if (m.isCaptain()) return;
            respect += m.respect.value();
            ++scouts;
        });
        // The rivals take every recruit their respect brings and grow by two a month; a crew that wins its
        // fights and can pay lieutenants' salaries keeps its respect as it grows too.
        return scouts < 6 || respect / scouts >= 5.5;
    }

    void market() {
        if (intent_ && intent_->kind == Intent::Buy) {
            // Marked as bought before any offer is looked at, so a market with nothing suitable is
            // not visited again and again. With the intent gone, the next step closes the popup.
            memory_.bought = true;
            intent_.reset();
            for (const eng::Item& b : buttonsOnTop(s_))
                if (b.name.rfind("$", 0) == 0 && b.bounds.y < 160) {
                    tapItem(s_, b);
                    return;
                }
        }
        tapOverlay(s_);
    }

    /// One tap on the way to the intent through the region popup, the chooser, the card and the gear.
    void pursue(PopupKind kind) {
        // These kinds are not carried out through region or soldier popups, so such a popup is in
        // the way and is closed.
        if (!intent_ || intent_->kind == Intent::Buy || intent_->kind == Intent::MoveStash ||
            intent_->kind == Intent::Advice) {
            tapOverlay(s_);
            return;
        }
        auto soldier = intent_->soldier.lock();
        // A soldier can still exist after leaving the club, so a live reference is not enough; he
        // must also be among the player's soldiers.
        if (!soldier || !game().player().soldiers.holds(*soldier)) {
            soldier.reset();
            intent_.reset();
            tapOverlay(s_);
            return;
        }
        if (++intent_->tries > 12) {
            soldier.reset();
            giveUp();
            tapOverlay(s_);
            return;
        }
        // Promoting a man off the map goes the way of placing, through the chooser to the card; one on
        // the map is promoted from his card in the region.
        const bool promoting = intent_->kind == Intent::Promote;
        const bool place = intent_->kind == Intent::Place || (promoting && !soldier->onMap());
        const bool clearing = intent_->kind == Intent::Clear;
        // Success is read from the game, not assumed from a tap: the tap that does the job is
        // confirmed here on a later popup. A placing needs both the job and the square to match.
        const bool done = clearing    ? soldier->job == Job::Idle
                          : promoting ? soldier->rank != Rank::Scout
                          : place     ? soldier->job == intent_->job && soldier->square == intent_->square
                                      : soldier->weapon == intent_->weapon;
        if (done) {
            soldier.reset();
            intent_.reset();
            tapOverlay(s_);
            return;
        }
        // Gear, Clear and a promotion on the map follow the man's present square; placing, and
        // promoting a man from off the map, use the intent's square.
        const Square sq = intent_->kind == Intent::Gear || clearing || (promoting && !place)
                              ? soldier->square
                              : intent_->square;
        const std::string regionName = sq.onMap() ? game().grid.at(sq).name : "";
        const std::string name = soldier->name;
        soldier.reset();  // no hold on him across the tap
        switch (kind) {
            case PopupKind::Region:
                // The wrong region is closed without giving up; map() then taps the right one, and
                // the try counter limits how often this repeats.
                if (openRegion(s_) != regionName)
                    tapOverlay(s_);
                else if (!s_.tap(place ? "Add Scout" : name))
                    giveUp();
                return;
            case PopupKind::ChooseSoldier:
                // The chooser is closed unless a man is being placed, its title names the intended
                // region and his name can be tapped.
                if (!place || !s_.driver().shows("Add to: " + regionName) || !s_.tap(name)) tapOverlay(s_);
                return;
            case PopupKind::Soldier: {
                if (promoting || clearing) {
                    // giveUp() empties intent_, so nothing after it in this step may read the
                    // intent.
                    if (!s_.tap(promoting ? "Promote" : "Clear Job")) giveUp(), tapOverlay(s_);
                    return;
                }
                const std::string button = place ? std::string(jobButton(intent_->job)) : "Gear";
                if (onTop(s_, button))
                    s_.tap(button);
                else
                    giveUp(), tapOverlay(s_);
                return;
            }
            default: {
                const std::string row(weaponName(intent_->weapon));
                // A man being placed has no business in the gun list, so that intent is given up
                // here, as is one whose weapon is not on the list.
                if (place || !onTop(s_, row) || !s_.tap(row)) giveUp(), tapOverlay(s_);
                return;
            }
        }
    }

    Playthrough& s_;
    // The plan is copied, while the playthrough and the random generator are references and must
    // outlive the player.
    GamePlan plan_;
    std::mt19937_64& rng_;
    GameResult result_;
    bool finished_ = false;
    bool prelude_ = false;
    bool crownsBought_ = false;
    int packTaps_ = 0, packBuys_ = 0;
    // Starts at -1 so that the first turn seen in a game counts as a new month.
    int month_ = -1;
    bool planned_ = false;
    MonthMemory memory_;
    int recruits_ = 0;
    std::optional<Intent> intent_;
};

}  // namespace

// The line break is part of the label, and taps look for this text, so it has to match the menu's
// wording.
std::string cityButton(City city) {
    switch (city) {
        case City::Baltimore:
            return "Poetown\n1985";
        case City::Albuquerque:
            return "Sandquerque\n2010";
        default:
            return "Chicago\n1925";
    }
}

// Difficulties count from 1, hence the minus one: 4 gives names[3], "Grimholt". Values outside the
// range are clamped, so 0 gives "Regular".
std::string difficultyName(int difficulty) {
    static const char* names[] = {"Regular", "Hard", "O.G.", "Grimholt"};
    return names[std::clamp(difficulty, 1, 4) - 1];
}

// A new player is made for each call, so nothing he remembers passes to the next game; only the
// playthrough and the generator carry on.
GameResult playSensibly(Playthrough& playthrough, const GamePlan& plan, std::mt19937_64& rng) {
    return Sensible(playthrough, plan, rng).play();
}

}  // namespace dm::soak
