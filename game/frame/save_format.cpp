/*
 * Turns a game into the JSON of its settings table and its store, and rebuilds a game from the
 * two. The store's arrays carry no field names, so meaning lies in slot order and the writing and
 * reading functions must change together. Reading for a restore goes through small checkers that
 * throw a Fault; the results wait in local variables, and the game is changed once the checks have
 * passed. Keepsakes take a gentler path, where a bad value is skipped and the rest is still read.
 * The game given to restore must already have its city and grid.
 */
#include "game/frame/save_format.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "game/crew/rules/stash.h"

namespace dm::save {
namespace {

/// Slots count from 1, as the store's arrays do.
struct Slots {
    const Json& a;
    // Slot 1 is element 0. The JSON library's at() throws when the slot lies past the end, and
    // restore turns that exception into a LoadError.
    const Json& at(int slot) const { return a.at(static_cast<std::size_t>(slot - 1)); }
};

// Thrown by the checkers below and caught in restore, where its text becomes the LoadError. It
// does not derive from std::exception, so a new caller of a checker must catch Fault by name.
struct Fault {
    std::string what;
};

// The key is looked for first because operator[] on a const table has no defined result for a key
// that is absent. The reference returned points into the table, which must outlive it.
const Json& need(const Json& table, const char* key) {
    if (!table.is_object() || !table.contains(key))
        throw Fault{std::string("the key \"") + key + "\" is missing"};
    return table[key];
}

// Gives back the same array, so a check can wrap the value it guards. Longer arrays than asked for
// pass, and the extra elements go unread; the minimum is what lets callers index with plain []
// afterwards.
const Json& array(const Json& j, const std::string& what, std::size_t atLeast = 0) {
    if (!j.is_array() || j.size() < atLeast) throw Fault{what + " are unreadable"};
    return j;
}

double number(const Json& j, const std::string& what) {
    if (!j.is_number()) throw Fault{what + " is not a number"};
    const double d = j.get<double>();
    // A NaN has to stop here: comparisons with it are false, so it would slip through the lowest
    // and highest tests of the callers.
    if (!std::isfinite(d)) throw Fault{what + " is out of range"};
    return d;
}

long long whole(const Json& j, const std::string& what) {
    // Beyond 2^53 a double holds no exact whole number, and a sum that large cannot come from play.
    constexpr double largest = 9007199254740992.0;
    const double d = number(j, what);
    // The range is tested before the cast below, since turning a double too large for a long long
    // into one is undefined. After it, 2.5 casts to 2, differs from itself and is refused, while
    // 3.0 passes as 3.
    if (d < -largest || d > largest) throw Fault{what + " is out of range"};
    if (d != static_cast<double>(static_cast<long long>(d))) throw Fault{what + " is not a whole number"};
    return static_cast<long long>(d);
}

/// A sum of dollars: play keeps every club's cash, takings and sales far inside a trillion, so that
/// sums and products of them never come near the edge of a 64-bit count.
constexpr long long mostMoney = 1000000000000LL;

long long money(const Json& j, const std::string& what) {
    const long long v = whole(j, what);
    if (v < -mostMoney || v > mostMoney) throw Fault{what + " is out of range"};
    return v;
}

// The billion either way fits a 32-bit int, whose limit is 2147483647, so the narrowing cast loses
// nothing.
int small(const Json& j, const std::string& what) {
    const long long v = whole(j, what);
    if (v < -1000000000LL || v > 1000000000LL) throw Fault{what + " is out of range"};
    return static_cast<int>(v);
}

/// A stock of guns or suits: none or more.
int stock(const Json& j, const std::string& what) {
    const int v = small(j, what);
    if (v < 0) throw Fault{what + " are fewer than none"};
    return v;
}

/// A whole number within the bounds that play keeps it in.
int between(const Json& j, const std::string& what, int lowest, int highest) {
    const int v = small(j, what);
    if (v < lowest || v > highest) throw Fault{what + " is out of range"};
    return v;
}

/// A count that moves in fractions, within bounds that play never passes. The file holds it as a
/// decimal number; it reads back as the exact value that the number was written from.
Fraction exact(const Json& j, const std::string& what, double lowest, double highest) {
    // Goes through number and not whole, so 2.5 is accepted here.
    const double v = number(j, what);
    if (v < lowest || v > highest) throw Fault{what + " is out of range"};
    return Fraction::nearest(v);
}

/// A count of zero or more, fractions allowed.
Fraction measure(const Json& j, const std::string& what, double highest = 1e9) {
    return exact(j, what, 0, highest);
}

std::string text(const Json& j, const std::string& what) {
    if (!j.is_string()) throw Fault{what + " is not a text"};
    return j.get<std::string>();
}

// Numbers count as well as booleans: 0 is false and 1, or any other number, is true. A null or a
// text is a fault.
bool flag(const Json& j, const std::string& what) {
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number()) return j.get<double>() != 0;
    throw Fault{what + " is not true or false"};
}

// The order of the pushes is the file format: the weapon is the eighth push and readSoldier takes
// it from slot 8. The null at slot 15 keeps respect at 16 and what follows in step. A new field
// belongs at the end, with the reader and its minimum length changed to match.
Json soldierSlots(const Soldier& s) {
    Json a = Json::array();
    a.push_back(s.name);
    a.push_back(s.square.x);
    a.push_back(s.square.y);
    a.push_back(s.age);
    a.push_back(static_cast<int>(s.rank));
    a.push_back(s.recovery);
    a.push_back(s.heat.value());
    a.push_back(std::string(weaponName(s.weapon)));
    a.push_back(std::string(jobName(s.job)));
    a.push_back(s.cunning);
    a.push_back(s.brutality);
    a.push_back(s.hustle);
    a.push_back(s.snoop);
    a.push_back(s.kills);
    a.push_back(nullptr);  // slot 15 is never used
    a.push_back(s.respect.value());
    a.push_back(s.edge.value());
    a.push_back(s.index);
    a.push_back(s.lawyer);
    a.push_back(s.prisontime.value());
    a.push_back(s.look.hair);
    a.push_back(s.look.skin);
    a.push_back(s.look.top);
    a.push_back(s.look.pants);
    a.push_back(s.advice);
    a.push_back(s.adviceTarget);
    a.push_back(s.adviceGang);
    a.push_back(s.look.hairtint);
    a.push_back(s.armor);
    return a;
}

/// A soldier read from his 29 slots; his square and position are checked by the caller.
Soldier readSoldier(const Json& j, const std::string& who) {
    // The length is checked before any slot is read, so a short entry is reported under the
    // soldier's own label and not as a library error.
    array(j, who, 29);
    const Slots s{j};
    Soldier out;
    out.name = text(s.at(1), who + "'s name");
    out.square = {small(s.at(2), who + "'s column"), small(s.at(3), who + "'s row")};
    out.age = between(s.at(4), who + "'s age", 0, 1000000);
    const int rank = small(s.at(5), who + "'s rank");
    // The cast to Rank would accept any number, so the three valid values are checked while it is
    // still an int.
    if (rank < 1 || rank > 3) throw Fault{who + " has no rank"};
    out.rank = static_cast<Rank>(rank);
    out.recovery = between(s.at(6), who + "'s recovery", 0, 1000000);
    out.heat = measure(s.at(7), who + "'s heat");
    const std::string weapon = text(s.at(8), who + "'s weapon");
    const Weapon w = weaponFromName(weapon);
    // weaponFromName returns a plain Weapon, with no way to say that the name was unknown. Turning
    // the result back into its name and comparing shows whether the text was really matched. The
    // job needs no such step, as its lookup returns an optional.
    if (weaponName(w) != weapon) throw Fault{who + " carries an unknown weapon"};
    out.weapon = w;
    const auto job = jobFromName(text(s.at(9), who + "'s job"));
    if (!job) throw Fault{who + " has an unknown job"};
    out.job = *job;
    // The skills are 1 to 10, a fixed roster's up to 15; they enter a soldier's power, and a power
    // far past any roster's makes a challenge deal blows beyond counting.
    out.cunning = between(s.at(10), who + "'s cunning", 0, 100);
    out.brutality = between(s.at(11), who + "'s grit", 0, 100);
    out.hustle = between(s.at(12), who + "'s hustle", 0, 100);
    out.snoop = between(s.at(13), who + "'s snoop", 0, 100);
    out.kills = between(s.at(14), who + "'s expels", 0, 1000000);
    // Between two cash reports quarrels, bonuses and bribes move respect past 1 to 10, a point or a
    // few at a time.
    out.respect = exact(s.at(16), who + "'s respect", -1000, 1000);
    out.edge = measure(s.at(17), who + "'s edge", 1000);  // a few points a year of challenges
    out.index = small(s.at(18), who + "'s position");
    out.lawyer = between(s.at(19), who + "'s lawyer", 0, 4);
    out.prisontime = measure(s.at(20), who + "'s prison time");
    out.look.hair = small(s.at(21), who + "'s hair");
    out.look.skin = small(s.at(22), who + "'s skin");
    out.look.top = small(s.at(23), who + "'s clothes");
    out.look.pants = small(s.at(24), who + "'s trousers");
    out.advice = small(s.at(25), who + "'s advice");
    out.adviceTarget = small(s.at(26), who + "'s advice target");
    out.adviceGang = between(s.at(27), who + "'s advice club", 0, clubCount);
    out.look.hairtint = small(s.at(28), who + "'s hair colour");
    out.armor = small(s.at(29), who + "'s armour");
    return out;
}

// Holds one club's values between the checks and the moment restore copies them into the Club. The
// count serves as a cross-check against the roster and is not copied; the offer is filled for the
// player's club alone.
struct ClubRecord {
    std::string name;
    Money cash = 0;
    int count = 0;
    int personality = 0;
    int small = 0, large = 0, heavy = 0, armor = 0;
    Square stash;
    Money earnEstimate = 0;
    GunOffer offer;
};

}  // namespace

