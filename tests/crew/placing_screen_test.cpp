// Giving the player's soldiers jobs by taps: from the region popup through the chooser and the
// card, changing, moving and clearing them, and the cards' gear and promotion.
#include <gtest/gtest.h>

#include "tests/crew/crew_screen.h"

namespace dm::testing {
namespace {

const Kinds region{"region"};
const Kinds card{"region", "soldier"};

Soldier& idleScout(CrewScreen& c, const std::string& name) {
    for (int n = 1; n <= c.crew().count(); ++n)
        if (c.crew().at(n).job == Job::Idle && c.crew().at(n).rank == Rank::Scout) return c.named(n, name);
    ADD_FAILURE() << "no idle scout";
    return c.crew().at(1);
}

Square otherEmptySquare(CrewScreen& c, Square not1, Square not2 = {}) {
    for (const Region& r : c.game().grid.regions()) {
        bool empty = r.controller == 0 && r.square != not1 && r.square != not2;
        for (int g = 1; g <= clubCount; ++g) empty = empty && r.of(g).empty();
        if (empty) return r.square;
    }
    return {};
}

bool stands(const Game& game, const Soldier& s, Square sq) {
    const auto& set = game.grid.at(sq).of(playerClub);
    return s.square == sq && std::find(set.begin(), set.end(), &s) != set.end();
}

TEST(PlacingScreen, EachJobIsGivenMovedAndClearedEndingInTheRegionPopup) {
    CrewScreen c;
    Soldier& s = idleScout(c, "Testy Idleman");
    const Square first = c.emptySquare();
    struct Step {
        const char* button;
        Job job;
        bool move;  // to a square of its own, through the chooser
    };
    // The snoop comes last: he is committed for the month and keeps his place.
    const Step steps[] = {{"Deal", Job::Deal, true},
                          {"Protect", Job::Protect, false},
                          {"Challenge", Job::Raid, true},
                          {"Snoop", Job::Snoop, true}};
    Square at = first, before{};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        if (step.move) {
            before = at;
            at = otherEmptySquare(c, at, before);
            c.openRegion(at);
            c.tap("Add Scout");
            ASSERT_EQ(c.popups(), (Kinds{"region", "chooseSoldier"}));
            c.tap("Testy Idleman");
            ASSERT_EQ(c.popups(), (Kinds{"region", "chooseSoldier", "soldier"}));
        } else {
            // "Change Job" on the card of a soldier at work, opened from his row.
            c.openRegion(at);
            c.tap("Testy Idleman");
            ASSERT_EQ(c.popups(), card);
            c.tap("Change Job");
            ASSERT_EQ(c.popups(), card);
        }
        ASSERT_TRUE(c.driver().shows("Choose Job:"));
        c.tap(step.button);
        EXPECT_EQ(c.popups(), region);
        EXPECT_EQ(s.job, step.job);
        EXPECT_TRUE(stands(c.game(), s, at));
        if (before.onMap() && before != at) {
            EXPECT_FALSE(stands(c.game(), s, before));
        }
        EXPECT_TRUE(c.driver().shows("Testy Idleman"));
        EXPECT_TRUE(c.driver().shows(c.game().grid.at(at).name));
        c.closeTop();
        ASSERT_TRUE(c.popups().empty());
    }
    c.openRegion(at);
    // A snoop's card shows him committed: no job buttons and nothing to clear.
    c.tap("Testy Idleman");
    EXPECT_TRUE(c.driver().shows("This soldier is committed\nto Snooping this turn"));
    EXPECT_FALSE(c.driver().shows("Clear Job"));
    c.closeTop();
    EXPECT_EQ(c.popups(), region);

