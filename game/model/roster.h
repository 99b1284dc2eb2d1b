// A club's soldiers in order, numbered from 1, each with the move his club has planned for him.
// The roster is the one keeper of the soldiers' index values and of the plan's order.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/model/soldier.h"

namespace dm {

/// A rival's planned move for the coming end of turn.
struct PlanEntry {
    Job job = Job::Idle;
    Square square;
    friend bool operator==(const PlanEntry&, const PlanEntry&) = default;
};

class Roster {
  public:
    int count() const { return static_cast<int>(members_.size()); }
    bool empty() const { return members_.empty(); }

    /// The soldier at position n, from 1.
    Soldier& at(int n) { return *members_.at(static_cast<std::size_t>(n - 1)).soldier; }
    const Soldier& at(int n) const { return *members_.at(static_cast<std::size_t>(n - 1)).soldier; }
    std::shared_ptr<Soldier> shared(int n) const {
        return members_.at(static_cast<std::size_t>(n - 1)).soldier;
    }
    PlanEntry& plan(int n) { return members_.at(static_cast<std::size_t>(n - 1)).plan; }
    const PlanEntry& plan(int n) const { return members_.at(static_cast<std::size_t>(n - 1)).plan; }

    /// Appends a soldier at position count() + 1 and gives him that index.
    Soldier& add(std::shared_ptr<Soldier> soldier);
    /// Puts a soldier at position n (1 to count() + 1), as the loader does; closes no gap.
    Soldier& put(int n, std::shared_ptr<Soldier> soldier);
    /// Takes a soldier out, closes the gap and renumbers the rest. Returns him.
    std::shared_ptr<Soldier> remove(const Soldier& soldier);
    /// Takes out every soldier the test picks, keeping the order of the rest.
    std::vector<std::shared_ptr<Soldier>> removeIf(const std::function<bool(const Soldier&)>& pick);
    void clear() { members_.clear(); }

    /// Reorders by a strict weak order (stable) and renumbers; plans travel with their soldiers.
    void sort(const std::function<bool(const Soldier&, const Soldier&)>& before);

    /// Every plan back to idle where the soldier stands.
    void resetPlans();

    /// Position of a soldier in this roster, or 0.
    int positionOf(const Soldier& soldier) const;
    bool holds(const Soldier& soldier) const { return positionOf(soldier) > 0; }

    // Iteration over the soldiers in order.
    template <typename F>
    void forEach(F&& f) {
        for (auto& m : members_) f(*m.soldier);
    }
    template <typename F>
    void forEach(F&& f) const {
        for (const auto& m : members_) f(static_cast<const Soldier&>(*m.soldier));
    }

  private:
    struct Member {
        std::shared_ptr<Soldier> soldier;
        PlanEntry plan;
    };
    void renumber();
    std::vector<Member> members_;
};

}  // namespace dm
