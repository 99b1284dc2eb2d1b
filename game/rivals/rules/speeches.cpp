/*
 * Holds the wording of the speeches and hands it out by topic and voice. A report asks voiceOf for
 * the city's voice, takes the Speech for its topic from the table, and fills in the placeholders
 * itself. The table is found by position alone: its entries must follow the order of Topic, and
 * the three lines and paddings in each the order of Voice. The quarrel in the 1920s voice also
 * draws a word from faceWords.
 */
#include "game/rivals/rules/speeches.h"

#include <stdexcept>

namespace dm {
namespace {

// Speeches said alike in every city, or alike in two of them.
constexpr std::string_view disloyal =
    "Boss, {name} is not loyal to us. He's been skimming our money, and he could lead someone to the stash.";
// All three voices share this line, so a change to it reaches every city.
constexpr std::string_view stashSafe = "The stash is safe where it is. Nobody has found it yet.";
constexpr std::string_view stashKnown =
    "Boss, half the city knows where our stash is by now. Move it before someone takes it.";
// For the plain and 1920s voices; the street voice has its own line and one padding line fewer.
constexpr std::string_view crewMixed = "The crew's mood is mixed, but nobody is making trouble.";
// The 1920s voice has a line of its own. The report adds the soldier's respect after the closing
// quote, so the wording needn't give it.
constexpr std::string_view leastLoyal = "Of everyone in the crew, {name} is the least loyal.";
// No {region} here: the report leaves the region unset when the stash isn't pinned down, and it
// would print as nothing.
constexpr std::string_view stashNear = "I've almost tracked down where {club} keep their stash.";
constexpr std::string_view stashFound = "I found out that {club} keep their stash in {region}.";
// The count is filled in as a bare number and can be 1, so the wording has to read well with that.
constexpr std::string_view weakSpot =
    "{club} will leave only {count} of their soldiers in {region} this month, with no backup.";
// {name} is the rival captain, or the club's own name when it has no captain, so the sentence must
// work with either.
constexpr std::string_view mainMove = "{name} is going to hit {region} this month with {count} soldiers.";
// Only {club} is set when this is spoken, as no soldier was found to name.
constexpr std::string_view bribeNobody = "There's nobody left in {club} worth approaching.";
constexpr std::string_view sideDeal = "Boss, I have a side job lined up that could make us some quick money.";
// Spoken through offer(), which passes no names: a placeholder added here would print as empty
// text or 0.
constexpr std::string_view jury =
    "I can get to the jury in our court cases. It'll cost us, but it will help.";
// {name} is the lieutenant on trial whom the report's button would expel. The 1920s voice has its
// own line.
constexpr std::string_view snitch =
    "I'm afraid {name} will talk at his trial. We should expel him before he does.";

// Each line in the voices street, plain and 1920s, then the padding lines after each.
constexpr std::array<Speech, topicCount> speeches{{
    // DisloyalLieutenant
    {{disloyal, disloyal, disloyal}, {0, 0, 0}},
    // LoyalLieutenants
    {{"We good, boss. Every one of your lieutenants got your back, no doubt.",
      "I've been keeping an eye on the other lieutenants. They're all loyal to you, boss.",
      "Relax, boss. Every lieutenant in this outfit is true blue, I'd stake my life on it."},
     {0, 0, 0}},
    // Quarrel
    {{"I'm sick of {name} disrespectin' me, boss. One more word and it's on.",
      "Boss, {name} keeps undermining me. Put him in his place or I quit.",
      "That louse {name} keeps crackin' wise. I'll fill his {face} with lead."},
     {0, 0, 0}},
    // StashSafe
    {{stashSafe, stashSafe, stashSafe}, {4, 4, 4}},
    // StashMoveSoon
    {{"Stash been sittin' in one spot too long, boss. Folks start talkin'. We gotta move that s**t soon.",
      "The stash has been in the same place for a while now. We should move it soon.",
      "That stash has been in one joint too long, boss. Better move it before some mug gets ideas."},
     {0, 2, 0}},
    // StashKnown
    {{stashKnown, stashKnown, stashKnown}, {2, 2, 2}},
    // CrewContent
    {{"The crew happy, boss. Money flowin', everybody eatin'.",
      "The crew is happy, boss. Morale has never been better.",
      "The boys are tickled, boss. Business is swell and nobody's squawkin'."},
     {3, 3, 3}},
    // CrewMixed
    {{"Some of the crew grumblin', some cool. Ain't no drama yet though.", crewMixed, crewMixed}, {3, 4, 4}},
    // CrewRestless
    {{"Boss, the crew talkin' 'bout bouncin'. We need more paper comin' in or they gone.",
      "Boss, the crew is unhappy. If our earnings don't go up, people will start leaving.",
      "Boss, the boys are fixin' to scram. Fatten up the take or they'll blow this outfit."},
     {1, 1, 1}},
    // LeastLoyal
    {{leastLoyal, leastLoyal, "Watch {name}, boss. I got a hunch he's double-crossin' us."}, {1, 1, 0}},
    // RivalStashNear
    {{stashNear, stashNear, stashNear}, {2, 2, 2}},
    // RivalStashFound
    {{stashFound, stashFound, stashFound}, {2, 2, 2}},
    // RivalWeakSpot
    {{weakSpot, weakSpot, weakSpot}, {2, 2, 2}},
    // RivalMainMove
    {{mainMove, mainMove, mainMove}, {2, 2, 2}},
    // BribeReady
    {{"{name} of {club} ready to flip, boss. Throw him some paper and he ours.",
      "{name} of {club} is ready to switch sides if we pay him.",
      "{name} of {club} is ready to jump ship, boss. Grease his palm and he's ours."},
     {2, 2, 2}},
    // BribeUnhappy
    {{"{name} of {club} salty with his crew. Little paper might turn him.",
      "{name} of {club} is unhappy with his club. We could buy him.",
      "{name} of {club} is sore at his outfit. A little kale might turn him."},
     {2, 2, 1}},
    // BribeNobody
    {{"Ain't nobody left in {club} worth flippin', boss.", bribeNobody, bribeNobody}, {2, 2, 2}},
    // BribeTempted
    {{"{club} mostly loyal, but {name} might flip for the right paper.",
      "{club} are loyal, but {name} could still be tempted.",
      "{club} are a tight outfit, but {name} might still bite for enough dough."},
     {2, 2, 2}},
    // SideDeal
    {{sideDeal, sideDeal, "Boss, I got a side racket lined up. Easy dough, if you give the nod."}, {2, 2, 2}},
    // Intimidate
    {{"Folks on the block been snitchin'. Let me put some fear in 'em so they keep quiet.",
      "The neighbours have been talking to the police. Let me scare them into keeping quiet.",
      "The locals been yappin' to the coppers. Let me lean on 'em so they clam up."},
     {2, 2, 2}},
    // CrewBonus
    {{"Crew been grindin' hard, boss. Throw 'em a bonus and they ride for you.",
      "The crew has been working hard. A cash bonus would keep them loyal.",
      "The boys been workin' like dogs, boss. Slip 'em a bonus and they'll stick."},
     {2, 2, 2}},
    // Party
    {{"Yo, that party last night was crazy. I still can't feel my f***in' face.",
      "That party last night was something else. I can barely remember how I got home.",
      "What a swell shindig last night, boss! The hooch was flowin' till dawn."},
     {3, 3, 2}},
    // Jury
    {{jury, jury, jury}, {2, 2, 2}},
    // Snitch
    {{snitch, snitch, "{name} is fixin' to squeal to the D.A., boss. Say the word and I'll shut him up."},
     {2, 2, 3}},
}};

// The array's size is also the top of the die roll in the quarrel report. Raising faceWordCount
// without adding a word would leave an empty entry that can be drawn.
constexpr std::array<std::string_view, faceWordCount> faceWords{"mug", "kisser", "puss",
                                                                "map", "pan",    "dial"};

}  // namespace

// There is no default case, so compilers that check enum switches can point out a city added
// later. Until it gets a case, such a city speaks plainly through the final return.
Voice voiceOf(City city) {
    switch (city) {
        case City::Baltimore:
            return Voice::Street;
        case City::Chicago:
            return Voice::Twenties;
        case City::Albuquerque:
            break;
    }
    return Voice::Plain;
}

// The reference points into a constant table that lasts as long as the program, so callers may
// keep it. Topic::Quarrel is 2 and gets the third entry; at() throws for a value past the end. An
// entry missing at the table's end would still compile, as an empty speech without padding.
const Speech& speech(Topic topic) {
    return speeches.at(static_cast<std::size_t>(topic));
}

// Counts from 1 to suit the die: 1 gives "mug" and 6 gives "dial".
std::string_view faceWord(int n) {
    // Checked before the subtraction, since 0 would become a huge index once cast to size_t.
    if (n < 1 || n > faceWordCount) throw std::out_of_range("face word");
    return faceWords[static_cast<std::size_t>(n - 1)];
}

}  // namespace dm
