// The end of a month played by taps on the real game: the pages in their order, the close that
// saves and turns the calendar, and challenges tapped through as fast as "Next" allows.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "game/model/format.h"
#include "game/turn/rules/contest.h"
#include "game/turn/rules/court.h"
#include "game/turn/screens/challenge_pages.h"
#include "game/ui/palette.h"
#include "tests/support/notes.h"
#include "tests/turn/month_screen.h"

namespace dm::testing {
namespace {

/// Puts two of the player's soldiers dealing on a square and sends every soldier of the first
/// rival there to raid it at the coming end of turn.
Square stageChallenge(Game& game, Square square = {3, 3}) {
    for (int n = 1; n <= 2; ++n) {
        Soldier& s = game.player().soldiers.at(n);
        game.moveSoldier(playerClub, s, square);
        s.job = Job::Deal;
    }
    Roster& rival = game.club(2).soldiers;
    for (int n = 1; n <= rival.count(); ++n) rival.plan(n) = {Job::Raid, square};
    return square;
}

/// Every visible group of the contest layer that still shows something.
int contestsShowing(ui::Stage& stage) {
    int showing = 0;
    eng::Group& action = *stage.layers.action;
    for (int i = 0; i < action.count(); ++i) {
        eng::Group* g = action.child(i).asGroup();
        if (g && g->visible && g->count() > 0) ++showing;
    }
    return showing;
}

/// The first tappable name on the challenge page.
eng::Text* rowName(eng::Group& group) {
    for (int i = 0; i < group.count(); ++i) {
        eng::DisplayObject& o = group.child(i);
        if (auto* t = dynamic_cast<eng::Text*>(&o); t && t->onTap) return t;
        if (eng::Group* g = o.asGroup())
            if (eng::Text* found = rowName(*g)) return found;
    }
    return nullptr;
}

/// Nothing of the report pages is left on the panel, in the lists or in the contest layer.
void expectNothingLeft(MonthScreen& m) {
    ui::TurnPanel& p = m.stage().turnPanel;
    EXPECT_EQ(p.page->count(), 0);
    EXPECT_EQ(p.raidScroll->content().count(), 0);
    EXPECT_EQ(m.stage().layers.action->count(), 0);
    EXPECT_EQ(m.figures(), 0);
    EXPECT_FALSE(m.stage().redSquare->visible);
}

TEST(MonthScreens, EndTurnShowsEachPageAndClosesTheMonthWithASave) {
    MonthScreen m;
    EXPECT_TRUE(m.shows("Jan 1985"));
    m.openTurnPanel();
    m.tap("End Turn");
    EXPECT_TRUE(m.shows("Challenges Report"));
    EXPECT_TRUE(m.shows("Poetown"));
    EXPECT_EQ(m.stage().turnPanel.date->text, "Jan 1985");

    std::vector<std::string> titles;
    for (int i = 0; i < 20 && m.driver().popups() == std::vector<std::string>{"turn"}; ++i) {
        m.next();
        titles.push_back(m.stage().turnPanel.title->text);
        if (titles.back() == "Cash Report") {
            EXPECT_TRUE(m.shows("Earnings:\nPay Crew:\nProduct Cost:\nProfit:\n\n"));
        }
    }
    // The last tap closed the month and put the Turn menu back.
    ASSERT_GE(titles.size(), 3u);
    EXPECT_EQ(titles[titles.size() - 3], "Cash Report");
    EXPECT_EQ(titles[titles.size() - 2], "Recruit");
    EXPECT_EQ(titles.back(), "Turn");
    EXPECT_EQ(m.stage().turnPanel.nextTurn->label(), "End Turn");
    EXPECT_FALSE(m.stage().turnPanel.group->visible);
    EXPECT_EQ(m.game().state, GameState::Play);

    EXPECT_TRUE(m.shows("Feb 1985"));
    const auto saved = m.settings();
    EXPECT_EQ(saved.at("turn"), 2);
    EXPECT_EQ(saved.at("data"), true);
    expectNothingLeft(m);
}

TEST(MonthScreens, RecruitButtonTakesTheRecruitOnce) {
    MonthScreen m;
    m.openTurnPanel();
    m.tap("End Turn");
    while (m.stage().turnPanel.title->text != "Recruit") m.next();
    const int before = m.game().player().soldiers.count();
    if (!m.shows("Recruit")) GTEST_SKIP() << "no recruit this month";
    m.tap("Recruit");
    EXPECT_EQ(m.game().player().soldiers.count(), before + 1);
    Soldier& joined = m.game().player().soldiers.at(before + 1);
    EXPECT_EQ(joined.job, Job::Idle);
    EXPECT_FALSE(joined.onMap());
    EXPECT_FALSE(m.shows(joined.name + "\n  Age: " + std::to_string(ageInYears(joined.age))));
}

TEST(MonthScreens, ARecruitsLongNameStaysClearOfHisButton) {
    MonthScreen m;
    m.game().player().soldiers.forEach([](Soldier& s) { s.respect = 9; });
    m.openTurnPanel();
    m.tap("End Turn");
    while (m.stage().turnPanel.title->text != "Recruit") m.next();
    std::vector<eng::Text*> rows;
    std::vector<eng::Button*> buttons;
    std::function<void(eng::Group&)> find = [&](eng::Group& g) {
        for (int i = 0; i < g.count(); ++i) {
            eng::DisplayObject& o = g.child(i);
            if (auto* t = dynamic_cast<eng::Text*>(&o); t && t->text.find("\n  Age: ") != std::string::npos)
                rows.push_back(t);
            if (auto* b = dynamic_cast<eng::Button*>(&o)) buttons.push_back(b);
            if (eng::Group* c = o.asGroup()) find(*c);
        }
    };
    find(m.stage().turnPanel.recruitScroll->content());
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(buttons.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        // One of the longest names the generators make, in the place of the drawn one.
        rows[k]->text = "Road Dog Schusterheimer\n  Age: 19";
        const eng::Rect name = rows[k]->contentBounds(), button = buttons[k]->contentBounds();
        EXPECT_LT(name.x + name.w, button.x);
    }
}

TEST(MonthScreens, AnOpeningCentresItsSquaresColumnAlsoAtTheMapsEdge) {
    for (const Square square : {Square{1, 2}, Square{3, 3}}) {
        MonthScreen m;
        stageChallenge(m.game(), square);
        m.openTurnPanel();
        m.tap("End Turn");
        m.tap("Next");
        ASSERT_TRUE(m.stage().redSquare->visible);
        EXPECT_FLOAT_EQ(m.stage().layers.map->x, ui::screenWidth / 2 - m.stage().squareCentre(square).x)
            << square.x << "," << square.y;
    }
}

TEST(MonthScreens, FastNextThroughChallengesLeavesNothingBehind) {
    MonthScreen m;
    const Square square = stageChallenge(m.game());
    m.openTurnPanel();
    m.tap("End Turn");
    m.tap("Next");
    // The square opens on the map: the panel makes way, the red frame blinks over the square.
    EXPECT_FALSE(m.stage().turnPanel.group->visible);
    EXPECT_TRUE(m.stage().redSquare->visible);
    EXPECT_EQ(m.stage().redSquare->x, m.stage().squareCentre(square).x);
    m.driver().wait(2000);
    EXPECT_TRUE(m.stage().turnPanel.group->visible);
    EXPECT_EQ(m.stage().turnPanel.title->text, m.game().grid.at(square).name);
    EXPECT_TRUE(m.shows("Share"));

    int pages = 1;
    while (m.stage().turnPanel.title->text != "Cash Report" && pages < 40) {
        while (m.driver().popups().back() == "message") m.closeTop();
        m.next();
        ++pages;
        if (m.stage().turnPanel.title->text == "Challenges Summary") {
            EXPECT_EQ(m.figures(), 0);
            EXPECT_EQ(m.stage().layers.action->count(), 0);
            EXPECT_FALSE(m.shows("Share"));
        }
    }
    EXPECT_GT(pages, 2);
    EXPECT_EQ(m.stage().turnPanel.title->text, "Cash Report");
    EXPECT_EQ(m.stage().layers.action->count(), 0);
    EXPECT_EQ(m.stage().turnPanel.page->count(), 0);
    EXPECT_EQ(m.figures(), 0);
    while (m.driver().popups().back() != "turn") m.closeTop();
    for (int i = 0; i < 10 && m.stage().turnPanel.group->visible; ++i) {
        if (m.stage().turnPanel.title->text == "Arrests")
            for (int c = 0; c < 8; ++c) m.driver().tap("free");
        while (m.driver().popups().back() == "message") m.closeTop();
        m.next();
    }
    EXPECT_TRUE(m.shows("Feb 1985"));
    expectNothingLeft(m);
}

TEST(MonthScreens, LeavingAMatchupEarlyNeitherCutsTheNextContestShortNorKeepsItsOwn) {
    MonthScreen m;
    stageChallenge(m.game());
    m.openTurnPanel();
    m.tap("End Turn");
    m.next();
    // When each page's contest is due to go, in the engine's clock, as the page's decision left it.
    auto hideTime = [&m] {
        const TurnState& ts = m.game().turnState;
        return m.driver().engine().now() + ts.currentDelay + ts.actionDelay + popupLinger;
    };
    const std::int64_t firstHides = hideTime();
    m.driver().wait(2100);  // the map view, then the first shots
    ASSERT_EQ(contestsShowing(m.stage()), 1);
    const std::string square = m.stage().turnPanel.title->text;
    while (m.driver().popups().back() == "message") m.closeTop();
    // Leave the page just before its contest is due to go.
    m.driver().wait(static_cast<int>(firstHides - m.driver().engine().now()) - 150);
    ASSERT_EQ(contestsShowing(m.stage()), 1);
    m.next();
    if (m.stage().turnPanel.title->text != square) GTEST_SKIP() << "the square had a single matchup";
    const std::int64_t secondHides = hideTime();
    ASSERT_GT(secondHides, firstHides + 20);
    // The first page's contest went with it, and its timer no longer reaches this page's contest.
    EXPECT_EQ(contestsShowing(m.stage()), 1);
    m.driver().wait(static_cast<int>(firstHides - m.driver().engine().now()) + 10);
    EXPECT_EQ(contestsShowing(m.stage()), 1);
    m.driver().wait(static_cast<int>(secondHides - m.driver().engine().now()) + 20);
    EXPECT_EQ(contestsShowing(m.stage()), 0);
}

TEST(MonthScreens, ACardOpenedMidContestTakesOnlyItsOwnFigure) {
    MonthScreen m;
    stageChallenge(m.game());
    m.openTurnPanel();
    m.tap("End Turn");
    m.next();
    m.driver().wait(2200);
    ASSERT_EQ(contestsShowing(m.stage()), 1);
    while (m.driver().popups().back() == "message") m.closeTop();
    const int onPage = m.figures();
    eng::Text* name = rowName(m.stage().turnPanel.raidScroll->content());
    ASSERT_NE(name, nullptr);
    m.tap(name->text);
    ASSERT_EQ(m.driver().popups().back(), "soldier");
    EXPECT_EQ(m.figures(), onPage + 1);
    m.closeTop();
    EXPECT_EQ(m.driver().popups().back(), "turn");
    EXPECT_EQ(m.figures(), onPage);
    EXPECT_EQ(contestsShowing(m.stage()), 1);
    while (m.stage().turnPanel.title->text != "Cash Report") {
        while (m.driver().popups().back() == "message") m.closeTop();
        m.next();
    }
    EXPECT_EQ(m.figures(), 0);
}

}  // namespace
}  // namespace dm::testing

