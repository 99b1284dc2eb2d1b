// The one-time tips of the crew screens, by name, beside those the whole game names.
#pragma once

namespace dm::crew::tips {

inline constexpr int addScout = 2;       // "Add a scout to sell draviks here."
inline constexpr int tapAdd = 3;         // the chooser's "Add" buttons
inline constexpr int lieutenantPay = 8;  // the first promotion's message
inline constexpr int firstRaider = 9;
inline constexpr int firstProtector = 10;
inline constexpr int firstSnoop = 11;
inline constexpr int placeDealers = 14;  // set by the new game's set-up: placings re-sort
inline constexpr int highHustle = 15;
inline constexpr int hiddenProtectors = 19;
inline constexpr int lastTurnScouts = 20;
inline constexpr int juvenileSentences = 29;
inline constexpr int neverCaught = 30;
inline constexpr int equipNewWeapons = 37;
inline constexpr int freeGun = 38;
inline constexpr int sortAvailable = 39;
inline constexpr int lowRespect = 40;
inline constexpr int idleScouts = 43;
inline constexpr int moveByName = 44;
inline constexpr int clearToMove = 45;
inline constexpr int giveGun = 49;
inline constexpr int assignWeapon = 60;
inline constexpr int superviseRegions = 61;
inline constexpr int pressPromote = 62;

}  // namespace dm::crew::tips
