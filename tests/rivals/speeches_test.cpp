#include "game/rivals/rules/speeches.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace dm {
namespace {

constexpr Voice voices[] = {Voice::Street, Voice::Plain, Voice::Twenties};

/// What each speech must name so that its report makes sense.
std::set<std::string> needs(Topic topic) {
    switch (topic) {
        case Topic::DisloyalLieutenant:
        case Topic::LeastLoyal:
        case Topic::Snitch:
        case Topic::Quarrel:
            return {"name"};
        case Topic::RivalStashNear:
        case Topic::BribeNobody:
            return {"club"};
        case Topic::RivalStashFound:
            return {"club", "region"};
        case Topic::RivalWeakSpot:
            return {"club", "region", "count"};
        case Topic::RivalMainMove:
            return {"name", "region", "count"};
        case Topic::BribeReady:
        case Topic::BribeUnhappy:
        case Topic::BribeTempted:
            return {"name", "club"};
        default:
            return {};
    }
}

/// Which voices share a line, street, plain and 1920s in turn: "abc" when each city has its own,
/// "aaa" when one line serves every city, "aab" or "abb" when two cities share one.
std::string_view form(Topic topic) {
    switch (topic) {
        case Topic::DisloyalLieutenant:
        case Topic::StashSafe:
        case Topic::StashKnown:
        case Topic::RivalStashNear:
        case Topic::RivalStashFound:
        case Topic::RivalWeakSpot:
        case Topic::RivalMainMove:
        case Topic::Jury:
            return "aaa";
        case Topic::CrewMixed:
        case Topic::BribeNobody:
            return "abb";  // the first city apart
        case Topic::LeastLoyal:
        case Topic::SideDeal:
        case Topic::Snitch:
            return "aab";  // the third city apart
        default:
            return "abc";
    }
}

TEST(Speeches, EveryLineFormatsNamesWhatItsReportNeedsAndIsSharedOnlyWhereTheCitiesAgree) {
    // The longest soldier, club and region names the game makes.
    const std::string name = "Short Change Casamottane", club = name + "'s Crew",
                      region = "Heritage Crossing";
    for (int t = 0; t < topicCount; ++t) {
        const auto topic = static_cast<Topic>(t);
        for (int a = 0; a < 3; ++a)
            for (int b = a + 1; b < 3; ++b)
                EXPECT_EQ(
                    speech(topic).line(voices[a]) == speech(topic).line(voices[b]),
                    form(topic)[static_cast<std::size_t>(a)] == form(topic)[static_cast<std::size_t>(b)])
                    << t << ": voices " << a << " and " << b;
        for (Voice v : voices) {
            const std::string_view line = speech(topic).line(v);
            std::string text;
            ASSERT_NO_THROW(text = fmt::format(fmt::runtime(line), fmt::arg("name", name),
                                               fmt::arg("club", club), fmt::arg("region", region),
                                               fmt::arg("face", "kisser"), fmt::arg("count", 100)))
                << t;
            for (const std::string& field : needs(topic))
                EXPECT_NE(line.find("{" + field + "}"), std::string_view::npos) << t << " " << field;
            // About three lines of the report box at the longest names, leaving room for its buttons.
            EXPECT_LE(text.size(), 150u) << text;
            EXPECT_GE(speech(topic).paddingIn(v), 0);
        }
    }
    EXPECT_NE(std::string(speech(Topic::Quarrel).line(Voice::Twenties)).find("{face}"), std::string::npos);
    for (int n = 1; n <= faceWordCount; ++n) EXPECT_FALSE(faceWord(n).empty());
}

}  // namespace
}  // namespace dm
