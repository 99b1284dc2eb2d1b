// The crew list and the soldier chooser by taps: sorting, the cards opened from them and where each
// change lands, and lists long and short that reach their last row.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <optional>

#include "game/crew/rules/factory.h"
#include "game/crew/rules/recruit.h"
#include "tests/crew/crew_screen.h"

namespace dm::testing {
namespace {

const Kinds list{"crew"};
const Kinds cardOverList{"crew", "soldier"};

/// The first soldier of the crew with this job, renamed so that taps find him alone.
Soldier& withJob(CrewScreen& c, Job job, const std::string& name) {
    for (int n = 1; n <= c.crew().count(); ++n)
        if (c.crew().at(n).job == job) return c.named(n, name);
    ADD_FAILURE() << "nobody has the job";
    return c.crew().at(1);
}

TEST(CrewListScreen, CardsFromTheListLeadBackToARebuiltList) {
    CrewScreen c;
    Soldier& dealer = withJob(c, Job::Deal, "Dee Listed");
    dealer.rank = Rank::Scout;
    c.game().player().armor = 1;
    c.game().player().small = 1;
    c.tap("crewButton.png");
    ASSERT_EQ(c.popups(), list);

    c.tap("Top Aim");
    EXPECT_EQ(c.popups(), list);
    EXPECT_EQ(c.game().crewSort, 2);

    c.tap("Dee Listed");
    ASSERT_EQ(c.popups(), cardOverList);
    // No region is chosen above the list, so no new job is offered there.
    EXPECT_TRUE(c.driver().shows("Clear Job"));
    EXPECT_FALSE(c.driver().shows("Change Job"));
    EXPECT_FALSE(c.driver().shows("Choose Job:"));

    // A weapon chosen: the list again. Armour: the card again, over a rebuilt list.
    c.tap("Gear");
    c.tap("Small Arms");
    EXPECT_EQ(c.popups(), list);
    EXPECT_EQ(dealer.weapon, Weapon::SmallArms);
    EXPECT_TRUE(c.driver().shows("Aim:  " + std::to_string(cleanPower(dealer))));
    c.tap("Dee Listed");
    c.tap("Gear");
    c.tap("Body Armor");
    EXPECT_EQ(c.popups(), cardOverList);
    EXPECT_EQ(dealer.armor, 1);
    // The gear popup shut from the overlay: only the rebuilt list stays.
    c.tap("Gear");
    c.closeTop();
    EXPECT_EQ(c.popups(), list);

    c.tap("Dee Listed");
    c.tap("Clear Job");
    EXPECT_EQ(c.popups(), list);
    EXPECT_EQ(dealer.job, Job::Idle);
    c.tap("Dee Listed");
    EXPECT_FALSE(c.driver().shows("Clear Job"));
    c.tap("Promote");
    EXPECT_EQ(c.popups(), list);
    EXPECT_EQ(dealer.rank, Rank::Lieutenant);

    // The crew button while the list is open builds it again.
    c.tap("crewButton.png");
    EXPECT_EQ(c.popups(), list);
    c.closeTop();
    EXPECT_TRUE(c.popups().empty());
}

TEST(CrewListScreen, SortButtonsRebuildTheirOwnListAndShareTheOrder) {
    CrewScreen c;
    c.openRegion(c.emptySquare());
    c.tap("Add Scout");
    c.tap("Top Power");
    EXPECT_EQ(c.popups(), (Kinds{"region", "chooseSoldier"}));
    EXPECT_EQ(c.game().crewSort, 2);
    const Roster& crew = c.crew();
    for (int n = 2; n <= crew.count(); ++n) EXPECT_GE(cleanPower(crew.at(n - 1)), cleanPower(crew.at(n)));
    EXPECT_TRUE(c.driver().shows("Aim:  " + std::to_string(cleanPower(crew.at(1)))));
    c.closeTop();
    c.closeTop();
    c.tap("crewButton.png");
    c.tap("Gun Type");
    EXPECT_EQ(c.popups(), list);
    EXPECT_EQ(c.game().crewSort, 4);
    EXPECT_TRUE(c.driver().shows("Knife"));

    // A tip waiting for an empty stack stays back while a sort button rebuilds the list.
    c.game().tips.setFlag(static_cast<int>(Tip::GoalText), 0);
    c.tap("Top Snoop");
    EXPECT_EQ(c.popups(), list);
    EXPECT_FALSE(c.game().tips.seen(Tip::GoalText));
    c.closeTop();
    EXPECT_TRUE(c.game().tips.seen(Tip::GoalText));  // and comes once the list is closed
}

TEST(CrewListScreen, ListsScrollToTheirLastRowShortOrLong) {
    for (const int size : {1, 200}) {
        SCOPED_TRACE(size);
        CrewScreen c;
        Game& game = c.game();
        while (c.crew().count() > 1) game.removeSoldier(playerClub, c.crew().at(c.crew().count()));
        for (int n = 2; n <= size; ++n) {
            auto s = createSoldier(game, 240, Rank::Scout, Job::Idle, {}, playerClub);
            s->name = fmt::format("Recruit Number {}", n);
            recruitSoldier(game, playerClub, s);
        }
        const std::string last = c.crew().at(size).name;
        c.tap("crewButton.png");
        c.tap(last);
        EXPECT_EQ(c.popups(), cardOverList);
        c.closeTop();
        c.closeTop();

        c.openRegion(c.emptySquare());
        c.tap("Add Scout");
        const std::string lastListed = c.crew().at(size).name;
        c.tap(lastListed);
        EXPECT_EQ(c.popups(), (Kinds{"region", "chooseSoldier", "soldier"}));
    }
}

TEST(CrewListScreen, AfterGameOverTheCrewButtonShowsTheVersion) {
    CrewScreen c;
    c.game().state = GameState::Quit;
    c.game().difficulty = 3;
    c.tap("crewButton.png");
    EXPECT_EQ(c.popups(), (Kinds{"message"}));
    EXPECT_TRUE(
        c.driver().shows("Gritty\nLoyal\nCunning\nRelentless\nStreetwise\nFearless\nHungry\nUnbroken\n\ndiffi"
                         "culty: 3\n\nversion: "
                         "1.1.2"));
    c.closeTop();
    c.game().state = GameState::Raids;
    c.tap("crewButton.png");
    EXPECT_TRUE(c.popups().empty());
}

}  // namespace
}  // namespace dm::testing

