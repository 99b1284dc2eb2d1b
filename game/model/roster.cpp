/*
 * Keeps each soldier's index equal to his position plus one in the member list. Removing and
 * sorting change the list first and renumber afterwards, while add and put set the one index they
 * affect. A plan sits in the same entry as its soldier, so it moves with him.
 */
#include "game/model/roster.h"

#include <algorithm>
#include <stdexcept>

namespace dm {

Soldier& Roster::add(std::shared_ptr<Soldier> soldier) {
    members_.push_back({std::move(soldier), {}});
    Soldier& s = *members_.back().soldier;
    // The soldier is already in the list, so the count is his own position.
    s.index = count();
    members_.back().plan = {Job::Idle, s.square};
    return s;
}

Soldier& Roster::put(int n, std::shared_ptr<Soldier> soldier) {
    if (n < 1 || n > count() + 1) throw std::out_of_range("roster position");
    if (n == count() + 1) return add(std::move(soldier));
    // The previous holder of the position is dropped from the roster, and the new one starts with
    // a default plan: idle at (0, 0).
    members_[static_cast<std::size_t>(n - 1)] = {std::move(soldier), {}};
    Soldier& s = *members_[static_cast<std::size_t>(n - 1)].soldier;
    s.index = n;
    return s;
}

std::shared_ptr<Soldier> Roster::remove(const Soldier& soldier) {
    auto it = std::find_if(members_.begin(), members_.end(),
                           [&](const Member& m) { return m.soldier.get() == &soldier; });
    if (it == members_.end()) return nullptr;
    // This copy keeps the soldier alive through the erase, even if the roster was his last owner.
    // He leaves with his old index, as renumber reaches only those who stay.
    auto taken = it->soldier;
    members_.erase(it);
    renumber();
    return taken;
}

std::vector<std::shared_ptr<Soldier>> Roster::removeIf(const std::function<bool(const Soldier&)>& pick) {
    std::vector<std::shared_ptr<Soldier>> taken;
    std::vector<Member> kept;
    for (auto& m : members_) {
        // Entries already passed have been moved from and hold null until the list is replaced
        // below, so the test must not look into this roster.
        if (pick(*m.soldier))
            taken.push_back(std::move(m.soldier));
        else
            kept.push_back(std::move(m));
    }
    members_ = std::move(kept);
    renumber();
    return taken;
}

void Roster::sort(const std::function<bool(const Soldier&, const Soldier&)>& before) {
    std::stable_sort(members_.begin(), members_.end(),
                     [&](const Member& a, const Member& b) { return before(*a.soldier, *b.soldier); });
    renumber();
}

void Roster::resetPlans() {
    for (auto& m : members_) m.plan = {Job::Idle, m.soldier->square};
}

int Roster::positionOf(const Soldier& soldier) const {
    for (std::size_t i = 0; i < members_.size(); ++i)
        if (members_[i].soldier.get() == &soldier) return static_cast<int>(i) + 1;
    return 0;
}

void Roster::renumber() {
    for (std::size_t i = 0; i < members_.size(); ++i) members_[i].soldier->index = static_cast<int>(i) + 1;
}

}  // namespace dm
