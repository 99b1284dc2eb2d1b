/*
 * Boils the setting down to a few look flags, then uses them and the soldier's numbers to pick
 * file names from fixed tables for seven slots. figureParts drives it: flagsOf runs first, because
 * the body, legs, sleeves, hair and weapon choices read its result, and hairPart asks hairFile for
 * a name before it settles size, place and tint. Nothing is kept between calls. Tops, pants and
 * skins count from 1 while the tables start at 0, and at() bridges the two. A part whose file name
 * is empty shows nothing.
 */
#include "game/crew/screens/figure_parts.h"

#include <algorithm>

namespace dm::crew {
namespace {

constexpr Rgb grey{0.4f, 0.4f, 0.4f};

/// The looks a club can wear; the first four never hold together.
struct LookFlags {
    bool twenties, desertBikers, greenBikers, irish, cartel, streetHair;
};

LookFlags flagsOf(const FigureSetting& s) {
    const int g = s.club;
    const int style = static_cast<int>(s.style);
    const bool chicago = s.city == City::Chicago;
    const bool desert = s.city == City::Albuquerque;
    // Packs are told apart here by enum value, so reordering Style would change which ones count,
    // both here and in hairPart.
    const bool ownPack = g == 1 && style >= 2 && style <= 4;
    LookFlags f{};
    // In Chicago the other clubs always wear the 1920s look, but club 1 only with the Home or
    // Twenties pack. Club 1 with the Biker pack there gets greenBikers alone.
    f.twenties = (g == 1 && s.style == Style::Twenties) || (chicago && g != 1) ||
                 (chicago && g == 1 && s.style == Style::Home);
    f.desertBikers = g == 3 && desert;
    f.greenBikers = g == 1 && s.style == Style::Biker;
    f.irish = g == 1 && s.style == Style::Beantown;
    f.cartel = (g == 2 && desert) || (g == 1 && s.style == Style::Cartel);
    // Red and Blue are tested without the club, so either pack gives the rivals street hair too,
    // in any city.
    f.streetHair = (s.city == City::Baltimore && !ownPack) || s.style == Style::Red || s.style == Style::Blue;
    return f;
}

// Bodies by top (1 to 10) and look: 1920s, desert bikers, green bikers, Irish, any other.
constexpr std::array<std::array<const char*, 5>, 10> bodies{{
    {"mobsuit1", "biker", "biker_green", "d", "d"},
    {"mobsuit1", "bjacket", "greenjacket", "track", "d"},
    {"mobsuit2", "bjacket", "greenjacket", "hoodie", "hoodie"},
    {"suspenders", "d", "d", "suspenders", "d"},
    {"mobsuit3", "bjacket", "greenjacket", "d", "d"},
    {"mobsuit3", "d", "d", "d", "d"},
    {"mobcoat2", "d", "d", "d", "d"},
    {"mobcoat3", "e", "e", "irishsuit", "e"},
    {"mobcoat1", "e", "e", "e", "e"},
    {"suit", "suit", "suit", "suit", "suit"},
}};

enum class Tint { None, Club, Grey };

// The plain shirt's tint by top, outside the 1920s look.
constexpr std::array<Tint, 10> shirtTints{Tint::Club, Tint::Club, Tint::Club, Tint::Grey, Tint::Grey,
                                          Tint::None, Tint::None, Tint::None, Tint::Club, Tint::None};

constexpr std::array<const char*, 6> skins{"a", "a", "b", "c", "d", "e"};
constexpr std::array<const char*, 4> pantsLegs{"a", "b", "c", "suit"};
// Legs in the 1920s look by top; empty: by pants.
constexpr std::array<const char*, 10> twentiesLegs{"suit",  "suit",  "suit2", "",      "suit3",
                                                   "suit3", "coat2", "coat3", "coat1", ""};
constexpr std::array<const char*, 4> twentiesSuspenderLegs{"suit", "suit3", "suit2", "suit2"};

struct Sleeve {
    const char* file;  // "" the tattoo slot (outside the look) or empty (in it)
    Tint tint;
};
constexpr std::array<Sleeve, 10> plainSleeves{{{"", Tint::None},
                                               {"a", Tint::Club},
                                               {"a", Tint::Club},
                                               {"", Tint::None},
                                               {"a", Tint::Grey},
                                               {"", Tint::None},
                                               {"d", Tint::None},
                                               {"e", Tint::None},
                                               {"e", Tint::Club},
                                               {"a", Tint::Grey}}};
constexpr std::array<Sleeve, 10> twentiesSleeves{{{"mob3", Tint::Grey},
                                                  {"mob3", Tint::Grey},
                                                  {"pinstripe", Tint::None},
                                                  {"", Tint::None},
                                                  {"mob3", Tint::None},
                                                  {"mob3", Tint::None},
                                                  {"a", Tint::Grey},
                                                  {"a", Tint::Grey},
                                                  {"a", Tint::Grey},
                                                  {"a", Tint::Grey}}};

// Indexed by the hair number itself. hairPart never sends 0, so the first entry only keeps the
// others lined up.
constexpr std::array<const char*, 10> twentiesHair{"",        "mob3",   "mob",    "mob2",   "fedora3",
                                                   "fedora3", "fedora", "fedora", "fedora", "fedora"};
// Hair colours by tint 1 to 4; any other tint is a light grey.
constexpr std::array<Rgb, 4> hairTints{
    {{0.3f, 0.3f, 0.5f}, {1, 1, 0.3f}, {1, 0.7f, 0.7f}, {0.9f, 0.9f, 0.5f}}};
constexpr Rgb otherHair{0.7f, 0.7f, 0.7f};

// Clamps before shifting to a position from 0, so a number out of range picks the nearest end of a
// table: at(12, 1, 10) gives 9 and at(0, 1, 10) gives 0. The table needs hi - lo + 1 entries.
std::size_t at(int value, int lo, int hi) {
    return static_cast<std::size_t>(std::clamp(value, lo, hi) - lo);
}

std::optional<Rgb> tintOf(Tint t, Rgb club) {
    switch (t) {
        case Tint::Club:
            return club;
        case Tint::Grey:
            return grey;
        case Tint::None:
            break;
    }
    return std::nullopt;
}

std::string hairFile(const FigureSetting& s, const LookFlags& f, int hair) {
    if (f.twenties) return twentiesHair[at(hair, 0, 9)];
    // Street hair wins over this. In the Home style, club 3's hair 6 is h in Albuquerque but e in
    // Baltimore.
    const bool ownLook =
        s.club == 3 || (s.club == 1 && s.style != Style::Cartel && s.style != Style::Beantown);
    switch (hair) {
        case 2:
            return "a";
        case 3:
            return "b";
        case 4:
            return f.streetHair ? "c" : (s.club == 1 || s.club == 3) ? "j" : "goat";
        case 5:
            return "d";
        case 6:
            return f.streetHair ? "e" : ownLook ? "h" : "vato";
        case 7:
            return f.streetHair ? "f" : ownLook ? "i" : "goat";
        case 8:
            return "bandana";
        // From hairPart only 9 gets here: it clamps to 1 to 9 and deals with 1 before asking for a
        // name.
        default:
            return "beanie";
    }
}

FigurePart hairPart(const FigureSetting& s, const LookFlags& f, const Look& look) {
    const int hair = std::clamp(look.hair, 1, 9);
    // Outside the 1920s look hair 1 is no hair at all, and the cartel look treats hair 4 the same
    // way. The cartel look then shows face tattoos, while the others return an empty part.
    if ((hair == 1 && !f.twenties) || (hair == 4 && f.cartel)) {
        if (f.cartel) return {"soldier_facetats.png", 26, 24, 6, -19, std::nullopt};
        return {};
    }
    FigurePart p{"soldier_hair_" + hairFile(s, f, hair) + ".png", 26, 24, 4, -27, std::nullopt};
    const bool hat = f.twenties && hair >= 4;
    const bool streetPack = s.style == Style::Red || s.style == Style::Blue;
    const int style = static_cast<int>(s.style);
    const bool packLook = s.club == 1 && style >= 2 && style <= 4;
    const bool desert = s.city == City::Albuquerque;
    const bool desertClub =
        desert && ((s.club >= 2 && s.club <= 4) || (s.club == 1 && s.style == Style::Home));
    // Hair 6 is a taller image in these looks, 34 high instead of 24, so it must be caught before
    // the last branch, which only moves the part.
    if (hair == 6 && (desertClub || packLook)) {
        p.width = 26;
        p.height = 34;
        p.x = streetPack ? 4 : 7;
        p.y = streetPack ? -27 : -20;
    } else if (hat) {
        p.width = 36;
        p.height = 26;
        p.x = 1;
        p.y = -27;
    } else if ((hair == 4 || hair == 6 || hair == 7) && !f.twenties && (desert || packLook) && !streetPack) {
        p.x = 7;
        p.y = -20;
    }
    // This must come before the test for 8: in the 1920s look hair 8 is a fedora, which would
    // otherwise take the club's colour.
    if (hat || hair == 9) return p;
    // Hair other than the bandana goes by hairtint: 2 gives 1, 1, 0.3, while 0 or 5 falls back to
    // otherHair.
    if (hair == 8)
        p.tint = s.clubColor;
    else
        p.tint = look.hairtint >= 1 && look.hairtint <= 4 ? hairTints[at(look.hairtint, 1, 4)] : otherHair;
    return p;
}

}  // namespace

FigureParts figureParts(const FigureSetting& s, const Look& look, Weapon weapon, int armor) {
    const LookFlags f = flagsOf(s);
    // Positions in the tables, from 0: top 1 is row 0, pants 1 is entry 0.
    const std::size_t top = at(look.top, 1, 10);
    const std::size_t pants = at(look.pants, 1, 4);
    constexpr std::size_t suspenders = 3, trackTop = 1, irishSuitTop = 7;
    FigureParts parts;

    // The body.
    if (armor == 1) {
        // Armour replaces only the body image; the sleeves further down still follow the top.
        parts[0] = {"soldier_body_armor.png", 34, 36, 0, 0, std::nullopt};
    } else {
        // These numbers must match the column order of bodies. Top 8 in the Irish look reads row
        // 7, column 3, which is irishsuit.
        const std::size_t column = f.twenties ? 0 : f.desertBikers ? 1 : f.greenBikers ? 2 : f.irish ? 3 : 4;
        // Held as a std::string so that the comparisons below compare text; on the table's
        // pointers they would compare addresses.
        const std::string body = bodies[top][column];
        parts[0] = {"soldier_body_" + body + ".png", 34, 36, 0, 0, std::nullopt};
        const bool plain = body == "d" || body == "hoodie" || body == "e";
        if (plain && !f.twenties) parts[0].tint = tintOf(shirtTints[top], s.clubColor);
    }

    const std::string skin = skins[at(look.skin, 1, 6)];
    parts[1] = {"soldier_head_" + skin + ".png", 24, 26, 8, -20, std::nullopt};

    // Pants decide the legs unless the 1920s look overrules them. There top 4 has its own table by
    // pants, and top 10 has an empty entry and keeps the pants' legs. With pants 3, top 4 gives
    // suit2, top 5 gives suit3 and top 10 gives c.
    std::string legs = pantsLegs[pants];
    if (f.twenties) {
        if (top == suspenders)
            legs = twentiesSuspenderLegs[pants];
        else if (*twentiesLegs[top])
            legs = twentiesLegs[top];
    }
    parts[2] = {"soldier_legs_" + legs + ".png", 48, 42, -4, 36, std::nullopt};
    parts[3] = {"soldier_arms_" + skin + ".png", 60, 40, -8, 4, std::nullopt};

    // Sleeves, or arm tattoos where a top leaves the arms bare.
    Sleeve sleeve = f.twenties ? twentiesSleeves[top] : plainSleeves[top];
    // Replaces the table's choice, so it must follow the lookup. The Irish look has its own bodies
    // for tops 2 and 8, and their sleeves change along with them.
    if (!f.twenties && f.irish && top == trackTop) sleeve = {"track", Tint::None};
    if (!f.twenties && f.irish && top == irishSuitTop) sleeve = {"a", Tint::Grey};
    // Tests the first character, so an empty name moves on to the tattoos. Outside the 1920s look,
    // top 6 shows tattoos with pants 2, but with pants 3 the slot stays empty.
    if (*sleeve.file) {
        parts[4] = {std::string("soldier_sleeves_") + sleeve.file + ".png",
                    60,
                    40,
                    -8,
                    4,
                    tintOf(sleeve.tint, s.clubColor)};
    } else if (!f.twenties && pants <= 1)  // pants 1 and 2 show tattoos
    {
        parts[4] = {
            f.irish ? "soldier_arms_irishtat.png" : "soldier_arms_tats.png", 60, 40, -8, 4, std::nullopt};
    }

    parts[5] = hairPart(s, f, look);

    const char* gun = "a";
    switch (weapon) {
        case Weapon::Knife:
            break;
        case Weapon::SmallArms:
            gun = "b";
            break;
        case Weapon::LargeArms:
            gun = "c";
            break;
        case Weapon::HeavyArms:
            gun = f.twenties ? "d2" : "d";
            break;
    }
    parts[6] = {std::string("soldier_weapon_") + gun + ".png", 80, 42, 6, 12, std::nullopt};
    return parts;
}

}  // namespace dm::crew
