// What heat costs in court: the years a suspect faces, and the lawyers who may shorten them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/model/fraction.h"
#include "game/model/types.h"

namespace dm {

/// The sentence for a heat. Heat is read in whole points, rounded down, and anything below 1
/// counts as 1, so that halving a heat (the jury payment) can only shorten a sentence.
Fraction sentenceYears(const Fraction& heat);

/// A lawyer's odds: a roll of 1 to 100 at or below the first clears the suspect, at or below the
/// second halves his years.
struct Lawyer {
    int code;
    std::string_view name;
    Money playerFee, rivalFee;
    int notGuiltyUpTo, reducedUpTo;
    /// In the player's court the suspect rats when the roll is above `ratAbove` and below
    /// years x (cunning - respect + `ratBias`); nullopt: he never rats.
    struct Rat {
        int ratAbove;
        int ratBias;
    };
    std::optional<Rat> courtRat;
    /// The same for a rival's case, judged on the spot.
    std::optional<Rat> rivalRat;
};

inline constexpr std::array<Lawyer, 5> lawyers{{
    {0, "", 0, 0, 0, 0, std::nullopt, std::nullopt},
    {1, "Zarozu Zorazov", 25000, 30000, 50, 75, std::nullopt, std::nullopt},
    {2, "Vod Radeziv", 15000, 15000, 25, 75, std::nullopt, std::nullopt},
    {3, "Dazo Deriru", 5000, 5000, 15, 50, Lawyer::Rat{50, 1}, std::nullopt},
    {4, "court appointed", 0, 0, 0, 0, Lawyer::Rat{0, 5}, Lawyer::Rat{0, 5}},
}};
inline constexpr int courtAppointed = 4;

/// The lawyer of a code; none chosen (0) is judged as the court appointed one.
const Lawyer& lawyerOf(int code);

/// How a case ended.
enum class Verdict { NotGuilty, Reduced, Full, Rats };

/// Applies a lawyer's odds to a roll: the verdict before any halving for youth.
Verdict judge(const Lawyer& lawyer, const std::optional<Lawyer::Rat>& rat, int roll, const Fraction& years,
              int cunning, const Fraction& respect);

}  // namespace dm