namespace dm::testing {
namespace {

/// The middle of the topmost shown text, in content units.
eng::Vec2 centreOf(CrewScreen& c, const std::string& text) {
    std::optional<eng::Vec2> at;
    for (const eng::Item& item : c.driver().look())
        if (item.name == text)
            at = eng::Vec2{item.bounds.x + item.bounds.w / 2, item.bounds.y + item.bounds.h / 2};
    if (!at) ADD_FAILURE() << "nothing shows " << text;
    return at.value_or(eng::Vec2{});
}

TEST(CrewListScreen, ANameTakesTapsOverItsWholeRow) {
    CrewScreen c;
    Soldier& captain = c.named(1, "Cap Wholerow");
    ASSERT_TRUE(captain.onMap());
    struct Place {
        const char* list;
        float dx, dy;  // from the name's middle: near the row's edges, off the name itself
        Kinds opened;
    };
    const Place places[] = {{"region", 90, -13, {"region", "soldier"}},
                            {"region", 90, 13, {"region", "soldier"}},
                            {"crew", 60, 22, {"crew", "soldier"}},
                            {"crew", 60, -4, {"crew", "soldier"}},
                            {"chooser", 60, 22, {"region", "chooseSoldier", "soldier"}},
                            {"chooser", 60, -8, {"region", "chooseSoldier", "soldier"}}};
    for (const Place& p : places) {
        SCOPED_TRACE(std::string(p.list) + " " + std::to_string(p.dy));
        const std::string list = p.list;
        if (list == "region") {
            c.openRegion(captain.square);
        } else if (list == "chooser") {
            c.openRegion(captain.square);
            c.tap("Add Scout");
        } else {
            c.tap("crewButton.png");
        }
        const eng::Vec2 at = centreOf(c, "Cap Wholerow");
        c.driver().tapAt(at.x + p.dx, at.y + p.dy);
        EXPECT_EQ(c.popups(), p.opened);
        for (int n = 0; n < 4 && !c.popups().empty(); ++n) c.closeTop();
    }
}

}  // namespace
}  // namespace dm::testing