    // A dealer cleared from the region popup: back in the rebuilt popup, without him.
    c.closeTop();
    ASSERT_TRUE(c.popups().empty());
    Soldier& dealer = idleScout(c, "Deala Clearwater");
    const Square sq = otherEmptySquare(c, at, first);
    c.openRegion(sq);
    c.tap("Add Scout");
    c.tap("Deala Clearwater");
    c.tap("Deal");
    c.tap("Deala Clearwater");
    c.tap("Clear Job");
    EXPECT_EQ(c.popups(), region);
    EXPECT_EQ(dealer.job, Job::Idle);
    EXPECT_FALSE(dealer.onMap());
    EXPECT_TRUE(c.game().grid.at(sq).of(playerClub).empty());
    EXPECT_FALSE(c.driver().shows("Deala Clearwater"));
}

TEST(PlacingScreen, TheFirstRaiderExplainsChallengesOnceAndRebuildsShowNoTip) {
    CrewScreen c;
    c.game().tips.setFlag(9, 0);
    idleScout(c, "Rada One");
    const Square sq = c.emptySquare();
    c.openRegion(sq);
    c.tap("Add Scout");
    c.tap("Rada One");
    c.tap("Challenge");
    EXPECT_EQ(c.popups(), (Kinds{"region", "message"}));
    EXPECT_TRUE(c.game().tips.seen(9));
    c.closeTop();
    EXPECT_EQ(c.popups(), region);
    idleScout(c, "Rada Two");
    c.tap("Add Scout");
    c.tap("Rada Two");
    c.tap("Challenge");
    EXPECT_EQ(c.popups(), region);
}

TEST(SoldierCardScreen, GearArmourAndPromotionFromTheRegionPopupEndOnTheRightPopup) {
    CrewScreen c;
    Soldier& s = idleScout(c, "Gunny Gearson");
    Club& club = c.game().player();
    club.small = 1;
    club.armor = 1;
    const Square sq = c.emptySquare();
    c.openRegion(sq);
    c.tap("Add Scout");
    c.tap("Gunny Gearson");
    c.tap("Protect");
    c.tap("Gunny Gearson");
    c.tap("Gear");
    ASSERT_EQ(c.popups(), (Kinds{"region", "soldier", "guns"}));
    c.tap("Small Arms");
    EXPECT_EQ(c.popups(), card);  // the card again, showing the new weapon
    EXPECT_EQ(s.weapon, Weapon::SmallArms);
    EXPECT_EQ(club.small, 0);
    EXPECT_TRUE(c.driver().shows("soldier_weapon_b.png"));

    c.tap("Gear");
    c.tap("Body Armor");
    EXPECT_EQ(c.popups(), card);
    EXPECT_EQ(s.armor, 1);
    EXPECT_EQ(club.armor, 0);
    EXPECT_TRUE(c.driver().shows("soldier_body_armor.png"));
    c.tap("Gear");
    c.tap("Remove Body Armor");
    EXPECT_EQ(s.armor, 0);
    EXPECT_EQ(club.armor, 1);

    // The gear popup closed from the overlay leaves the card; the card leaves the rebuilt region.
    c.tap("Gear");
    c.closeTop();
    EXPECT_EQ(c.popups(), card);
    c.tap("Promote");
    EXPECT_EQ(c.popups(), region);
    EXPECT_EQ(s.rank, Rank::Lieutenant);
    EXPECT_TRUE(c.driver().shows("yellowStar.png"));
    c.tap("Gunny Gearson");
    EXPECT_FALSE(c.stage().promoteButton->visible);
}

}  // namespace
}  // namespace dm::testing

namespace dm::testing {
namespace {

TEST(SoldierCardScreen, EveryListThatOffersACardArmsArmoursAndPromotes) {
    struct Route {
        const char* list;
        Kinds card;      // the card open over its list
        Kinds afterGun;  // where a weapon choice lands
        Kinds afterPromotion;
    };
    const Route routes[] = {
        {"region", {"region", "soldier"}, {"region", "soldier"}, {"region"}},
        {"chooser",
         {"region", "chooseSoldier", "soldier"},
         {"region", "chooseSoldier", "soldier"},
         {"region"}},
        {"crew", {"crew", "soldier"}, {"crew"}, {"crew"}},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.list);
        CrewScreen c;
        Soldier& s = idleScout(c, "Listy McListface");
        Club& club = c.game().player();
        club.large = 1;
        club.armor = 1;
        const Square sq = c.emptySquare();
        auto openCard = [&] {
            const std::string list = r.list;
            if (list == "crew") {
                c.tap("crewButton.png");
            } else {
                c.openRegion(sq);
                if (list == "chooser") c.tap("Add Scout");
            }
            c.tap("Listy McListface");
            ASSERT_EQ(c.popups(), r.card);
        };
        // On the region's rows only once he works there.
        if (std::string(r.list) == "region") {
            c.openRegion(sq);
            c.tap("Add Scout");
            c.tap("Listy McListface");
            c.tap("Protect");
            c.closeTop();
        }
        openCard();
        c.tap("Gear");
        c.tap("Large Arms");
        EXPECT_EQ(c.popups(), r.afterGun);
        EXPECT_EQ(s.weapon, Weapon::LargeArms);
        for (int n = 0; n < 6 && !c.popups().empty(); ++n) c.closeTop();

        openCard();
        c.tap("Gear");
        c.tap("Body Armor");
        EXPECT_EQ(c.popups(), r.card);  // armour lands on the card
        EXPECT_EQ(s.armor, 1);
        c.tap("Promote");
        EXPECT_EQ(c.popups(), r.afterPromotion);
        EXPECT_EQ(s.rank, Rank::Lieutenant);
        EXPECT_EQ(club.large, 0);
        EXPECT_EQ(club.armor, 0);
    }
}

}  // namespace
}  // namespace dm::testing
