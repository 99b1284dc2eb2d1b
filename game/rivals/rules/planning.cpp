#include "game/rivals/rules/planning.h"

#include <algorithm>
#include <vector>

#include "game/crew/rules/guns.h"
#include "game/rivals/rules/ratings.h"

namespace dm {
namespace {

/// One club's assignment of its free soldiers to its sorted options. Everything the steps ask of
/// the plan is kept per square as it changes, so that each step costs one walk of the roster.
class Assignment {
  public:
    Assignment(Game& game, int g) : roster_(game.club(g).soldiers), grid_(game.grid) {
        const std::size_t squares = game.grid.regions().size();
        power_.assign(squares, 0);
        dealHustle_.assign(squares, 0);
        raiders_.assign(squares, 0);
        othersHustle_.assign(squares, 0);
        enemyDealers_.assign(squares, 0);
        for (int x = 1; x <= grid_.width(); ++x)
            for (int y = 1; y <= grid_.height(); ++y) {
                const Square sq{x, y};
                const std::size_t k = slot(sq);
                for (int c = 1; c <= clubCount; ++c) {
                    if (c == g) continue;
                    for (const Soldier* s : grid_.at(sq).of(c)) othersHustle_[k] += s->hustle / 2.0;
                    enemyDealers_[k] = std::max(enemyDealers_[k], dealerPower(game, sq, c));
                }
            }
        clubPower_ = gangPower(game, g);
        heldCapacity_ = heldCapacity(game, g);
        // A fresh plan: everybody idle where he stands.
        roster_.resetPlans();
        free_.assign(static_cast<std::size_t>(roster_.count()) + 1, false);
        aim_.assign(free_.size(), 0);
        for (int i = 1; i <= roster_.count(); ++i) {
            const Soldier& s = roster_.at(i);
            aim_[static_cast<std::size_t>(i)] = cleanPower(s);
            free_[static_cast<std::size_t>(i)] = s.job != Job::Recover && s.job != Job::Court;
            if (grid_.contains(s.square)) power_[slot(s.square)] += cleanPower(s);
        }
    }

    /// One step for the top option: true when a soldier took it, false when it is dropped.
    bool step(AIoption& option) { return option.job == Job::Deal ? dealer(option) : fighter(option); }

  private:
    std::size_t slot(Square s) const {
        return static_cast<std::size_t>((s.x - 1) * grid_.height() + s.y - 1);
    }

    bool dealer(const AIoption& option) {
        const std::size_t k = slot(option.square);
        const int capacity = grid_.at(option.square).capacity;
        int best = 0;
        for (int i = 1; i <= roster_.count(); ++i) {
            if (!free_[static_cast<std::size_t>(i)]) continue;
            const int hustle = roster_.at(i).hustle;
            if (hustle == 1 || !underHustleCap(dealHustle_[k] + hustle + othersHustle_[k], capacity))
                continue;
            if (best == 0 || hustle > roster_.at(best).hustle) best = i;
        }
        if (best == 0) return false;
        give(best, Job::Deal, option.square);
        return true;
    }

    bool fighter(AIoption& option) {
        const std::size_t k = slot(option.square);
        const long long enemy = enemyDealers_[k], planned = power_[k];
        const long long capacity = grid_.at(option.square).capacity;
        const long long club = clubPower_, held = heldCapacity_;
        Job job = option.job;
        bool take = false;
        if (option.job == Job::Protect) {
            if (enemy > 0 && enemy < planned + 3) {
                // Close enough to the dealers here to go for them: from now on this is a raid,
                // and this step's soldier already raids.
                option.job = job = Job::Raid;
                take = true;
            } else {
                take = planned * held < club * capacity;
            }
        } else {
            if (planned + 3 < enemy) job = Job::Protect;
            take = (planned < 2 * enemy && planned * held < 3 * club * capacity) || raiders_[k] == 0;
        }
        if (!take) return false;
        int best = 0;
        for (int i = 1; i <= roster_.count(); ++i)
            if (free_[static_cast<std::size_t>(i)] &&
                (best == 0 || aim_[static_cast<std::size_t>(i)] > aim_[static_cast<std::size_t>(best)]))
                best = i;
        if (best == 0) return false;
        give(best, job, option.square);
        return true;
    }

    void give(int i, Job job, Square to) {
        PlanEntry& entry = roster_.plan(i);
        const int aim = aim_[static_cast<std::size_t>(i)];
        if (grid_.contains(entry.square)) power_[slot(entry.square)] -= aim;
        entry = {job, to};
        const std::size_t k = slot(to);
        power_[k] += aim;
        if (job == Job::Deal) dealHustle_[k] += roster_.at(i).hustle;
        if (job == Job::Raid) ++raiders_[k];
        free_[static_cast<std::size_t>(i)] = false;
    }

    Roster& roster_;
    const Grid& grid_;
    // Per square, column by column.
    std::vector<int> power_;            // aim of every plan entry ending here
    std::vector<double> dealHustle_;    // hustle of the planned dealers
    std::vector<int> raiders_;          // planned raiders
    std::vector<double> othersHustle_;  // half the hustle of other clubs' soldiers standing here
    std::vector<int> enemyDealers_;     // the strongest other club's dealers' aim
    // Per roster position, from 1.
    std::vector<bool> free_;  // still idle and neither recovering nor in court
    std::vector<int> aim_;
    int clubPower_ = 0, heldCapacity_ = 0;
};

void planClub(Game& game, int g) {
    std::vector<AIoption> options;
    options.reserve(game.grid.regions().size() * 2);
    // Rated on last month's plan, before it is reset.
    for (int x = 1; x <= game.grid.width(); ++x)
        for (int y = 1; y <= game.grid.height(); ++y) {
            options.push_back(AIdealRating(game, {x, y}, g));
            options.push_back(AIfightRating(game, {x, y}, g));
        }
    std::stable_sort(options.begin(), options.end(), byRating);
    Assignment assignment(game, g);
    for (AIoption& option : options)
        while (assignment.step(option)) {
        }
}

}  // namespace

void AIplace(Game& game) {
    for (int g = 2; g <= clubCount; ++g) planClub(game, g);
}

void AIdeploy(Game& game) {
    for (int g = 2; g <= clubCount; ++g) {
        Roster& roster = game.club(g).soldiers;
        for (int i = 1; i <= roster.count(); ++i) {
            Soldier& s = roster.at(i);
            if (s.recovery != 0 || s.prisontime != 0 || s.job == Job::Court) continue;
            const PlanEntry entry = roster.plan(i);
            if (!game.grid.contains(entry.square)) {
                game.moveSoldier(g, s, {});
                s.job = Job::Idle;
                continue;
            }
            game.moveSoldier(g, s, entry.square);
            s.job = entry.job;
            if (s.job == Job::Deal && s.weapon == Weapon::HeavyArms)
                equipWeapon(game, g, s, AIgunType(game, g, Job::Deal));
        }
    }
}

Weapon AIgunType(const Game& game, int g, Job job) {
    const Club& club = game.club(g);
    if (club.heavy > 0 && job != Job::Deal) return Weapon::HeavyArms;
    if (club.large > 0) return Weapon::LargeArms;
    if (club.small > 0) return Weapon::SmallArms;
    return Weapon::Knife;
}

int countLieutenants(const Game& game, int g) {
    return game.club(g).lieutenantCount();
}

}  // namespace dm
