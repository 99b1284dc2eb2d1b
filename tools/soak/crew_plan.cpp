#include "tools/soak/crew_plan.h"

#include <algorithm>
#include <cstdlib>

namespace dm::soak {
namespace {

bool available(const Soldier& s) {
    return s.job == Job::Idle && !s.onMap() && s.recovery == 0 && s.prisontime == 0;
}

int rivalDealers(const Region& r) {
    int n = 0;
    for (int g = 2; g <= clubCount; ++g)
        for (const Soldier* s : r.of(g))
            if (s->job == Job::Deal) ++n;
    return n;
}

int dealerHustle(const Region& r, int g) {
    int h = 0;
    for (const Soldier* s : r.of(g))
        if (s->job == Job::Deal) h += s->hustle;
    return h;
}

int countJob(const Region& r, Job job) {
    int n = 0;
    for (const Soldier* s : r.of(playerClub))
        if (s->job == job) ++n;
    return n;
}

/// New turf where nobody deals, else room on the turf, else the stash's square.
template <typename Near>
Square dealingSquare(Game& g, const Soldier& s, const std::vector<Square>& turf, Near nearTurf,
                     std::mt19937_64& rng) {
    std::optional<Square> best;
    int bestScore = -1;
    for (const Region& r : g.grid.regions()) {
        if (rivalDealers(r) > 0) continue;
        const int room = r.hustleCap() - dealerHustle(r, playerClub);
        if (room < s.hustle / 2 + 1) continue;
        const bool mine = std::find(turf.begin(), turf.end(), r.square) != turf.end();
        if (!mine && !nearTurf(r.square) && !turf.empty()) continue;
        // A lieutenant goes where no lieutenant supervises yet; new ground counts most.
        bool supervised = false;
        for (const Soldier* o : r.of(playerClub)) supervised |= o->rank != Rank::Scout;
        // New ground only while the crew is big enough to hold it.
        const bool grow = g.player().soldiers.count() > 2 * static_cast<int>(turf.size());
        int score = room + (mine == grow ? 0 : 20) + (s.rank != Rank::Scout && !supervised ? 30 : 0);
        score += static_cast<int>(rng() % 5);
        if (score > bestScore) bestScore = score, best = r.square;
    }
    if (best) return *best;
    return g.player().stash.onMap() ? g.player().stash : (turf.empty() ? Square{1, 1} : turf.front());
}

}  // namespace

std::optional<Intent> nextIntent(Game& g, const MonthMemory& memory, std::mt19937_64& rng) {
    Club& me = g.player();
    std::vector<std::shared_ptr<Soldier>> crew;
    for (int n = 1; n <= me.soldiers.count(); ++n) crew.push_back(me.soldiers.shared(n));
    int knives = 0;
    for (const auto& s : crew) knives += s->weapon == Weapon::Knife && s->job != Job::Prison;
    const GunOffer& offer = g.gunOffer;
    const int spare = offer.grade == Weapon::SmallArms   ? me.small
                      : offer.grade == Weapon::LargeArms ? me.large
                                                         : me.heavy;
    // Guns while some of the crew carry knives, or better guns than the crew has.
    if (!memory.bought && g.turn > 1 && offer.quantity > offer.bought &&
        me.cash > offer.cost * offer.quantity + 8000 && (knives > spare || offer.grade != Weapon::SmallArms))
        return Intent{Intent::Buy, {}, {}, Job::Idle, Weapon::Knife, 0};

    // Arm the fighters first: raiders and protectors, then the dealers with what is left.
    for (Job fighting : {Job::Raid, Job::Protect, Job::Deal})
        for (const auto& s : crew) {
            if (s->job != fighting || !s->onMap() || memory.skip.count(s.get())) continue;
            for (Weapon w : {Weapon::HeavyArms, Weapon::LargeArms, Weapon::SmallArms}) {
                if (w == Weapon::HeavyArms && fighting == Job::Deal) continue;
                if (static_cast<int>(w) <= static_cast<int>(s->weapon) || me.stock(w) == 0) continue;
                return Intent{Intent::Gear, s, {}, Job::Idle, w, 0};
            }
        }

    std::vector<Square> turf;
    for (const Region& r : g.grid.regions())
        if (r.controller == playerClub || countJob(r, Job::Deal) > 0) turf.push_back(r.square);
    auto nearTurf = [&](Square sq) {
        for (Square t : turf)
            if (std::abs(t.x - sq.x) + std::abs(t.y - sq.y) <= 1) return true;
        return false;
    };
    int crewSize = 0, raiders = 0, snoops = 0, protectors = 0, lieutenants = 0;
    for (const auto& s : crew) {
        if (s->job != Job::Prison && s->job != Job::Court) ++crewSize;
        raiders += s->job == Job::Raid;
        snoops += s->job == Job::Snoop;
        protectors += s->job == Job::Protect;
        lieutenants += s->rank == Rank::Lieutenant;
    }
    const Square home = me.stash.onMap() ? me.stash : (turf.empty() ? Square{1, 1} : turf.front());

    if (g.turn > 1 && memory.advised != g.turn)
        return Intent{Intent::Advice, {}, {}, Job::Idle, Weapon::Knife, 0};

    // The stash moves every few months, before the bandits learn where it is, to the best-held corner.
    if (g.turn > 3 && g.turn - memory.stashMoved >= 5 && turf.size() > 1) {
        std::optional<Square> safest;
        int most = -1;
        for (Square t : turf) {
            if (t == me.stash) continue;
            const int held = static_cast<int>(g.grid.at(t).of(playerClub).size());
            if (held > most) most = held, safest = t;
        }
        if (safest) return Intent{Intent::MoveStash, {}, *safest, Job::Idle, Weapon::Knife, 0};
    }

    // A dealer who shares his corner with rival dealers earns little and drags the crew's pay down: he is
    // called back, to deal again where nobody competes.
    if (memory.cleared < 3)
        for (Square t : turf) {
            const Region& r = g.grid.at(t);
            if (rivalDealers(r) == 0) continue;
            const Soldier* weakest = nullptr;
            for (const Soldier* m : r.of(playerClub))
                if (m->job == Job::Deal && m->rank == Rank::Scout && !memory.skip.count(m) &&
                    (!weakest || m->hustle < weakest->hustle))
                    weakest = m;
            if (!weakest) continue;
            for (const auto& m : crew)
                if (m.get() == weakest) return Intent{Intent::Clear, m, {}, Job::Idle, Weapon::Knife, 0};
        }

    // Enough lieutenants to succeed the captain and to supervise the turf.
    if (lieutenants < std::min(2 + static_cast<int>(turf.size()) / 3, crewSize / 4))
        for (const auto& s : crew)
            if (s->rank == Rank::Scout && available(*s) && !memory.skip.count(s.get()) && s->respect >= 6)
                return Intent{Intent::Promote, s, home, Job::Idle, Weapon::Knife, 0};

    // The raid goes to the weakest rival corner beside the turf that has dealers to drive out.
    std::optional<Square> target;
    int targetAim = 0;
    for (const Region& r : g.grid.regions()) {
        if (rivalDealers(r) == 0 || (!nearTurf(r.square) && !turf.empty())) continue;
        int aim = 0;
        for (int c = 2; c <= clubCount; ++c)
            for (const Soldier* o : r.of(c)) aim += cleanPower(*o);
        if (!target || aim < targetAim) target = r.square, targetAim = aim;
    }
    int freeAim = 0, freeArmed = 0;
    for (const auto& s : crew)
        if (available(*s) && s->rank == Rank::Scout && s->weapon != Weapon::Knife &&
            !memory.skip.count(s.get()))
            freeAim += cleanPower(*s), ++freeArmed;
    const bool raid = target && freeArmed >= 2 && freeAim > targetAim * 3 / 2 && crewSize >= 8;

    for (const auto& s : crew) {
        if (!available(*s) || memory.skip.count(s.get())) continue;
        auto place = [&](Job job, Square sq) { return Intent{Intent::Place, s, sq, job, Weapon::Knife, 0}; };
        // The captain stays off the streets, where losing him without a successor ends the club,
        // until the crew is too small to earn without him.
        if (s->isCaptain()) {
            if (crewSize >= 4) continue;
            return place(s->weapon == Weapon::HeavyArms ? Job::Protect : Job::Deal, home);
        }
        const bool scout = s->rank == Rank::Scout;
        if (scout && target && (s->weapon == Weapon::HeavyArms || (raid && s->weapon != Weapon::Knife))) {
            ++raiders;
            return place(Job::Raid, *target);
        }
        if (scout && snoops == 0 && g.turn > 1 && target) {
            bool hidden = false;
            for (int r = 2; r <= clubCount; ++r) hidden |= g.alive(r) && !g.club(r).stashShown;
            if (hidden && s->snoop >= 5) {
                ++snoops;
                return place(Job::Snoop, *target);
            }
        }
        // Guards: one on the stash, then one on each busy corner of the turf.
        const int guards = memory.avgPay >= 1600 ? 1 + static_cast<int>(turf.size()) / 2 : 1;
        if (scout && protectors < guards && crewSize >= 6) {
            ++protectors;
            Square guard = home;
            if (protectors > 1) {
                int most = 0;
                for (Square t : turf) {
                    const Region& r = g.grid.at(t);
                    const int dealers = countJob(r, Job::Deal), guards = countJob(r, Job::Protect);
                    if (guards == 0 && dealers > most) most = dealers, guard = t;
                }
            }
            return place(Job::Protect, guard);
        }
        // Heavy arms may not deal: their bearer guards the stash instead.
        if (s->weapon == Weapon::HeavyArms) return place(Job::Protect, home);
        return place(Job::Deal, dealingSquare(g, *s, turf, nearTurf, rng));
    }
    return std::nullopt;
}

}  // namespace dm::soak