namespace dm::testing {
namespace {

/// The requests of one kind ("capture", "share", "mail", "rate") since the last look.
std::vector<nlohmann::json> requestsOf(MonthScreen& m, const std::string& kind) {
    std::vector<nlohmann::json> out;
    for (const auto& r : m.driver().requests())
        if (r.contains(kind)) out.push_back(r.at(kind));
    return out;
}

TEST(MonthScreens, ShareCapturesTheScreenAtTheTapAndSharesItASecondLater) {
    MonthScreen m;
    stageChallenge(m.game());
    m.openTurnPanel();
    m.tap("End Turn");
    m.next();
    m.driver().wait(2000);
    m.driver().requests();
    m.tap("Share");
    auto captures = requestsOf(m, "capture");
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_EQ(std::filesystem::path(captures[0].get<std::string>()).filename(), "screenCapture.png");
    m.driver().wait(900);
    EXPECT_TRUE(requestsOf(m, "share").empty());
    m.driver().wait(200);
    auto shares = requestsOf(m, "share");
    ASSERT_EQ(shares.size(), 1u);
    // This build has no store listing: the message goes without a link.
    EXPECT_EQ(shares[0].at("message"), "Check out this combat result\n\n");
    EXPECT_EQ(shares[0].at("image"), captures[0]);
}

TEST(MonthScreens, RatingPromptComesOnceFromTurnSixteenAndLetsTapsThrough) {
    MonthScreen m;
    m.game().turn = 16;
    m.openTurnPanel();
    m.tap("End Turn");
    for (int i = 0; i < 40 && m.stage().turnPanel.group->visible; ++i) {
        while (m.driver().popups().back() == "message") m.closeTop();
        if (m.stage().turnPanel.title->text == "Arrests")
            for (int c = 0; c < 8; ++c) m.driver().tap("free");
        m.next();
    }
    ASSERT_TRUE(m.shows("Review Game"));
    EXPECT_EQ(m.game().keep.reviewed, 1);
    for (int i = 0; i < 4 && !m.driver().popups().empty(); ++i) m.closeTop();
    ASSERT_TRUE(m.shows("Review Game"));  // the overlay does not close it
    // The panel takes no taps: the square beneath opens.
    m.driver().tapAt(70, 300);
    EXPECT_EQ(m.driver().popups(), std::vector<std::string>{"region"});
    m.closeTop();
    m.driver().requests();
    m.tap("No, it needs work");
    EXPECT_FALSE(m.shows("Review Game"));
    auto mail = requestsOf(m, "mail");
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0].at("to"), "");  // no feedback address is set
    EXPECT_EQ(mail[0].at("subject"), "Game improvement suggestions");
    EXPECT_EQ(mail[0].at("body"), "Here are some things I think could make Dravik Morrent a better game:");
}

}  // namespace
}  // namespace dm::testing

