// A real game on the driver, set up for the lieutenants' reports: a crew of long-named soldiers
// with two lieutenants, a rival club of long names, and the Turn panel one tap away.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/rivals/fixture.h"
#include "tests/support/played_game.h"

namespace dm::testing {

// Names as long as the name makers go, and a little more.
inline constexpr const char* captainName = "Big Daddy Wojciechowski";
inline constexpr const char* advisorName = "Short Change Casamottane";
inline constexpr const char* otherLieutenantName = "Smokestack Szczepankowski";
inline constexpr const char* scoutNames[] = {"Lil Bartholomew McCrimmon", "Hollywood Vandenberghe"};
inline constexpr const char* rivalCaptainName = "Moneybags Kowalczykowski";
inline constexpr const char* rivalSoldierName = "Knuckles Montemaggiore";
inline constexpr int rivalClub = 2;

class ReportsScreen : public PlayedGame {
  public:
    /// Starts a new game in a city through the menu ("Poetown\n1985", "Sandquerque\n2010" or
    /// "Chicago\n1925") and gives the player the crew described above.
    explicit ReportsScreen(const std::string& cityButton)
        : PlayedGame("reports", {3, 480, 854, R"({"chicago": 1})"}) {
        startNewGame(cityButton);
        Tips& tips = game().tips;
        for (Tip t : {Tip::EndTurnNote, Tip::BuyGunsNote}) tips.mark(t);
        tips.mark(46);  // the intelligence note on the Turn panel
        stage().layers.hints->clear();
        for (Region& r : game().grid.regions()) longestRegion_ = std::max(longestRegion_, r.name, bySize);
        for (Region& r : game().grid.regions()) r.name = longestRegion_;
        Roster& rivals = rival().soldiers;
        for (int i = 1; i <= rivals.count(); ++i) rivalsAsDealt_.push_back({rivals.at(i), rivals.plan(i)});
        rebuild();
    }
    Roster& crew() { return game().player().soldiers; }
    Soldier& advisor() { return named(advisorName); }
    Soldier& otherLieutenant() { return named(otherLieutenantName); }
    /// The player's soldier of that name; the test fails when there is none.
    Soldier& named(const std::string& name) {
        for (int i = 1; i <= crew().count(); ++i)
            if (crew().at(i).name == name) return crew().at(i);
        ADD_FAILURE() << "no " << name;
        return crew().at(1);
    }
    Club& rival() { return game().club(rivalClub); }

    /// The Turn panel, then "Intelligence".
    void openPanel() {
        ASSERT_TRUE(driver().tap("turnButton.png"));
        ASSERT_TRUE(driver().tap("Intelligence"));
        ASSERT_EQ(driver().popups(), (std::vector<std::string>{"turn", "intelligence"}));
    }
    /// Taps the overlay until every popup is closed.
    void closeAll() {
        for (int i = 0; i < 6 && !driver().popups().empty(); ++i) closeTop();
    }

  private:
    static bool bySize(const std::string& a, const std::string& b) { return a.size() < b.size(); }

  public:
    /// The crew afresh, with no advice, and the rival club as the new game dealt it (under long
    /// names); every square bears the city's longest name.
    void rebuild() {
        Game& g = game();
        while (!crew().empty()) g.removeSoldier(playerClub, crew().at(1));
        join(g, playerClub, captainName, Rank::Captain);
        join(g, playerClub, advisorName, Rank::Lieutenant).respect = 6;
        join(g, playerClub, otherLieutenantName, Rank::Lieutenant).respect = 5;
        for (const char* name : scoutNames) join(g, playerClub, name).respect = 7;
        crew().forEach([](Soldier& s) { s.advice = 0; });
        g.rivals.quarrels.clear();
        g.stashMovement.fill(1);
        g.stashMovement[0] = g.stashMovement[1] = 0;  // as at a new game: moved a month ago

        Roster& rivals = rival().soldiers;
        for (int i = 1; i <= rivals.count() && i <= static_cast<int>(rivalsAsDealt_.size()); ++i) {
            Soldier& s = rivals.at(i);
            const auto& [dealt, plan] = rivalsAsDealt_[static_cast<std::size_t>(i - 1)];
            s.respect = dealt.respect;
            s.job = dealt.job;
            rivals.plan(i) = plan;
            s.name = s.isCaptain() ? rivalCaptainName : rivalSoldierName + std::string(" ") + "IVX"[i % 3];
        }
        rival().name = std::string(rivalCaptainName) + "'s Crew";
        g.deadGangs[rivalClub] = 0;
    }
    const std::string& longestRegion() const { return longestRegion_; }

  private:
    std::string longestRegion_;
    std::vector<std::pair<Soldier, PlanEntry>> rivalsAsDealt_;  // and their plans
};

}  // namespace dm::testing
