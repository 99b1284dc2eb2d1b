/*
 * Checks how a lieutenant's advice code becomes a report with a text and a list of buttons, and
 * what the call leaves behind in the game. The fixture keeps one game and one advisor; a test
 * stores a code in him and asks for his report again, so a drawn target or rival club from an
 * earlier call is still there for the next one. Expected texts come from the same speech table the
 * rules use, with padding added, while fixed lines are spelled out. Tests that need a draw script
 * the dice beforehand, in the order the rules roll them.
 */
#include "game/rivals/rules/reports.h"

#include <fmt/format.h>

#include "game/rivals/rules/advice.h"
#include "game/rivals/rules/crew_order.h"
#include "game/rivals/rules/speeches.h"
#include "tests/rivals/fixture.h"
#include "tests/support/exact.h"

namespace dm {
namespace {

using testing::join;

// Builds n filler lines, each a line break followed by " .", so padding(2) gives "\n .\n ." and
// padding(0) an empty string.
std::string padding(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\n .";
    return s;
}

/// The quoted speech of a topic with what it names, without its padding.
std::string said(Topic topic, Voice voice, std::string name = "", std::string club = "",
                 std::string region = "", int count = 0) {
    // The pattern is known only at run time, hence fmt::runtime. All five names are passed for
    // every topic because fmt ignores named arguments a line doesn't use but throws when one it
    // does use is absent. The face is left empty here, so a line that shows one has to be
    // formatted by the test itself.
    return "\"" +
           fmt::format(fmt::runtime(speech(topic).line(voice)), fmt::arg("name", name),
                       fmt::arg("club", club), fmt::arg("region", region), fmt::arg("count", count),
                       fmt::arg("face", "")) +
           "\"";
}

// The complete text of a report that adds nothing after the quote. Where the rules put a respect
// line between quote and padding, tests call said and append the rest themselves.
std::string spoken(Topic topic, Voice voice, std::string name = "", std::string club = "",
                   std::string region = "", int count = 0) {
    return said(topic, voice, name, club, region, count) + padding(speech(topic).paddingIn(voice));
}

class Reports : public ::testing::Test {
  protected:
    // The captain joins first, so he is soldier 1 and the advisor soldier 2, the numbers the
    // scripted dice refer to. The advisor's respect stays at what join gives him, 6. Tests hold on
    // to this pointer while soldiers join and are re-sorted, so his address must not change.
    Reports() {
        join(game, playerClub, "Boss", Rank::Captain);
        advisor = &join(game, playerClub, "Advisor", Rank::Lieutenant);
    }
    // Replaces the advice code alone; adviceTarget, adviceGang and respect carry over between
    // calls. The index is read at the moment of the call because sorting the crew can renumber
    // him.
    LieutenantReport report(int code) {
        advisor->advice = code;
        return lieutenantReport(game, advisor->index);
    }
    std::vector<std::string> labels(const LieutenantReport& r) {
        std::vector<std::string> out;
        for (const ReportButton& b : r.buttons) out.push_back(b.label);
        return out;
    }
    Game game;
    Soldier* advisor;
};

TEST_F(Reports, FixedLinesAndPlainOffers) {
    using V = std::vector<std::string>;
    EXPECT_EQ(report(advice::promoted).text, "A new lieutenant will start giving advice next turn.\n .\n .");
    EXPECT_EQ(report(advice::none).text,
              "No advice from lieutenants in jail, recovering or who already gave advice this turn.\n .\n .");
    EXPECT_EQ(report(advice::suspended).text,
              "You can't speak to your lieutenants while your captain is suspended.\n .\n .\n .");
    // A code with no case of its own gives a single space, not an empty string, and no buttons.
    EXPECT_EQ(report(42).text, " ");
    EXPECT_TRUE(report(42).buttons.empty());
    struct Offer {
        int code;
        Topic topic;
        V labels;
        AdviceAction action;
    };
    for (const Offer& o : {Offer{13, Topic::SideDeal, V{"Go for it"}, AdviceAction::TakeSideDeal},
                           Offer{14, Topic::Intimidate, V{"Go for it"}, AdviceAction::IntimidateLocals},
                           Offer{15, Topic::CrewBonus, V{"Give $20,000"}, AdviceAction::PayCrewBonus},
                           Offer{19, Topic::Jury, V{" Pay $10,000"}, AdviceAction::PersuadeJury},
                           Offer{20, Topic::Jury, V{" Pay $10,000"}, AdviceAction::PersuadeJury}}) {
        const LieutenantReport r = report(o.code);
        EXPECT_EQ(r.text, spoken(o.topic, Voice::Street)) << o.code;
        EXPECT_EQ(labels(r), o.labels) << o.code;
        EXPECT_EQ(r.buttons[0].action, o.action);
        // Buttons refer to soldiers through weak pointers, so a test must lock one before
        // comparing it with the soldier's address.
        EXPECT_EQ(r.buttons[0].initiator.lock().get(), advisor);
    }
    for (int code : {16, 17, 18}) EXPECT_EQ(report(code).text, spoken(Topic::Party, Voice::Street));
    EXPECT_EQ(report(16).name, "Advisor");
}

TEST_F(Reports, TheLowestLieutenantsLoyalty) {
    Soldier& weak = join(game, playerClub, "Weak", Rank::Lieutenant, Job::Prison);
    // Prison doesn't exempt him from the comparison: at 4 against the advisor's 6 he is the lowest
    // and counts as disloyal, while at 4.5 below he is still the lowest but loyal.
    weak.respect = 4;
    LieutenantReport r = report(2);
    EXPECT_EQ(r.text, spoken(Topic::DisloyalLieutenant, Voice::Street, "Weak"));
    ASSERT_EQ(labels(r), std::vector<std::string>{"Expel Him"});
    EXPECT_EQ(r.buttons[0].soldier.lock().get(), &weak);
    EXPECT_EQ(r.buttons[0].club, playerClub);

    weak.respect = 4.5_exact;
    EXPECT_EQ(report(1).text, spoken(Topic::LoyalLieutenants, Voice::Street));
    EXPECT_TRUE(report(1).buttons.empty());

    advisor->respect = 2;  // himself the lowest: he talks about the party instead
    EXPECT_EQ(report(3).text, spoken(Topic::Party, Voice::Street));
}

TEST_F(Reports, AQuarrelIsDrawnOnceAndFollowsItsSoldier) {
    join(game, playerClub, "Target", Rank::Scout, Job::Deal, {1, 1}).respect = 5.5_exact;
    advisor->respect = 7.9_exact;
    // Rolls 2 and 1 are rejected and rolled again, and 3 is accepted. Both men then lose one point
    // and the report drops the fraction: 7.9 becomes 6.9, shown as 6, and 5.5 becomes 4.5, shown
    // as 4.
    game.dice.script({2, 1, 3});  // himself, the captain, then the target
    LieutenantReport r = report(advice::quarrel);
    EXPECT_FALSE(game.dice.scripted());
    EXPECT_EQ(r.text, said(Topic::Quarrel, Voice::Street, "Target") + "  Respect:\nAdvisor: 6,  Target: 4");
    ASSERT_EQ(labels(r), (std::vector<std::string>{"Shut Up", "I agree"}));
    // The first button sides with the target and the second with the advisor, so winner and loser
    // must swap between them.
    EXPECT_EQ(r.buttons[0].winner.lock()->name, "Target");
    EXPECT_EQ(r.buttons[0].loser.lock().get(), advisor);
    EXPECT_EQ(r.buttons[1].winner.lock().get(), advisor);
    EXPECT_EQ(advisor->adviceTarget, 3);

    // Re-sorted, the dealer stands first once the other two recover; the quarrel still names him,
    // with no second loss of respect.
    game.player().soldiers.at(1).job = Job::Recover;
    // With both men recovering the sort moves the dealer from place 3 to place 1. A stored number
    // alone would then point at somebody else, so the report has to find the man again and renew
    // adviceTarget.
    advisor->job = Job::Recover;
    sortSoldiers(game);
    ASSERT_EQ(game.player().soldiers.at(1).name, "Target");
    r = lieutenantReport(game, advisor->index);
    EXPECT_EQ(r.text, said(Topic::Quarrel, Voice::Street, "Target") + "  Respect:\nAdvisor: 6,  Target: 4");
    EXPECT_EQ(advisor->adviceTarget, 1);

    // Once he has left the club the advisor makes party talk and loses nothing more.
    game.removeSoldier(playerClub, game.player().soldiers.at(1));
    r = lieutenantReport(game, advisor->index);
    EXPECT_EQ(r.text, spoken(Topic::Party, Voice::Street));
    EXPECT_TRUE(r.buttons.empty());
    EXPECT_EQ(advisor->respect, 6.9_exact);
}

TEST_F(Reports, AQuarrelWithNobodyToQuarrelWithIsPartyTalk) {
    const LieutenantReport r = report(advice::quarrel);
    // The captain is the sole other soldier and can't be drawn, so no die is scripted, and the
    // advisor keeps his 6 points.
    EXPECT_EQ(r.text, spoken(Topic::Party, Voice::Street));
    EXPECT_EQ(advisor->respect, 6);

    // Without a captain anybody but the advisor can be drawn.
    Game lone;
    Soldier& adv = join(lone, playerClub, "Adv", Rank::Lieutenant);
    join(lone, playerClub, "Hurt", Rank::Lieutenant, Job::Recover);
    adv.advice = advice::quarrel;
    // Roll 2 picks Hurt, whose recovering doesn't rule him out. The two buttons show that a
    // quarrel came of it and not party talk.
    lone.dice.script({2});
    EXPECT_EQ(lieutenantReport(lone, 1).buttons.size(), 2u);
}

TEST_F(Reports, TheThirdCityQuarrelNamesAFaceAndTheTargetFirst) {
    game.city = City::Chicago;
    join(game, playerClub, "Target").respect = 3;
    // The target is rolled first, soldier 3, and the face after him. Respect falls from 3 to 2 and
    // from 6 to 5.
    game.dice.script({3, 2});
    const LieutenantReport r = report(advice::quarrel);
    const std::string line = fmt::format(fmt::runtime(speech(Topic::Quarrel).line(Voice::Twenties)),
                                         fmt::arg("name", "Target"), fmt::arg("face", faceWord(2)));
    EXPECT_EQ(r.text, "\"" + line + "\"  Respect:\nTarget: 2,  Advisor: 5");
}

TEST_F(Reports, TheStashAndTheMoodGoByTheirBands) {
    struct Band {
        int months;
        Topic topic;
    };
    for (const Band& b :
         {Band{1, Topic::StashSafe}, Band{5, Topic::StashSafe}, Band{6, Topic::StashMoveSoon},
          Band{7, Topic::StashMoveSoon}, Band{8, Topic::StashKnown}, Band{10, Topic::StashKnown}}) {
        game.stashMovement.fill(0);
        // The first slot holding 1 lies one past the number of months, so 6 months sets slot 7.
        // For 10 no slot is set, and the array of zeros itself stands for the longest stay.
        if (b.months < 10) game.stashMovement[static_cast<std::size_t>(b.months) + 1] = 1;
        for (City city : {City::Baltimore, City::Albuquerque, City::Chicago}) {
            game.city = city;
            EXPECT_EQ(report(advice::stash).text, spoken(b.topic, voiceOf(city))) << b.months;
        }
    }
    // The loop above ends in Chicago; the moods below expect the street voice again.
    game.city = City::Baltimore;
    struct Mood {
        Fraction respect;
        Topic topic;
    };
    for (const Mood& m : {Mood{7.5_exact, Topic::CrewContent}, Mood{7, Topic::CrewMixed},
                          Mood{5.5_exact, Topic::CrewMixed}, Mood{5, Topic::CrewRestless}}) {
        // Giving the whole crew the same respect makes their average equal to it. Exactly 7 is
        // still mixed and exactly 5 already restless.
        game.player().soldiers.forEach([&](Soldier& s) { s.respect = m.respect; });
        EXPECT_EQ(report(advice::mood).text, spoken(m.topic, Voice::Street)) << m.respect.value();
    }
}

TEST_F(Reports, TheLeastLoyalIsNamedWhateverHisRespect) {
    game.player().soldiers.at(1).respect = 12;
    // At 1 the advisor is lowest of the crew, yet he doesn't name himself. Proud's 11.7 is then
    // below the captain's 12, and is shown without its fraction as 11.
    advisor->respect = 1;
    join(game, playerClub, "Proud").respect = 11.7_exact;
    EXPECT_EQ(report(advice::leastLoyal).text,
              said(Topic::LeastLoyal, Voice::Street, "Proud") + "\n\n Proud's Respect: 11" + padding(1));
    game.city = City::Chicago;
    EXPECT_EQ(report(advice::leastLoyal).text,
              said(Topic::LeastLoyal, Voice::Twenties, "Proud") + "\n\n Proud's Respect: 11");
}

// Adds a small map and a named rival, club 3, whose captain has respect 1. Tests that set
// adviceGang to 3 beforehand skip the draw of a rival and need no die.
class RivalReports : public Reports {
  protected:
    RivalReports() {
        testing::blankMap(game, 3, 2);
        game.club(3).name = "Tan Crew";
        join(game, 3, "Tan Boss", Rank::Captain, Job::Idle, {1, 1}).respect = 1;
    }
    /// Gives club 3's soldiers their planned squares, one a soldier, adding soldiers as needed.
    void plan(std::vector<Square> squares) {
        // The list must be at least as long as the roster, since the second loop reads one square
        // for each soldier, the captain first. An empty Square means he is planned nowhere.
        Roster& r = game.club(3).soldiers;
        while (r.count() < static_cast<int>(squares.size()))
            join(game, 3, "Tan " + std::to_string(r.count()));
        for (int i = 1; i <= r.count(); ++i) r.plan(i).square = squares[static_cast<std::size_t>(i - 1)];
    }
};

TEST_F(RivalReports, TheRivalIsDrawnOnceAMonthAndAnEliminatedOneIsHistory) {
    game.club(2).name = "Gone Crew";
    game.deadGangs[2] = 7;
    // One roll serves three reports: the first stores club 2 in adviceGang and the others reuse
    // it. The same sentence gets 4 or 5 filler lines depending on the topic.
    game.dice.script({2});
    EXPECT_EQ(report(advice::rivalStash).text, "\"Gone Crew are history.\"" + padding(4));
    EXPECT_EQ(report(advice::rivalWeakSpot).text, "\"Gone Crew are history.\"" + padding(5));
    EXPECT_TRUE(report(advice::rivalBribe).buttons.empty());
    EXPECT_FALSE(game.dice.scripted());
    EXPECT_EQ(advisor->adviceGang, 2);
}

TEST_F(RivalReports, TheStashHintGoesByHeatAndEdge) {
    advisor->adviceGang = 3;
    game.club(3).stash = {2, 2};
    struct Case {
        Fraction heat, edge;
        bool near;
    };
    // No single threshold on heat plus edge fits these cases: sums of 1 and 3 (2.5 + 0.5) give the
    // vague hint, while 1.5 and 2 name the square.
    for (const Case& c :
         {Case{1, 0, true}, Case{2.5_exact, 0.5_exact, true}, Case{2, 0, false}, Case{1.5_exact, 0, false}}) {
        advisor->heat = c.heat;
        advisor->edge = c.edge;
        EXPECT_EQ(report(advice::rivalStash).text,
                  c.near ? spoken(Topic::RivalStashNear, Voice::Street, "", "Tan Crew")
                         : spoken(Topic::RivalStashFound, Voice::Street, "", "Tan Crew", "Square 2-2"))
            << c.heat.value();
    }
}

TEST_F(RivalReports, WeakSpotAndMainMoveCountThePlanFirstSquareWinningTies) {
    advisor->adviceGang = 3;
    // Planned: two on 1-2, two on 2-1, one on 3-1, one on 3-2, one nowhere.
    plan({{1, 2}, {2, 1}, {1, 2}, {3, 1}, {2, 1}, {}, {3, 2}});
    // Squares 1-1 and 2-2 have nobody planned and are passed over, so the weak spot is the
    // smallest count above zero: 3-1 ties with 3-2 at one. The main move ties 1-2 with 2-1 at two.
    EXPECT_EQ(report(advice::rivalWeakSpot).text,
              spoken(Topic::RivalWeakSpot, Voice::Street, "", "Tan Crew", "Square 3-1", 1));
    EXPECT_EQ(report(advice::rivalMainMoveFirst).text,
              spoken(Topic::RivalMainMove, Voice::Street, "Tan Boss", "Tan Crew", "Square 1-2", 2));

    // With nobody planned on the map both reports fall back on Loma Mar, the weak spot with a
    // count of 100 and the main move with 0.
    plan({{}, {}, {}, {}, {}, {}, {}});
    EXPECT_EQ(report(advice::rivalWeakSpot).text,
              spoken(Topic::RivalWeakSpot, Voice::Street, "", "Tan Crew", "Loma Mar", 100));
    // A rival whose captain has gone is named by its club.
    game.club(3).soldiers.at(1).rank = Rank::Scout;
    EXPECT_EQ(report(advice::rivalMainMoveLast).text,
              spoken(Topic::RivalMainMove, Voice::Street, "Tan Crew", "Tan Crew", "Loma Mar", 0));
}

TEST_F(RivalReports, ABribeGoesToTheLeastLoyalFreeSoldier) {
    advisor->adviceGang = 3;
    // Neither this prisoner at 0 nor the rival captain at 1 may be offered the bribe, though both
    // are below Target. In the last case Target and Tied both stand at 8, and the earlier in the
    // roster wins.
    join(game, 3, "Jailed", Rank::Scout, Job::Prison).respect = 0;
    Soldier& target = join(game, 3, "Target");
    join(game, 3, "Tied").respect = 8;
    struct Case {
        Fraction respect;
        Topic topic;
    };
    for (const Case& c :
         {Case{2, Topic::BribeReady}, Case{2.5_exact, Topic::BribeUnhappy}, Case{4, Topic::BribeUnhappy},
          Case{6, Topic::BribeTempted}, Case{8, Topic::BribeTempted}}) {
        target.respect = c.respect;
        const LieutenantReport r = report(advice::rivalBribe);
        EXPECT_EQ(r.text, spoken(c.topic, Voice::Street, "Target", "Tan Crew")) << c.respect.value();
        ASSERT_EQ(labels(r), std::vector<std::string>{"Give $5,000"});
        EXPECT_EQ(r.buttons[0].soldier.lock().get(), &target);
        EXPECT_EQ(r.buttons[0].club, 3);
    }
    // Nobody below 11 outside prison: nobody to pay, and no button.
    game.club(3).soldiers.forEach([](Soldier& s) { s.respect = s.job == Job::Prison ? 0 : 11; });
    // Eleven is already too loyal, and the prisoner's 0 still doesn't make him a candidate.
    const LieutenantReport r = report(advice::rivalBribe);
    EXPECT_EQ(r.text, spoken(Topic::BribeNobody, Voice::Street, "", "Tan Crew"));
    EXPECT_TRUE(r.buttons.empty());
}

TEST_F(Reports, APendingCaseMayTalkAndWithoutOneItIsPartyTalk) {
    Soldier& accused = join(game, playerClub, "Accused", Rank::Lieutenant, Job::Court);
    game.city = City::Albuquerque;
    LieutenantReport r = report(22);
    EXPECT_EQ(r.text, spoken(Topic::Snitch, Voice::Plain, "Accused"));
    ASSERT_EQ(labels(r), std::vector<std::string>{"Expel him"});
    EXPECT_TRUE(r.buttons[0].raised);
    EXPECT_EQ(r.buttons[0].soldier.lock().get(), &accused);
    // The report looks for a soldier whose job is Court at the time of the call, so changing the
    // job is enough to turn the same kind of advice into party talk.
    accused.job = Job::Prison;  // his case was heard
    EXPECT_EQ(report(24).text, spoken(Topic::Party, Voice::Plain));
}

TEST_F(Reports, ThePanelHoldsOneReportPerLieutenantInCrewOrder) {
    join(game, playerClub, "Scout");
    join(game, playerClub, "Second", Rank::Lieutenant).advice = advice::promoted;
    const auto reports = lieutenantReports(game);
    // The captain and the scout get no report, so four soldiers give two.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].name, "Advisor");
    EXPECT_EQ(reports[1].name, "Second");
    Game none;
    join(none, playerClub, "Boss", Rank::Captain);
    EXPECT_TRUE(lieutenantReports(none).empty());
}

}  // namespace
}  // namespace dm
