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

/// The square where a living rival whose stash is hidden most likely keeps it: one it holds alone,
/// with the most of its dealers, that no snoop of the player looked at lately.
std::optional<Square> likelyStash(Game& g, const MonthMemory& memory) {
    std::optional<Square> best;
    int most = 0;
    for (const Region& r : g.grid.regions()) {
        const int c = r.controller;
        if (c < 2 || c > clubCount || !g.alive(c) || g.club(c).stashShown) continue;
        bool lately = countJob(r, Job::Snoop) > 0;
        for (const auto& [square, turn] : memory.snooped) lately |= square == r.square && g.turn - turn < 4;
        if (lately) continue;
        int dealers = 0;
        for (const Soldier* o : r.of(c)) dealers += o->job == Job::Deal;
        if (dealers > most) most = dealers, best = r.square;
    }
    return best;
}

/// What the player's pay thresholds are moved by: the difficulty, and in the third city any club but
/// the city's own outfit has them lowered.
Money payOffset(const Game& g) {
    Money offset = 100 * (g.difficulty - 2);
    if (g.city == City::Chicago && g.player().name != "Chicago Outfit") offset -= 100;
    return offset;
}

}  // namespace

std::optional<Intent> nextIntent(Game& g, const MonthMemory& memory, std::mt19937_64& rng) {
    Club& me = g.player();
    std::vector<std::shared_ptr<Soldier>> crew;
    for (int n = 1; n <= me.soldiers.count(); ++n) crew.push_back(me.soldiers.shared(n));
    const GunOffer& offer = g.gunOffer;
    // Guns while more of the crew carry worse ones than the stock holds.
    int worse = 0, better = 0;
    for (const auto& s : crew)
        worse += static_cast<int>(s->weapon) < static_cast<int>(offer.grade) && s->job != Job::Prison &&
                 (offer.grade != Weapon::HeavyArms || s->job != Job::Deal);  // heavy arms may not deal
    for (Weapon w : {Weapon::SmallArms, Weapon::LargeArms, Weapon::HeavyArms})
        if (static_cast<int>(w) >= static_cast<int>(offer.grade)) better += me.stock(w);
    if (!memory.bought && g.turn > 1 && offer.quantity > offer.bought &&
        me.cash > offer.cost * offer.quantity + 8000 && worse > better)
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

    // Enough lieutenants to succeed the captain and to supervise the turf; and more while the crew's pay
    // is low and the cash can bear their salaries, since a lieutenant's salary counts in the crew's
    // average pay, which its respect follows.
    const Money rising = 1500 + payOffset(g);  // the lowest average pay that lifts respect
    const bool lowPay = memory.avgPay > 0 && memory.avgPay < rising + 300 && g.turn > 2;
    const bool moreLieutenants =
        lieutenants < std::min(2 + static_cast<int>(turf.size()) / 3, crewSize / 4) ||
        (lowPay && me.cash > 10000 + 4000 * static_cast<Money>(lieutenants) && lieutenants < crewSize - 1);
    if (moreLieutenants)
        for (const auto& s : crew)
            if (s->rank == Rank::Scout && !memory.skip.count(s.get()) && s->respect >= 4 &&
                s->recovery == 0 && s->prisontime == 0 &&
                (available(*s) || (s->onMap() && (s->job == Job::Deal || s->job == Job::Protect))))
                return Intent{Intent::Promote, s, s->onMap() ? s->square : home, Job::Idle, Weapon::Knife, 0};

    // Raids: a won challenge lifts the respect of the whole crew, and a rival stash that shows is worth
    // its takings too. The targets: the shown stashes wherever they are, then the rival corners beside
    // the turf that have dealers to drive out, the weakest first. Each takes raiders until they outgun
    // the rivals there by half again, and only while the free armed scouts can get that far.
    auto rivalAim = [&](const Region& r) {
        int aim = 0;
        for (int c = 2; c <= clubCount; ++c)
            for (const Soldier* o : r.of(c)) aim += cleanPower(*o);
        return aim;
    };
    struct Target {
        bool stash;  // a shown stash goes ahead of the rest
        int aim;     // the rivals' there
        Square square;
    };
    std::vector<Target> targets;
    for (int c = 2; c <= clubCount; ++c) {
        const Club& rival = g.club(c);
        if (g.alive(c) && rival.stashShown && rival.stash.onMap())
            targets.push_back({true, rivalAim(g.grid.at(rival.stash)), rival.stash});
    }
    // The smallest living rival is hunted wherever it deals: a club whose men are all driven off the
    // streets or out of it is finished.
    int prey = 0;
    for (int c = 2; c <= clubCount; ++c)
        if (g.alive(c) && (prey == 0 || g.club(c).soldiers.count() < g.club(prey).soldiers.count())) prey = c;
    for (const Region& r : g.grid.regions()) {
        bool hunted = false;
        for (const Soldier* o : r.of(prey)) hunted |= o->job == Job::Deal;
        if (rivalDealers(r) > 0 && (hunted || nearTurf(r.square) || turf.empty()))
            targets.push_back({false, rivalAim(r), r.square});
    }
    std::stable_sort(targets.begin(), targets.end(), [](const Target& a, const Target& b) {
        return a.stash != b.stash ? a.stash : a.aim < b.aim;
    });
    int freeAim = 0;
    for (const auto& s : crew)
        if (available(*s) && s->rank == Rank::Scout && s->weapon != Weapon::Knife &&
            !memory.skip.count(s.get()))
            freeAim += cleanPower(*s);
    std::optional<Square> target;
    bool raid = false;
    for (const Target& t : targets) {
        const Square sq = t.square;
        const int theirs = t.aim;
        int ours = 0;
        for (const Soldier* m : g.grid.at(sq).of(playerClub))
            if (m->job == Job::Raid) ours += cleanPower(*m);
        if (!target) target = sq;             // heavy arms go raiding in any case
        if (ours * 2 > theirs * 3) continue;  // enough there already
        if ((ours + freeAim) * 2 > theirs * 3) {
            target = sq, raid = true;
            break;
        }
    }
    raid = raid && crewSize >= 6 && raiders < std::max(2, crewSize / 3);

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
        // A snoop looks for a hidden stash where a rival deals most, which is where it keeps it.
        if (scout && snoops < 2 && g.turn > 2 && s->snoop >= 5 && crewSize >= 6)
            if (auto hideout = likelyStash(g, memory)) {
                ++snoops;
                return place(Job::Snoop, *hideout);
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
