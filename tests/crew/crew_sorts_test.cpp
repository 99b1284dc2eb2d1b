/*
 * Recruits five soldiers whose figures put them in a different order under each sort, sorts the
 * player's crew by number and compares the names read back. The names tell the weapon, the grit or
 * the absence that decides a man's place, so a failed comparison explains itself. Sorting works on
 * the roster itself, so a later sort in a test starts from the order the earlier one left.
 */
#include "game/crew/rules/crew_sorts.h"

#include <gtest/gtest.h>

#include "game/crew/rules/recruit.h"
#include "tests/support/exact.h"

namespace dm {
namespace {

class CrewSorts : public ::testing::Test {
  protected:
    Game game;
    struct Man {
        const char* name;
        int hustle, snoop, brutality;
        Fraction edge;
        Weapon weapon;
        Job job;
    };
    void SetUp() override {
        const Man men[] = {
            {"heavy in court", 3, 1, 9, 0, Weapon::HeavyArms, Job::Court},
            {"knife, grit 4", 7, 9, 4, 0.9_exact, Weapon::Knife, Job::Idle},
            {"large", 9, 2, 2, 0, Weapon::LargeArms, Job::Deal},
            {"knife, grit 6", 1, 5, 5, 1.5_exact, Weapon::Knife, Job::Trial},
            {"small in prison", 5, 3, 2, 0, Weapon::SmallArms, Job::Prison},
        };
        for (const Man& m : men) {
            auto s = std::make_shared<Soldier>();
            s->name = m.name;
            s->hustle = m.hustle;
            s->snoop = m.snoop;
            s->brutality = m.brutality;
            s->edge = m.edge;
            s->weapon = m.weapon;
            s->job = m.job;
            recruitSoldier(game, 1, s);
        }
    }
    // Positions count from 1. Besides collecting names this checks that every soldier's own index
    // agrees with his place, so a sort must renumber the men as well as move them.
    std::vector<std::string> order() {
        std::vector<std::string> names;
        Roster& men = game.player().soldiers;
        for (int i = 1; i <= men.count(); ++i) {
            EXPECT_EQ(men.at(i).index, i);
            names.push_back(men.at(i).name);
        }
        return names;
    }
};

TEST_F(CrewSorts, HighestFirst) {
    EXPECT_TRUE(sortCrew(game, 1));
    // Hustle 9, 7, 5, 3, 1.
    EXPECT_EQ(order(), (std::vector<std::string>{"large", "knife, grit 4", "small in prison",
                                                 "heavy in court", "knife, grit 6"}));
    EXPECT_TRUE(sortCrew(game, 3));
    EXPECT_EQ(order().front(), "knife, grit 4");
    EXPECT_EQ(order().back(), "heavy in court");
    // Aim: grit, whole edge and the gun: 19, 6, 10, 8, 7.
    EXPECT_TRUE(sortCrew(game, 2));
    // The guns add 10 for heavy, 8 for large, 5 for small and 2 for a knife, so the knife with
    // edge 1.5 has 5 + 1 + 2 = 8. An edge of 0.9 adds nothing: rounded up, it would make 4 + 1 + 2
    // = 7 and tie with the small arms.
    EXPECT_EQ(order(), (std::vector<std::string>{"heavy in court", "large", "knife, grit 6",
                                                 "small in prison", "knife, grit 4"}));
}

TEST_F(CrewSorts, GunTypeLeavesTheAwayForLast) {
    EXPECT_TRUE(sortCrew(game, 4));
    // Knives by grit and whole edge (6 before 4; awaiting a verdict still counts his gun), then
    // large arms, then those in court or prison whatever they carry.
    const auto names = order();
    EXPECT_EQ(std::vector(names.begin(), names.begin() + 3),
              (std::vector<std::string>{"knife, grit 6", "knife, grit 4", "large"}));
    EXPECT_EQ(std::vector(names.begin() + 3, names.end()),
              (std::vector<std::string>{"heavy in court", "small in prison"}));  // grit 9 before grit 2
}

// For a number it does not handle, sortCrew returns false and must leave the roster untouched, so
// that the caller can apply another order.
TEST_F(CrewSorts, AvailabilityIsLeftToItsOwnOrder) {
    const auto before = order();
    EXPECT_FALSE(sortCrew(game, 5));
    EXPECT_FALSE(sortCrew(game, 0));
    EXPECT_EQ(order(), before);
}

// The index is given on joining and counts from 1. Joining a club does not place a soldier on the
// map.
TEST(RecruitSoldier, JoinsAtTheEnd) {
    Game game;
    recruitSoldier(game, 3, std::make_shared<Soldier>());
    Soldier& second = recruitSoldier(game, 3, std::make_shared<Soldier>());
    EXPECT_EQ(second.index, 2);
    EXPECT_EQ(game.club(3).soldiers.count(), 2);
    EXPECT_FALSE(second.onMap());
}

}  // namespace
}  // namespace dm
