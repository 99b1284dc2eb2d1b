/*
 * Damages the text of a saved JSON file in one random way and names the damage. mutate takes a
 * third of its cases, and any text that does not parse, straight to damageText, which edits bytes.
 * The rest are edited as a parsed tree, at a place found by randomNode or randomContainer, and
 * written out again by textOf. When the chosen tree edit does not fit the place, it falls back to
 * damageText on the original text. All choices come from the caller's generator, so its state
 * decides the mutation.
 */
#include "tools/attack/mutate.h"

#include <array>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace dm::attack {
namespace {

using nlohmann::json;
using Rng = std::mt19937_64;

// A number from 0 to n - 1. For n = 0 it gives 0 without a draw, since n - 1 would wrap round;
// that 0 is no valid index into something empty.
std::size_t below(Rng& rng, std::size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
}

/// A node reached by a random walk down from the top, stopping early now and then.
json* randomNode(json& root, Rng& rng) {
    json* at = &root;
    while ((at->is_array() || at->is_object()) && !at->empty()) {
        // The top itself is never chosen while it has members, so a single edit does not replace
        // the whole save. Each container further down ends the walk one time in six.
        if (at != &root && below(rng, 6) == 0) break;
        auto it = at->begin();
        std::advance(it, static_cast<long>(below(rng, at->size())));
        at = &*it;
    }
    return at;
}

/// A container on the way down, for removing or adding one of its members.
json* randomContainer(json& root, Rng& rng) {
    json* at = &root;
    json* last = &root;
    while ((at->is_array() || at->is_object()) && !at->empty()) {
        // Remembers the last container that had members. The result is empty or a plain value only
        // when the top is, which is why callers still check what they get.
        last = at;
        if (below(rng, 4) == 0) break;
        auto it = at->begin();
        std::advance(it, static_cast<long>(below(rng, at->size())));
        at = &*it;
    }
    return last;
}

// `was` steers only the cases near the old value; anything that is not a number counts as 0 there.
// Those cases return a double, so a whole 5 can come back as 7.0.
json oddNumber(Rng& rng, const json& was) {
    const double near = was.is_number() ? was.get<double>() : 0.0;
    switch (below(rng, 16)) {
        case 0:
            return -1;
        case 1:
            return 0;
        case 2:
            return std::numeric_limits<std::int32_t>::max();
        case 3:
            return std::numeric_limits<std::int32_t>::min();
        case 4:
            return std::numeric_limits<std::int64_t>::max();
        case 5:
            return std::numeric_limits<std::int64_t>::min();
        case 6:
            return std::numeric_limits<std::uint64_t>::max();
        case 7:
            return 1e308;
        case 8:
            return -1e308;
        case 9:
            return 9.3e18;
        case 10:
            return near + 0.5;
        case 11:
            return -near;
        case 12:
            return near * 1000;
        case 13:
            return 1e9 + 1;
        default:
            // The draw is made signed before 3 is taken off, or a draw of 0 would wrap to a huge
            // number. The shift runs from -3 to 3, so the value may also stay as it was.
            return near + static_cast<double>(static_cast<int>(below(rng, 7)) - 3);
    }
}

json oddValue(Rng& rng, const json& was) {
    switch (below(rng, 10)) {
        case 0:
            return nullptr;
        case 1:
            return json::object();
        case 2:
            return json::array();
        case 3:
            return "";
        case 4:
            return below(rng, 2) == 0;
        case 5:
            return std::string(1 << 20, 'A');  // a very long text
        case 6:
            return "\xF0\x9F\x92\xB0 \xE2\x80\x8E R\xC3\xA9n\xC3\xA9"
                   "e \xD9\x85";  // odd letters
        case 7:
            return std::string("bad\xff\xfe utf8");
        case 8:
            // json::array keeps this a list; a bare brace list of pairs that begin with a text
            // would turn into an object.
            return json::array({was, was});
        default:
            return oddNumber(rng, was);
    }
}

// Replacement is needed because oddValue can make a text that is not UTF-8, on which the strict
// handler throws. The bad bytes come out as U+FFFD. The whole file is rewritten on one line, so
// its old layout is lost.
std::string textOf(const json& j) {
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

/// Text surgery that needs no parse.
Mutation damageText(std::string text, Rng& rng) {
    switch (below(rng, 9)) {
        case 0: {
            // One to eight flips, each at a place of its own draw; two that hit the same bit
            // cancel out.
            const int bits = 1 + static_cast<int>(below(rng, 8));
            for (int i = 0; i < bits && !text.empty(); ++i)
                text[below(rng, text.size())] ^= static_cast<char>(1u << below(rng, 8));
            return {"bit flips", text};
        }
        case 1:
            return cut(text, below(rng, text.size() + 1));
        case 2: {
            // The size + 1 lets the place be the very end, which erase accepts and where nothing
            // is removed. A stretch that runs past the end is clipped.
            const std::size_t at = below(rng, text.size() + 1);
            const std::size_t n = 1 + below(rng, 64);
            return {"bytes removed", text.erase(at, n)};
        }
        case 3: {
            std::string junk(1 + below(rng, 4096), '\0');
            for (char& c : junk) c = static_cast<char>(below(rng, 256));
            // Half the time the junk replaces the file, otherwise it is put somewhere inside it.
            return {"binary junk", below(rng, 2) ? junk : text.insert(below(rng, text.size() + 1), junk)};
        }
        case 4:
            return {"empty file", ""};
        case 5: {
            const std::size_t from = below(rng, text.size() + 1), n = below(rng, 256);
            return {"a stretch doubled", text.insert(from, text.substr(from, n))};
        }
        case 6: {
            // Nested deeper than any save, to the depth a parser or a writer might not survive.
            const std::size_t depth = std::size_t{1} << (4 + below(rng, 17));
            // The shift runs from 4 to 20, so the depth goes from 16 to 1048576. The trailing
            // comma joins the new key to the members that follow the brace.
            const std::string deep = "\"deep\":" + std::string(depth, '[') + std::string(depth, ']') + ",";
            const std::size_t at = text.find('{');
            // With no object to nest in, the text becomes opening brackets alone, never closed.
            if (at == std::string::npos) return {"deep nesting", std::string(depth, '[')};
            return {"deep nesting", text.insert(at + 1, deep)};
        }
        case 7: {
            // A key given twice: the second one holds a number where the first held anything.
            const std::size_t at = text.find('{');
            if (at == std::string::npos) return {"a key doubled", text};
            static constexpr std::array keys{"\"turn\":0,",  "\"data\":true,",   "\"soldiers\":[],",
                                             "\"gangs\":7,", "\"settings\":{},", "\"city\":\"Nowhere\","};
            // The new pair goes right behind the first brace, ahead of the file's own key of that
            // name if it has one.
            return {"a key doubled", text.insert(at + 1, keys[below(rng, keys.size())])};
        }
        default: {
            static constexpr std::array words{"NaN",    "Infinity", "-Infinity", "1e400",
                                              "-1e400", "0x10",     "01"};
            // The search starts at a random place and takes the next digit. In {"a":120} a start
            // at 1 finds the digit at 5, and with NaN the text becomes {"a":NaN20}. Digits inside
            // texts count too.
            const std::size_t at = text.find_first_of("0123456789", below(rng, text.size() + 1));
            if (at == std::string::npos) return {"a number unreadable", text};
            return {"a number unreadable", text.replace(at, 1, words[below(rng, words.size())])};
        }
    }
}

}  // namespace

// A length past the end gives the whole text.
Mutation cut(const std::string& text, std::size_t length) {
    return {"cut short", text.substr(0, length)};
}

Mutation mutate(const std::string& text, std::mt19937_64& rng) {
    if (below(rng, 3) == 0) return damageText(text, rng);
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) return damageText(text, rng);
    // Stays empty until an edit is really made; the check after the switch relies on this.
    std::string kind;
    switch (below(rng, 6)) {
        case 0: {
            json* c = randomContainer(j, rng);
            if (c->empty()) break;
            if (c->is_object()) {
                auto it = c->begin();
                std::advance(it, static_cast<long>(below(rng, c->size())));
                c->erase(it);
            } else {
                c->erase(below(rng, c->size()));
            }
            kind = "a member removed";
            break;
        }
        case 1: {
            json* c = randomContainer(j, rng);
            if (c->is_array() && !c->empty()) {
                // The copy goes to the end of the array, not beside its original.
                c->push_back((*c)[below(rng, c->size())]);
                kind = "an array member doubled";
            } else if (c->is_object()) {
                (*c)["extra"] = oddValue(rng, nullptr);
                kind = "an unknown key";
            }
            break;
        }
        case 2: {
            json* n = randomNode(j, rng);
            *n = oddNumber(rng, *n);
            kind = "an odd number";
            break;
        }
        case 3: {
            json* c = randomContainer(j, rng);
            if (c->is_array() && c->size() > 1) {
                // The two picks are independent and may be the same member, which leaves the array
                // as it was.
                std::swap((*c)[below(rng, c->size())], (*c)[below(rng, c->size())]);
                kind = "two members swapped";
            }
            break;
        }
        // Two of the six draws land here, so this edit is twice as likely as each of the others.
        default: {
            json* n = randomNode(j, rng);
            *n = oddValue(rng, *n);
            kind = "a value of another kind";
        }
    }
    if (kind.empty()) return damageText(text, rng);
    return {kind, textOf(j)};
}

}  // namespace dm::attack
