// The word lists the soldier name generators draw from. A word that stands twice in a list is
// drawn twice as often; the sizes count every entry.
#pragma once

#include <array>
#include <string_view>

namespace dm::words {

template <std::size_t N>
using List = std::array<std::string_view, N>;

// Spanish names: the cartel look and the mixed street names of the desert city.
extern const List<69> spanishGiven;      // first names and pet forms
extern const List<62> spanishNicknames;  // animals, looks and character
extern const List<127> streetNicknames;  // English street nicknames, some one letter
extern const List<15> spanishPrefixes;   // size, temper or rank
extern const List<26> slang;             // lower-case, after a hyphen
extern const List<61> spanishHeads;      // opening syllables of a surname
extern const List<9> spanishVowels;      // between head and tail
extern const List<56> spanishTails;      // closing syllables of a surname
extern const List<24> ezStems;           // stems that take "ez"

// European names: a first name or nickname and a surname of one of nine schemes.
extern const List<162> givenNames;
extern const List<11> shortNicknames;  // country and biker, before a surname
extern const List<159> nicknames;      // rough and comic, standing alone
extern const List<12> adjectives;      // before a first name

// Italian: head, consonants, middle and tail.
extern const List<45> italianHeads;
extern const List<14> italianConsonants;
extern const List<24> italianMiddles;
extern const List<5> italianTails;

// Polish: head, middle and ending.
extern const List<28> polishHeads;
extern const List<18> polishMiddles;
extern const List<22> polishEndings;

// Swedish: head and ending.
extern const List<24> swedishHeads;
extern const List<8> swedishEndings;

// English: whole surnames, the commonest ones, and syllables to build more.
extern const List<209> englishSurnames;
extern const List<74> commonSurnames;
extern const List<77> englishHeads;
extern const List<38> englishEndings;

// German: a head, often a surname alone, and an ending.
extern const List<50> germanHeads;
extern const List<28> germanEndings;

// Slavic: head, linking vowel and one or two endings, or a whole Russian surname.
extern const List<117> slavicHeads;
extern const List<6> slavicVowels;
extern const List<51> slavicEndings;
extern const List<20> russianSurnames;

// Scottish: whole surnames.
extern const List<163> scottishSurnames;

// French: head and ending.
extern const List<55> frenchHeads;
extern const List<53> frenchEndings;

// Patronymic: a first name or stem, alone or with a suffix.
extern const List<65> patronymStems;
extern const List<3> patronymSuffixes;

// The mobs of the third city.
extern const List<139> mobNicknames;  // alone or after a first name
extern const List<96> mobPrefixes;    // before a first name or a surname
extern const List<30> italianMobFirst;
extern const List<50> irishMobFirst;

// Street names of the first city.
extern const List<26> streetHeads;  // 2 to 4 letters
extern const List<34> streetTails;
extern const List<84> streetFirst;
extern const List<87> streetSurnames;  // the commonest stand up to four times
extern const List<2> joiners;          // an apostrophe and a hyphen
extern const List<41> petNicknames;
extern const List<62> thingNicknames;  // brands, food, drink, places and characters
extern const List<9> sizeWords;
extern const List<19> titles;
extern const List<20> suffixWords;  // lower-case, after a joiner or a size word
extern const List<22> initials;

}  // namespace dm::words