// Sets keys in the table it is given and leaves the others as they stand, so city, highScore and
// data survive a call. With withUnlock false, a "chicago" key already in the table also keeps its
// value.
void writeKeepsakes(const Game& game, Json& t, bool withUnlock) {
    t["sound"] = game.keep.musicOn;
    t["allsound"] = game.keep.allSound;
    t["crowns"] = game.keep.crowns;
    if (withUnlock) t["chicago"] = game.keep.chicago;
    // The packs are numbered from 1 both in the array and in the keys, "style1" onwards;
    // readKeepsakes builds the same names.
    for (int i = 1; i <= styleCount; ++i)
        t["style" + std::to_string(i)] = game.styles.bought[static_cast<std::size_t>(i)];
    t["shareCrown"] = game.keep.shareCrown;
    t["winCrown"] = game.keep.winCrown;
    t["reviewed"] = game.keep.reviewed;
}

void writeSettings(const Game& game, Json& t) {
    writeKeepsakes(game, t);
    // This is the mark gameInProgress looks for. writeKeepsakes does not set it, so saving
    // keepsakes alone does not claim that a whole game was stored.
    t["data"] = true;
    t["turn"] = game.turn;
    t["trials"] = game.totals.trials;
    t["difficulty"] = game.difficulty;
    t["colorBlind"] = game.totals.colorBlind;
    t["yearsDeaths"] = game.totals.yearsDeaths;
    t["totalKills"] = game.totals.totalKills;
    t["drugsSold"] = game.totals.drugsSold;
    t["currentStyle"] = static_cast<int>(game.styles.current);
}

