/*
 * Builds soldier names by joining randomly drawn list entries and redrawing the whole name until
 * no soldier in the roster has it. Each public generator wraps its compose function in a lambda
 * for firstFree, which tests each attempt with isDuplicateName. The compose functions roll for a
 * form and fill it through draw and join, with surname helpers for the family part. The roster is
 * only read, so a caller must add the named soldier before asking for another name.
 */
#include "game/crew/rules/names.h"

#include <initializer_list>
#include <stdexcept>

#include "game/crew/rules/name_words.h"

namespace dm {
namespace {

using namespace words;

/// One entry of a list, every entry as likely as the next.
template <std::size_t N>
std::string_view draw(Dice& dice, const List<N>& list) {
    // Rolls count from 1 and the array from 0: in a list of 69, a roll of 69 takes index 68.
    return list[static_cast<std::size_t>(dice.roll(1, static_cast<int>(N)) - 1)];
}

// The parts of a braced list are evaluated in order, so the draws inside one call happen left to
// right, as the name reads.
std::string join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text += part;
    return text;
}

/// Composes names until one is free in the roster.
template <typename Compose>
std::string firstFree(const Roster& avoid, Compose compose) {
    // Each retry runs compose from scratch, form included. The loop ends only on a free name, so
    // compose must be able to yield more different names than the roster holds.
    std::string name = compose();
    while (isDuplicateName(avoid, name)) name = compose();
    return name;
}

// ---- Spanish ----

std::string spanishSurname(Dice& dice) {
    if (dice.roll(1, 3) <= 2)
        return join({draw(dice, spanishHeads), draw(dice, spanishVowels), draw(dice, spanishTails)});
    return join({draw(dice, ezStems), "ez"});
}

std::string composeSpanish(Dice& dice, bool spanishFirst) {
    // The surname is rolled before the form is chosen, so the forms without one still spend its
    // rolls. Moving this line would give the later rolls a different job.
    const std::string family = spanishSurname(dice);
    if (spanishFirst) {
        return join(
            {dice.roll(1, 2) == 1 ? draw(dice, spanishGiven) : draw(dice, spanishNicknames), " ", family});
    }
    switch (dice.roll(1, 4)) {
        case 1:
            return join({dice.roll(1, 2) == 1 ? draw(dice, spanishPrefixes) : draw(dice, streetNicknames),
                         " ", family});
        case 2:
            return join({dice.roll(1, 2) == 1 ? draw(dice, spanishGiven) : draw(dice, streetNicknames), "-",
                         draw(dice, slang)});
        case 3:
            return std::string(draw(dice, streetNicknames));
        default:
            return join({draw(dice, spanishPrefixes), " ", draw(dice, streetNicknames)});
    }
}

// ---- European and mob ----

std::string italianSurname(Dice& dice) {
    switch (dice.roll(1, 4)) {
        case 1:
            return join({draw(dice, italianHeads), draw(dice, italianConsonants), draw(dice, italianMiddles),
                         draw(dice, italianTails)});
        case 4:
            return join({draw(dice, italianHeads), draw(dice, italianTails)});
        default:
            return join(
                {draw(dice, italianHeads), draw(dice, italianConsonants), draw(dice, italianMiddles)});
    }
}

std::string slavicSurname(Dice& dice) {
    // Two ending positions, never the same one: a tie moves the first on, from the last to the first.
    const int count = static_cast<int>(slavicEndings.size());
    // Both positions are rolled up front, although the one-ending forms use only the first and a
    // whole Russian surname uses neither.
    int p = dice.roll(1, count);
    const int q = dice.roll(1, count);
    // With 51 endings, 7 and 7 become 8 and 7, while 51 and 51 become 1 and 51.
    if (p == q) p = p % count + 1;
    const std::string_view endingP = slavicEndings[static_cast<std::size_t>(p - 1)];
    const std::string_view endingQ = slavicEndings[static_cast<std::size_t>(q - 1)];
    switch (dice.roll(1, 4)) {
        case 1:
            return join({draw(dice, slavicHeads), endingP});
        case 2:
            return join({draw(dice, slavicHeads), draw(dice, slavicVowels), endingP});
        case 3:
            return join({draw(dice, slavicHeads), draw(dice, slavicVowels), endingP, endingQ});
        default:
            return std::string(draw(dice, russianSurnames));
    }
}

std::string englishSurname(Dice& dice) {
    switch (dice.roll(1, 3)) {
        case 1:
            return join({draw(dice, englishHeads), draw(dice, englishEndings)});
        case 2:
            return std::string(draw(dice, englishSurnames));
        default:
            return std::string(draw(dice, commonSurnames));
    }
}

std::string surname(Dice& dice, int scheme) {
    // europeanName has already rejected numbers outside 1 to 11, so the default branch stands for
    // scheme 9. Schemes 10 and 11 share the surnames of 1 and 7; composeEuropean sets them apart
    // by form and first name.
    switch (scheme) {
        case 1:
        case 10:
            return italianSurname(dice);
        case 2:
            if (dice.roll(1, 2) == 1)
                return join({draw(dice, polishHeads), draw(dice, polishMiddles), draw(dice, polishEndings)});
            return join({draw(dice, polishHeads), draw(dice, polishEndings)});
        case 3:
            return join({draw(dice, swedishHeads), draw(dice, swedishEndings)});
        case 4:
            return englishSurname(dice);
        case 5:
            if (dice.roll(1, 2) == 1) return join({draw(dice, germanHeads), draw(dice, germanEndings)});
            return std::string(draw(dice, germanHeads));
        case 6:
            return slavicSurname(dice);
        case 7:
        case 11:
            return std::string(draw(dice, scottishSurnames));
        case 8:
            return join({draw(dice, frenchHeads), draw(dice, frenchEndings)});
        default:
            if (dice.roll(1, 4) == 1) return std::string(draw(dice, patronymStems));
            return join({draw(dice, patronymStems), draw(dice, patronymSuffixes)});
    }
}

std::string composeEuropean(Dice& dice, int scheme) {
    const std::string family = surname(dice, scheme);
    // Schemes 1 to 9 all return inside this block. Only 10 and 11 get past it, which is why the
    // lambda below tests for 10 alone.
    if (scheme <= europeanSchemes) {
        switch (dice.roll(1, 4)) {
            case 1:
                return join({draw(dice, givenNames), " ", family});
            case 2:
                return join({draw(dice, adjectives), " ", draw(dice, givenNames)});
            case 3:
                return std::string(draw(dice, nicknames));
            default:
                return join({draw(dice, shortNicknames), " ", family});
        }
    }
    const auto first = [&] { return scheme == 10 ? draw(dice, italianMobFirst) : draw(dice, irishMobFirst); };
    // Rolls 5 and 6 both reach the default, so a plain first name and surname makes up a third of
    // the mob attempts.
    switch (dice.roll(1, 6)) {
        case 1:
            return std::string(draw(dice, mobNicknames));
        case 2:
            return join({first(), " ", draw(dice, mobNicknames)});
        case 3:
            return join({draw(dice, mobPrefixes), " ", first()});
        case 4:
            return join({draw(dice, mobPrefixes), " ", family});
        default:
            return join({first(), " ", family});
    }
}

// ---- Street ----

std::string_view streetNickname(Dice& dice) {
    return dice.roll(1, 3) == 1 ? draw(dice, thingNicknames) : draw(dice, petNicknames);
}

std::string_view epithet(Dice& dice) {
    return dice.roll(1, 3) == 1 ? draw(dice, titles) : draw(dice, sizeWords);
}

/// A first-name head without its last letter: "Tyr" gives "Ty".
std::string_view clipped(std::string_view head) {
    // Needs a non-empty head; the street heads have 2 to 4 letters, so 1 to 3 remain. The result
    // is a view into the same characters, not a copy.
    return head.substr(0, head.size() - 1);
}

std::string composeStreet(Dice& dice) {
    // The stacked case labels are weights out of 19: first name with surname has three, nickname
    // with surname two, and the default takes 18 and 19. A new form needs a higher top roll too,
    // or its label takes a share from the default.
    switch (dice.roll(1, 19)) {
        case 1:
        case 2:
            return join({draw(dice, streetHeads), draw(dice, streetTails), " ", draw(dice, streetSurnames)});
        case 3:
        case 4:
        case 5:
            return join({draw(dice, streetFirst), " ", draw(dice, streetSurnames)});
        case 6:
        case 7:
            return join({streetNickname(dice), " ", draw(dice, streetSurnames)});
        case 8:
            return join({streetNickname(dice), " ", draw(dice, initials)});
        case 9:
            return std::string(streetNickname(dice));
        case 10:
            return join({draw(dice, initials), draw(dice, joiners), draw(dice, streetTails)});
        case 11:
            return join(
                {clipped(draw(dice, streetHeads)), draw(dice, streetTails), " ", draw(dice, streetSurnames)});
        case 12:
            return join({draw(dice, streetHeads), draw(dice, joiners), draw(dice, suffixWords)});
        case 13:
        case 14:
            return join({draw(dice, initials), "-", draw(dice, suffixWords)});
        case 15:
            return join({epithet(dice), " ", draw(dice, streetFirst)});
        case 16:
            return join({epithet(dice), " ", draw(dice, streetSurnames)});
        case 17:
            return join({epithet(dice), " ", draw(dice, initials), "."});
        default:
            return join({draw(dice, sizeWords), " ", draw(dice, suffixWords)});
    }
}

}  // namespace

