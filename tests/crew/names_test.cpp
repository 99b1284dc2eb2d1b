/*
 * Checks the name generators by scripting their dice and rebuilding the expected name from the
 * word lists. A roll is a 1-based position in a list or the number of a form, so the order of the
 * scripted rolls is the order in which a generator must draw them. The list tests come first
 * because later expectations lean on those sizes and entries. Other tests hand over a roster of
 * taken names to force a redraw, or run unscripted dice many times and check only the shape of the
 * result.
 */
#include "game/crew/rules/names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/crew/rules/name_words.h"

namespace dm {
namespace {

using namespace words;

/// The 1-based position of a word in a list, as a scripted roll draws it.
template <std::size_t N>
int at(const List<N>& list, std::string_view word) {
    const auto it = std::find(list.begin(), list.end(), word);
    // A misspelt or removed word stops the test here instead of turning into a position past the
    // end of the list.
    if (it == list.end()) throw std::logic_error("no such word: " + std::string(word));
    // A repeated word gives its first position, so a later copy can only be rolled by writing its
    // number.
    return static_cast<int>(it - list.begin()) + 1;
}

// The reverse of at(): position 1 is the first entry. The position must lie between 1 and the size
// of the list, because 0 would become -1 and wrap to a huge index in the cast.
template <std::size_t N>
std::string word(const List<N>& list, int position) {
    return std::string(list[static_cast<std::size_t>(position - 1)]);
}

// Soldiers join in the order given, so a test can place a taken name last and prove that the
// search reaches the end of the roster.
Roster rosterOf(std::initializer_list<std::string> names) {
    Roster roster;
    for (const std::string& name : names) {
        auto soldier = std::make_shared<Soldier>();
        soldier->name = name;
        roster.add(soldier);
    }
    return roster;
}

// One row of expectations. The size counts every entry and distinct counts the different texts, so
// 22 initials with 13 distinct ones hold nine repeats. Repeats matter because a roll picks a
// position: a word listed twice comes up twice as often.
struct ListSize {
    const char* name;
    // A span lets lists of different lengths share one table; it only points at the words, which
    // stay in their own lists.
    std::span<const std::string_view> words;
    std::size_t size, distinct;
};

TEST(NameWords, EveryListHasItsSizeAndItsRepeats) {
    const ListSize lists[] = {
        {"spanishGiven", spanishGiven, 69, 65},
        {"spanishNicknames", spanishNicknames, 62, 60},
        {"streetNicknames", streetNicknames, 127, 126},
        {"spanishPrefixes", spanishPrefixes, 15, 15},
        {"slang", slang, 26, 26},
        {"spanishHeads", spanishHeads, 61, 61},
        {"spanishVowels", spanishVowels, 9, 7},
        {"spanishTails", spanishTails, 56, 55},
        {"ezStems", ezStems, 24, 24},
        {"givenNames", givenNames, 162, 153},
        {"shortNicknames", shortNicknames, 11, 11},
        {"nicknames", nicknames, 159, 159},
        {"adjectives", adjectives, 12, 12},
        {"italianHeads", italianHeads, 45, 44},
        {"italianConsonants", italianConsonants, 14, 14},
        {"italianMiddles", italianMiddles, 24, 24},
        {"italianTails", italianTails, 5, 5},
        {"polishHeads", polishHeads, 28, 28},
        {"polishMiddles", polishMiddles, 18, 18},
        {"polishEndings", polishEndings, 22, 22},
        {"swedishHeads", swedishHeads, 24, 23},
        {"swedishEndings", swedishEndings, 8, 8},
        {"englishSurnames", englishSurnames, 209, 208},
        {"commonSurnames", commonSurnames, 74, 70},
        {"englishHeads", englishHeads, 77, 77},
        {"englishEndings", englishEndings, 38, 36},
        {"germanHeads", germanHeads, 50, 50},
        {"germanEndings", germanEndings, 28, 28},
        {"slavicHeads", slavicHeads, 117, 116},
        {"slavicVowels", slavicVowels, 6, 5},
        {"slavicEndings", slavicEndings, 51, 46},
        {"russianSurnames", russianSurnames, 20, 20},
        {"scottishSurnames", scottishSurnames, 163, 158},
        {"frenchHeads", frenchHeads, 55, 55},
        {"frenchEndings", frenchEndings, 53, 53},
        {"patronymStems", patronymStems, 65, 65},
        {"patronymSuffixes", patronymSuffixes, 3, 3},
        {"mobNicknames", mobNicknames, 139, 139},
        {"mobPrefixes", mobPrefixes, 96, 92},
        {"italianMobFirst", italianMobFirst, 30, 27},
        {"irishMobFirst", irishMobFirst, 50, 45},
        {"streetHeads", streetHeads, 26, 26},
        {"streetTails", streetTails, 34, 34},
        {"streetFirst", streetFirst, 84, 84},
        {"streetSurnames", streetSurnames, 87, 78},
        {"joiners", joiners, 2, 2},
        {"petNicknames", petNicknames, 41, 40},
        {"thingNicknames", thingNicknames, 62, 62},
        {"sizeWords", sizeWords, 9, 8},
        {"titles", titles, 19, 19},
        {"suffixWords", suffixWords, 20, 20},
        {"initials", initials, 22, 13},
    };
    for (const ListSize& list : lists) {
        // An entry left out of a list shows as an empty text at its end.
        EXPECT_EQ(std::count(list.words.begin(), list.words.end(), std::string_view()), 0) << list.name;
        EXPECT_EQ(list.words.size(), list.size) << list.name;
        // The set drops repeated texts, so removing a repeat by mistake or adding a new one
        // changes this count.
        EXPECT_EQ(std::set<std::string_view>(list.words.begin(), list.words.end()).size(), list.distinct)
            << list.name;
        for (std::string_view entry : list.words)
            EXPECT_TRUE(entry.front() != ' ' && entry.back() != ' ' && entry.find("  ") == entry.npos)
                << list.name << ": '" << entry << "'";
    }
}

TEST(NameWords, KindsTheGeneratorsRelyOn) {
    // A street head loses its last letter in one form, so it needs two at least.
    for (std::string_view head : streetHeads) EXPECT_TRUE(head.size() >= 2 && head.size() <= 4) << head;
    // Street forms put an apostrophe, a hyphen or a full stop straight after an initial, so it has
    // to be a single capital.
    for (std::string_view initial : initials)
        EXPECT_TRUE(initial.size() == 1 && std::isupper(initial[0])) << initial;
    // The order counts as well as the content: a joiner roll of 1 gives the apostrophe and 2 the
    // hyphen.
    EXPECT_EQ(joiners, (List<2>{"'", "-"}));
    EXPECT_EQ(std::count_if(streetNicknames.begin(), streetNicknames.end(),
                            [](std::string_view w) { return w.size() == 1 && std::isupper(w[0]); }),
              8);
    EXPECT_EQ(std::count_if(mobNicknames.begin(), mobNicknames.end(),
                            [](std::string_view w) { return w.starts_with("the "); }),
              55);
    // The cartel's red-haired look follows the nickname.
    EXPECT_NO_THROW(at(spanishNicknames, "Rojo"));
    // at() throws for a missing word, so not throwing is the proof that the list holds it.
    EXPECT_NO_THROW(at(petNicknames, "Dravik"));
    EXPECT_NO_THROW(at(mobPrefixes, "Dravik"));
}

// A change of case, a part of a name or a trailing space makes a different name, and an empty
// roster has no duplicates.
TEST(IsDuplicateName, ComparesWholeNamesExactly) {
    const Roster roster = rosterOf({"Jose Lopez", "Spider", "Tex Gallo"});
    EXPECT_TRUE(isDuplicateName(roster, "Jose Lopez"));
    EXPECT_TRUE(isDuplicateName(roster, "Tex Gallo"));  // the last soldier counts
    EXPECT_FALSE(isDuplicateName(roster, "spider"));
    EXPECT_FALSE(isDuplicateName(roster, "Jose"));
    EXPECT_FALSE(isDuplicateName(roster, "Spider "));
    EXPECT_FALSE(isDuplicateName(Roster(), "Spider"));
}

// ---- Redrawing ----

TEST(NameRedraw, TakenNamesAreDrawnAgainWithTheSameArguments) {
    const std::string first = word(streetFirst, 1) + " " + word(streetSurnames, 80);
    const std::string second = word(streetFirst, 2) + " " + word(streetSurnames, 80);
    Roster club = rosterOf({"Peanut", first});  // the taken name stands last
    Dice dice;
    // Two attempts of three rolls each: form 3, a first name, then surname 80. The first attempt
    // gives the taken name; the second differs only in its first name. Six draws show that the
    // form is rolled again too.
    dice.script({3, 1, 80, 3, 2, 80});
    EXPECT_EQ(streetName(dice, club), second);
    EXPECT_EQ(dice.draws(), 6u);

    // The same draw for another club, or for a club with no soldiers, is kept at once.
    for (const Roster& roster : {rosterOf({"Peanut"}), Roster()}) {
        Dice again;
        again.script({3, 1, 80});
        EXPECT_EQ(streetName(again, roster), first);
        EXPECT_EQ(again.draws(), 3u);
    }
}

// The generator is not told who is being renamed. His present name stands in the roster like the
// others, and that alone is enough to rule it out.
TEST(NameRedraw, ARenamedSoldierNeverKeepsHisOwnName) {
    // Surname by stem, then the given name: "Jose Lopez" again, then "Juan Lopez".
    const int stem = at(ezStems, "Lop");
    const Roster club = rosterOf({"Jose Lopez"});
    Dice dice;
    // In each attempt 3 picks the "ez" surname, the stem makes it "Lopez", and 1 asks for a given
    // name rather than a nickname.
    dice.script({3, stem, 1, at(spanishGiven, "Jose"), 3, stem, 1, at(spanishGiven, "Juan")});
    EXPECT_EQ(spanishName(dice, true, club), "Juan Lopez");
}

TEST(NameRedraw, ARandomSchemeIsDrawnAgainButAGivenOneIsKept) {
    const std::string scot = word(scottishSurnames, 1);
    const Roster club = rosterOf({word(givenNames, 1) + " " + scot});
    {
        Dice dice;  // scheme 7, form 1 taken; then scheme 3, form 3: a nickname alone
        // The surname is rolled before the form, so the second attempt spends 1 and 1 on a surname
        // that the nickname form then leaves out.
        dice.script({7, 1, 1, 1, 3, 1, 1, 3, 5});
        EXPECT_EQ(europeanName(dice, club), word(nicknames, 5));
    }
    {
        Dice dice;  // scheme 7 kept: the second attempt starts with the surname
        // Without a scheme roll each attempt takes three: surname, form, given name. The first, 1,
        // 1, 1, is the taken name, and the second keeps the scheme but gets surname 3.
        dice.script({1, 1, 1, 3, 1, 1});
        EXPECT_EQ(europeanName(dice, club, 7), word(givenNames, 1) + " " + word(scottishSurnames, 3));
    }
}

TEST(NameRedraw, ManyNamesInOneClubNeverRepeat) {
    Dice dice(42);
    Roster club;
    // Every name joins the club before the next is drawn, so the last call has 299 taken names to
    // avoid. The remainder of i switches between generators, which must respect each other's names
    // as well as their own.
    for (int i = 0; i < 300; ++i) {
        std::string name = i % 4 == 0   ? streetName(dice, club)
                           : i % 4 == 1 ? spanishName(dice, i % 8 == 1, club)
                           : i % 4 == 2 ? europeanName(dice, club)
                                        : europeanName(dice, club, 10 + i % 2);
        // An assertion that ends the test at the first repeat, before the duplicate is added to
        // the club.
        ASSERT_FALSE(isDuplicateName(club, name)) << name;
        auto soldier = std::make_shared<Soldier>();
        soldier->name = name;
        club.add(soldier);
    }
}

TEST(NameShape, EveryGeneratorGivesOneTidyLine) {
    Dice dice(7);
    const Roster none;
    // The empty check must come first, since front() and back() may not be called on an empty
    // string.
    const auto tidy = [](const std::string& name) {
        return !name.empty() && name.front() != ' ' && name.back() != ' ' && name.find("  ") == name.npos &&
               name.find('\n') == name.npos;
    };
    for (int i = 0; i < 2000; ++i) {
        EXPECT_PRED1(tidy, streetName(dice, none));
        EXPECT_PRED1(tidy, spanishName(dice, i % 2 == 0, none));
        EXPECT_PRED1(tidy, europeanName(dice, none));
        // The remainder runs from 0 to lastScheme - 1, so adding 1 walks through the schemes from
        // 1 to lastScheme and starts over.
        EXPECT_PRED1(tidy, europeanName(dice, none, 1 + i % lastScheme));
    }
}

// ---- Spanish ----

TEST(SpanishName, SpanishFirstIsAFirstNameAndAComposedSurname) {
    Dice dice(3);
    for (int i = 0; i < 1000; ++i) {
        const std::string name = spanishName(dice, true, Roster());
        const std::size_t space = name.find(' ');
        ASSERT_NE(space, name.npos) << name;
        // Taking the part from a view keeps it pointing into name. A substr() on the string itself
        // would return a temporary, and the view would outlive it.
        const std::string_view first = std::string_view(name).substr(0, space);
        const std::string_view family = std::string_view(name).substr(space + 1);
        EXPECT_EQ(family.find(' '), family.npos) << name;
        // One hit in either list is enough, as the first name may be a given name or a nickname.
        EXPECT_TRUE(std::ranges::count(spanishGiven, first) + std::ranges::count(spanishNicknames, first) > 0)
            << name;
        EXPECT_TRUE(
            family.ends_with("ez") ||
            std::ranges::any_of(spanishTails, [&](std::string_view tail) { return family.ends_with(tail); }))
            << name;
    }
}

// The surname is rolled first in every form, even where the name does not show it. In the
// "Lalo-loc" row 3 and the stem make an unused "Lopez", 2 picks the hyphened form, 1 a given name,
// and the last two rolls are "Lalo" and "loc". With Spanish first there is no form roll: after the
// surname, 1 means a given name and 2 a nickname.
TEST(SpanishName, FormsFollowTheirDice) {
    const int lop = at(ezStems, "Lop");
    const std::string composed = word(spanishHeads, 6) + word(spanishVowels, 1) + word(spanishTails, 3);
    const std::string letter = word(streetNicknames, at(streetNicknames, "G"));
    struct Case {
        bool spanishFirst;
        std::vector<int> rolls;
        std::string name;
    } cases[] = {
        {true, {1, 6, 1, 3, 2, at(spanishNicknames, "Rojo")}, "Rojo " + composed},
        {true, {3, lop, 1, at(spanishGiven, "Chuy")}, "Chuy Lopez"},
        {false, {3, lop, 1, 1, at(spanishPrefixes, "Sr.")}, "Sr. Lopez"},
        {false, {2, 6, 1, 3, 1, 2, 1}, word(streetNicknames, 1) + " " + composed},
        {false, {3, lop, 2, 1, at(spanishGiven, "Lalo"), at(slang, "loc")}, "Lalo-loc"},
        {false, {3, lop, 2, 2, 1, 1}, word(streetNicknames, 1) + "-" + word(slang, 1)},
        {false, {3, lop, 3, at(streetNicknames, "G")}, letter},
        {false, {3, lop, 4, at(spanishPrefixes, "Big"), 2}, "Big " + word(streetNicknames, 2)},
    };
    for (const Case& c : cases) {
        Dice dice;
        dice.script(c.rolls);
        EXPECT_EQ(spanishName(dice, c.spanishFirst, Roster()), c.name);
        EXPECT_FALSE(dice.scripted()) << c.name;  // every scripted roll was used
    }
    EXPECT_EQ(letter, "G");
}

// ---- European and mob ----

TEST(EuropeanName, SurnamesFollowTheirScheme) {
    // Form 1 of the full name: given name, space, surname.
    const std::string bob = word(givenNames, 7) + " ";
    struct Case {
        int scheme;
        // The first roll usually picks how the surname is built and the rest are positions in its
        // parts. Scheme 6 differs: it draws two ending positions before the form, so 2, 7, 1, 12
        // means endings 2 and 7, form 1 and head 12, and the 7 goes unused. Schemes 3, 7 and 8
        // have no form roll.
        std::vector<int> surnameRolls;
        std::string surname;
    } cases[] = {
        {1,
         {1, 2, 3, 4, 5},
         word(italianHeads, 2) + word(italianConsonants, 3) + word(italianMiddles, 4) +
             word(italianTails, 5)},
        {1, {3, 2, 3, 4}, word(italianHeads, 2) + word(italianConsonants, 3) + word(italianMiddles, 4)},
        {1, {4, at(italianHeads, "D'"), 1}, "D'" + word(italianTails, 1)},
        {2, {1, 2, 3, 4}, word(polishHeads, 2) + word(polishMiddles, 3) + word(polishEndings, 4)},
        {2, {2, 2, 4}, word(polishHeads, 2) + word(polishEndings, 4)},
        {3, {5, 6}, word(swedishHeads, 5) + word(swedishEndings, 6)},
        {4, {1, 7, 8}, word(englishHeads, 7) + word(englishEndings, 8)},
        {4, {2, at(englishSurnames, "St. Clair")}, "St. Clair"},
        {4, {3, 9}, word(commonSurnames, 9)},
        {5, {1, 10, 11}, word(germanHeads, 10) + word(germanEndings, 11)},
        {5, {2, 10}, word(germanHeads, 10)},
        {6, {2, 7, 1, 12}, word(slavicHeads, 12) + word(slavicEndings, 2)},
        {6, {2, 7, 2, 12, 3}, word(slavicHeads, 12) + word(slavicVowels, 3) + word(slavicEndings, 2)},
        {6, {2, 7, 4, 13}, word(russianSurnames, 13)},
        {7, {163}, word(scottishSurnames, 163)},
        {8, {14, 15}, word(frenchHeads, 14) + word(frenchEndings, 15)},
        {9, {1, 16}, word(patronymStems, 16)},
        {9, {4, 16, 2}, word(patronymStems, 16) + word(patronymSuffixes, 2)},
    };
    for (const Case& c : cases) {
        Dice dice;
        dice.script(c.surnameRolls);
        // These rolls queue up behind the surname's: form 1 of the full name, then given name 7.
        dice.script({1, 7});
        EXPECT_EQ(europeanName(dice, Roster(), c.scheme), bob + c.surname) << c.scheme;
        EXPECT_FALSE(dice.scripted()) << c.surname;
    }
}

// When both rolls are equal the first moves on by one, so 10 and 10 become 11 and 10. At the end
// of the list it wraps round to 1. Unequal rolls stay as they are, even when one of them is the
// last position.
TEST(EuropeanName, SlavicDoubleEndingNeverUsesOnePositionTwice) {
    const int last = static_cast<int>(slavicEndings.size());
    struct Case {
        int p, q, first, second;
    } cases[] = {{2, 7, 2, 7}, {10, 10, 11, 10}, {last, last, 1, last}, {last, 1, last, 1}};
    for (const Case& c : cases) {
        Dice dice;
        dice.script({c.p, c.q, 3, 1, 1, 1, 1});  // the surname's form 3, then given name and surname
        EXPECT_EQ(europeanName(dice, Roster(), 6), word(givenNames, 1) + " " + word(slavicHeads, 1) +
                                                       word(slavicVowels, 1) + word(slavicEndings, c.first) +
                                                       word(slavicEndings, c.second))
            << c.p << " " << c.q;
    }
}

TEST(EuropeanName, FullNameForms) {
    const std::string scot = word(scottishSurnames, 4);
    struct Case {
        int scheme;
        std::vector<int> rolls;  // after the surname roll
        std::string name;
    } cases[] = {
        {7, {1, 2}, word(givenNames, 2) + " " + scot},
        {7, {2, 3, 4}, word(adjectives, 3) + " " + word(givenNames, 4)},
        {7, {3, 5}, word(nicknames, 5)},
        {7, {4, at(shortNicknames, "Road Dog")}, "Road Dog " + scot},
        {11, {1, 6}, word(mobNicknames, 6)},
        {11, {2, 7, 8}, word(irishMobFirst, 7) + " " + word(mobNicknames, 8)},
        {11, {3, at(mobPrefixes, "Dravik"), 9}, "Dravik " + word(irishMobFirst, 9)},
        {11, {4, 10}, word(mobPrefixes, 10) + " " + scot},
        {11, {5, 11}, word(irishMobFirst, 11) + " " + scot},
        {11, {6, 12}, word(irishMobFirst, 12) + " " + scot},
    };
    for (const Case& c : cases) {
        Dice dice;
        // Surname 4 is rolled for every row, including those whose form shows no surname, such as
        // the lone nickname of form 3. Leaving it out would shift all later rolls by one.
        dice.script({4});
        dice.script(c.rolls);
        EXPECT_EQ(europeanName(dice, Roster(), c.scheme), c.name);
        EXPECT_FALSE(dice.scripted()) << c.name;
    }
}

// Scheme 10 builds its surname from the Italian lists, then uses the mob forms: 4, 2, 3 give head
// 2 and tail 3, form 5 puts a first name before it, and 9 picks that name.
TEST(EuropeanName, MobSchemesTakeTheirOwnFirstNamesAndSurnames) {
    Dice dice;
    dice.script({4, 2, 3, 5, 9});  // an Italian surname of head and tail; first name and surname
    EXPECT_EQ(europeanName(dice, Roster(), 10),
              word(italianMobFirst, 9) + " " + word(italianHeads, 2) + word(italianTails, 3));
    // The same dice can be scripted again because the first call used up all five rolls; one left
    // over would be read as the start of this name.
    dice.script({4, 2, 3, 1, 17});  // a mob nickname alone on a 1
    EXPECT_EQ(europeanName(dice, Roster(), 10), word(mobNicknames, 17));
}

// The numbers just outside the range 1 to 11 are refused. A 0 does not stand for a random scheme;
// that is asked for by leaving the argument out.
TEST(EuropeanName, OnlyKnownSchemes) {
    Dice dice;
    EXPECT_THROW(europeanName(dice, Roster(), 0), std::invalid_argument);
    EXPECT_THROW(europeanName(dice, Roster(), 12), std::invalid_argument);
}

// ---- Street ----

TEST(StreetName, FormsFollowTheirDice) {
    const int jam = at(streetHeads, "Jam");
    // The first roll picks the form. Where a form can draw from two lists, a second roll chooses:
    // in forms 6 to 9 a 1 means a thing nickname and 2 or 3 a pet nickname, and in forms 15 to 17
    // a 1 means a title and 2 or 3 a size word. Forms 10 and 12 roll for their joiner, while 13
    // and 14 use a hyphen without a roll.
    struct Case {
        std::vector<int> rolls;
        std::string name;
    } cases[] = {
        {{1, jam, 2, 3}, "Jam" + word(streetTails, 2) + " " + word(streetSurnames, 3)},
        {{5, 4, 5}, word(streetFirst, 4) + " " + word(streetSurnames, 5)},
        {{6, 1, 6, 7}, word(thingNicknames, 6) + " " + word(streetSurnames, 7)},
        {{7, 2, at(petNicknames, "Dravik"), 7}, "Dravik " + word(streetSurnames, 7)},
        {{8, 3, 8, 9}, word(petNicknames, 8) + " " + word(initials, 9)},
        {{9, 1, 10}, word(thingNicknames, 10)},
        {{10, 1, 1, 11}, word(initials, 1) + "'" + word(streetTails, 11)},
        {{10, 1, 2, 11}, word(initials, 1) + "-" + word(streetTails, 11)},
        {{11, jam, 12, 13}, "Ja" + word(streetTails, 12) + " " + word(streetSurnames, 13)},
        {{12, jam, 1, 14}, "Jam'" + word(suffixWords, 14)},
        {{13, 2, 15}, word(initials, 2) + "-" + word(suffixWords, 15)},
        {{14, 3, 16}, word(initials, 3) + "-" + word(suffixWords, 16)},
        {{15, 1, 17, 18}, word(titles, 17) + " " + word(streetFirst, 18)},
        {{16, 2, 1, 19}, word(sizeWords, 1) + " " + word(streetSurnames, 19)},
        {{17, 1, at(titles, "Rev."), 4}, "Rev. " + word(initials, 4) + "."},
        {{17, 3, at(sizeWords, "lil'"), 5}, "lil' " + word(initials, 5) + "."},
        {{18, 2, 20}, word(sizeWords, 2) + " " + word(suffixWords, 20)},
        {{19, 3, 1}, word(sizeWords, 3) + " " + word(suffixWords, 1)},
    };
    for (const Case& c : cases) {
        Dice dice;
        dice.script(c.rolls);
        EXPECT_EQ(streetName(dice, Roster()), c.name);
        EXPECT_FALSE(dice.scripted()) << c.name;
    }
}

// Tries form 11 with each head in turn, so no length is missed: "Jam" becomes "Ja", and a head of
// two letters still leaves one in front of the tail.
TEST(StreetName, ClippedHeadsLoseExactlyOneLetter) {
    for (int head = 1; head <= static_cast<int>(streetHeads.size()); ++head) {
        Dice dice;
        dice.script({11, head, 1, 1});
        const std::string full = word(streetHeads, head);
        EXPECT_EQ(streetName(dice, Roster()),
                  full.substr(0, full.size() - 1) + word(streetTails, 1) + " " + word(streetSurnames, 1));
    }
}

}  // namespace
}  // namespace dm
