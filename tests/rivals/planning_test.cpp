#include "game/rivals/rules/planning.h"

#include "game/crew/rules/colouring.h"
#include "tests/rivals/fixture.h"

namespace dm {
namespace {

using testing::join;

/// Two squares side by side: L = (1,1) and R = (2,1). Club 2 plans; the player deals on R.
class Planning : public ::testing::Test {
  protected:
    Planning() {
        testing::blankMap(game, 2, 1);
        for (int g = 2; g <= clubCount; ++g) game.club(g).personality = 2;
    }
    Soldier& rival(std::string name, int hustle, int brutality, Square at = {}, Job job = Job::Idle) {
        Soldier& s = join(game, 2, std::move(name), Rank::Scout, job, at);
        s.hustle = hustle;
        s.brutality = brutality;
        return s;
    }
    void playerDealer(int hustle, int brutality, Weapon weapon = Weapon::Knife) {
        Soldier& s = join(game, playerClub, "Dealer", Rank::Scout, Job::Deal, R);
        s.hustle = hustle;
        s.brutality = brutality;
        s.weapon = weapon;
    }
    /// Plans with personality 2's fight rolls: case C draws two a square (the chance, then the
    /// random term), the other cases one; clubs 3 and 4 have nobody and rate case C.
    void place(std::vector<int> club2Rolls) {
        recolorSquares(game);
        for (int n = 0; n < 2 * 2 * 2; ++n) club2Rolls.push_back(2);
        game.dice.script(club2Rolls);
        AIplace(game);
        EXPECT_FALSE(game.dice.scripted());
    }
    PlanEntry plan(int i) const { return game.club(2).soldiers.plan(i); }
    static constexpr Square L{1, 1}, R{2, 1};
    Game game;
};

TEST_F(Planning, DealersGoBestHustleFirstWhileTheCapAllows) {
    game.grid.at(R).capacity = 2;
    playerDealer(4, 3);  // counts 2 hustle on R
    Soldier& cap = rival("Cap", 3, 8);
    cap.rank = Rank::Captain;
    cap.weapon = Weapon::SmallArms;
    rival("Deal7", 7, 2, L);
    rival("Deal6", 6, 3);
    rival("Hurt", 9, 1, {}, Job::Recover);
    rival("One", 1, 9);
    // Deal R 1, deal L 0, fight L -20, fight R -20.
    place({2, 0, 2, 0});
    EXPECT_EQ(plan(1), (PlanEntry{Job::Deal, L}));  // 7 + 6 + 2 on R left no room under 16
    EXPECT_EQ(plan(2), (PlanEntry{Job::Deal, R}));
    EXPECT_EQ(plan(3), (PlanEntry{Job::Deal, R}));
    EXPECT_EQ(plan(4), (PlanEntry{Job::Idle, {}}));    // recovering: no move
    EXPECT_EQ(plan(5), (PlanEntry{Job::Protect, L}));  // hustle 1 never deals
}

TEST_F(Planning, ARaidOptionSendsProtectorsUntilItsPowerComesWithinThreeOfTheDealers) {
    playerDealer(1, 10, Weapon::HeavyArms);  // 20 power dealing on R
    rival("S1", 1, 4, R);                    // 6, standing on R
    for (int b : {3, 2, 1, 1}) rival("S", 1, b);
    game.club(2).soldiers.plan(1) = {Job::Deal, R};  // last month's plan: a raid option on R
    place({2, 0, 0});
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(plan(i), (PlanEntry{Job::Protect, R})) << i;
    EXPECT_EQ(plan(5), (PlanEntry{Job::Raid, R}));  // planned power 18: within 3 of 20
}

TEST_F(Planning, ARaidOptionTakesRaidersWhileItStaysBelowTwiceTheDealers) {
    playerDealer(1, 6);  // 8 power on R
    rival("S1", 1, 4, R);
    for (int b : {3, 2, 1, 1}) rival("S", 1, b);
    game.club(2).soldiers.plan(1) = {Job::Deal, R};
    place({2, 0, 0});
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(plan(i), (PlanEntry{Job::Raid, R})) << i;  // 6, 11, 15, 18
    EXPECT_EQ(plan(5), (PlanEntry{Job::Protect, L}));
}

TEST_F(Planning, AProtectOptionTurnsIntoARaidOnceItsPowerComesNearAndThatSoldierRaids) {
    game.club(2).personality = 1;  // so that the random term ranks R's fight above L's
    playerDealer(1, 10, Weapon::HeavyArms);
    for (int b : {4, 3, 2, 1, 1}) rival("S", 1, b);  // nobody on the map: every average test passes
    place({2, 0, 2, 4});                             // L: -20 + 0, R: -20 + 5
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(plan(i), (PlanEntry{Job::Protect, R})) << i;  // 6, 11, 15, 18
    EXPECT_EQ(plan(5), (PlanEntry{Job::Raid, R}));
}

TEST_F(Planning, APrisonerIsPlannedLikeAnyoneElseButNobodyInCourtIs) {
    rival("Jailed", 5, 2, {}, Job::Prison).prisontime = 3;
    rival("Court", 6, 2, {}, Job::Court);
    place({2, 0, 2, 0});  // deal L 1 and deal R 1 above both fights
    EXPECT_EQ(plan(1), (PlanEntry{Job::Deal, L}));
    EXPECT_EQ(plan(2), (PlanEntry{Job::Idle, {}}));
    AIdeploy(game);  // the prisoner's move is never made
    EXPECT_FALSE(game.club(2).soldiers.at(1).onMap());
    EXPECT_EQ(game.club(2).soldiers.at(1).job, Job::Prison);
}

TEST_F(Planning, DeploymentCarriesThePlanOut) {
    game.club(2).large = 1;
    Soldier& heavy = rival("Heavy", 5, 5, L);
    heavy.weapon = Weapon::HeavyArms;
    Soldier& guard = rival("Guard", 5, 5);
    guard.weapon = Weapon::HeavyArms;
    Soldier& jailed = rival("Jailed", 5, 5, {}, Job::Prison);
    jailed.prisontime = 4;
    Soldier& hurt = rival("Hurt", 5, 5, L, Job::Recover);
    hurt.recovery = 1;
    Soldier& court = rival("Court", 5, 5, {}, Job::Court);
    Soldier& waits = rival("Waits", 5, 5, R, Job::Protect);
    Soldier& nowhere = rival("Nowhere", 5, 5, {}, Job::Raid);
    Roster& r = game.club(2).soldiers;
    r.plan(1) = {Job::Deal, R};
    r.plan(2) = {Job::Protect, R};
    r.plan(3) = {Job::Raid, R};  // a prisoner's move is never made
    r.plan(4) = {Job::Deal, R};
    r.plan(5) = {Job::Deal, R};
    r.plan(6) = {Job::Idle, R};
    r.plan(7) = {Job::Idle, {}};
    AIdeploy(game);
    EXPECT_EQ(heavy.square, R);
    EXPECT_EQ(heavy.job, Job::Deal);
    EXPECT_EQ(heavy.weapon, Weapon::LargeArms);
    EXPECT_EQ(game.club(2).heavy, 1);
    EXPECT_EQ(guard.weapon, Weapon::HeavyArms);
    EXPECT_EQ(guard.job, Job::Protect);
    EXPECT_FALSE(jailed.onMap());
    EXPECT_EQ(jailed.job, Job::Prison);
    EXPECT_EQ(hurt.square, L);
    EXPECT_EQ(court.job, Job::Court);
    EXPECT_EQ(waits.job, Job::Idle);
    EXPECT_EQ(waits.square, R);
    EXPECT_FALSE(nowhere.onMap());
    EXPECT_EQ(nowhere.job, Job::Idle);
    EXPECT_EQ(game.grid.at(R).of(2).size(), 3u);
    EXPECT_TRUE(game.grid.at(L).of(2).size() == 1 && game.grid.at(L).of(2)[0] == &hurt);
}

TEST_F(Planning, AnEliminatedRivalRatesEverythingAndPlansNobody) {
    place({2, 0, 2, 0});
    EXPECT_EQ(game.club(2).soldiers.count(), 0);
}

TEST(Arming, GunTypesByStockAndJob) {
    Game game;
    Club& c = game.club(3);
    EXPECT_EQ(AIgunType(game, 3, Job::Raid), Weapon::Knife);
    c.small = 1;
    EXPECT_EQ(AIgunType(game, 3, Job::Deal), Weapon::SmallArms);
    c.large = 2;
    c.heavy = 1;
    EXPECT_EQ(AIgunType(game, 3, Job::Deal), Weapon::LargeArms);
    EXPECT_EQ(AIgunType(game, 3, Job::Prison), Weapon::HeavyArms);
    join(game, 3, "Boss", Rank::Captain);
    join(game, 3, "Lt", Rank::Lieutenant);
    join(game, 3, "Scout");
    EXPECT_EQ(countLieutenants(game, 3), 2);
}

}  // namespace
}  // namespace dm
