// The three soldier name generators: Spanish names for the cartel look, European and 1920s mob
// names by surname scheme, and the first city's street names. Each redraws until the name is free.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/model/dice.h"
#include "game/model/roster.h"

namespace dm {

/// Surname schemes of europeanName: 1 Italian, 2 Polish, 3 Swedish, 4 English, 5 German, 6 Slavic,
/// 7 Scottish, 8 French, 9 patronymic; 10 and 11 the mob names of the third city, on the Italian
/// and the Scottish surnames.
inline constexpr int europeanSchemes = 9;
inline constexpr int lastScheme = 11;

/// Whether a soldier of the roster already bears exactly this name.
bool isDuplicateName(const Roster& roster, std::string_view name);

/// A Spanish-style name that no soldier of `avoid` bears. With `spanishFirst` a Spanish first name
/// or nickname and a Spanish surname; without, one of the mixed street forms.
std::string spanishName(Dice& dice, bool spanishFirst, const Roster& avoid);

/// A name by surname scheme 1 to 11 that no soldier of `avoid` bears. Without a scheme each attempt
/// draws one of the nine European schemes. A scheme outside 1 to 11 is a caller's fault and throws.
std::string europeanName(Dice& dice, const Roster& avoid, std::optional<int> scheme = std::nullopt);

/// A street name of the first city that no soldier of `avoid` bears.
std::string streetName(Dice& dice, const Roster& avoid);

}  // namespace dm
