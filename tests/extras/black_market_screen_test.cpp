/*
 * Plays the black market through its screens: offers priced in crowns, the monthly gun batch
 * priced in cash, and the popups left open afterwards. A test starts the game with a saved crown
 * balance, goes through customisation into play and opens the market from the Turn panel or a
 * soldier's gear popup. That origin matters, since it decides what a purchase returns to. kinds()
 * lists the open popups from the bottom up, and tapOverlay closes the top one, so the order of
 * taps has to follow that stack.
 */
#include "game/model/format.h"
#include "tests/extras/fixture.h"

namespace dm::testing {
namespace {

class Market : public ExtrasScreens {
  protected:
    /// In play with this balance, the market opened from the Turn panel.
    void openFromTurnPanel(int crowns) {
        start({{"crowns", crowns}});
        toCustomisation();
        toPlay();
        game().tips.mark(Tip::AssignGunsNote);  // no first-visit closings unless a test wants them
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(d().tap("turnButton.png"));
        ASSERT_TRUE(d().tap("Black Market"));
        ASSERT_EQ(kinds(), (std::vector<std::string>{"turn", "blackMarket"}));
    }
    /// The market opened from the gear popup of the player's first scout.
    Soldier& openFromGear(int crowns) {
        start({{"crowns", crowns}});
        toCustomisation();
        toPlay();
        game().tips.mark(Tip::AssignGunsNote);
        // Soldiers are numbered from 1, so count() is the index of the last one in the list.
        Soldier& scout = game().player().soldiers.at(game().player().soldiers.count());
        stage().hooks.chooseGun(playerClub, scout, false);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
        // function returns a reference.
        EXPECT_TRUE(d().tap("Buy More"));
        EXPECT_EQ(kinds().back(), "blackMarket");
        return scout;
    }
    /// A price button: "2" for the three shown first, top to bottom (0 large arms, 1 heavy arms,
    /// 2 armour); the others by their price alone, scrolled to.
    void tapPrice(const std::string& price, int nth = 0) {
        // Three buttons share the label "2", so only their position tells them apart; for other
        // prices nth is ignored.
        if (price == "2")
            ASSERT_TRUE(tapOnTop(price, nth));
        else
            ASSERT_TRUE(d().tap(price));
    }
};

TEST_F(Market, EveryPremiumOfferFromTheTurnPanel) {
    // The six purchases cost 2 + 2 + 2 + 4 + 8 + 6 = 24, which leaves the 6 crowns checked below.
    openFromTurnPanel(30);
    const Money cash = game().player().cash;
    const int soldiers = game().player().soldiers.count();
    tapPrice("2", 0);
    EXPECT_EQ(kinds(), (std::vector<std::string>{"turn", "blackMarket", "message"}));
    EXPECT_TRUE(d().shows("10 Large Arms were added to your inventory."));
    // The message lies over the market and has to be closed before the next price can be tapped.
    tapOverlay();
    tapPrice("2", 1);
    tapOverlay();
    tapPrice("2", 2);
    tapOverlay();
    tapPrice("4");
    tapOverlay();
    tapPrice("8");
    EXPECT_TRUE(d().shows("75,000 Cash were added to your total."));
    tapOverlay();
    tapPrice("6");
    EXPECT_EQ(savedSettings()["chicago"], 1) << "the unlock is saved at once";
    EXPECT_EQ(savedSettings()["crowns"], 6);
    tapOverlay();
    Club& club = game().player();
    EXPECT_EQ(club.large, 10);
    EXPECT_EQ(club.heavy, 5);
    EXPECT_EQ(club.armor, 1);
    EXPECT_EQ(club.soldiers.count(), soldiers + 1);
    EXPECT_EQ(club.cash, cash + 75000);
    // The footer must follow the purchase without the market being closed first.
    EXPECT_EQ(stage().footer.cash->text, "$ " + insertCommas(static_cast<double>(cash + 75000)));
    EXPECT_EQ(game().keep.crowns, 6);
    EXPECT_TRUE(d().shows("x 6"));
    EXPECT_EQ(kinds(), (std::vector<std::string>{"turn", "blackMarket"}));

    // The 6 crowns left would cover this price, so the packs open because of the unlock and not
    // for want of crowns.
    tapPrice("6");  // unlocked already: the crown packs instead
    EXPECT_EQ(kinds(), (std::vector<std::string>{"turn", "blackMarket", "buyCrowns"}));
    EXPECT_EQ(game().keep.crowns, 6);
}

TEST_F(Market, TooFewCrownsOpensThePacksAndAPurchaseThereUpdatesTheBalance) {
    // Started by hand because openFromTurnPanel has no way to pass the second argument. One crown
    // is one short of the cheapest offers.
    start({{"crowns", 1}}, "amazon");
    toCustomisation();
    toPlay();
    game().tips.mark(Tip::AssignGunsNote);
    ASSERT_TRUE(d().tap("turnButton.png"));
    ASSERT_TRUE(d().tap("Black Market"));
    tapPrice("2", 0);
    EXPECT_EQ(kinds(), (std::vector<std::string>{"turn", "blackMarket", "buyCrowns"}));
    EXPECT_EQ(game().keep.crowns, 1);
    EXPECT_EQ(game().player().large, 0);
    ASSERT_TRUE(d().tap("10"));
    ASSERT_TRUE(d().answerStore("purchased"));
    EXPECT_EQ(kinds(), (std::vector<std::string>{"turn", "blackMarket"}));
    // 1 + 10 crowns. The packs close themselves after the purchase, and the market beneath must
    // already show the new balance.
    EXPECT_TRUE(d().shows("x 11"));
    ASSERT_TRUE(d().tap("Buy More"));
    EXPECT_EQ(kinds().back(), "buyCrowns");
}

TEST_F(Market, TheStreetBatchOncePerMonth) {
    openFromTurnPanel(0);
    game().gunOffer = {Weapon::SmallArms, 8, 500, 0};
    // The batch costs 8 * 500 = 4000, so this is one dollar short.
    game().player().cash = 3999;
    // The offer and cash were changed behind the open market, so it is closed and opened again to
    // be built from them.
    tapOverlay();
    ASSERT_TRUE(d().tap("Black Market"));
    EXPECT_TRUE(d().shows("$ 4,000"));
    ASSERT_TRUE(d().tap("$ 4,000"));
    EXPECT_EQ(game().gunOffer.bought, 0) << "the red price does nothing";
    game().player().cash = 4000;
    tapOverlay();
    ASSERT_TRUE(d().tap("Black Market"));
    // The label tells the two states apart: "$ 4,000" with a space when the cash falls short,
    // "$4,000" without one when it is enough.
    ASSERT_TRUE(d().tap("$4,000"));
    EXPECT_EQ(kinds(), (std::vector<std::string>{"turn", "message"}));
    EXPECT_TRUE(d().shows("8 guns have been added to your inventory."));
    // The 8 bought join the one small arm already held.
    EXPECT_EQ(game().player().small, 9);
    EXPECT_EQ(game().player().cash, 0);
    tapOverlay();
    ASSERT_TRUE(d().tap("Black Market"));
    EXPECT_TRUE(d().shows("Only one guns offer is available off the street each month"));
}

TEST_F(Market, FromTheGearPopupGunsRebuildItAndOtherGoodsLeaveIt) {
    openFromGear(4);
    // The market is on top here, so this is the number of popups beneath it, the gear popup
    // included.
    const std::size_t gear = kinds().size() - 1;
    tapPrice("2", 1);  // heavy arms
    const std::vector<std::string> open = kinds();
    ASSERT_EQ(open.size(), gear + 2);
    EXPECT_EQ(std::vector<std::string>(open.end() - 3, open.end()),
              (std::vector<std::string>{"guns", "blackMarket", "message"}));
    EXPECT_EQ(game().player().heavy, 5);
    tapOverlay();
    tapOverlay();
    EXPECT_EQ(kinds().back(), "guns") << "closing the message and the market returns to it";
    EXPECT_TRUE(d().shows("x5")) << "rebuilt with the new heavy arms";
    const auto depth = kinds().size();
    ASSERT_TRUE(d().tap("Buy More"));
    // Two of the 4 crowns went on the heavy arms, so 8 is out of reach. The two taps that follow
    // close the packs and then the market, and the gear popup must be left as it was.
    tapPrice("8");  // too dear: the packs
    tapOverlay();
    tapOverlay();
    EXPECT_EQ(kinds().size(), depth);

    game().gunOffer = {Weapon::LargeArms, 3, 1000, 0};
    game().player().cash = 5000;
    ASSERT_TRUE(d().tap("Buy More"));
    // 3 * 1000 out of 5000 in cash. Bought from here, the batch closes the market without the
    // message that the Turn panel route shows.
    ASSERT_TRUE(d().tap("$3,000"));
    EXPECT_EQ(kinds().back(), "guns") << "the gear popup is rebuilt and no message shows";
    EXPECT_EQ(kinds().size(), depth);
    EXPECT_EQ(game().player().large, 3);
}

TEST_F(Market, TheFirstCloseAfterItsTipLeadsToTheMapAPurchasesToo) {
    const std::string note = "Let\u2019s assign guns. Go to the map and open a region where you have scouts.";
    auto count = [&](const std::string& text) {
        int n = 0;
        for (const eng::Item& i : d().look()) n += i.name == text;
        return n;
    };
    auto notes = [&] { return count(note); };
    // Each pass starts a new game, because both need the market's first visit and the assign-guns
    // note still unseen.
    for (const bool purchase : {false, true}) {
        SCOPED_TRACE(purchase ? "closed by a purchase" : "closed by the player");
        start({{"crowns", 2}});
        toCustomisation();
        toPlay();
        // AssignGunsNote stays unmarked, unlike in the opening helpers, since its first showing is
        // what this test is about.
        game().tips.mark(Tip::BuyGunsNote);
        ASSERT_TRUE(d().tap("turnButton.png"));
        ASSERT_TRUE(d().tap("Black Market"));
        EXPECT_TRUE(d().shows("Each month a new deal is available."));
        EXPECT_TRUE(game().tips.seen(Tip::MarketFirstVisit));
        if (purchase) {
            tapPrice("2", 2);  // armour: the Turn panel goes, the market comes back over the map
            EXPECT_EQ(kinds(), (std::vector<std::string>{"blackMarket", "message"}));
            EXPECT_TRUE(overlayShown());
            EXPECT_EQ(game().player().armor, 1);
            EXPECT_TRUE(d().shows("1 suit of armor was added to your inventory."));
            EXPECT_EQ(count("Each month a new deal is available."), 1)
                << "its own tip once only, still there until it is tapped";
            tapOverlay();
            EXPECT_EQ(kinds(), std::vector<std::string>{"blackMarket"});
        }
        // A purchase has already led to the map and given the note, while without one the note
        // waits for the close that follows.
        EXPECT_EQ(game().tips.seen(Tip::AssignGunsNote), purchase);
        tapOverlay();
        EXPECT_TRUE(kinds().empty()) << "back on the map";
        EXPECT_FALSE(overlayShown());
        EXPECT_TRUE(game().tips.seen(Tip::AssignGunsNote));
        EXPECT_EQ(notes(), 1) << "shown once";
        ASSERT_TRUE(d().tap("turnButton.png"));
        ASSERT_TRUE(d().tap("Black Market"));
        tapOverlay();
        // With the note seen, closing the market uncovers the Turn panel again instead of clearing
        // everything down to the map.
        EXPECT_EQ(kinds(), std::vector<std::string>{"turn"}) << "later closes are ordinary";
    }
}

}  // namespace
}  // namespace dm::testing
