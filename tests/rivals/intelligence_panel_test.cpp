// The "Lieutenant Reports" panel on the real screen: every report, in every city's voice and with
// the longest names, fits its box above its buttons. With DRAVIK_REPORT_SHOTS naming a folder,
// each panel is also written there as a picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/widgets.h"
#include "game/rivals/rules/advice.h"
#include "tests/rivals/reports_screen.h"
#include "tests/support/exact.h"

namespace dm::testing {
namespace {

// One report to show. The label names the failure trace and the picture file. An empty setUp means
// that the freshly built game already leads to the wanted branch; otherwise it runs after the
// advice code is set and before the panel opens.
struct Scenario {
    const char* label;
    int code;
    std::function<void(ReportsScreen&)> setUp;
};

void allRespect(ReportsScreen& r, const Fraction& respect) {
    r.crew().forEach([&](Soldier& s) { s.respect = respect; });
}
// The captain keeps his respect; only his soldiers move across the bribe's thresholds.
void rivalRespect(ReportsScreen& r, const Fraction& respect) {
    r.rival().soldiers.forEach([&](Soldier& s) {
        if (!s.isCaptain()) s.respect = respect;
    });
}
// Marks index months + 1, so 6 months sets index 7. Ten or more leaves the record blank, which is
// how ten months without a move reads.
void stashMovedMonthsAgo(ReportsScreen& r, int months) {
    r.game().stashMovement.fill(0);
    if (months < 10) r.game().stashMovement[static_cast<std::size_t>(months + 1)] = 1;
}
void speakOfRival(ReportsScreen& r) {
    r.advisor().adviceGang = rivalClub;
}
// The advisor still names the club, so the report is about a rival while the club itself is gone;
// the stash, weak spot and bribe reports each have a case for this.
void rivalGone(ReportsScreen& r) {
    speakOfRival(r);
    r.game().deadGangs[rivalClub] = 7;
}

// One report for every branch a lieutenant's report can take.
const std::vector<Scenario>& scenarios() {
    // Built once and shared by all cities, which works because the setups keep no state and act
    // only on the screen passed in.
    static const std::vector<Scenario> all{
        {"promoted", advice::promoted, {}},
        {"none", advice::none, {}},
        {"suspended", advice::suspended, {}},
        {"disloyal", 1, [](ReportsScreen& r) { r.otherLieutenant().respect = 3; }},
        {"loyal", 2, {}},
        {"loyaltyOfTheLowest", 3, [](ReportsScreen& r) { r.advisor().respect = 2; }},
        {"quarrel", advice::quarrel, {}},
        {"stashSafe", advice::stash, [](ReportsScreen& r) { stashMovedMonthsAgo(r, 2); }},
        {"stashMoveSoon", advice::stash, [](ReportsScreen& r) { stashMovedMonthsAgo(r, 6); }},
        {"stashKnown", advice::stash, [](ReportsScreen& r) { stashMovedMonthsAgo(r, 10); }},
        {"crewContent", advice::mood, [](ReportsScreen& r) { allRespect(r, 9); }},
        {"crewMixed", advice::mood, [](ReportsScreen& r) { allRespect(r, 6); }},
        {"crewRestless", advice::mood, [](ReportsScreen& r) { allRespect(r, 3); }},
        {"leastLoyal", advice::leastLoyal, {}},
        {"rivalStashNear", advice::rivalStash,
         [](ReportsScreen& r) {
             speakOfRival(r);
             // This heat is all that separates the case from rivalStashFound, which uses the same
             // code and rival.
             r.advisor().heat = 1;
         }},
        {"rivalStashFound", advice::rivalStash, speakOfRival},
        {"rivalWeakSpot", advice::rivalWeakSpot, speakOfRival},
        {"rivalWeakSpotNowhere", advice::rivalWeakSpot,
         [](ReportsScreen& r) {
             speakOfRival(r);
             Roster& rivals = r.rival().soldiers;
             // With no planned square left on any rival soldier, there is no place to name as the
             // weak spot.
             for (int i = 1; i <= rivals.count(); ++i) rivals.plan(i).square = {};
         }},
        {"rivalMainMove", advice::rivalMainMoveFirst, speakOfRival},
        {"rivalMainMoveToo", advice::rivalMainMoveLast, speakOfRival},
        {"bribeReady", advice::rivalBribe,
         [](ReportsScreen& r) {
             speakOfRival(r);
             // 2 and 4 are the highest values that still read as ready and as unhappy; 8 is
             // tempted, and 11 leaves no one to offer a bribe to.
             rivalRespect(r, 2);
         }},
        {"bribeUnhappy", advice::rivalBribe,
         [](ReportsScreen& r) {
             speakOfRival(r);
             rivalRespect(r, 4);
         }},
        {"bribeTempted", advice::rivalBribe,
         [](ReportsScreen& r) {
             speakOfRival(r);
             rivalRespect(r, 8);
         }},
        {"bribeNobody", advice::rivalBribe,
         [](ReportsScreen& r) {
             speakOfRival(r);
             rivalRespect(r, 11);
         }},
        {"rivalStashHistory", advice::rivalStash, rivalGone},
        {"rivalWeakSpotHistory", advice::rivalWeakSpot, rivalGone},
        {"bribeHistory", advice::rivalBribe, rivalGone},
        {"sideDeal", advice::sideDeal, {}},
        {"intimidate", advice::intimidate, {}},
        {"crewBonus", advice::crewBonus, {}},
        {"party", advice::partyFirst, {}},
        {"partyToo", advice::partyLast, {}},
        {"jury", advice::juryFirst, {}},
        {"juryToo", advice::juryLast, {}},
        {"snitch", advice::snitchFirst, [](ReportsScreen& r) { r.otherLieutenant().job = Job::Court; }},
        {"snitchGone", advice::snitchLast, {}},
        {"unknownCode", 25, {}},
    };
    return all;
}

/// What one lieutenant's box shows, found on the screen.
struct Box {
    eng::Rect frame;
    // The items point at live display objects, which the checks below read again, so use a Box
    // while its panel is open.
    eng::Item name, report;
    std::vector<eng::Rect> buttons;
    std::vector<std::string> labels;
};

// The cast is needed because contentBounds is not const while the items give const pointers.
eng::Rect boundsOf(const eng::DisplayObject* object) {
    return const_cast<eng::DisplayObject*>(object)->contentBounds();
}

// Climbs the parents from the object itself, so the layer counts as inside itself, and a null
// object gives false.
bool inside(const eng::DisplayObject* object, const eng::Group* layer) {
    for (const eng::DisplayObject* o = object; o; o = o->parent())
        if (o == layer) return true;
    return false;
}

/// The boxes of the open panel, from the items it shows: a star, the name, the report, the labels.
std::vector<Box> boxesOnScreen(ReportsScreen& screen) {
    const std::vector<eng::Item> all = screen.driver().look();
    std::vector<eng::Item> items;
    // The turn panel stays open underneath, so its items must be dropped before positions in the
    // list mean anything.
    for (const eng::Item& item : all)
        if (inside(item.object, screen.stage().layers.intelligence)) items.push_back(item);
    std::vector<Box> boxes;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name != "yellowStar.png") continue;
        Box box;
        const eng::DisplayObject* star = items[i].object;
        eng::Group* list = star->parent();
        // The frame is found by its place: it must be the child just before the star in the same
        // group.
        auto* frame = dynamic_cast<eng::Shape*>(&list->child(list->indexOf(*star) - 1));
        // ASSERT macros cannot be used in a function that returns a value, so a missing frame is
        // recorded and the box skipped, which then also shows in the caller's count.
        EXPECT_NE(frame, nullptr);
        if (!frame) continue;
        box.frame = frame->contentBounds();
        // at throws if a star is not followed by a name and a report, where [] would read past the
        // end.
        box.name = items.at(i + 1);
        box.report = items.at(i + 2);
        for (std::size_t j = i + 3; j < items.size(); ++j) {
            auto* button = dynamic_cast<const eng::Button*>(items[j].object->parent());
            // A label's parent is its button, so the first item without one, such as the next
            // lieutenant's star, ends this box.
            if (!button) break;
            box.buttons.push_back(boundsOf(button));
            box.labels.push_back(items[j].name);
        }
        boxes.push_back(box);
    }
    return boxes;
}