namespace dm::testing {
namespace {

TEST(MonthScreens, ArrestsWaitForEveryLawyerAndTheVerdictsComeAMonthLater) {
    MonthScreen m;
    Game& game = m.game();
    game.player().cash = 30000;
    // Two dealers with heat beyond any roll: both are arrested at the end of the month.
    std::vector<Soldier*> accused;
    for (int n = 2; n <= 3; ++n) {
        Soldier& s = game.player().soldiers.at(n);
        game.moveSoldier(playerClub, s, {2, 2});
        s.job = Job::Deal;
        s.heat = 150;
        accused.push_back(&s);
    }
    m.openTurnPanel();
    m.tap("End Turn");
    while (m.stage().turnPanel.title->text != "Arrests") {
        while (m.driver().popups().back() == "message") m.closeTop();
        m.next();
    }
    while (m.driver().popups().back() == "message") m.closeTop();
    ui::TurnPanel& p = m.stage().turnPanel;
    EXPECT_FALSE(p.nextTurn->visible);
    EXPECT_TRUE(m.shows("Scroll for all arrests"));
    EXPECT_TRUE(m.shows("is facing 50 years.\nChoose Representation:"));

    // The topmost "$25,000" is the second case's: what it leaves pays only the cheapest for the first.
    const Money before = game.player().cash;
    ASSERT_GE(before, 30000);
    ASSERT_LT(before, 40000);
    m.tap("$25,000");
    EXPECT_EQ(game.player().cash, before - 25000);
    EXPECT_TRUE(m.shows("Hired"));
    EXPECT_FALSE(m.shows("$25,000"));
    EXPECT_FALSE(m.shows("$15,000"));
    EXPECT_TRUE(m.shows("$5,000"));
    EXPECT_FALSE(p.nextTurn->visible);
    EXPECT_TRUE(m.shows("$ " + insertCommas(static_cast<double>(before - 25000))));  // the footer follows
    m.tap("free");
    EXPECT_TRUE(p.nextTurn->visible);
    EXPECT_FALSE(m.shows("Scroll for all arrests"));
    EXPECT_EQ(accused[0]->lawyer, 4);
    EXPECT_EQ(accused[1]->lawyer, 1);

    m.next();
    EXPECT_EQ(p.title->text, "Recruit");
    m.next();
    EXPECT_FALSE(p.group->visible);
    for (int i = 0; i < 4 && !m.driver().popups().empty(); ++i) m.closeTop();

    // The next month: the cases are judged after the Cash Report.
    m.openTurnPanel();
    m.tap("End Turn");
    std::vector<std::string> titles;
    for (int i = 0; i < 40 && p.group->visible; ++i) {
        while (m.driver().popups().back() == "message") m.closeTop();
        titles.push_back(p.title->text);
        if (titles.back() == "Dravik Court Verdicts") {
            for (Soldier* s : accused) {
                EXPECT_TRUE(m.shows(s->name));
                EXPECT_NE(s->job, Job::Trial);
            }
        }
        if (titles.back() == "Arrests")
            for (int c = 0; c < 8; ++c) m.driver().tap("free");
        m.next();
    }
    const auto cash = std::find(titles.begin(), titles.end(), "Cash Report");
    ASSERT_NE(cash, titles.end());
    ASSERT_NE(cash + 1, titles.end());
    EXPECT_EQ(*(cash + 1), "Dravik Court Verdicts");
    EXPECT_FALSE(m.game().totals.trials);
}

}  // namespace
}  // namespace dm::testing

