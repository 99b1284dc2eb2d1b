// What the soldier card shows and offers by the soldier, his club and the moment, and which rows of
// the gear popup take a tap.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "tests/crew/crew_screen.h"
#include "tests/support/exact.h"

namespace dm::testing {
namespace {

/// Whether a text or image shows in a layer, the map beneath left out.
bool showsIn(CrewScreen& c, const eng::Group* layer, const std::string& name) {
    for (const eng::Item& i : c.driver().look()) {
        // The whole name must match, so "8" is not found in "(8)", nor "Body Armor" in "Remove
        // Body Armor".
        if (i.name != name) continue;
        // Climbs through all the parents, so an item counts however deeply it is nested in the
        // layer.
        for (const eng::Group* p = i.object->parent(); p; p = p->parent())
            if (p == layer) return true;
    }
    return false;
}

/// A scout of the player's with stats that no other number on his card repeats.
Soldier& cardHolder(CrewScreen& c) {
    Soldier& s = c.named(c.crew().count(), "Card Holder");
    // An empty Square takes him off the map; tests that need him in a region place him again.
    c.game().moveSoldier(playerClub, s, {});
    s.rank = Rank::Scout;
    s.job = Job::Idle;
    s.weapon = Weapon::Knife;
    s.hustle = 1;
    s.snoop = 3;
    s.brutality = 4;
    // The card drops the fraction and shows 8, not 9. No other stat here gives an 8, so finding
    // "8" means that respect is shown.
    s.respect = 8.9_exact;
    return s;
}

TEST(SoldierCardScreen, WhatItOffersFollowsTheSoldierHisClubAndTheMoment) {
    struct Case {
        const char* what;
        // Runs after the default stats are set and before the card opens, so a case states only
        // what differs.
        std::function<void(Game&, Soldier&)> set;
        std::vector<std::string> shown, hidden;
        // Comes last with a default, so only the rival's case has to name a club.
        int club = playerClub;
    };
    const Case cases[] = {
        {"an idle scout in play",
         [](Game&, Soldier&) {},
         {"Choose Job:", "Deal", "Snoop", "Protect", "Challenge", "Gear", "Promote", "8", "(0)"},
         {"?", "X"}},
        {"heavy arms",
         [](Game&, Soldier& s) { s.weapon = Weapon::HeavyArms; },
         {"Scout with\nHeavy Weapons\nmay not Deal", "Snoop", "Protect", "Challenge", "Heavy Arms"},
         {"Deal", "deal.png"}},
        {"recovering",
         [](Game&, Soldier& s) {
             s.job = Job::Recover;
             s.recovery = 2;
         },
         {"Gear", "Promote", "2 months recovery"},
         {"Choose Job:"}},
        {"in prison",
         [](Game&, Soldier& s) {
             s.job = Job::Prison;
             // Shown as 3 months: the half month goes up here, while respect loses its fraction.
             s.prisontime = 2.5_exact;
         },
         {"Promote", "3 months in dravik college"},
         {"Gear", "Choose Job:"}},
        {"in court",
         [](Game&, Soldier& s) { s.job = Job::Court; },
         {"Promote", "  suspended"},
         {"Gear", "Choose Job:"}},
        {"on trial", [](Game&, Soldier& s) { s.job = Job::Trial; }, {"Gear", "Promote"}, {"Choose Job:"}},
        {"during the end of turn",
         [](Game& g, Soldier&) { g.state = GameState::Raids; },
         {"Gear", "Promote"},
         {"Choose Job:"}},
        {"the hardest level", [](Game& g, Soldier&) { g.difficulty = 4; }, {"?"}, {"8"}},
        {"a captain at the hardest level",
         [](Game& g, Soldier& s) {
             // At this level respect is hidden: a scout's card shows "?" for it and a captain's
             // shows "X".
             g.difficulty = 4;
             s.rank = Rank::Captain;
         },
         {"X", "Captain", "redStar.png"},
         {"?", "Promote"}},
        {"fractions of edge and heat",
         [](Game&, Soldier& s) {
             // The card prints 4/3 as 1.33, while Aim uses only its whole part.
             s.edge = Fraction::ratio(4, 3);
             s.heat = 2.5_exact;
         },
         {"(1.33)", "2.5", "7"},  // Aim: grit 4, the whole edge 1 and the knife 2
         {}},
        {"a rival's soldier", [](Game&, Soldier&) {}, {"8"}, {"Gear", "Promote", "Choose Job:"}, 2},
        {"respect come to 8 in tenths",
         [](Game&, Soldier& s) { s.respect = 6.6_exact + 0.6_exact + 0.8_exact; },
         {"8"},
         {"7"}},
    };
    // The last case adds 6.6, 0.6 and 0.8, exactly 8. Since the fraction is dropped, a sum even
    // slightly short of 8 would show as 7.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A new screen for each case, because the cases change the game's state and difficulty,
        // which would carry over.
        CrewScreen c;
        Game& game = c.game();
        Soldier& s = k.club == playerClub ? cardHolder(c) : game.club(k.club).soldiers.at(2);
        // A rival's man does not go through cardHolder, so the stats that matter are set here;
        // hustle and snoop of 1 cannot be mistaken for the respect of 8.
        if (k.club != playerClub) {
            s.rank = Rank::Scout;
            s.respect = 8.9_exact;
            s.hustle = s.snoop = 1;
        }
        k.set(game, s);
        c.openRegion(c.emptySquare());
        // Opened through the hook rather than by a tap, so the rival's card opens without his
        // being listed in the region.
        c.stage().hooks.openSoldier(k.club, s, false);
        ASSERT_EQ(c.popups(), (Kinds{"region", "soldier"}));
        // Only the card's layer is searched, because the region popup is still open and its texts
        // must not count.
        const eng::Group* card = c.stage().layers.soldier;
        for (const std::string& name : k.shown) EXPECT_TRUE(showsIn(c, card, name)) << name;
        for (const std::string& name : k.hidden) EXPECT_FALSE(showsIn(c, card, name)) << name;
    }
}

TEST(SoldierCardScreen, TheClubsBandIsEighteenUnitsThick) {
    CrewScreen c;
    for (int club : {playerClub, 3}) {
        SCOPED_TRACE(club);
        c.stage().hooks.openSoldier(club, c.game().club(club).soldiers.at(2), false);
        const eng::Shape* band = nullptr;
        // The band is recognised by its opacity, within a small margin because 0.7 is not exact as
        // a float. If several shapes match, the last one is taken.
        for (const eng::Shape* s : CrewScreen::shapesIn(*c.stage().layers.soldier))
            if (s->fill.a > 0.69f && s->fill.a < 0.71f) band = s;
        // Has to stop the test here, since the next checks read through the pointer.
        ASSERT_TRUE(band) << "a band in the club's colour at 70 %";
        const Rgb colour = c.game().clubColor(club);
        EXPECT_EQ(band->fill, (eng::Color{colour.r, colour.g, colour.b, 0.7f}));
        EXPECT_EQ(band->height, 18);
        c.closeTop();
    }
}

TEST(GearScreen, OnlyWhatTheStockAndTheJobAllowTakesATap) {
    struct Case {
        const char* what;
        Job job;
        // heavy and armourStock are what the club holds; worn is what the soldier himself has on.
        int heavy, armourStock, worn;
        bool heavyTaken, dealerNote;
        // The row reads "Body Armor" when there is stock to put on and "Remove Body Armor" when he
        // wears one.
        const char* armourRow;  // none when neither can be used
    };
    const Case cases[] = {
        {"a dealer with heavy arms in stock", Job::Deal, 3, 0, 0, false, true, nullptr},
        {"a protector without heavy arms", Job::Protect, 0, 0, 0, false, false, nullptr},
        {"a protector with heavy arms in stock", Job::Protect, 1, 2, 0, true, false, "Body Armor"},
        {"armour worn, none in stock", Job::Protect, 0, 0, 1, false, false, "Remove Body Armor"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CrewScreen c;
        Game& game = c.game();
        Soldier& s = cardHolder(c);
        const Square sq = c.emptySquare();
        // He must stand in the region to have a row in its popup, which the tap on his name below
        // relies on.
        game.moveSoldier(playerClub, s, sq);
        s.job = k.job;
        s.armor = k.worn;
        game.player().heavy = k.heavy;
        game.player().armor = k.armourStock;
        c.openRegion(sq);
        c.tap("Card Holder");
        c.tap("Gear");
        ASSERT_EQ(c.popups(), (Kinds{"region", "soldier", "guns"}));
        const eng::Group* gear = c.stage().layers.chooseGun;
        EXPECT_EQ(showsIn(c, gear, "*dealers can't carry heavy arms"), k.dealerNote);
        // The null test comes first, so no std::string is built from a null pointer in the cases
        // without an armour row.
        EXPECT_EQ(showsIn(c, gear, "Body Armor"), k.armourRow && std::string(k.armourRow) == "Body Armor");
        EXPECT_EQ(showsIn(c, gear, "Remove Body Armor"),
                  k.armourRow && std::string(k.armourRow) == "Remove Body Armor");

        // Tapped in all the cases, also where the row is greyed, to show that neither the weapon
        // nor the stock changes then.
        c.tap("Heavy Arms");
        EXPECT_EQ(s.weapon == Weapon::HeavyArms, k.heavyTaken);
        // A greyed row takes no tap: the popup stays; a taken gun shows the card again.
        EXPECT_EQ(c.popups(),
                  k.heavyTaken ? (Kinds{"region", "soldier"}) : (Kinds{"region", "soldier", "guns"}));
        // One gun leaves the stock only when it was taken: the protector's 1 becomes 0, the
        // dealer's 3 stays 3.
        EXPECT_EQ(game.player().heavy, k.heavy - (k.heavyTaken ? 1 : 0));
    }
}

TEST(GearScreen, TheCardsGearButtonBesideTheListOpensNoSecondList) {
    CrewScreen c;
    Soldier& s = cardHolder(c);
    c.game().moveSoldier(playerClub, s, c.emptySquare());
    s.job = Job::Protect;
    c.tap("crewButton.png");
    c.tap("Card Holder");
    std::optional<eng::Rect> button;
    // The text's parent is the button, so its bounds give the full tap area. They are read before
    // the gear list opens, while the card is on top.
    for (const eng::Item& i : c.driver().look())
        if (i.name == "Gear") button = i.object->parent()->contentBounds();
    // The bounds are dereferenced below, so the test must stop here if no button was found.
    ASSERT_TRUE(button);
    c.tap("Gear");
    ASSERT_EQ(c.popups(), (Kinds{"crew", "soldier", "guns"}));
    // The right end of the card's button, which the narrower list leaves uncovered.
    c.driver().tapAt(button->x + button->w - 3, button->y + button->h / 2);
    // A tap that got through to the card would open the gear list again and add a second "guns"
    // entry.
    EXPECT_EQ(c.popups(), (Kinds{"crew", "soldier", "guns"}));
}

}  // namespace
}  // namespace dm::testing