/// The height of a report's drawn lines: the padding lines at its end take room but show nothing.
float drawnHeight(const eng::Item& item) {
    auto* text = const_cast<eng::Text*>(dynamic_cast<const eng::Text*>(item.object));
    const eng::TextLayout& layout = text->layout();
    std::size_t lines = layout.lines.size();
    while (lines > 0 && (layout.lines[lines - 1] == " ." || layout.lines[lines - 1].empty())) --lines;
    // Only trailing padding is dropped: with 6 lines, the last two of them padding, 4 line heights
    // remain, and a blank line in the middle still counts.
    return layout.lineHeight * static_cast<float>(lines);
}

void expectFits(const Box& box, const std::string& where) {
    const eng::Rect& f = box.frame;
    const eng::Rect& name = box.name.bounds;
    EXPECT_GE(name.x, f.x) << where;
    EXPECT_LE(name.x + name.w, f.x + f.w) << where << ": " << box.name.name;
    const eng::Rect& report = box.report.bounds;
    EXPECT_GE(report.y, name.y + name.h - 1) << where;
    EXPECT_GE(report.x, f.x) << where;
    EXPECT_LE(report.x + report.w, f.x + f.w) << where;
    auto* text = const_cast<eng::Text*>(dynamic_cast<const eng::Text*>(box.report.object));
    EXPECT_LE(text->layout().width, report.w + 0.5f) << where;
    // The floor is the top of the highest button, or the frame's bottom without buttons. For a
    // frame ending at 220 and buttons at 195 and 200 it is 195, so a report drawn from 130 may be
    // 65 high.
    float floor = f.y + f.h;
    for (const eng::Rect& b : box.buttons) {
        EXPECT_GE(b.x, f.x) << where;
        EXPECT_LE(b.x + b.w, f.x + f.w) << where;
        EXPECT_LE(b.y + b.h, f.y + f.h) << where;
        floor = std::min(floor, b.y);
    }
    for (std::size_t i = 1; i < box.buttons.size(); ++i)
        EXPECT_LE(box.buttons[i - 1].x + box.buttons[i - 1].w, box.buttons[i].x) << where;
    EXPECT_LE(report.y + drawnHeight(box.report), floor) << where << ":\n" << box.report.name;
}