// Club g lands at element g - 1 of each per-club array, and restore undoes the same shift.
Json writeStore(const Game& game) {
    Json soldiers = Json::array(), gangs = Json::array(), captains = Json::array();
    for (int g = 1; g <= clubCount; ++g) {
        const Club& c = game.club(g);
        Json roster = Json::array();
        // The order in the file need not be roster order: each soldier carries his position in
        // slot 18, and restore sorts by that.
        c.soldiers.forEach([&](const Soldier& s) { roster.push_back(soldierSlots(s)); });
        soldiers.push_back(roster);
        Json gang = Json::array();
        gang.push_back(c.name);
        gang.push_back(c.cash);
        // Redundant with the roster's length on purpose of the format: restore refuses the save if
        // the two differ.
        gang.push_back(c.soldiers.count());
        // The player's club has no personality to store; restore reads the null as 0.
        gang.push_back(g == playerClub ? Json(nullptr) : Json(c.personality));
        gang.push_back(c.small);
        gang.push_back(c.large);
        gang.push_back(c.heavy);
        // The gun offer belongs to the game and not to a club, yet it travels in slots 8 to 11 of
        // the player's club. The other clubs push four nulls there, so the stash column is slot 12
        // for each club and the row ends at 15, the length restore asks for.
        if (g == playerClub) {
            gang.push_back(static_cast<int>(game.gunOffer.grade));
            gang.push_back(game.gunOffer.quantity);
            gang.push_back(game.gunOffer.cost);
            gang.push_back(game.gunOffer.bought);
        } else {
            for (int i = 0; i < 4; ++i) gang.push_back(nullptr);
        }
        gang.push_back(c.stash.x);
        gang.push_back(c.stash.y);
        gang.push_back(game.earnEstimate[static_cast<std::size_t>(g)]);
        gang.push_back(c.armor);
        gangs.push_back(gang);
        Json cap = Json::array();
        // A club without a last captain leaves an empty array, which restore accepts as none. Rank
        // is not written, and the hair tint goes last, in slot 7.
        if (const Soldier* s = c.lastCaptain.get()) {
            cap = Json::array({s->name, std::string(weaponName(s->weapon)), s->look.hair, s->look.skin,
                               s->look.top, s->look.pants, s->look.hairtint});
        }
        captains.push_back(cap);
    }
    Json turf = Json::array(), present = Json::array();
    // Both tables nest as column, then row, then club, each shifted down by one: the turf of club
    // 1 at column 3, row 2 is turf[2][1][0]. restore walks them in the same order.
    for (int x = 1; x <= game.grid.width(); ++x) {
        Json tx = Json::array(), px = Json::array();
        for (int y = 1; y <= game.grid.height(); ++y) {
            const Region& r = game.grid.at(x, y);
            Json ty = Json::array(), py = Json::array();
            for (int g = 1; g <= clubCount; ++g) {
                ty.push_back(r.newTurf[static_cast<std::size_t>(g)]);
                py.push_back(r.present[static_cast<std::size_t>(g)]);
            }
            tx.push_back(ty);
            px.push_back(py);
        }
        turf.push_back(tx);
        present.push_back(px);
    }
    Json stash = Json::array(), dead = Json::array(), messages = Json::array();
    for (int k = 1; k <= 10; ++k) stash.push_back(game.stashMovement[static_cast<std::size_t>(k)]);
    for (int g = 1; g <= clubCount; ++g) dead.push_back(game.deadGangs[static_cast<std::size_t>(g)]);
    for (int n = 1; n <= tipCount; ++n) messages.push_back(game.tips.flag(n));
    // The library reads a braced list of pairs that each begin with a text as an object, so this
    // makes a table of eight keys. restore looks them up by these names.
    return Json{{"soldiers", soldiers}, {"gangs", gangs}, {"turf", turf},         {"present", present},
                {"stash", stash},       {"dead", dead},   {"messages", messages}, {"lastCaptain", captains}};
}

