/*
 * Answers which fixed name belongs to a roster number and a position, from constant tables
 * compiled into the program. A lookup checks the numbers and returns a view of a string literal,
 * which stays valid for the whole run, or an empty view that tells the caller to keep the
 * soldier's own name. The tables hold no game state, so equal numbers give equal answers in every
 * game.
 */
#include "game/crew/rules/roster_names.h"

#include <vector>

namespace dm::roster_names {

// Index 0 is a blank filler so that roster numbers index directly. A roster number need not equal
// a club number: the new game's set-up swaps 1 and 2 under one style pack. The header's extern
// declaration gives this const array linkage across files.
const std::array<std::string_view, 5> clubs{"", "Chicago Outfit", "North Side Gang", "South Side Syndicate",
                                            "Stockyard Boys"};

namespace {

// Position 0 is unused; an empty entry keeps the name the soldier was given.
const std::array<std::vector<std::string_view>, 5> names{{
    {},
    {
        "",
        "Aurelio Varallo",
        "Nicky Bonfiglio",
        "Spats Scarpelli",
        "Lou Tedesco",
        "Vito Cavaretta",
        "Two Hats Passalacqua",
        "Rocco Malvasi",
        "Sammy the Clock",
        "Enzo Iacovelli",
        "Peaches Sardella",
        "Angelo Nicastro",
        "Patsy Pirrone",
        "Augie Galluzzo",
        "Nine Lives Amoroso",
        "Joey Spadafora",
        "Piano Tony Brucato",
        "Mario Zappala",
        "Lemons Lupinacci",
        "Dino Tortorici",
        "Cufflinks DiBlasi",
        "Johnny Mazzarella",
        "Phil the Priest",
        "Pete Lo Bianco",
        "Moonlight Vitale",
        "Sal Ingrassia",
    },
    {
        "",
        "Cornelius Moynihan",
        "Shamrock Dolan",
        "Augie Kreutzer",
        "Frankie Halloran",
        "Leo Wisniewski",
        "Dutch Gorman",
        "Otto Brandstetter",
        "Gloves Keneally",
        "Walt Mrozek",
        "Mickey Tierney",
        "Herbie Lindqvist",
        "Ribbons Costigan",
        "Abe Feldmark",
        "Tuxedo Breslin",
        "Gus Ostrowski",
        "Sunday Flanagan",
        "Max Eisendorf",
        "Red Culhane",
        "Kettle Mulcahy",
        "Stan Pietrowski",
    },
    {
        "",
        "Long Bill Haverty",
        "Joe Kasprzak",
        "Danny Foyle",
        "Shovel Rourke",
        "Casimir Zielinski",
        "Yardbird Lonergan",
        "Vic Janulis",
        "Coal McGeady",
        "Ed Sokolowski",
        "Saint Brannigan",
        "Frank Petrauskas",
        "Lefty Corcoran",
        "Mule Dombrowski",
        "Jerry Fahey",
        "Whistle Garrity",
        "Hank Wojcik",
        "Soapy Cullinan",
        "Johnny Radzik",
        "Fiddler Boylan",
        "Bart Lukaszewski",
        "Nate Hennessy",
    },
    {
        "",
        "Big Stan Wrobel",
        "Cleaver Hruska",
        "Tony Kowalczyk",
        "Hambone Novotny",
        "Eddie Szymanski",
        "Butcher Pavlik",
        "Walt Grabowski",
        "",
        "Tallow Dvorak",
        "Lou Bielski",
        "Hides Maslanka",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "",
        "Chester the Kid",
    },
}};

}  // namespace

// An empty result has two sources, a blank entry inside a list and a position past its end, and
// callers can't tell them apart. Roster 4, position 8 is a blank; roster 2 ends at position 20, so
// 21 is past the end.
std::string_view soldier(int roster, int position) {
    // Both lower bounds are tested while the numbers are still signed, before the casts below.
    if (roster < 1 || roster > 4 || position < 1) return {};
    const auto& list = names[static_cast<std::size_t>(roster)];
    // The lists differ in length, so the upper bound comes from the chosen list, not from a shared
    // constant.
    return static_cast<std::size_t>(position) < list.size() ? list[static_cast<std::size_t>(position)]
                                                            : std::string_view{};
}

}  // namespace dm::roster_names