bool isDuplicateName(const Roster& roster, std::string_view name) {
    bool taken = false;
    // Compares the exact text, so a difference in case or spacing makes a new name; an empty
    // roster gives false. Once set, the flag stays true for the rest of the visit.
    roster.forEach([&](const Soldier& soldier) { taken = taken || soldier.name == name; });
    return taken;
}

std::string spanishName(Dice& dice, bool spanishFirst, const Roster& avoid) {
    return firstFree(avoid, [&] { return composeSpanish(dice, spanishFirst); });
}

std::string europeanName(Dice& dice, const Roster& avoid, std::optional<int> scheme) {
    // Checked before any roll, so a bad scheme throws without touching the dice.
    if (scheme && (*scheme < 1 || *scheme > lastScheme))
        throw std::invalid_argument("surname scheme " + std::to_string(*scheme));
    // The scheme is rolled inside the lambda, so each redraw may land on another one, while a
    // given scheme stays fixed. The roll stops at 9, so mob names appear only when the caller asks
    // for 10 or 11.
    return firstFree(avoid,
                     [&] { return composeEuropean(dice, scheme ? *scheme : dice.roll(1, europeanSchemes)); });
}

std::string streetName(Dice& dice, const Roster& avoid) {
    return firstFree(avoid, [&] { return composeStreet(dice); });
}

}  // namespace dm