namespace {

/// Reads one keepsake into its field; a key absent, of the wrong type or beyond what play gives
/// keeps the field as it is.
template <typename T>
void readKeepsake(const Json& t, const char* key, T& field, double lowest = 0, double highest = 1) {
    if (!t.contains(key)) return;
    const Json& v = t[key];
    // A bool field takes a JSON boolean and nothing else, and a number field takes a number and
    // nothing else: true stored for a counter is ignored.
    if constexpr (std::is_same_v<T, bool>) {
        if (v.is_boolean()) field = v.get<bool>();
    } else if (v.is_number()) {
        const double d = v.get<double>();
        // The range comes before the cast, so a huge value is never converted. NaN fails the first
        // comparison, and 1.5 fails the comparison with its floor; in each case the field keeps
        // its old value.
        if (d >= lowest && d <= highest && d == std::floor(d)) field = static_cast<T>(d);
    }
}

/// Crowns come a few at a time, for high scores, wins and shares.
constexpr double mostCrowns = 1000000;

}  // namespace

// Returns nothing instead of 0 for an unusable score, so that recordHighScore can pass on the
// difference between no score and a score of zero.
std::optional<double> highScoreOf(const Json& settings) {
    if (!settings.is_object() || !settings.contains("highScore") || !settings["highScore"].is_number())
        return std::nullopt;
    const double v = settings["highScore"].get<double>();
    // A score is cash points and bonuses: far inside what a trillion dollars would give.
    if (!std::isfinite(v) || v < -static_cast<double>(mostMoney) || v > static_cast<double>(mostMoney))
        return std::nullopt;
    return v;
}

