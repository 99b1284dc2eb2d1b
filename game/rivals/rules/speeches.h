// What the lieutenants say in their reports, in the three voices of the cities: street slang in
// the first, plain speech in the second and the 1920s in the third. Some speeches are said alike
// in every city, or in all but one.
#pragma once

#include <array>
#include <string_view>

#include "game/model/types.h"

namespace dm {

enum class Voice { Street, Plain, Twenties };
Voice voiceOf(City city);

/// Every speech a report can make. Lines may name {name} (a soldier), {club}, {region}, {count}
/// and, in the quarrel, {face}.
enum class Topic {
    DisloyalLieutenant,  // the lowest-respect lieutenant cheats the club
    LoyalLieutenants,
    Quarrel,
    StashSafe,
    StashMoveSoon,
    StashKnown,
    CrewContent,
    CrewMixed,
    CrewRestless,
    LeastLoyal,
    RivalStashNear,
    RivalStashFound,
    RivalWeakSpot,
    RivalMainMove,
    BribeReady,
    BribeUnhappy,
    BribeNobody,
    BribeTempted,
    SideDeal,
    Intimidate,
    CrewBonus,
    Party,
    Jury,
    Snitch,
};
inline constexpr int topicCount = static_cast<int>(Topic::Snitch) + 1;

/// A speech in each voice, with the number of padding lines that follows it in each.
struct Speech {
    std::array<std::string_view, 3> lines;  // by Voice
    std::array<int, 3> padding;
    std::string_view line(Voice v) const { return lines[static_cast<std::size_t>(v)]; }
    int paddingIn(Voice v) const { return padding[static_cast<std::size_t>(v)]; }
};
const Speech& speech(Topic topic);

/// The third city's six words for a face, one drawn each time a quarrel is told.
inline constexpr int faceWordCount = 6;
std::string_view faceWord(int n);  // 1 to 6

}  // namespace dm
