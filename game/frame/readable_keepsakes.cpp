// What a damaged settings file still holds of the keepsakes. The file holds no free text: its values
// are numbers, true or false and a city's key, one key a line as the game writes it. So a keepsake
// is found two ways: by reading the table from its start for as long as it holds together, and by
// its line, which no damage on another line can put inside a text or a nested table.
#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "game/frame/save_format.h"

namespace dm::save {
namespace {

bool isKeepsake(const std::string& key) {
    return std::find(keepsakeKeys.begin(), keepsakeKeys.end(), key) != keepsakeKeys.end();
}

/// The keepsakes found, each where it lies in the text: of a key found twice the later one counts,
/// as it does when a whole file is read.
class Found {
  public:
    void add(std::size_t at, const std::string& key, Json value) {
        auto [it, fresh] = found_.try_emplace(key, at, value);
        if (!fresh && at >= it->second.first) it->second = {at, std::move(value)};
    }
    Json table() const {
        Json kept = Json::object();
        for (const auto& [key, where] : found_) kept[key] = where.second;
        return kept;
    }

  private:
    std::map<std::string, std::pair<std::size_t, Json>> found_;
};

class KeepsakeScanner {
  public:
    explicit KeepsakeScanner(const std::string& text) : t_(text) {}

    Json scan() {
        Found found;
        byTable(found);
        byLine(found);
        return found.table();
    }

  private:
    /// The keys of the outer table, read byte by byte from the start: a damaged stretch (a text that
    /// is no UTF-8, a broken escape, a stray byte) costs only the key it is in. Only keys of the
    /// outer table count, as far as this reading can tell: a stray bracket or a text left open
    /// throws it out, and what follows is found by its line instead.
    void byTable(Found& found) {
        at_ = 0;
        skipSpace();
        if (!take('{')) return;
        int depth = 1;
        bool expectKey = true;  // after the opening brace or a comma of the outer table
        while (at_ < t_.size() && depth > 0) {
            const char c = t_[at_];
            if (c == '"') {
                const std::size_t start = at_;
                std::string key;
                if (!readString(key)) break;
                if (depth == 1 && expectKey) {
                    expectKey = false;
                    if (auto v = valueAfterKey(); v && isKeepsake(key)) found.add(start, key, *v);
                }
                continue;
            }
            ++at_;
            if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                --depth;
            } else if (c == ',' && depth == 1) {
                expectKey = true;
            }
        }
    }

    /// The keys that stand on a line of their own as the game writes its settings: a line break,
    /// one blank, then the key. A text cannot run past a line break, and the game indents what is
    /// nested deeper, so such a line is a key of the outer table whatever came before it.
    void byLine(Found& found) {
        for (std::size_t at = t_.find("\n \""); at != std::string::npos; at = t_.find("\n \"", at + 1)) {
            at_ = at + 2;
            std::string key;
            if (!readString(key) || !isKeepsake(key)) continue;
            if (auto v = valueAfterKey()) found.add(at + 2, key, *v);
        }
    }

    /// After a key: the colon and a value that is whole, which a comma, the closing brace or the
    /// end of the text follows.
    std::optional<Json> valueAfterKey() {
        skipSpace();
        if (!take(':')) return std::nullopt;
        skipSpace();
        auto v = readScalar();
        if (!v) return std::nullopt;
        skipSpace();
        if (at_ < t_.size() && t_[at_] != ',' && t_[at_] != '}') return std::nullopt;
        return v;
    }

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    /// What may end a value: a blank, a comma or the closing brace.
    static bool endsValue(char c) { return isSpace(c) || c == ',' || c == '}'; }

    void skipSpace() {
        while (at_ < t_.size() && isSpace(t_[at_])) ++at_;
    }
    bool take(char c) {
        if (at_ < t_.size() && t_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    /// A text from its opening quote to its closing one; false when the file ends inside it.
    bool readString(std::string& out) {
        ++at_;
        while (at_ < t_.size()) {
            const char c = t_[at_++];
            if (c == '"') return true;
            if (c == '\\') {
                if (at_ >= t_.size()) return false;
                out += '\\';
                out += t_[at_++];
            } else {
                out += c;
            }
        }
        return false;
    }
    /// True, false or a number, each whole: a word is whole when nothing but the end of a value
    /// follows it, even the end of the file; a number only when something follows it, since a file
    /// cut inside a count of 37 ends in a 3. Nothing for anything else.
    std::optional<Json> readScalar() {
        for (const auto& [word, value] : {std::pair{"true", true}, std::pair{"false", false}}) {
            const std::size_t n = std::char_traits<char>::length(word);
            if (t_.compare(at_, n, word) == 0 && (at_ + n == t_.size() || endsValue(t_[at_ + n]))) {
                at_ += n;
                return Json(value);
            }
        }
        std::size_t end = at_;
        while (end < t_.size() && std::string_view("0123456789+-.eE").find(t_[end]) != std::string_view::npos)
            ++end;
        if (end == at_ || end >= t_.size() || !endsValue(t_[end])) return std::nullopt;
        Json v = Json::parse(t_.substr(at_, end - at_), nullptr, false);
        at_ = end;
        if (v.is_discarded() || !v.is_number()) return std::nullopt;
        return v;
    }

    const std::string& t_;
    std::size_t at_ = 0;
};

}  // namespace

Json readableKeepsakes(const std::string& text) {
    return KeepsakeScanner(text).scan();
}

}  // namespace dm::save