// Stricter than flag: a "data" of 1 does not count, and a table that is not an object gives false,
// as contains does then.
bool gameInProgress(const Json& settings) {
    return settings.contains("data") && settings["data"].is_boolean() && settings["data"].get<bool>();
}

int crownsOf(const Json& settings) {
    int crowns = 0;
    // Negative counts are let through here and raised to 0 on return. So -5 gives 0, 12 gives 12,
    // and 2.5 or 2000000 is skipped, which leaves the starting 0.
    readKeepsake(settings, "crowns", crowns, -mostCrowns, mostCrowns);
    return std::max(crowns, 0);
}

void readKeepsakes(const Json& t, Game& game) {
    // Uses the default range of 0 to 1, which suits the on-or-off keys. Crowns need wider bounds
    // and so are read by a direct call.
    auto get = [&t](const char* key, auto& field) { readKeepsake(t, key, field); };
    readKeepsake(t, "crowns", game.keep.crowns, -mostCrowns, mostCrowns);
    // A stored negative count replaces the default first and becomes 0 here; an unreadable one
    // leaves the default in place.
    game.keep.crowns = std::max(game.keep.crowns, 0);
    for (int i = 1; i <= styleCount; ++i) {
        const std::string key = "style" + std::to_string(i);
        get(key.c_str(), game.styles.bought[static_cast<std::size_t>(i)]);
    }
    // Comes after the loop so that the first pack is owned whatever "style1" held.
    game.styles.bought[1] = 1;
    get("shareCrown", game.keep.shareCrown);
    get("winCrown", game.keep.winCrown);
    get("reviewed", game.keep.reviewed);
    get("chicago", game.keep.chicago);
    get("sound", game.keep.musicOn);
    get("allsound", game.keep.allSound);
}

