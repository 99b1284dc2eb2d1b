// The news: who speaks in each city and what they say. Each item is a heading, a blank line and a
// quotation.
#include <fmt/format.h>

#include "game/model/format.h"
#include "game/turn/rules/calendar.h"
#include "game/turn/rules/news.h"

namespace dm {
namespace {

// Fields go in the order place, newspaper, mayor, governor; all are string views, so the compiler
// won't notice two swapped. The mayor is stored without his title, which mayor() adds, while the
// governor's entry includes it.
constexpr NewsVoice firstCity{"West Poetown", "Poetown Sun", "Pettigrew", "Governor Halloran"};
constexpr NewsVoice secondCity{"South Sandquerque", "Sandquerque Journal", "Quintavalle", "Governor Ocampo"};
constexpr NewsVoice thirdCity{"Chicago", "Lakeshore Clarion", "Boyleston", ""};

// The heading is only read during the call, so a view of a temporary such as mayor(v) is fine. The
// quotation marks are added here, so the quote is passed without them.
std::string item(std::string_view heading, const std::string& quote) {
    return fmt::format("{}:\n\n\"{}\"", heading, quote);
}

std::string mayor(const NewsVoice& v) {
    return fmt::format("Mayor {}", v.mayor);
}

}  // namespace

// The reference is to a constant that lasts as long as the program, so callers may keep it.
// Baltimore leaves the switch and gets firstCity, as would a city without a case of its own.
const NewsVoice& newsVoice(City city) {
    switch (city) {
        case City::Albuquerque:
            return secondCity;
        case City::Chicago:
            return thirdCity;
        case City::Baltimore:
            break;
    }
    return firstCity;
}

// Whatever is random has been settled by the caller: speakerClub matters to item 3 alone and
// suspended to item 10 alone. A number without a case gives nothing, which is how displayNews's 13
// and 14 become a month without news.
std::optional<std::string> newsItem(const Game& game, int n, int speakerClub, int suspended) {
    const NewsVoice& v = newsVoice(game.city);
    const bool chicago = game.city == City::Chicago;
    switch (n) {
        case 1: {
            // The base keeps the figure above zero even when no club earns. It is doubled with the
            // rest: estimates adding up to 10000 give 22000, printed as $44,000.
            Money total = 12000;
            for (int g = 1; g <= clubCount; ++g) total += game.earnEstimate[static_cast<std::size_t>(g)];
            return item(v.newspaper,
                        fmt::format("Police estimate that nearly ${} of draviks were sold in {} last month. "
                                    "Asked where it all went, a spokesman pointed at the whole map.",
                                    insertCommas(std::to_string(2 * total)), v.place));
        }
        case 2: {
            // advanceMonth sets yearsDeaths back to 0 on reaching January, before the close gets
            // to the news, so the count starts afresh with the year named here.
            const int m = monthOfYear(game.turn);
            return item(
                v.newspaper,
                fmt::format("{} {} into {}, club-related expulsions in {} have reached {} for the year. "
                            "Police promise arrests any day now, as they have promised every day so far.",
                            m, m == 1 ? "month" : "months", yearOf(game.city, game.turn), v.place,
                            game.totals.yearsDeaths));
        }
        case 3: {
            // 0 is livingRivalFrom's answer when no rival lives, and the default argument too. It
            // has to be caught before the club lookup, since clubs are numbered from 1.
            if (speakerClub == 0) return std::nullopt;
            const Soldier* captain = game.club(speakerClub).captain();
            // captain() gives a pointer that may be null; a club without a captain has nobody to
            // quote, so the month goes without news.
            if (!captain) return std::nullopt;
            if (chicago)
                return item(
                    captain->name,
                    "Anybody who ain't with us oughta pack a bag and catch the next train out of town.");
            return item(captain->name,
                        fmt::format("{} belongs to us. Outsiders are welcome to read about it in the paper, "
                                    "from somewhere far away.",
                                    v.place));
        }
        case 4:
            return item(mayor(v),
                        "My administration will come down hard on the dravik clubs. Harder than last "
                        "year, and much harder than the year before, when we forgot.");
        case 5:
            if (chicago)
                return item(mayor(v),
                            "This city will stay dry as a bone, and if the King of England wants his "
                            "whiskey, he can come and drink it on his own island.");
            return item(mayor(v),
                        "The dravik clubs are a city-wide problem, so we are moving the school funds "
                        "to a new task force. The children will learn a valuable lesson about priorities.");
        case 6:
            if (chicago)
                return item(mayor(v),
                            "Vote early and vote often, they say. This year the West Side cemetery "
                            "turned out in record numbers, and every one of them voted for me.");
            return item(mayor(v),
                        fmt::format("Yes, powerful weapons are flowing into {}, but I am assured that "
                                    "legal guns still outnumber them. That is the good news.",
                                    v.place));
        case 7:
            // Items 7 to 9 have no Chicago text. displayNews takes 6 off these numbers there, so
            // an 8 arrives as item 2; the checks serve a caller that asks for them directly.
            if (chicago) return std::nullopt;
            return item(v.governor,
                        fmt::format("The problems of {} will be paid for out of the budget of {}. "
                                    "The state wishes it the very best of luck.",
                                    v.place, v.place));
        case 8:
            if (chicago) return std::nullopt;
            return item(mayor(v),
                        "Schools, outreach and jails will each get their fair share. The jails simply "
                        "asked first, and they asked very firmly.");
        case 9:
            if (chicago) return std::nullopt;
            return item(mayor(v), fmt::format("The solution in {} has to start from within. We have formed a "
                                              "committee to find out where within is.",
                                              v.place));
        // displayNews keeps a 10 only with at least courtNewsFrom soldiers in court, so the plural
        // wording fits its count.
        case 10:
            return item(
                "Chief of Police",
                fmt::format("{} members of the dravik clubs of {} were suspended this month. The court "
                            "has asked us to slow down so that it can catch up.",
                            suspended, v.place));
        // displayNews keeps an 11 only after a shakedown, but it has cleared the flag by the time
        // it calls here, so this case can't test it.
        case 11:
            return item(v.newspaper,
                        fmt::format("A family of {} was lost this week in dravik-related activity. Police "
                                    "suspect intimidation, though the neighbours have all become very "
                                    "forgetful.",
                                    v.place));
        default:
            return std::nullopt;
    }
}

}  // namespace dm