namespace dm::testing {
namespace {

/// Plays one month by taps as fast as "Next" allows, taking the free lawyer for every case and
/// closing every message; returns the titles shown.
std::vector<std::string> playMonth(MonthScreen& m) {
    std::vector<std::string> titles;
    ui::TurnPanel& p = m.stage().turnPanel;
    for (int i = 0; i < 4 && !m.driver().popups().empty(); ++i) m.closeTop();
    m.openTurnPanel();
    m.tap("End Turn");
    for (int i = 0; i < 200 && p.title->text != "Turn"; ++i) {
        while (!m.driver().popups().empty() && m.driver().popups().back() == "message") m.closeTop();
        titles.push_back(p.title->text);
        if (p.title->text == "Arrests")
            while (m.driver().tap("free")) {
            }
        m.next();
    }
    return titles;
}

TEST(MonthScreens, TwoYearsTappedThroughLeaveNothingBehind) {
    for (std::uint64_t seed : {5u, 11u}) {
        MonthScreen m(seed);
        int challengePages = 0;
        for (int month = 1; month <= 24 && m.game().state == GameState::Play; ++month) {
            for (const std::string& t : playMonth(m))
                if (t != "Challenges Report" && t != "Cash Report" && t != "Recruit" && t != "Arrests" &&
                    t != "Dravik Court Verdicts")
                    ++challengePages;
            if (m.game().state != GameState::Play) break;  // the game is over
            EXPECT_EQ(m.game().turn, month + 1);
            EXPECT_EQ(m.settings().at("turn"), month + 1);
            expectNothingLeft(m);
        }
        EXPECT_GT(challengePages, 0) << "seed " << seed;
    }
}

}  // namespace
}  // namespace dm::testing