// Works in two halves. Inside the try, values are checked and gathered in locals; after it, they
// are copied into the game with no further refusals. A new field needs a local, its check inside
// the try, and its assignment below. An assignment moved up into the try would leave a
// half-changed game when a later check fails.
std::optional<LoadError> restore(const Json& settings, const Json& store, Game& game) {
    // The sizes come from the game's own grid and not from the file, so a table with fewer columns
    // or rows than the map is refused.
    const int W = game.grid.width(), H = game.grid.height();
    std::array<std::vector<Soldier>, clubCount + 1> rosters;
    std::array<ClubRecord, clubCount + 1> clubs;
    std::array<std::optional<Soldier>, clubCount + 1> captains;
    std::vector<int> turf, present;
    std::array<int, 11> stash{};
    std::array<int, clubCount + 1> dead{};
    std::array<int, tipCount + 1> tips{};
    int turn = 1, difficulty = 1, yearsDeaths = 0, totalKills = 0, currentStyle = 1;
    Money drugsSold = 0;
    bool trials = false, colorBlind = false;
    try {
        // The map was built for the city the settings name; a city no map belongs to is damage.
        if (cityFromKey(text(need(settings, "city"), "the city")) != game.city)
            throw Fault{"the city is unknown"};
        // The outer lengths are settled here, before the loops index these arrays with [], which
        // does no bounds check on a const array.
        const Json& soldiers = array(need(store, "soldiers"), "the soldiers", clubCount);
        const Json& gangs = array(need(store, "gangs"), "the clubs", clubCount);
        const Json& turfJ = array(need(store, "turf"), "the turf", static_cast<std::size_t>(W));
        const Json& presentJ = array(need(store, "present"), "the presence", static_cast<std::size_t>(W));
        const Json& stashJ = array(need(store, "stash"), "the stash moves", 10);
        const Json& deadJ = array(need(store, "dead"), "the eliminated clubs", clubCount);
        const Json& messagesJ = array(need(store, "messages"), "the tips", tipCount);
        const Json& captainsJ = array(need(store, "lastCaptain"), "the captains", clubCount);
        for (int g = 1; g <= clubCount; ++g) {
            const std::string club = "club " + std::to_string(g);
            const Json& roster = array(soldiers[static_cast<std::size_t>(g - 1)], club + "'s soldiers");
            std::set<int> positions;
            for (std::size_t n = 0; n < roster.size(); ++n) {
                Soldier s = readSoldier(roster[n], club + "'s soldier " + std::to_string(n + 1));
                // Column 0 with row 0 is accepted as being on no square; column 0 with any other
                // row is a fault, and so is any other square outside the grid.
                if (s.square.x == 0 ? s.square.y != 0 : !game.grid.contains(s.square))
                    throw Fault{club + " has a soldier off the map"};
                // With n soldiers, n different positions between 1 and n must use each position
                // once. For three soldiers, 2, 3, 1 passes, while 1, 1, 3 fails on the repeat and
                // 1, 2, 4 on the range. The second half of restore relies on this to fill its list
                // without gaps.
                if (s.index < 1 || s.index > static_cast<int>(roster.size()) ||
                    !positions.insert(s.index).second)
                    throw Fault{club + "'s roster positions are not 1 to " + std::to_string(roster.size())};
                rosters[static_cast<std::size_t>(g)].push_back(std::move(s));
            }
            const Json& gangA = array(gangs[static_cast<std::size_t>(g - 1)], club, 15);
            const Slots gs{gangA};
            ClubRecord& c = clubs[static_cast<std::size_t>(g)];
            c.name = text(gs.at(1), club + "'s name");
            c.cash = money(gs.at(2), club + "'s cash");
            c.count = small(gs.at(3), club + "'s soldier count");
            if (c.count != static_cast<int>(roster.size())) throw Fault{club + "'s soldier count is wrong"};
            c.personality = gs.at(4).is_null() ? 0 : small(gs.at(4), club + "'s style of play");
            c.small = stock(gs.at(5), club + "'s small arms");
            c.large = stock(gs.at(6), club + "'s large arms");
            c.heavy = stock(gs.at(7), club + "'s heavy arms");
            if (g == playerClub) {
                const auto grade = weaponFromGrade(small(gs.at(8), "the gun offer's grade"));
                if (!grade) throw Fault{"the gun offer has an unknown grade"};
                // A batch is a few guns at a few thousand dollars each; their price is paid in one sum.
                c.offer = {*grade, between(gs.at(9), "the gun offer's quantity", 0, 100),
                           between(gs.at(10), "the gun offer's cost", 0, 1000000),
                           small(gs.at(11), "the gun offer's state")};
            }
            // Unlike a soldier, a stash has no off-map value: column 0, row 0 is not let through
            // as a special case.
            c.stash = {small(gs.at(12), club + "'s stash column"), small(gs.at(13), club + "'s stash row")};
            if (!game.grid.contains(c.stash)) throw Fault{club + "'s stash is off the map"};
            c.earnEstimate = money(gs.at(14), club + "'s last month");
            c.armor = stock(gs.at(15), club + "'s suits of armour");
            const Json& cap = captainsJ[static_cast<std::size_t>(g - 1)];
            // Seven slots or more are a captain; null or an empty array means none. Anything else,
            // such as an array of three, is a fault.
            if (cap.is_array() && cap.size() >= 7) {
                const Slots cs{cap};
                Soldier s;
                s.name = text(cs.at(1), club + "'s captain");
                s.weapon = weaponFromName(text(cs.at(2), club + "'s captain's weapon"));
                s.rank = Rank::Captain;
                // The braces follow the field order of the look, where hair tint stands second,
                // while the file keeps it in slot 7; hence 3, 7, 4, 5, 6.
                s.look = {small(cs.at(3), "hair"), small(cs.at(7), "hair colour"), small(cs.at(4), "skin"),
                          small(cs.at(5), "clothes"), small(cs.at(6), "trousers")};
                captains[static_cast<std::size_t>(g)] = s;
            } else if (!cap.is_null() && !(cap.is_array() && cap.empty())) {
                throw Fault{club + "'s captain is unreadable"};
            }
            dead[static_cast<std::size_t>(g)] =
                small(deadJ[static_cast<std::size_t>(g - 1)], "an eliminated club");
        }
        for (int x = 1; x <= W; ++x) {
            const Json& tx =
                array(turfJ[static_cast<std::size_t>(x - 1)], "the turf", static_cast<std::size_t>(H));
            const Json& px =
                array(presentJ[static_cast<std::size_t>(x - 1)], "the presence", static_cast<std::size_t>(H));
            for (int y = 1; y <= H; ++y) {
                const Json& ty = array(tx[static_cast<std::size_t>(y - 1)], "the turf", clubCount);
                const Json& py = array(px[static_cast<std::size_t>(y - 1)], "the presence", clubCount);
                for (int g = 1; g <= clubCount; ++g) {
                    // Both tables are flattened in the order of the loops, column, row, club. The
                    // index worked out in the second half depends on that order.
                    turf.push_back(small(ty[static_cast<std::size_t>(g - 1)], "the turf"));
                    present.push_back(small(py[static_cast<std::size_t>(g - 1)], "the presence"));
                }
            }
        }
        for (int k = 1; k <= 10; ++k)
            stash[static_cast<std::size_t>(k)] =
                small(stashJ[static_cast<std::size_t>(k - 1)], "a stash move");
        for (int n = 1; n <= tipCount; ++n)
            tips[static_cast<std::size_t>(n)] = small(messagesJ[static_cast<std::size_t>(n - 1)], "a tip");
        // The month must be present. The settings after it may be absent and then take a default,
        // but one that is present and wrong still refuses the save: no difficulty gives 1, a
        // difficulty of 5 is a fault.
        turn = small(need(settings, "turn"), "the month");
        if (turn < 1) throw Fault{"the month is before the first"};
        if (turn > 100000) throw Fault{"the month is out of range"};  // eight thousand years of play
        trials = settings.contains("trials") && flag(settings["trials"], "the trials");
        difficulty = settings.contains("difficulty") ? small(settings["difficulty"], "the difficulty") : 1;
        if (difficulty < 1 || difficulty > 4) throw Fault{"the difficulty is unknown"};
        colorBlind =
            settings.contains("colorBlind") && flag(settings["colorBlind"], "the colour-blind marks");
        yearsDeaths =
            settings.contains("yearsDeaths") ? small(settings["yearsDeaths"], "the year's deaths") : 0;
        totalKills = settings.contains("totalKills") ? small(settings["totalKills"], "the expels") : 0;
        drugsSold = settings.contains("drugsSold") ? money(settings["drugsSold"], "the sales") : 0;
        currentStyle =
            settings.contains("currentStyle") ? small(settings["currentStyle"], "the style pack") : 1;
        if (currentStyle < 1 || currentStyle > styleCount) throw Fault{"the style pack is unknown"};
    } catch (const Fault& f) {
        // Returning from here is what keeps the game untouched, since nothing above has written to
        // it.
        return LoadError{f.what};
    } catch (const nlohmann::json::exception& e) {
        // Covers errors the JSON library raises itself, so that they reach the caller as a
        // LoadError too.
        return LoadError{e.what()};
    }

    // Everything is readable: now change the game, in the order the game was built.
    for (int x = 1; x <= W; ++x)
        for (int y = 1; y <= H; ++y)
            for (int g = 1; g <= clubCount; ++g) {
                // Finds the value pushed for this column, row and club. Column 1, row 2, club 1
                // gives clubCount, just past the first square's entries; column 2, row 1, club 1
                // gives H * clubCount, just past the first column's.
                const std::size_t k = static_cast<std::size_t>(((x - 1) * H + (y - 1)) * clubCount + (g - 1));
                game.grid.at(x, y).newTurf[static_cast<std::size_t>(g)] = turf[k];
                game.grid.at(x, y).present[static_cast<std::size_t>(g)] = present[k];
            }
    for (int g = 1; g <= clubCount; ++g) {
        Club& c = game.club(g);
        auto& roster = rosters[static_cast<std::size_t>(g)];
        // Puts the soldiers in order of position: index 1 goes to element 0. Since the positions
        // were proved to be 1 to n, no pointer stays null and the loop below can use each one
        // unchecked.
        std::vector<std::shared_ptr<Soldier>> byPosition(roster.size());
        for (Soldier& s : roster)
            byPosition[static_cast<std::size_t>(s.index - 1)] = std::make_shared<Soldier>(std::move(s));
        c.soldiers.clear();
        for (auto& s : byPosition) {
            // The saved square is set aside and the soldier joins the roster with a default one;
            // moveSoldier then brings him to the saved square, so that placing him goes through
            // the game's own move.
            const Square at = s->square;
            s->square = {};
            Soldier& placed = c.soldiers.add(s);
            game.moveSoldier(g, placed, at);
        }
        const ClubRecord& r = clubs[static_cast<std::size_t>(g)];
        c.name = r.name;
        c.cash = r.cash;
        c.personality = r.personality;
        c.small = r.small;
        c.large = r.large;
        c.heavy = r.heavy;
        c.armor = r.armor;
        c.stash = r.stash;
        // These two are not in the file, so they are reset here and do not carry over from the
        // game's earlier state.
        c.lostStash = false;
        c.stashShown = false;
        game.earnEstimate[static_cast<std::size_t>(g)] = r.earnEstimate;
        c.lastCaptain = captains[static_cast<std::size_t>(g)]
                            ? std::make_shared<Soldier>(*captains[static_cast<std::size_t>(g)])
                            : nullptr;
        game.deadGangs[static_cast<std::size_t>(g)] = dead[static_cast<std::size_t>(g)];
    }
    game.gunOffer = clubs[playerClub].offer;
    // Has to follow the loop, which sets the club's stash and clears its stashShown.
    showStash(game, playerClub);  // at any turn, while his club lives
    game.stashMovement = stash;
    for (int n = 1; n <= tipCount; ++n) game.tips.setFlag(n, tips[static_cast<std::size_t>(n)]);
    game.turn = turn;
    game.totals.trials = trials;
    game.difficulty = difficulty;
    game.totals.colorBlind = colorBlind;
    game.totals.yearsDeaths = yearsDeaths;
    game.totals.totalKills = totalKills;
    game.totals.drugsSold = drugsSold;
    game.styles.current = static_cast<Style>(currentStyle);
    // The colour is not saved but derived from the pack. For packs other than these two, the game
    // keeps the colour it already had.
    if (game.styles.current == Style::Red) {
        game.playerColor = {0.8f, 0.1f, 0.1f};
        game.playerColorWord = "red";
    } else if (game.styles.current == Style::Blue) {
        game.playerColor = {0.25f, 0.25f, 0.8f};
        game.playerColorWord = "blue";
    }
    return std::nullopt;
}

}  // namespace dm::save
