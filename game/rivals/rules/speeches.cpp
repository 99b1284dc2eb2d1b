#include "game/rivals/rules/speeches.h"

#include <stdexcept>

namespace dm {
namespace {

// Each line in the voices street, plain and 1920s, then the padding lines after each.
constexpr std::array<Speech, topicCount> speeches{{
    // DisloyalLieutenant
    {{"Yo boss, {name} ain't loyal. He skimmin' off our cut and runnin' his mouth 'bout where the stash at.",
      "Boss, {name} is not loyal to us. He's been skimming our money, and he could lead someone to the "
      "stash.",
      "Boss, {name} ain't on the level. He's been chiselin' our take, and he'll sing to the bulls where the "
      "stash "
      "is."},
     {0, 0, 0}},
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
    {{"Stash is tight, boss. Ain't nobody know where it's at.",
      "The stash is safe where it is. Nobody has found it yet.",
      "The stash is sittin' pretty, boss. Nobody's wise to it."},
     {4, 4, 4}},
    // StashMoveSoon
    {{"Stash been sittin' in one spot too long, boss. Folks start talkin'. We gotta move that s**t soon.",
      "The stash has been in the same place for a while now. We should move it soon.",
      "That stash has been in one joint too long, boss. Better move it before some mug gets ideas."},
     {0, 2, 0}},
    // StashKnown
    {{"Boss, every fiend on the block know where the stash at. We gotta move it 'fore somebody hit it.",
      "Boss, half the city knows where our stash is by now. Move it before someone takes it.",
      "Boss, every rat in town knows where the stash is. Move it pronto or we'll get knocked over."},
     {2, 2, 2}},
    // CrewContent
    {{"The crew happy, boss. Money flowin', everybody eatin'.",
      "The crew is happy, boss. Morale has never been better.",
      "The boys are tickled, boss. Business is swell and nobody's squawkin'."},
     {3, 3, 3}},
    // CrewMixed
    {{"Some of the crew grumblin', some cool. Ain't no drama yet though.",
      "The crew's mood is mixed, but nobody is making trouble.",
      "Some of the boys are sore, some are jake. Nobody's makin' trouble yet."},
     {3, 4, 4}},
    // CrewRestless
    {{"Boss, the crew talkin' 'bout bouncin'. We need more paper comin' in or they gone.",
      "Boss, the crew is unhappy. If our earnings don't go up, people will start leaving.",
      "Boss, the boys are fixin' to scram. Fatten up the take or they'll blow this outfit."},
     {1, 1, 1}},
    // LeastLoyal
    {{"{name} the least loyal cat we got, boss. Keep an eye on him.",
      "Of everyone in the crew, {name} is the least loyal.",
      "Watch {name}, boss. I got a hunch he's double-crossin' us."},
     {1, 1, 0}},
    // RivalStashNear
    {{"I'm close to findin' where {club} keep they stash, boss. Real close.",
      "I've almost tracked down where {club} keep their stash.",
      "I've nearly got a line on where {club} stash their dough, boss."},
     {2, 2, 2}},
    // RivalStashFound
    {{"Word is {club} got they stash up in {region}. Go get it, boss.",
      "I found out that {club} keep their stash in {region}.",
      "A little bird says {club} keep their stash in {region}, boss."},
     {2, 2, 2}},
    // RivalWeakSpot
    {{"{club} only leavin' {count} of they boys in {region} this month. That spot soft.",
      "{club} will leave only {count} of their soldiers in {region} this month, with no backup.",
      "{club} are leavin' just {count} of their boys in {region} this month. Easy pickin's."},
     {2, 2, 2}},
    // RivalMainMove
    {{"Heard {name} rollin' up on {region} this month, {count} deep.",
      "{name} is going to hit {region} this month with {count} soldiers.",
      "Word is {name} is musclin' in on {region} this month with {count} torpedoes."},
     {2, 2, 2}},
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
    {{"Ain't nobody left in {club} worth flippin', boss.", "There's nobody left in {club} worth approaching.",
      "Nobody in {club} is worth a plugged nickel to us, boss."},
     {2, 2, 2}},
    // BribeTempted
    {{"{club} mostly loyal, but {name} might flip for the right paper.",
      "{club} are loyal, but {name} could still be tempted.",
      "{club} are a tight outfit, but {name} might still bite for enough dough."},
     {2, 2, 2}},
    // SideDeal
    {{"Boss, I got a lil side hustle lined up. Quick money, just let me run it.",
      "Boss, I have a side job lined up that could make us some quick money.",
      "Boss, I got a side racket lined up. Easy dough, if you give the nod."},
     {2, 2, 2}},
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
    {{"I know some folks on that jury, boss. Little paper and them cases go away.",
      "I can get to the jury in our court cases. It'll cost us, but it will help.",
      "I can put the fix in with the jury, boss. Costs a few C-notes, but it's worth it."},
     {2, 2, 2}},
    // Snitch
    {{"{name} gonna snitch at his trial, boss. We gotta cut him loose now.",
      "I'm afraid {name} will talk at his trial. We should expel him before he does.",
      "{name} is fixin' to squeal to the D.A., boss. Say the word and I'll shut him up."},
     {2, 2, 3}},
}};

constexpr std::array<std::string_view, faceWordCount> faceWords{"mug", "kisser", "puss",
                                                                "map", "pan",    "dial"};

}  // namespace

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

const Speech& speech(Topic topic) {
    return speeches.at(static_cast<std::size_t>(topic));
}

std::string_view faceWord(int n) {
    if (n < 1 || n > faceWordCount) throw std::out_of_range("face word");
    return faceWords[static_cast<std::size_t>(n - 1)];
}

}  // namespace dm