class ReportsInEveryVoice : public ::testing::TestWithParam<const char*> {};

TEST_P(ReportsInEveryVoice, EveryReportFitsItsBoxAboveItsButtonsWithTheLongestNames) {
    ReportsScreen screen(GetParam());
    const char* shots = std::getenv("DRAVIK_REPORT_SHOTS");
    const std::string city(cityKey(screen.game().city));
    for (const Scenario& s : scenarios()) {
        SCOPED_TRACE(city + " " + s.label);
        // Each case starts from a rebuilt game, because the setups change respect, jobs, plans and
        // dead clubs that would otherwise carry over into the next report.
        screen.rebuild();
        screen.advisor().advice = s.code;
        if (s.setUp) s.setUp(screen);
        screen.openPanel();
        const std::vector<Box> boxes = boxesOnScreen(screen);
        ASSERT_EQ(boxes.size(), 2u);  // both lieutenants
        EXPECT_EQ(boxes[0].name.name, advisorName);
        for (const Box& box : boxes) expectFits(box, s.label);
        EXPECT_TRUE(screen.driver().shows("End"));
        if (shots) screen.driver().shot(std::filesystem::path(shots) / (city + "-" + s.label + ".png"));
        screen.closeAll();
    }
}

INSTANTIATE_TEST_SUITE_P(Cities, ReportsInEveryVoice,
                         ::testing::Values("Poetown\n1985", "Sandquerque\n2010", "Chicago\n1925"));

TEST(IntelligencePanel, OpensOverTheTurnPanelAndTheOverlayClosesItAlone) {
    ReportsScreen screen("Poetown\n1985");
    screen.openPanel();
    EXPECT_TRUE(screen.driver().shows("Lieutenant Reports"));
    EXPECT_EQ(boxesOnScreen(screen).size(), 2u);
    // A tap on the panel itself does not close it.
    screen.driver().tapAt(160, 40);
    EXPECT_EQ(screen.driver().popups(), (std::vector<std::string>{"turn", "intelligence"}));
    // This point lies on the overlay outside the panel; the tap removes just the top popup.
    screen.driver().tapAt(160, 415);
    EXPECT_EQ(screen.driver().popups(), (std::vector<std::string>{"turn"}));
    EXPECT_FALSE(screen.driver().shows("Lieutenant Reports"));
    EXPECT_TRUE(screen.driver().shows("Intelligence"));
}

TEST(IntelligencePanel, AClubWithoutLieutenantsSeesOnlyTheTitleAndEnd) {
    ReportsScreen screen("Poetown\n1985");
    screen.crew().forEach([](Soldier& s) {
        // They are demoted before the panel opens and stay in the crew, so only the missing rank
        // explains the empty panel.
        if (s.isLieutenant()) s.rank = Rank::Scout;
    });
    screen.openPanel();
    EXPECT_TRUE(screen.driver().shows("Lieutenant Reports"));
    EXPECT_TRUE(screen.driver().shows("End"));
    EXPECT_TRUE(boxesOnScreen(screen).empty());
}

TEST(IntelligencePanel, ReopeningInTheSameMonthTellsTheSameQuarrel) {
    ReportsScreen screen("Poetown\n1985");
    screen.advisor().advice = advice::quarrel;
    screen.openPanel();
    const std::string first = boxesOnScreen(screen).at(0).report.name;
    // Read after the first opening, so a cost already taken is included and a second charge would
    // show as a difference.
    const Fraction respect = screen.advisor().respect;
    screen.closeAll();
    screen.openPanel();
    EXPECT_EQ(boxesOnScreen(screen).at(0).report.name, first);
    EXPECT_EQ(screen.advisor().respect, respect);  // the quarrel's cost is taken once
}

}  // namespace
}  // namespace dm::testing