namespace dm::testing {
namespace {

/// Outcome lines on the page showing of soldiers who are out of the challenge.
int outShown(MonthScreen& m) {
    int out = 0;
    for (const eng::Item& i : m.driver().look())
        if (i.name == "Expelled from Dravik Club" || i.name.find("months of recovery") != std::string::npos)
            ++out;
    return out;
}

/// Street figures faded out: the figures of the scene's layer whose alpha is down to nothing.
int fadedFigures(MonthScreen& m) {
    int faded = 0;
    eng::Group& page = *m.stage().turnPanel.page;
    for (int i = 0; i < page.count(); ++i)
        if (eng::Group* layer = page.child(i).asGroup())
            for (int k = 0; k < layer->count(); ++k)
                if (eng::Group* fig = layer->child(k).asGroup(); fig && fig->alpha < 0.01f) ++faded;
    return faded;
}

TEST(MonthScreens, FiguresThatAreOutStillFadeWhenTheirPageIsLeftAtOnce) {
    MonthScreen m;
    stageChallenge(m.game());
    m.openTurnPanel();
    m.tap("End Turn");
    m.next();
    m.driver().wait(2000);  // the page shows; the fades begin a second later
    ASSERT_TRUE(m.stage().turnPanel.group->visible);
    const std::string square = m.stage().turnPanel.title->text;
    const int out = outShown(m);
    ASSERT_GT(out, 0) << "nobody is out on the first page";
    EXPECT_EQ(fadedFigures(m), 0);
    while (m.driver().popups().back() == "message") m.closeTop();
    m.next();
    if (m.stage().turnPanel.title->text != square) GTEST_SKIP() << "the square had a single matchup";
    // Those out on the first page faded all the same, and those out on this one after them.
    m.driver().wait(6000);
    EXPECT_EQ(fadedFigures(m), out + outShown(m));
}

}  // namespace
}  // namespace dm::testing

