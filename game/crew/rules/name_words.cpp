/*
 * Holds the constant word tables from which soldiers' names can be spelled, grouped by naming
 * tradition; there is no logic here. Some lists hold whole names, others hold fragments:
 * capitalised heads, then lower-case middles and endings that read as one word when written
 * without a space. Entries carry no spaces at either end, so any gap between words has to be added
 * by the user of the list. Repeated entries are weights: under an even pick, a word written twice
 * comes up twice as often. The size is part of each list's type, so adding or removing an entry
 * means changing the number wherever the list is declared.
 */
#include "game/crew/rules/name_words.h"

namespace dm::words {

// ---- Spanish names ----

const List<69> spanishGiven = {
    "Jose",     "Jose",      "Juan",    "Juan",   "Luis",    "Luis",    "Carlos",   "Carlos",  "Miguel",
    "Manuel",   "Jorge",     "Pedro",   "Ramon",  "Raul",    "Ruben",   "Hector",   "Javier",  "Alejandro",
    "Fernando", "Francisco", "Pancho",  "Paco",   "Pepe",    "Chuy",    "Lalo",     "Beto",    "Memo",
    "Nacho",    "Chucho",    "Tito",    "Rafa",   "Rafael",  "Ricardo", "Roberto",  "Eduardo", "Alfredo",
    "Armando",  "Arturo",    "Cesar",   "Diego",  "Emilio",  "Enrique", "Ernesto",  "Esteban", "Felipe",
    "Gustavo",  "Guillermo", "Ignacio", "Jaime",  "Joaquin", "Julio",   "Lorenzo",  "Marco",   "Mario",
    "Martin",   "Mateo",     "Octavio", "Oscar",  "Pablo",   "Rodrigo", "Salvador", "Chava",   "Santiago",
    "Sergio",   "Tomas",     "Victor",  "Andres", "Chepe",   "Quique",
};

// Flaco and Gordo are doubled, so each has 2 chances in 62 under an even pick, against 1 in 62 for
// Rojo. Accents are dropped, as in Halcon and Tiburon, which keeps each letter a single byte.
// Respelling Rojo also concerns hasRojo, which looks for that nickname inside finished names.
const List<62> spanishNicknames = {
    "Rojo",     "Flaco",   "Flaco",    "Gordo",  "Gordo",   "Chato",  "Lobo",   "Toro",     "Gato",
    "Tigre",    "Oso",     "Chivo",    "Pato",   "Gallo",   "Zorro",  "Cuervo", "Halcon",   "Puma",
    "Coyote",   "Tiburon", "Alacran",  "Vibora", "Raton",   "Perico", "Burro",  "Conejo",   "Mosca",
    "Pulga",    "Grillo",  "Tecolote", "Jabali", "Caballo", "Pelon",  "Barbas", "Bigotes",  "Canas",
    "Chaparro", "Guapo",   "Feo",      "Chueco", "Panzas",  "Huesos", "Orejas", "Dientes",  "Cachetes",
    "Ojitos",   "Peludo",  "Bravo",    "Diablo", "Santo",   "Listo",  "Vago",   "Terco",    "Tranquilo",
    "Malo",     "Suave",   "Travieso", "Chispa", "Trueno",  "Rayo",   "Humo",   "Dormilon",
};

// A nickname here is not always one plain word. Ten entries contain a space, such as Mad Dog and
// Night Owl, eight are a single capital letter, and K9, Mac10 and Tec9 contain digits. Code that
// splits a finished name at spaces therefore cannot tell where the nickname ends. No Name is an
// ordinary entry, not a marker for a missing nickname.
const List<127> streetNicknames = {
    "Spider",   "Spider",  "Sleepy",    "Smiley",     "Shadow",   "Ghost",    "Snake",     "Casper",
    "Lucky",    "Droopy",  "Happy",     "Grumpy",     "Creeper",  "Joker",    "Trigger",   "Bullet",
    "Blade",    "Razor",   "Diesel",    "Tank",       "Chopper",  "Rocket",   "Flash",     "Sparky",
    "Smokey",   "Blaze",   "Scrappy",   "Sniper",     "Hammer",   "Rebel",    "Demon",     "Wicked",
    "Stomper",  "Stretch", "Shorty",    "Tiny",       "Slim",     "Bandit",   "Outlaw",    "Cowboy",
    "Menace",   "Mousey",  "Chuckles",  "Bones",      "Skinny",   "Boxer",    "Bruiser",   "Brick",
    "Rusty",    "Dusty",   "Wolfie",    "Bear",       "Cubby",    "Fox",      "Hawk",      "Cricket",
    "Beetle",   "Wasp",    "Scorpion",  "Viper",      "Cobra",    "Rattler",  "Gizmo",     "Gremlin",
    "Goblin",   "Sinner",  "Saint",     "Preacher",   "Spooky",   "Sneaky",   "Lurker",    "Drifter",
    "Dreamer",  "Reaper",  "Cyclone",   "Twister",    "Thunder",  "Storm",    "Dice",      "Ace",
    "Deuce",    "Jackpot", "Nickels",   "Dimes",      "Cash",     "Biscuit",  "Peanut",    "Pickle",
    "Pepper",   "Chili",   "Junior",    "Sonny",      "Topper",   "Wheels",   "Turbo",     "Dozer",
    "Grizzly",  "Mad Dog", "Low Rider", "Pretty Boy", "Sad Eyes", "Bad News", "Night Owl", "Hard Rock",
    "Ice Cold", "Rascal",  "Sketch",    "Static",     "Fuzzy",    "Termite",  "Puppet",    "Clown",
    "Stitches", "Ruckus",  "No Name",   "Wild Card",  "G",        "J",        "K",         "T",
    "D",        "C",       "P",         "R",          "K9",       "Mac10",    "Tec9",
};

// Spanish and English words are mixed on purpose of use as a front word: Tio and Primo stand
// beside Lil and Boss. Sr. keeps its full stop, so a prefix is not made of letters alone.
const List<15> spanishPrefixes = {
    "Big",  "Lil", "Mad",   "Don",  "Jefe", "Sr.",  "Young", "Old",
    "Wild", "Tio", "Primo", "Boss", "Mean", "Gran", "Baby",
};

// Every entry is lower case, unlike the nickname lists, so a word taken from here stays lower case
// unless its user capitalises it. Nine of the words, among them dog, bone and money, also stand in
// suffixWords; the two lists are separate, and a change to one does not reach the other.
const List<26> slang = {
    "dog",   "loc",  "smoke",  "money", "bone",   "boy",  "cat",    "man",   "rock",
    "ice",   "fly",  "slick",  "homie", "player", "thug", "hustle", "chill", "dope",
    "fresh", "trip", "baller", "fool",  "stacks", "kid",  "boss",   "ace",
};

// First piece of a surname in three parts: head, vowel, tail. Nearly all heads stop at a consonant
// so that an entry of spanishVowels can follow: Mor, a and les spell Morales, and Cast, i and llo
// spell Castillo. The one-letter heads rely on the longer vowels for a familiar result, as in F,
// ue and ntes for Fuentes. Roj with the vowel o starts a surname with Rojo, the case hasRojo
// describes as the start of a surname.
const List<61> spanishHeads = {
    "F",   "S",    "V",    "B",    "G",    "Mor",  "Cast", "Med",   "Riv",  "Ort",  "Var",  "Mend", "Rom",
    "Sal", "Delg", "Nav",  "Cerv", "Esp",  "Carr", "Gall", "Pad",   "Torr", "Flor", "Mol",  "Ros",  "Ald",
    "Rey", "Luc",  "Cor",  "Sand", "Acev", "Roj",  "Camp", "Quint", "Zam",  "Tap",  "Mont", "Vill", "Arr",
    "Och", "Loz",  "Serr", "Trev", "Garz", "Cald", "Dur",  "Ib",    "Lar",  "Pin",  "Mir",  "Bec",  "Ceb",
    "Al",  "Ag",   "Sol",  "Est",  "Hurt", "Ram",  "Per",  "Nar",   "Ch",
};

// Links a head to a tail. The letters a and e are doubled, so under an even pick each has 2
// chances in 9, and the remaining five entries have 1 in 9 each. The pairs ie, ue and ia count as
// one entry, so a pick can add two letters: Ag, ue and ro spell Aguero.
const List<9> spanishVowels = {"a", "a", "e", "e", "i", "o", "ie", "ue", "ia"};

// Tails start with a consonant or y, since the vowel before them comes from spanishVowels; a tail
// starting with another vowel would run two vowels together. The shortest, z and s, finish names
// such as Ort, i, z for Ortiz and Roj, a, s for Rojas. Only les is doubled, with 2 chances in 56
// under an even pick.
const List<56> spanishTails = {
    "les", "les", "llo",  "na",  "ra",  "z",     "zar", "do",  "rro",  "ntes", "noza", "s",    "ro",  "lla",
    "gos", "nte", "no",   "ya",  "yo",  "rillo", "rra", "lez", "rez",  "nez",  "val",  "ta",   "da",  "lo",
    "ga",  "rio", "mo",   "co",  "sa",  "nos",   "das", "to",  "ndo",  "nado", "ron",  "dor",  "ja",  "cia",
    "nza", "jo",  "llas", "rte", "tez", "vez",   "ros", "lar", "guez", "dez",  "zon",  "quez", "jas", "rdo",
};

// Stems cut just before the ending ez: Lop gives Lopez and Gutierr gives Gutierrez. The u in
// Rodrigu, Vasqu and Marqu belongs to the stem, because Spanish needs it to keep the hard sound
// before e; without it the result would be Rodrigez. The bare ending ez is not in spanishTails,
// whose similar entries, such as lez and guez, bring their own consonant.
const List<24> ezStems = {
    "Rodrigu", "Hernand", "Gonzal", "Martin", "Lop",     "Per",     "Sanch",  "Ramir",
    "Gom",     "Fernand", "Jimen",  "Alvar",  "Domingu", "Vasqu",   "Benit",  "Gutierr",
    "Marqu",   "Nun",     "Suar",   "Ordon",  "Iban",    "Velasqu", "Enriqu", "Chav",
};

// ---- European first names and nicknames ----

const List<162> givenNames = {
    "John",    "John",   "Jim",     "Jim",    "Bill",    "Bill",    "Bob",    "Bob",     "Joe",     "Joe",
    "Mike",    "Mike",   "Dave",    "Dave",   "Tom",     "Tom",     "Jack",   "Jack",    "James",   "Jimmy",
    "William", "Billy",  "Will",    "Robert", "Bobby",   "Rob",     "Joseph", "Joey",    "Michael", "Mickey",
    "David",   "Davey",  "Thomas",  "Tommy",  "Richard", "Rick",    "Dick",   "Charles", "Charlie", "Chuck",
    "George",  "Edward", "Eddie",   "Ed",     "Frank",   "Frankie", "Harold", "Harry",   "Henry",   "Hank",
    "Walter",  "Walt",   "Arthur",  "Art",    "Albert",  "Al",      "Fred",   "Freddie", "Ray",     "Raymond",
    "Roy",     "Earl",   "Carl",    "Larry",  "Gary",    "Jerry",   "Terry",  "Barry",   "Steve",   "Steven",
    "Stan",    "Ron",    "Ronnie",  "Don",    "Donnie",  "Ken",     "Kenny",  "Dan",     "Danny",   "Pete",
    "Peter",   "Paul",   "Mark",    "Matt",   "Nick",    "Tony",    "Andy",   "Gene",    "Lee",     "Leon",
    "Lou",     "Louis",  "Leonard", "Lenny",  "Marty",   "Mort",    "Morris", "Norm",    "Ned",     "Neil",
    "Otis",    "Phil",   "Ralph",   "Randy",  "Rex",     "Rod",     "Roger",  "Russ",    "Sam",     "Sid",
    "Ted",     "Teddy",  "Tim",     "Vern",   "Vic",     "Wayne",   "Wes",    "Curtis",  "Dale",    "Dean",
    "Doug",    "Floyd",  "Glen",    "Gordon", "Gus",     "Herb",    "Howard", "Jeff",    "Jesse",   "Keith",
    "Kurt",    "Lyle",   "Mel",     "Milt",   "Nate",    "Ollie",   "Percy",  "Ross",    "Scott",   "Seth",
    "Troy",    "Virgil", "Warren",  "Wally",  "Buddy",   "Clyde",   "Cliff",  "Clint",   "Duane",   "Elmer",
    "Ernie",   "Alvin",  "Archie",  "Benny",  "Bert",    "Cal",     "Chet",   "Dwight",  "Hal",     "Irv",
    "Jake",    "Mitch",
};

// None of these recurs in nicknames, so a word found in one of the two lists identifies which of
// them it came from. Slim and Bear do recur in streetNicknames. Road Dog is the one entry with a
// space.
const List<11> shortNicknames = {
    "Tex", "Bubba", "Hoss", "Duke", "Buck", "Red", "Skeeter", "Slim", "Bear", "Bronco", "Road Dog",
};

// Six entries are two words, from Pork Chop to Beer Gut, so a nickname can widen a name by a space
// as well as by letters. Tank, Bones, Bruiser and a few others also stand in streetNicknames, and
// Knuckles, Moose and Lefty also in mobNicknames; a nickname alone does not tell which list a man
// was named from.
const List<159> nicknames = {
    "Meatball",    "Knuckles", "Stinky",     "Tank",      "Grease",   "Moose",      "Sweaty",   "Lardo",
    "Hambone",     "Weasel",   "Rat",        "Roach",     "Tubby",    "Chunk",      "Stubby",   "Scabby",
    "Pimple",      "Zit",      "Booger",     "Snot",      "Gravy",    "Butterball", "Bonehead", "Meathead",
    "Knucklehead", "Dipstick", "Lugnut",     "Wrench",    "Socket",   "Sprocket",   "Crank",    "Piston",
    "Gearhead",    "Ratchet",  "Spanky",     "Stinker",   "Sludge",   "Slops",      "Skid",     "Skidmark",
    "Dirtbag",     "Grubby",   "Scuzz",      "Sleaze",    "Slime",    "Toad",       "Frog",     "Lizard",
    "Gator",       "Hog",      "Boar",       "Bulldog",   "Pitbull",  "Mongrel",    "Mutt",     "Fleabag",
    "Tick",        "Leech",    "Louse",      "Maggot",    "Vulture",  "Buzzard",    "Possum",   "Skunk",
    "Badger",      "Ox",       "Mule",       "Beans",     "Bacon",    "Sausage",    "Spud",     "Tater",
    "Pickles",     "Noodles",  "Biscuits",   "Donut",     "Cupcake",  "Pudding",    "Lumpy",    "Bumpy",
    "Crusty",      "Rusty",    "Dusty",      "Musty",     "Smelly",   "Gassy",      "Belch",    "Hiccup",
    "Drool",       "Slobber",  "Slug",       "Gums",      "Tooth",    "Fang",       "Chompers", "Jaws",
    "Beak",        "Schnozz",  "Ears",       "Elbows",    "Shins",    "Bones",      "Lefty",    "Sparky",
    "Fuse",        "Dynamite", "Boomer",     "Blaster",   "Torch",    "Matches",    "Cinder",   "Soot",
    "Smudge",      "Stain",    "Mop",        "Bucket",    "Plunger",  "Sponge",     "Crusher",  "Basher",
    "Mauler",      "Bruiser",  "Brawler",    "Slugger",   "Thumper",  "Stomper",    "Wrecker",  "Hacksaw",
    "Chainsaw",    "Shovel",   "Crowbar",    "Sledge",    "Anvil",    "Tombstone",  "Digger",   "Greaser",
    "Chrome",      "Throttle", "Gasket",     "Kickstand", "Tailpipe", "Hubcap",     "Dipper",   "Stumbles",
    "Wobbles",     "Snores",   "Grunt",      "Mumbles",   "Scratch",  "Itch",       "Fester",   "Pork Chop",
    "Grunge",      "Scrapper", "Dog Breath", "Fish Face", "Mud Flap", "Tire Iron",  "Beer Gut",
};

// These are capitalised front words, as in Big Bill or Honest John. Big, Fat and Lucky also stand
// in mobPrefixes, where they are doubled; here each word has an equal 1 chance in 12 under an even
// pick.
const List<12> adjectives = {
    "Big",    "Little", "Fat",    "Slick",  "Dirty",    "Lucky",
    "Greasy", "Mean",   "Filthy", "Honest", "Handsome", "Sloppy",
};

// ---- Surnames by scheme ----

const List<45> italianHeads = {
    "Ca",    "Ma",    "Fe",    "Ro",    "Lo",    "Gia",   "Pe",    "Bru",   "Sca",   "Vi",   "Co",    "Tu",
    "Fra",   "Pa",    "Bo",    "Di",    "Mo",    "Ri",    "Sa",    "Za",    "Be",    "Gra",  "Marti", "Berto",
    "Capo",  "Carbo", "Gallo", "Fonta", "Manci", "Ferra", "Santo", "Russo", "Belli", "Casa", "Monte", "Torre",
    "Serra", "Galva", "Bona",  "Corte", "Rosa",  "Palla", "Ma",    "D'",    "Dell'",
};

// Goes between an italianHeads entry, which usually ends in a vowel, and an italianMiddles entry,
// which starts with one: Ro, m and ano spell Romano, and Ca, p and one spell Capone. The doubled
// ll and tt are single entries, so they add two letters in one pick, as in Be, ll and ini for
// Bellini.
const List<14> italianConsonants = {"r", "l", "n", "s", "t", "d", "m", "c", "p", "b", "v", "g", "ll", "tt"};

// Every middle starts and ends with a vowel. The first keeps it readable after a consonant, and
// the second lets it either close the surname or take an entry of italianTails. Keep both
// properties when adding one: Ma, r and ino already spell Marino, while Ma, r, i and ni go one
// piece further to Marini.
const List<24> italianMiddles = {
    "o",   "i",   "a",   "e",    "ino", "ini",  "ello",  "elli", "ella", "ucci", "etti", "one",
    "ano", "ana", "ari", "ardi", "ese", "otta", "accio", "iero", "ale",  "ucco", "ato",  "ilo",
};

// Each tail is one consonant and one vowel, so it fits after any entry of italianMiddles and the
// surname still ends in a vowel. Ro, s, i and ni spell Rosini. After a long middle the result
// grows quickly: Ca, s, ello and ni give Caselloni.
const List<5> italianTails = {"ni", "no", "ne", "li", "ri"};

// Each head ends in a consonant, so it can take a middle or go straight to an ending that starts
// with a vowel. Kow, al and ski spell Kowalski with a middle; Nov and ak spell Novak without one.
// Polish letters with marks are written plain, as in Dab and Ciesl.
const List<28> polishHeads = {
    "Kow", "Wis",  "Nov", "Zal", "Grab", "Krzys", "Sob",  "Pol", "Dab", "Jas", "Maj",   "Wol", "Bor",  "Sad",
    "Mal", "Piet", "Lew", "Kam", "Ziel", "Wron",  "Mich", "Jan", "Mar", "Kuz", "Ciesl", "Gor", "Stan", "Rut",
};

// Middles start with a vowel or y, to follow the consonant that closes a head, and end in a
// consonant. That makes room for the endings that start with a consonant: Kam, in and ski spell
// Kaminski, and Kow, al and czyk spell Kowalczyk.
const List<18> polishMiddles = {
    "al",  "in", "an",  "ow", "ar", "ec", "el",  "ik", "ol",
    "ier", "us", "ich", "aw", "on", "yn", "isz", "ur", "ek",
};

// Only ski, czyk and ka start with a consonant; the others bring their own vowel and also work
// directly after a head, as in Grab and owski for Grabowski. One surname can be reached in two
// ways: Jan, ow, ski and Jan, owski both spell Janowski. The pieces ek, ik and ec stand in
// polishMiddles too, so a piece alone does not show its position.
const List<22> polishEndings = {
    "ski", "czyk", "ak",    "ek",    "ewski", "owski", "icz", "iak",  "ka",   "owiak", "ik",
    "ec",  "ala",  "owicz", "inski", "ysz",   "uk",    "as",  "icki", "ecki", "uch",   "ewicz",
};

// Berg is doubled, giving it 2 chances in 24 under an even pick. The heads join swedishEndings
// with no linking vowel: Lind and gren spell Lindgren, and Ny and strom spell Nystrom. Swedish
// letters are written plain, as in Sjo and Ost.
const List<24> swedishHeads = {
    "Lind", "Berg", "Berg", "Sund", "Ny",   "Holm", "Dahl",   "Ek",   "Sjo", "Hed", "Lund", "Carl",
    "Nord", "Sven", "Ahl",  "Eng",  "Fors", "Ost",  "Strand", "Malm", "Ros", "Hag", "Sand", "Asp",
};

// Every ending starts with a consonant and is a full syllable, so two pieces are enough for a
// surname. With 24 heads there are 24 x 8 = 192 pairs, but Berg counts twice among the heads,
// which leaves 23 x 8 = 184 different spellings.
const List<8> swedishEndings = {"son", "gren", "strom", "berg", "qvist", "vall", "blad", "man"};

// Whole surnames, ready to use without joining. St. Clair contains a full stop and a space, so
// taking the text after the last space of a finished name as the surname would return only Clair.
// Cotton stands both in its alphabetical place and at the end, which gives it 2 chances in 209
// under an even pick; removing either copy also changes the list's size.
const List<209> englishSurnames = {
    "Abbott",        "Ackroyd",      "Ainsley",     "Aldridge",     "Allsop",       "Appleby",
    "Arkwright",     "Ashdown",      "Atherton",    "Attwood",      "Babbage",      "Bagshaw",
    "Bainbridge",    "Barlow",       "Barnaby",     "Barrington",   "Bassett",      "Beckett",
    "Bellamy",       "Benfield",     "Bentley",     "Birch",        "Blackwood",    "Blakemore",
    "Bland",         "Bloxham",      "Bolton",      "Bottomley",    "Bradshaw",     "Bramwell",
    "Brewster",      "Brierley",     "Brockway",    "Bromley",      "Buckley",      "Bullock",
    "Burgess",       "Butterworth",  "Calloway",    "Catesby",      "Chadwick",     "Chapman",
    "Chatterton",    "Cheswick",     "Clatterbuck", "Clegg",        "Cobb",         "Colley",
    "Corbett",       "Cotton",       "Crabtree",    "Crane",        "Crawley",      "Crockett",
    "Cropper",       "Crowther",     "Dawkins",     "Denby",        "Dimmock",      "Dobbs",
    "Dodd",          "Dowling",      "Drake",       "Duckworth",    "Dudley",       "Eastwood",
    "Ellwood",       "Entwistle",    "Fairbanks",   "Fairweather",  "Farley",       "Farrow",
    "Featherstone",  "Fenwick",      "Fielding",    "Finch",        "Fletcher",     "Flint",
    "Fothergill",    "Fowler",       "Foxley",      "Frost",        "Fulton",       "Gaskell",
    "Gibbs",         "Gladwell",     "Goodall",     "Goodwin",      "Gosling",      "Greaves",
    "Gresham",       "Grimshaw",     "Hadley",      "Haigh",        "Halliwell",    "Hammond",
    "Hardcastle",    "Hargreaves",   "Harker",      "Hartley",      "Hatcher",      "Hawkins",
    "Haworth",       "Heathcote",    "Hepworth",    "Hickman",      "Higginbottom", "Hobbs",
    "Holloway",      "Hopkins",      "Horsfall",    "Huckle",       "Hulme",        "Ibbotson",
    "Ingram",        "Jagger",       "Jennings",    "Judd",         "Kettle",       "Kingsley",
    "Kirkby",        "Knowles",      "Lambert",     "Larkin",       "Latimer",      "Lockwood",
    "Loxley",        "Lumb",         "Marsden",     "Mayhew",       "Merriman",     "Micklethwaite",
    "Middleton",     "Milburn",      "Moorcroft",   "Mottram",      "Nettleton",    "Newbold",
    "Nuttall",       "Oakley",       "Ogden",       "Oldroyd",      "Ormerod",      "Oxley",
    "Padgett",       "Parfitt",      "Pemberton",   "Pickering",    "Platt",        "Plumb",
    "Postlethwaite", "Pratt",        "Prescott",    "Proctor",      "Radcliffe",    "Ramsbottom",
    "Rawlings",      "Redfern",      "Ridley",      "Rigby",        "Rockwell",     "Rowbotham",
    "Royle",         "Sadler",       "Sandford",    "Scrivener",    "Sedgwick",     "Sharples",
    "Shipley",       "Shuttleworth", "Skelton",     "Slater",       "Smethurst",    "Snell",
    "Sowerby",       "Spencer",      "Spooner",     "Stainton",     "Stubbs",       "Sutcliffe",
    "Swindells",     "Tattersall",   "Thornton",    "Threlfall",    "Tibbs",        "Tillotson",
    "Towers",        "Trotter",      "Tuckett",     "Tunstall",     "Underwood",    "Upton",
    "Varley",        "Waddington",   "Wainwright",  "Wakefield",    "Walmsley",     "Warburton",
    "Webster",       "Whitaker",     "Whittle",     "Wigglesworth", "Winterbottom", "Woodhouse",
    "Wragg",         "Yardley",      "Yates",       "St. Clair",    "Cotton",
};

// The first four names, Smith, Jones, Brown and Taylor, are doubled: each has 2 chances in 74, or
// 1 in 37, under an even pick. That leaves 70 different surnames. Lee and Scott are also in
// givenNames, so a first name and a surname drawn from the two lists can be the same word.
const List<74> commonSurnames = {
    "Smith",      "Smith",    "Jones",   "Jones",     "Brown",    "Brown",     "Taylor",   "Taylor",
    "Williams",   "Wilson",   "Johnson", "Davies",    "Robinson", "Wright",    "Thompson", "Evans",
    "Walker",     "White",    "Roberts", "Green",     "Hall",     "Wood",      "Jackson",  "Clarke",
    "Harris",     "Lewis",    "Martin",  "Cooper",    "King",     "Lee",       "Baker",    "Harrison",
    "Morgan",     "Allen",    "James",   "Scott",     "Phillips", "Watson",    "Davis",    "Parker",
    "Price",      "Bennett",  "Young",   "Griffiths", "Mitchell", "Kelly",     "Cook",     "Carter",
    "Richardson", "Bailey",   "Collins", "Bell",      "Shaw",     "Miller",    "Cox",      "Richards",
    "Marshall",   "Anderson", "Simpson", "Ellis",     "Adams",    "Wilkinson", "Foster",   "Powell",
    "Webb",       "Rogers",   "Gray",    "Mason",     "Hunt",     "Palmer",    "Holmes",   "Mills",
    "Barnes",     "Knight",
};

// Heads for englishEndings, joined directly: Thorn and ton spell Thornton, and Brad and ford spell
// Bradford. Several pairs rebuild a surname that englishSurnames already holds whole, such as
// Ather and ton for Atherton or Brom and ley for Bromley, so dropping a name there does not stop
// it from being spelled here.
const List<77> englishHeads = {
    "Ash",  "Black", "Brad", "Whit",  "Ather", "Brook", "Hart",  "Bur",   "Cal",   "Chad",  "Ches",
    "Clay", "Cran",  "Dal",  "Dun",   "East",  "Ell",   "Fair",  "Farn",  "Fen",   "Har",   "Hat",
    "Haw",  "Hay",   "Hol",  "Kings", "Lang",  "Mid",   "Mil",   "New",   "North", "Ox",    "Pem",
    "Rad",  "Red",   "Rock", "Rod",   "Sand",  "Shep",  "Stan",  "Stock", "Sut",   "Thorn", "Tom",
    "Ward", "Wel",   "West", "Win",   "Wood",  "Yar",   "Alder", "Bar",   "Bird",  "Brom",  "Cars",
    "Cot",  "Crom",  "Dews", "Ever",  "Felt",  "Gar",   "Glad",  "Hamp",  "Hep",   "Lock",  "Mar",
    "Nor",  "Pen",   "Pres", "Rams",  "Rox",   "Sel",   "Shel",  "Stam",  "Wark",  "Wem",   "Bram",
};

// The endings ton and ley are doubled, so each has 2 chances in 38, or 1 in 19, under an even
// pick. Most start with a consonant, but er, ing, ell, ock and ett start with a vowel and read on
// from the head's last consonant, as in Pen and ock for Penock; no letter is doubled at the join.
const List<38> englishEndings = {
    "ton",   "ton",   "ley",   "ley",    "ford",  "wood",  "by",     "well",   "field", "er",
    "son",   "man",   "ham",   "worth",  "ridge", "stone", "more",   "land",   "bury",  "ing",
    "wick",  "combe", "dale",  "cliffe", "hurst", "den",   "bourne", "thorpe", "croft", "shaw",
    "stead", "brook", "house", "ell",    "ock",   "lock",  "ett",    "low",
};

// Many heads are surnames in their own right, such as Koch, Becker and Schneider, while others,
// such as Eisen and Rosen, mainly serve as first halves. Zimmer and mann spell Zimmermann, and
// Gold and stein spell Goldstein. The join needs no linking piece.
const List<50> germanHeads = {
    "Schmidt", "Bauer", "Kohl",   "Eisen",    "Stein",  "Hoff",   "Kauf",   "Roth",  "Weiss",     "Schwarz",
    "Wald",    "Berg",  "Klein",  "Gross",    "Lang",   "Brand",  "Fisch",  "Hart",  "Vogel",     "Fuchs",
    "Wolf",    "Adler", "Keller", "Zimmer",   "Fried",  "Gold",   "Silber", "Rosen", "Linden",    "Baum",
    "Kessel",  "Hahn",  "Koch",   "Schuster", "Becker", "Lieb",   "Hirsch", "Frank", "Kraus",     "Stark",
    "Wein",    "Engel", "Hammer", "Kirsch",   "Lauter", "Mendel", "Oster",  "Rein",  "Schneider", "Sommer",
};

// Seven endings are lower-case twins of entries in germanHeads: berg, stein, baum, hoff, wald,
// schmidt and bauer. The lower case matters, since the joined surname would otherwise have a
// capital in the middle. The short endings er, ner, ke and el give compact names: Beck is not a
// head, but Keller and Hahn are, and Hahn with el gives Hahnel.
const List<28> germanEndings = {
    "mann", "berg",  "stein", "feld", "hauser",  "baum",   "er",   "ner",  "heimer", "dorf",
    "bach", "hoff",  "meyer", "ling", "hardt",   "wald",   "burg", "thal", "inger",  "schmidt",
    "haus", "bauer", "horn",  "kamp", "brenner", "macher", "ke",   "el",
};

// Heads for slavicEndings, used directly or through slavicVowels: Ivan and ov spell Ivanov, while
// Bor, o and din spell Borodin. Tar stands twice, far apart, so it has 2 chances in 117 under an
// even pick. Some heads contain others, as Koval contains Kov and Gorb contains Gor, which lets
// different pieces lead to similar surnames.
const List<117> slavicHeads = {
    "Ivan", "Pet",  "Sokol", "Vol",  "Kuz",   "Pop",   "Mor",    "Orl",   "Zai",    "Lebed", "Koz",  "Nov",
    "Fed",  "Mikh", "Sem",   "Yeg",  "Pav",   "Step",  "Nikol",  "Alek",  "Bor",    "Vas",   "Grig", "Dmit",
    "And",  "Kir",  "Tar",   "Bel",  "Chern", "Sid",   "Gus",    "Kisel", "Makar",  "Zakh",  "Bog",  "Dan",
    "Yak",  "Kov",  "Shev",  "Bond", "Krav",  "Tkach", "Melnik", "Rud",   "Polyak", "Sav",   "Tim",  "Luk",
    "Fom",  "Zhuk", "Grom",  "Krup", "Lis",   "Med",   "Rog",    "Sorok", "Tikh",   "Ust",   "Zuev", "Blin",
    "Chur", "Dub",  "Gorb",  "Kras", "Lap",   "Mal",   "Osip",   "Pan",   "Rybak",  "Shil",  "Tsar", "Vor",
    "Zel",  "Bab",  "Glaz",  "Khar", "Koval", "Kulik", "Lagut",  "Mart",  "Naum",   "Ostap", "Pash", "Pol",
    "Prok", "Rom",  "Shus",  "Svir", "Ter",   "Trof",  "Ulyan",  "Vit",   "Yar",    "Zar",   "Zhel", "Gol",
    "Gor",  "Kaz",  "Kol",   "Kos",  "Kur",   "Lev",   "Mir",    "Mos",   "Nik",    "Pot",   "Rad",  "Ryab",
    "Sob",  "Stol", "Tol",   "Vin",  "Zav",   "Dor",   "Kul",    "Tar",   "Bur",
};

// A link for heads that meet an ending starting with a consonant: Vol, o and shin spell Voloshin.
// The letter o is doubled and comes up 2 times in 6, or 1 in 3, under an even pick; the other four
// letters have 1 chance in 6 each.
const List<6> slavicVowels = {"o", "o", "e", "a", "i", "u"};

// The endings ov, ev, in, enko and sky are doubled, so each has 2 chances in 51 under an even
// pick. Those starting with a vowel fit straight after a head, as in Rud and enko for Rudenko.
// Those starting with a consonant can follow a head too, as in Shev and chenko for Shevchenko, or
// a linking vowel. Many are a shorter ending with a consonant in front, such as nov beside ov, so
// one surname can have several splits.
const List<51> slavicEndings = {
    "ov",    "ov",  "ev",    "ev",   "in",   "in",   "enko",  "enko", "ich", "yuk",    "ets",
    "ovich", "sky", "sky",   "kov",  "lov",  "nov",  "rov",   "tsov", "vin", "kin",    "shin",
    "chuk",  "nik", "vich",  "vsky", "nsky", "tsev", "chev",  "skov", "din", "nin",    "zov",
    "tov",   "lin", "rin",   "ko",   "no",   "lo",   "sko",   "shko", "nko", "chenko", "shenko",
    "lenko", "tko", "menko", "vko",  "rko",  "chko", "nenko",
};

// Whole surnames, all ending in ov or ev. Some can also be built from slavicHeads and
// slavicEndings, such as Pop and ov for Popov, so a name from this list is not a sign that the
// pieces were left unused. No entry is repeated: each has 1 chance in 20 under an even pick.
const List<20> russianSurnames = {
    "Ivanov",    "Smirnov", "Kuznetsov", "Popov",   "Vasiliev", "Petrov",   "Sokolov",
    "Mikhailov", "Novikov", "Fedorov",   "Morozov", "Volkov",   "Alekseev", "Lebedev",
    "Semenov",   "Egorov",  "Pavlov",    "Kozlov",  "Stepanov", "Nikolaev",
};

// MacDonald, Campbell, Stewart, Robertson and Thomson are doubled, with 2 chances in 163 each
// under an even pick. The capital inside MacDonald or McBride is part of the spelling, so
// lower-casing everything after the first letter would damage it; Mackie has no inner capital, so
// the rule cannot be applied by prefix either. Gordon, Ross and Scott also stand in givenNames.
const List<163> scottishSurnames = {
    "MacDonald",  "MacDonald", "Campbell",   "Campbell",   "Stewart",     "Stewart",      "Robertson",
    "Robertson",  "Thomson",   "Thomson",    "MacLeod",    "MacKenzie",   "MacKay",       "MacGregor",
    "MacLean",    "MacIntyre", "MacInnes",   "MacMillan",  "MacPherson",  "MacFarlane",   "MacKinnon",
    "MacLachlan", "MacNeil",   "MacRae",     "MacAlister", "MacArthur",   "MacAulay",     "MacBain",
    "MacCallum",  "MacColl",   "MacDougall", "MacEwan",    "MacFadyen",   "MacGillivray", "MacIver",
    "MacKintosh", "MacLaren",  "MacLennan",  "MacNab",     "MacNaughton", "MacQueen",     "MacTavish",
    "MacWhirter", "McAdam",    "McBride",    "McCulloch",  "McDowell",    "McGill",       "McGowan",
    "McHugh",     "McIlroy",   "McKee",      "McMurray",   "McNair",      "McTaggart",    "Buchanan",
    "Cameron",    "Douglas",   "Drummond",   "Ferguson",   "Fraser",      "Gordon",       "Graham",
    "Hamilton",   "Hay",       "Johnstone",  "Kerr",       "Lindsay",     "Munro",        "Murray",
    "Ogilvie",    "Ramsay",    "Ross",       "Scott",      "Sinclair",    "Sutherland",   "Wallace",
    "Bruce",      "Crawford",  "Cunningham", "Dunbar",     "Elliot",      "Forbes",       "Gunn",
    "Innes",      "Kennedy",   "Leslie",     "Lockhart",   "Maxwell",     "Menzies",      "Moffat",
    "Montgomery", "Napier",    "Rankin",     "Rattray",    "Shaw",        "Urquhart",     "Baird",
    "Barclay",    "Boyd",      "Brodie",     "Cairns",     "Chalmers",    "Chisholm",     "Colquhoun",
    "Cowan",      "Dalziel",   "Dewar",      "Duncan",     "Erskine",     "Fleming",      "Galbraith",
    "Gillespie",  "Grant",     "Guthrie",    "Haig",       "Kincaid",     "Kirkpatrick",  "Lamont",
    "Logan",      "Lumsden",   "Murdoch",    "Nairn",      "Paterson",    "Pollock",      "Rennie",
    "Ritchie",    "Sim",       "Strachan",   "Tait",       "Thorburn",    "Wishart",      "Aitken",
    "Auld",       "Blair",     "Carnegie",   "Dunlop",     "Fyfe",        "Geddes",       "Gilchrist",
    "Hendry",     "Irvine",    "Jamieson",   "Keir",       "Laidlaw",     "Liddell",      "Mackie",
    "Methven",    "Niven",     "Pringle",    "Rae",        "Ruthven",     "Sloan",        "Spence",
    "Tennant",    "Weir",      "Wylie",      "Veitch",     "Baxter",      "Crichton",     "Buie",
    "Moncrieff",  "Lauder",
};

// Two pieces make a surname: Beau and mont spell Beaumont, Dela and croix spell Delacroix. Du, Le
// and La are written as the start of one word, not as separate particles, so Du and pont give
// Dupont and Le and blanc give Leblanc, with no space and no second capital.
const List<55> frenchHeads = {
    "Beau",  "Dela", "Fon", "Mar", "Du",  "Le",  "La",  "Bou", "Char", "Ber", "Ro",  "Ga",  "Bel",  "Cham",
    "Clair", "Dau",  "Des", "Fau", "Gui", "Jou", "Lan", "Mon", "Pel",  "Ri",  "Sau", "Ver", "Vil",  "Bon",
    "Cour",  "Fer",  "Gau", "Lau", "Mal", "Mer", "Per", "Tal", "Bre",  "Che", "Dor", "Gre", "Lam",  "Mau",
    "Par",   "Pon",  "Que", "Rou", "Sen", "Thi", "Val", "Bru", "Cor",  "Duv", "Fou", "Gil", "Tour",
};

// Most endings start with a consonant and fit heads of either kind, as in Fon and taine for
// Fontaine or Mar and chand for Marchand. Nine start with a vowel, such as ier, eau and ault, and
// read best after a consonant: Per and ault spell Perault. The words are kept without accents, as
// in iere.
const List<53> frenchEndings = {
    "mont", "croix", "taine", "chand", "pont",  "blanc", "ier",  "et",   "ard",   "eau",  "ault",
    "ette", "ois",   "ain",   "iere",  "ville", "court", "fort", "lac",  "champ", "val",  "roche",
    "bois", "lier",  "cier",  "mas",   "rand",  "ran",   "din",  "nier", "vier",  "tin",  "quet",
    "ron",  "lot",   "reau",  "geot",  "chet",  "vet",   "seau", "det",  "teau",  "gnon", "lin",
    "bert", "nard",  "mond",  "cheau", "tier",  "gard",  "lon",  "rac",  "zin",
};

// First names, some clipped, that become surnames with an entry of patronymSuffixes: Peter and son
// spell Peterson, Jenkin and s spell Jenkins. Clipped stems such as Thom are spelled for the
// joined result, Thomson, and not as first names. Stems that end in s keep it, so Lars and son
// give Larsson with a double s.
const List<65> patronymStems = {
    "Peter",  "Robert", "Richard", "Edward", "Hans",   "Jens",    "Nils",   "Olaf",   "Sven",   "Carl",
    "Eric",   "Jacob",  "John",    "Will",   "Thom",   "Jeff",    "Steven", "Andrew", "Simkin", "Jack",
    "Morgan", "Jenkin", "Matt",    "Wilkin", "Rob",    "Watkin",  "Hopkin", "Perkin", "Simon",  "Tom",
    "Gil",    "Dan",    "Ed",      "Hal",    "Tomkin", "Stephen", "Nichol", "Paul",   "Thor",   "Gus",
    "Lars",   "Magnus", "Knut",    "Erik",   "Ivar",   "Anders",  "Gunnar", "Leif",   "Per",    "Ole",
    "Axel",   "Karl",   "Harald",  "Ulrich", "Dirk",   "Jan",     "Pieter", "Klaus",  "Rolf",   "Wilhelm",
    "Adam",   "Allen",  "Hugh",    "Evan",   "Owen",
};

// With 65 stems these three give 65 x 3 = 195 pairs. The suffixes overlap in their first letter,
// so a surname should be read from its stem forward: in Larsson the first s belongs to Lars and
// the second to son.
const List<3> patronymSuffixes = {"son", "sen", "s"};

// ---- The mobs of the third city ----

const List<139> mobNicknames = {
    "the Hammer",     "the Butcher", "the Weasel",    "the Barber", "the Undertaker", "the Priest",
    "the Deacon",     "the Bishop",  "the Professor", "the Judge",  "the Banker",     "the Baker",
    "the Plumber",    "the Tailor",  "the Dentist",   "the Doctor", "the Shoemaker",  "the Iceman",
    "the Milkman",    "the Postman", "the Brain",     "the Fist",   "the Knife",      "the Blade",
    "the Razor",      "the Bull",    "the Ox",        "the Mule",   "the Rat",        "the Ferret",
    "the Snake",      "the Shark",   "the Fox",       "the Wolf",   "the Bear",       "the Hawk",
    "the Crow",       "the Owl",     "the Fish",      "the Eel",    "the Clam",       "the Lobster",
    "the Kid",        "the Duke",    "the Count",     "the Baron",  "the Prince",     "the Mouse",
    "the Ghost",      "the Saint",   "the Dandy",     "the Bookie", "the Fixer",      "the Cleaner",
    "the Typewriter", "Two Gun",     "Ice Pick",      "Dead Eye",   "Bad Penny",      "Cold Cuts",
    "Sharp Suit",     "Quick Draw",  "Nickel Bag",    "Knuckles",   "Spats",          "Dapper",
    "Greasy",         "Lefty",       "Skinny",        "Fatso",      "Tubs",           "Noodles",
    "Ragtime",        "Jazz",        "Hooch",         "Gin",        "Whiskey",        "Rummy",
    "Bootleg",        "Dice",        "Craps",         "Poker",      "Snake-Eyes",     "Ace",
    "Deuce",          "Trey",        "Nickels",       "Dimes",      "Sawbuck",        "Moneybags",
    "Bankroll",       "Lucky",       "Slippery",      "Sly",        "Sneaky",         "Shifty",
    "Jumpy",          "Twitchy",     "Sleepy",        "Droopy",     "Smiley",         "Giggles",
    "Chuckles",       "Blinky",      "Squint",        "Goggles",    "Fedora",         "Derby",
    "Bowler",         "Tux",         "Cufflinks",     "Pinstripe",  "Trigger",        "Slugger",
    "Bruiser",        "Crusher",     "Mugsy",         "Muggs",      "Butch",          "Moose",
    "Tiny",           "Shorty",      "Stretch",       "Ears",       "Beans",          "Pretzels",
    "Sarge",          "Gabby",       "Mumbles",       "Hush",       "Pockets",        "Zipper",
    "Bullets",        "Ropes",       "Fingers",       "Whistle",    "Cigars",         "Matches",
    "Ashes",
};

// Big, Little, Fat and Lucky are doubled, so each has 2 chances in 96, or 1 in 48, under an even
// pick. Prefixes may be two words, such as Bathtub Gin, or hyphenated, such as Two-Gun;
// mobNicknames writes Two Gun with a space, so the two do not compare equal. Ice Pick and Dead Eye
// are spelled alike in both lists, and a man given a word from each could carry the same one
// twice.
const List<96> mobPrefixes = {
    "Big",          "Big",         "Little",    "Little",    "Fat",          "Fat",         "Lucky",
    "Lucky",        "Slick",       "Dapper",    "Dandy",     "Greasy",       "Lefty",       "Skinny",
    "Mad",          "Mean",        "Quick",     "Fast",      "Sharp",        "Dirty",       "Handsome",
    "Pretty",       "Sweet",       "Sunny",     "Sugar",     "Honey",        "Baby",        "Kid",
    "Doc",          "Deacon",      "Bishop",    "Judge",     "Boss",         "Duke",        "King",
    "Prince",       "Count",       "Baron",     "Cap",       "Sarge",        "Major",       "Two-Gun",
    "Tommy-Gun",    "Trigger",     "Smiling",   "Laughing",  "Weeping",      "Sleepy",      "Silent",
    "Whispering",   "Singing",     "Dancing",   "Golden",    "Silver",       "Diamond",     "Velvet",
    "Silk",         "Iron",        "Stone",     "Steel",     "Brass",        "Copper",      "Tin",
    "Rusty",        "Red",         "Smoky",     "Ginger",    "Curly",        "Baldy",       "Dravik",
    "Numbers",      "Big Time",    "Ice Pick",  "Dead Eye",  "Cold Cash",    "Hot Shot",    "Easy Money",
    "Sad Sack",     "Top Hat",     "Wise Guy",  "Bad Luck",  "Short Change", "Dirty Money", "Fast Hands",
    "Double Cross", "Bathtub Gin", "Sure Shot", "Cold Feet", "Lead Pipe",    "Card Sharp",  "Hatchet",
    "Nails",        "Dimes",       "Spats",     "Smooth",    "Shady",
};

// Tony, Sal and Johnny are doubled: each has 2 chances in 30, or 1 in 15, under an even pick,
// against 1 in 30 for the rest. Johnny, Frankie and Jimmy also stand in irishMobFirst, so a first
// name does not settle which list it came from.
const List<30> italianMobFirst = {
    "Tony",  "Tony",  "Sal",   "Sal",   "Johnny",  "Johnny", "Vinnie", "Frankie", "Joey", "Carmine",
    "Sonny", "Nicky", "Rocco", "Vito",  "Angelo",  "Dom",    "Luigi",  "Paulie",  "Gino", "Enzo",
    "Mario", "Benny", "Sammy", "Louie", "Ralphie", "Jimmy",  "Nunzio", "Carlo",   "Aldo", "Pasquale",
};

// The first ten entries are five names written twice, Jack, Mickey, Paddy, Tommy and Eddie, so
// together they take 10 of 50 chances, or 1 in 5, under an even pick. That leaves 45 different
// names.
const List<50> irishMobFirst = {
    "Jack",   "Jack",   "Mickey", "Mickey", "Paddy",   "Paddy",   "Tommy",  "Tommy",  "Eddie",   "Eddie",
    "Danny",  "Sean",   "Dennis", "Frank",  "Bill",    "George",  "Harry",  "Jimmy",  "Johnny",  "Charlie",
    "Bobby",  "Terry",  "Kevin",  "Martin", "Patrick", "Michael", "Owen",   "Hugh",   "Brendan", "Francis",
    "Joe",    "Willie", "Dan",    "Pat",    "Con",     "Ned",     "Phil",   "Walter", "Fred",    "Albert",
    "Arthur", "Ernie",  "Ray",    "Roy",    "Buster",  "Spike",   "Barney", "Gus",    "Frankie", "Seamus",
};

// ---- Street names of the first city ----

const List<26> streetHeads = {
    "Jam", "Dar", "Mar", "Tyr",  "Lam",  "Ken", "Dem", "Von", "Cor", "Ter", "Dan", "Ron", "Lat",
    "Jar", "Tav", "Ral", "Shan", "Quan", "Rod", "Del", "Kel", "Tyl", "Jer", "An",  "Al",  "Dom",
};

// Endings for streetHeads, which are capitalised and end in a consonant. Dar and nell spell
// Darnell, and Ter and rence spell Terrence; both are also whole entries of streetFirst. With 26
// heads there are 26 x 34 = 884 pairs. Only ell, arius and ique start with a vowel, so most pairs
// put two consonants together, as in Jam and quan.
const List<34> streetTails = {
    "rone",  "nell", "mal",  "shawn",  "von",   "rell", "quan", "dre", "vin", "mont",  "ron", "ell",
    "arius", "nard", "rick", "wayne",  "rence", "ique", "sean", "mar", "rus", "vell",  "lon", "ny",
    "ris",   "dell", "mone", "tavius", "quez",  "lin",  "rod",  "vis", "ton", "drick",
};

// Whole first names that need no joining. Some can also be spelled from streetHeads and
// streetTails, such as Mar and vin for Marvin, which makes them a little more frequent where both
// ways are in use. Junior is a nickname in streetNicknames as well, so a man could carry it in
// both places.
const List<84> streetFirst = {
    "Tyrone",  "Darnell",  "Andre",   "Marcus",   "Kevin",   "Dwayne",  "Reggie",    "Tony",     "Ronnie",
    "Curtis",  "Maurice",  "Leroy",   "Calvin",   "Derrick", "Donnell", "Eugene",    "Earl",     "Floyd",
    "Herbert", "Isaiah",   "Jerome",  "Lamont",   "Lionel",  "Marvin",  "Melvin",    "Otis",     "Preston",
    "Rodney",  "Russell",  "Sherman", "Terrence", "Tracy",   "Vernon",  "Wendell",   "Willie",   "Alvin",
    "Bernard", "Clarence", "Cornell", "Darius",   "Dexter",  "Elijah",  "Frankie",   "Gregory",  "Harold",
    "Jamal",   "Keith",    "Kenny",   "Lawrence", "Lenny",   "Malik",   "Nathan",    "Percy",    "Quincy",
    "Raymond", "Stanley",  "Tommy",   "Vincent",  "Walter",  "Antoine", "Byron",     "Carlton",  "Clyde",
    "Cecil",   "Delbert",  "Elmore",  "Fletcher", "Gerald",  "Horace",  "Ivan",      "Jerry",    "Kelvin",
    "Leon",    "Lonnie",   "Mack",    "Nelson",   "Ollie",   "Rufus",   "Sylvester", "Thaddeus", "Ulysses",
    "Virgil",  "Wesley",   "Junior",
};

// Repetition sets the weights: Johnson stands four times, Williams three times, and Smith, Brown,
// Jones and Davis twice. Under an even pick Johnson has 4 chances in 87, about 4.6 percent, while
// a name written once has about 1.1 percent. Removing what looks like a stray duplicate would
// change that balance.
const List<87> streetSurnames = {
    "Johnson", "Johnson",  "Johnson",  "Johnson",   "Williams", "Williams",   "Williams",  "Smith",
    "Smith",   "Brown",    "Brown",    "Jones",     "Jones",    "Davis",      "Davis",     "Miller",
    "Wilson",  "Moore",    "Taylor",   "Anderson",  "Thomas",   "Jackson",    "White",     "Harris",
    "Martin",  "Thompson", "Robinson", "Clark",     "Lewis",    "Walker",     "Hall",      "Allen",
    "Young",   "King",     "Wright",   "Hill",      "Scott",    "Green",      "Adams",     "Baker",
    "Nelson",  "Carter",   "Mitchell", "Roberts",   "Turner",   "Phillips",   "Campbell",  "Parker",
    "Evans",   "Edwards",  "Collins",  "Stewart",   "Morris",   "Rogers",     "Reed",      "Cook",
    "Morgan",  "Cooper",   "Howard",   "Ward",      "Cox",      "Richardson", "Wood",      "Watson",
    "Brooks",  "Bennett",  "Gray",     "James",     "Hughes",   "Price",      "Sanders",   "Myers",
    "Long",    "Ross",     "Foster",   "Powell",    "Jenkins",  "Perry",      "Russell",   "Sullivan",
    "Butler",  "Barnes",   "Fisher",   "Henderson", "Coleman",  "Simmons",    "Patterson",
};

// Single characters to write between two pieces, with no spaces around them: D, a hyphen and rock
// give D-rock, and with the apostrophe D'rock. A name can therefore contain an apostrophe or a
// hyphen as well as letters.
const List<2> joiners = {"'", "-"};

// Peanut is doubled, with 2 chances in 41 under an even pick. Man-Man, Sugar Bear and Boo Boo are
// complete nicknames with their own hyphen or space. Boo is a separate entry, so a search for it
// as plain text also matches Boo Boo.
const List<41> petNicknames = {
    "Bunny",    "Peanut",   "Peanut", "Pooh",       "Boo",     "Man-Man", "Pumpkin",   "Sugar",   "Honey",
    "Baby",     "Butter",   "Cookie", "Cupcake",    "Buddy",   "Bubba",   "Pookie",    "Pudge",   "Chubby",
    "Tiny",     "Shorty",   "Skip",   "Skeeter",    "Sonny",   "Doodle",  "Jellybean", "Button",  "Muffin",
    "Dimples",  "Freckles", "Smiley", "Squeaky",    "Tater",   "Punkin",  "Bear",      "Cuddles", "Pickle",
    "Dumpling", "Nugget",   "Dravik", "Sugar Bear", "Boo Boo",
};

// Cars, food, drinks, places and character words share one list with no boundary between them, so
// a theme cannot be picked by index without counting again after each change. Hot Sauce is the
// only entry with a space. Biscuit, Chili and Preacher also stand in streetNicknames.
const List<62> thingNicknames = {
    "Cadillac", "Buick",   "Chevy",    "Pontiac",    "Lincoln",   "Biscuit",   "Gravy",    "Cornbread",
    "Peaches",  "Candy",   "Honeybun", "Butterbean", "Grits",     "Ribs",      "Hambone",  "Doughnut",
    "Jelly",    "Pudding", "Meatloaf", "Noodle",     "Popcorn",   "Pretzel",   "Waffles",  "Syrup",
    "Molasses", "Gumbo",   "Chili",    "Cognac",     "Brandy",    "Whiskey",   "Gin",      "Juice",
    "Soda",     "Cocoa",   "Coffee",   "Lemonade",   "Champagne", "Bourbon",   "Brooklyn", "Detroit",
    "Memphis",  "Dallas",  "Houston",  "Vegas",      "Harlem",    "Jersey",    "Philly",   "Carolina",
    "Reno",     "Smokey",  "Shaky",    "Preacher",   "Professor", "Hustler",   "Rooster",  "Flash",
    "Magic",    "Trouble", "Pistol",   "Bullet",     "Wizard",    "Hot Sauce",
};

// Lil and lil' are two entries, which together match the weight of the doubled Big: 2 chances in 9
// under an even pick. As lil' starts in lower case and ends with an apostrophe, a name that opens
// with it does not begin with a capital.
const List<9> sizeWords = {"Big", "Big", "Lil", "lil'", "Young", "Old", "Fat", "Slow", "Smooth"};

// The list is wider than real titles: Pretty, Sweet and Cool stand beside Judge and King. Rev.
// keeps its full stop, as Sr. does in spanishPrefixes, so a full stop inside a name does not mark
// its end.
const List<19> titles = {
    "Boss",   "Doc",   "Sarge", "Prince", "King", "Duke",  "Deacon", "Coach",   "Judge", "Rev.",
    "Pretty", "Sweet", "Slick", "Cool",   "Mean", "Lucky", "Mister", "Brother", "Baron",
};

// Lower-case words made to stand last, after an initial or a name: T, a hyphen from joiners and
// bone give T-bone. Here the word is stack, while slang has stacks, so the two lists do not match
// on it.
const List<20> suffixWords = {
    "dog",   "bone", "man",   "rock", "money", "stack", "ice", "boy",  "cat",  "train",
    "chain", "gold", "smoke", "nut",  "bird",  "bear",  "bug", "wolf", "cash", "ride",
};

// Nine letters, from D to R, are doubled and have 2 chances in 22, or 1 in 11, under an even pick;
// G, P, S and W have 1 in 22 each. That makes 13 different letters, and no vowel among them. The
// letters carry no full stop, so a joiner or a word can follow directly.
const List<22> initials = {
    "D", "D", "J", "J", "K", "K", "T", "T", "B", "B", "C",
    "C", "L", "L", "M", "M", "R", "R", "G", "P", "S", "W",
};

}  // namespace dm::words
