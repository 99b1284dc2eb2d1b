// A soldier of any club. He carries no club number: his club is the roster that holds him.
#pragma once

#include <string>

#include "game/model/fraction.h"
#include "game/model/types.h"

namespace dm {

/// How a soldier is drawn.
struct Look {
    int hair = 1;      // 1 to 9, 1 is bald
    int hairtint = 1;  // 1 to 6
    int skin = 1;      // 1 to 6
    int top = 1;       // 1 to 10, 10 is the elite soldier's suit
    int pants = 1;     // 1 to 4
    friend bool operator==(const Look&, const Look&) = default;
};

struct Soldier {
    std::string name;
    int age = 0;  // months
    Rank rank = Rank::Scout;
    Job job = Job::Idle;
    Square square;            // (0, 0) while off the map
    int recovery = 0;         // months left
    Fraction prisontime = 0;  // months left; a sentence may be cut to a fraction
    Fraction heat = 0;        // halved by a jury payment
    Weapon weapon = Weapon::Knife;
    int armor = 0;  // 1 while he wears body armour
    int cunning = 1;
    int brutality = 1;  // shown as "Grit"
    int hustle = 1;
    int snoop = 1;
    Fraction respect = 6;  // moves by quarters, eighths and tenths
    Fraction edge = 0;     // grows by the head counts of the fights won; aim counts its whole part
    int kills = 0;
    int index = 0;   // position in his roster, from 1
    int lawyer = 0;  // 1 to 4 while a case is pending
    int advice = 0;  // a lieutenant's advice code; -1 just promoted
    int adviceTarget = 0;
    int adviceGang = 0;
    Look look;

    bool onMap() const { return square.onMap(); }
    bool isCaptain() const { return rank == Rank::Captain; }
    bool isLieutenant() const { return rank == Rank::Lieutenant; }

    friend bool operator==(const Soldier&, const Soldier&) = default;
};

/// Power without its random part, shown as "Aim": grit, whole edge and the weapon's bonus.
int cleanPower(const Soldier& soldier);

/// Months shown as whole years, halves rounded up.
int ageInYears(int months);

}  // namespace dm