namespace dm::testing {
namespace {

TEST(MonthScreens, RaidersWhoWinOnAShownStashTakeItOnAPageOfItsOwn) {
    MonthScreen m(1);
    Game& game = m.game();
    game.turn = 5;
    game.player().stashShown = true;
    game.earnEstimate[playerClub] = 2000;
    game.tips.setFlag(35, 0);
    const std::string note = "All soldiers' respect rises in the winning club in a stash raid";
    const Square stash = game.player().stash;
    // One unarmed dealer of the player's on his stash square against a rival's whole crew in heavy arms.
    Soldier& dealer = game.player().soldiers.at(2);
    game.moveSoldier(playerClub, dealer, stash);
    dealer.job = Job::Deal;
    Roster& rival = game.club(2).soldiers;
    for (int n = 1; n <= rival.count(); ++n) {
        rival.plan(n) = {Job::Raid, stash};
        rival.at(n).weapon = Weapon::HeavyArms;
    }
    m.openTurnPanel();
    m.tap("End Turn");
    const std::string title = "Stash taken in " + game.grid.at(stash).name;
    m.stage().footer.score->text = "the score before";
    for (int i = 0; i < 20 && !m.shows(title) && m.stage().turnPanel.title->text != "Cash Report"; ++i) {
        while (m.driver().popups().back() == "message") m.closeTop();
        m.next();
    }
    ASSERT_TRUE(m.shows(title));
    EXPECT_TRUE(m.shows("Captured a stash worth $6,000 from:"));
    EXPECT_TRUE(m.shows(game.player().name));
    EXPECT_TRUE(m.shows("$ " + insertCommas(static_cast<double>(game.player().cash))));
    EXPECT_EQ(m.stage().footer.score->text, "the score before") << "the page writes only the cash";
    // The stash page stands alone: no street scene and no figure.
    EXPECT_EQ(m.figures(), 0);
    EXPECT_FALSE(m.shows("street.png"));
    const std::optional<Note> shown = noteShowing(m.driver(), note);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(within(*shown->group, m.stage().layers.hints)) << "above every panel";
    m.next();
    EXPECT_FALSE(m.shows(title));
    EXPECT_TRUE(m.shows(note)) << "until it is tapped";
}

}  // namespace
}  // namespace dm::testing

namespace dm::testing {
namespace {

/// The sound files played since the last look.
std::vector<std::string> played(MonthScreen& m) {
    std::vector<std::string> out;
    for (const auto& r : m.driver().requests())
        if (r.contains("sound")) out.push_back(r.at("sound"));
    return out;
}

TEST(MonthScreens, ChallengeMusicPlaysThroughTheReportOnlyWithMusicAndSoundOn) {
    for (const bool musicOn : {true, false}) {
        MonthScreen m;
        m.game().keep.musicOn = musicOn;
        stageChallenge(m.game());
        m.openTurnPanel();
        m.tap("End Turn");
        m.driver().requests();
        m.next();
        const auto first = played(m);
        const bool challengeMusic = std::count(first.begin(), first.end(), "SumpthinsUp.mp3") == 1;
        EXPECT_EQ(challengeMusic, musicOn);
        EXPECT_EQ(m.stage().sounds.raidMusic, musicOn);
        while (m.stage().turnPanel.title->text != "Cash Report") {
            while (m.driver().popups().back() == "message") m.closeTop();
            m.next();
            if (m.stage().turnPanel.title->text == "Cash Report") break;
            for (const std::string& s : played(m)) EXPECT_NE(s, "SumpthinsUp.mp3") << "started again";
        }
        const auto back = played(m);
        EXPECT_EQ(std::count(back.begin(), back.end(), "ContemplativeSmall.mp3") == 1, musicOn);
        EXPECT_FALSE(m.stage().sounds.raidMusic);
    }
}

}  // namespace
}  // namespace dm::testing

namespace dm::testing {
namespace {

/// The Turn panel's edges in content units.
constexpr eng::Rect turnPanelArea{(ui::screenWidth - ui::popWidth) / 2, ui::popY - ui::popHeight / 2,
                                  ui::popWidth, ui::popHeight};

/// How close to the list's lower edge an arrow pointing at a line beyond it stands.
constexpr float lineReach = 20;

bool onPanel(const eng::Rect& box) {
    const eng::Rect& p = turnPanelArea;
    return box.x >= p.x - 0.5f && box.x + box.w <= p.x + p.w + 0.5f && box.y >= p.y - 0.5f &&
           box.y + box.h <= p.y + p.h + 0.5f;
}

/// Where an item stands on the screen, by its text.
std::optional<eng::Rect> shownAt(MonthScreen& m, const std::string& text) {
    for (const eng::Item& i : m.driver().look())
        if (i.name == text) return i.bounds;
    return std::nullopt;
}

TEST(MonthScreens, TheCashReportOpensAtItsTopAndItsNotesOutlastThePageAndTheMonthUntilTapped) {
    const std::string note = "New regions have an income penalty the first few turns you deal in them.";
    // The page lists the squares column by column: the new one's block comes second, below the
    // list's window, or first, in view.
    struct Case {
        Square old, fresh;
        bool inView;
    };
    for (const Case c : {Case{{1, 1}, {4, 4}, false}, Case{{4, 4}, {1, 1}, true}}) {
        SCOPED_TRACE(c.inView ? "the new-turf line in view" : "the new-turf line below the window");
        MonthScreen m;
        Game& game = m.game();
        game.tips.setFlag(7, 0);
        // Nobody else deals anywhere: the rivals stay home this month, the rest of the crew idles.
        for (int g = 2; g <= clubCount; ++g) {
            Roster& r = game.club(g).soldiers;
            for (int n = 1; n <= r.count(); ++n) {
                game.moveSoldier(g, r.at(n), {});
                r.at(n).job = Job::Idle;
                r.plan(n) = {Job::Idle, {}};
            }
        }
        Roster& crew = game.player().soldiers;
        for (int n = 1; n <= crew.count(); ++n) {
            game.moveSoldier(playerClub, crew.at(n), n == 1 ? c.old : n == 2 ? c.fresh : Square{});
            crew.at(n).job = n <= 2 ? Job::Deal : Job::Idle;
        }
        game.grid.at(c.old).newTurf[playerClub] = 0;
        game.grid.at(c.fresh).newTurf[playerClub] = 2;
        m.openTurnPanel();
        m.tap("End Turn");
        for (int i = 0; i < 20 && m.stage().turnPanel.title->text != "Cash Report"; ++i) {
            while (m.driver().popups().back() == "message") m.closeTop();
            m.next();
        }
        ASSERT_EQ(m.stage().turnPanel.title->text, "Cash Report");

        // The page is at its top: the totals show whole inside the list's window.
        eng::ScrollView& list = *m.stage().turnPanel.cashScroll;
        EXPECT_EQ(list.scrollY(), 0);
        const eng::Rect window{list.x, list.y, list.width(), list.height()};
        const std::optional<eng::Rect> totals =
            shownAt(m, "Earnings:\nPay Crew:\nProduct Cost:\nProfit:\n\n");
        ASSERT_TRUE(totals);
        EXPECT_GE(totals->y, window.y);
        EXPECT_LE(totals->y + totals->h, window.y + window.h);

        std::optional<Note> shown = noteShowing(m.driver(), note);
        ASSERT_TRUE(shown);
        EXPECT_TRUE(onPanel(shown->box));
        const std::optional<eng::Rect> line = shownAt(m, " New Turf: -60%");
        ASSERT_TRUE(line);
        if (c.inView) {
            EXPECT_TRUE(pointsAt(m.driver(), shown->tip, named("New Turf: -60%")))
                << "arrow at " << shown->tip.x << ", " << shown->tip.y;
        } else {
            // Out of view: the arrow stands at the window's lower edge and points down at the line.
            EXPECT_GT(line->y, window.y + window.h - lineReach);
            EXPECT_TRUE(shown->direction == 3 || shown->direction == 4) << shown->direction;
            EXPECT_LE(shown->tip.y, window.y + window.h);
            EXPECT_GT(shown->tip.y, window.y + window.h - lineReach);
            EXPECT_GE(shown->tip.x, line->x);
            EXPECT_LE(shown->tip.x, line->x + line->w);
        }

        // It stays through the rest of the month and comes back with the Turn menu.
        m.next();
        EXPECT_TRUE(m.shows(note));
        for (int i = 0; i < 20 && game.state != GameState::Play; ++i) {
            while (m.driver().popups().back() == "message") m.closeTop();
            m.next();
        }
        EXPECT_FALSE(m.shows(note)) << "hidden with the panel";
        m.openTurnPanel();
        EXPECT_TRUE(m.shows(note));
        m.tap(note);
        EXPECT_FALSE(m.shows(note));
    }
}

TEST(MonthScreens, AMatchupsNotesStandOnTheTurnPanelAndOutlastThePage) {
    // The first of a few seeds whose challenge has a soldier play on after a lost first round.
    bool playedOn = false;
    for (std::uint64_t seed = 1; seed <= 30 && !playedOn; ++seed) {
        MonthScreen m(seed);
        Game& game = m.game();
        for (int flag : {21, 22}) game.tips.setFlag(flag, 0);
        const Square square = stageChallenge(game);
        // Two protectors beside the dealers, so that raiders and protectors fight it out.
        for (int n = 3; n <= 4; ++n) {
            Soldier& s = game.player().soldiers.at(n);
            game.moveSoldier(playerClub, s, square);
            s.job = Job::Protect;
        }
        std::vector<std::string> notes = {std::string(pairingNote), std::string(roundsNote)};
        m.openTurnPanel();
        m.tap("End Turn");
        for (int i = 0; i < 20 && m.stage().turnPanel.title->text != "Cash Report"; ++i) {
            while (m.driver().popups().back() == "message") m.closeTop();
            for (const eng::Item& item : m.driver().look())
                if (item.name.find("can play through the first round") != std::string::npos &&
                    std::find(notes.begin(), notes.end(), item.name) == notes.end())
                    notes.push_back(item.name);
            for (const std::string& text : notes) {
                SCOPED_TRACE(text);
                if (const std::optional<Note> shown = noteShowing(m.driver(), text)) {
                    EXPECT_TRUE(onPanel(shown->box)) << shown->box.x << " + " << shown->box.w;
                    EXPECT_TRUE(within(*shown->group, m.stage().turnPanel.group));
                }
            }
            m.next();
        }
        playedOn = notes.size() == 3;
        for (const std::string& text : notes) EXPECT_TRUE(m.shows(text)) << "after the pages: " << text;
    }
    EXPECT_TRUE(playedOn);
}

TEST(MonthScreens, TheRecruitPagesNoteStaysOnTheScreen) {
    MonthScreen m;
    m.game().tips.setFlag(18, 0);
    m.game().player().soldiers.forEach([](Soldier& s) { s.respect = 1; });  // hardly anyone joins
    m.openTurnPanel();
    m.tap("End Turn");
    for (int i = 0; i < 20 && m.stage().turnPanel.title->text != "Recruit"; ++i) {
        while (m.driver().popups().back() == "message") m.closeTop();
        m.next();
    }
    const std::optional<Note> shown = noteShowing(
        m.driver(), "Soldiers in your gang with low respect hurt your reputation and reduce recruits.");
    ASSERT_TRUE(shown);
    EXPECT_GE(shown->box.y, 0);
    EXPECT_TRUE(onPanel({shown->box.x, turnPanelArea.y, shown->box.w, 1}));
}

}  // namespace
}  // namespace dm::testing
