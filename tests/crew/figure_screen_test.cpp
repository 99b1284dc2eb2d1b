// The soldier figure: which seven images make it, and the list from which each screen takes its own
// figures away again.
#include <gtest/gtest.h>

#include "game/crew/screens/figure.h"
#include "game/crew/screens/figure_parts.h"
#include "tests/crew/crew_screen.h"

namespace dm::testing {
namespace {

using crew::FigureParts;
using crew::figureParts;
using crew::FigureSetting;

constexpr Rgb clubGreen{0.4f, 0.8f, 0.2f};
constexpr Rgb grey{0.4f, 0.4f, 0.4f};

// Takes the values the cases vary first and reorders them for Look, whose braces run hair, tint,
// skin, top, pants. Skin 3 is why the file cases expect the "_b" head and arms throughout.
Look look(int hair, int top, int pants, int skin = 3, int tint = 2) {
    return {hair, tint, skin, top, pants};
}

TEST(FigureParts, LooksFollowTheClubTheCityAndThePack) {
    struct Case {
        const char* what;
        FigureSetting setting;
        Look look;
        Weapon weapon;
        int armor;
        // The position is the meaning: body, head, legs, arms, sleeves or tattoos, hair or face
        // tattoos, weapon. A figure without sleeves keeps an empty fifth slot, so the hair and
        // weapon do not move up.
        std::array<const char*, 7> files;  // "" for an empty slot
    };
    const FigureSetting poetown{City::Baltimore, Style::Home, 1, clubGreen};
    const FigureSetting chicagoRival{City::Chicago, Style::Home, 3, clubGreen};
    const FigureSetting cartel{City::Albuquerque, Style::Home, 2, clubGreen};
    // The pack outranks the city for the player: with the same heavy arms this setting gives
    // soldier_weapon_d.png, while chicagoRival gives soldier_weapon_d2.png.
    const FigureSetting biker{City::Chicago, Style::Biker, 1, clubGreen};
    // The same city and club as the cartel setting, with only the pack changed.
    const FigureSetting redPack{City::Albuquerque, Style::Red, 2, clubGreen};
    // Pants 1, 2 and 3 choose legs a, b and c under ordinary tops, but a coat or suit brings its
    // own legs: top 10 with pants 4 gives soldier_legs_suit.png.
    const Case cases[] = {
        {"a plain shirt with tattoos",
         poetown,
         look(3, 1, 2),
         Weapon::Knife,
         0,
         {"soldier_body_d.png", "soldier_head_b.png", "soldier_legs_b.png", "soldier_arms_b.png",
          "soldier_arms_tats.png", "soldier_hair_b.png", "soldier_weapon_a.png"}},
        {"armour changes the body alone",
         poetown,
         look(3, 1, 2),
         Weapon::Knife,
         1,
         {"soldier_body_armor.png", "soldier_head_b.png", "soldier_legs_b.png", "soldier_arms_b.png",
          "soldier_arms_tats.png", "soldier_hair_b.png", "soldier_weapon_a.png"}},
        {"a bald 1920s rival with heavy arms",
         chicagoRival,
         look(1, 7, 3),
         Weapon::HeavyArms,
         0,
         {"soldier_body_mobcoat2.png", "soldier_head_b.png", "soldier_legs_coat2.png", "soldier_arms_b.png",
          "soldier_sleeves_a.png", "soldier_hair_mob3.png", "soldier_weapon_d2.png"}},
        {"the elite's suit in the 1920s look",
         chicagoRival,
         look(5, 10, 4),
         Weapon::LargeArms,
         0,
         {"soldier_body_suit.png", "soldier_head_b.png", "soldier_legs_suit.png", "soldier_arms_b.png",
          "soldier_sleeves_a.png", "soldier_hair_fedora3.png", "soldier_weapon_c.png"}},
        {"a bald cartel soldier gets face tattoos",
         cartel,
         look(1, 4, 3),
         Weapon::SmallArms,
         0,
         {"soldier_body_d.png", "soldier_head_b.png", "soldier_legs_c.png", "soldier_arms_b.png", "",
          "soldier_facetats.png", "soldier_weapon_b.png"}},
        {"the player's bikers in the third city",
         biker,
         look(6, 1, 1),
         Weapon::HeavyArms,
         0,
         {"soldier_body_biker_green.png", "soldier_head_b.png", "soldier_legs_a.png", "soldier_arms_b.png",
          "soldier_arms_tats.png", "soldier_hair_h.png", "soldier_weapon_d.png"}},
        {"street hair with the red pack",
         redPack,
         look(7, 3, 3),
         Weapon::Knife,
         0,
         {"soldier_body_hoodie.png", "soldier_head_b.png", "soldier_legs_c.png", "soldier_arms_b.png",
          "soldier_sleeves_a.png", "soldier_hair_f.png", "soldier_weapon_a.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FigureParts parts = figureParts(c.setting, c.look, c.weapon, c.armor);
        for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_EQ(parts[i].file, c.files[i]) << "part " << i;
    }
}

// The indexes are the same slots as above: 0 body, 4 sleeves, 5 hair, 6 weapon. Hair 8 is used
// twice on purpose, since it is a bandana in the first city and a hat in the third.
TEST(FigureParts, TintsSizesAndOffsets) {
    const FigureSetting poetown{City::Baltimore, Style::Home, 1, clubGreen};
    // Top 5: a grey shirt with grey sleeves; the hair by its tint.
    FigureParts p = figureParts(poetown, look(2, 5, 3, 1, 1), Weapon::Knife, 0);
    EXPECT_EQ(p[0].tint, grey);
    EXPECT_EQ(p[4].tint, grey);
    EXPECT_EQ(p[5].tint, (Rgb{0.3f, 0.3f, 0.5f}));
    EXPECT_EQ(p[6].x, 6);
    EXPECT_EQ(p[6].width, 80);
    // Armour and untinted tops take no tint; a bandana takes the club's colour.
    p = figureParts(poetown, look(8, 6, 3), Weapon::Knife, 1);
    EXPECT_FALSE(p[0].tint);
    EXPECT_EQ(p[5].tint, clubGreen);
    // A hat in the 1920s look: wider, higher, untinted.
    p = figureParts({City::Chicago, Style::Home, 2, clubGreen}, look(8, 3, 3), Weapon::Knife, 0);
    EXPECT_EQ(p[5].file, "soldier_hair_fedora.png");
    EXPECT_EQ(p[5].width, 36);
    EXPECT_EQ(p[5].x, 1);
    EXPECT_FALSE(p[5].tint);
    // Hair tints 1 to 4 have colours of their own; any other is a light grey, below 1 as above 4.
    const std::pair<int, Rgb> hairTints[] = {{1, {0.3f, 0.3f, 0.5f}}, {4, {0.9f, 0.9f, 0.5f}},
                                             {5, {0.7f, 0.7f, 0.7f}}, {6, {0.7f, 0.7f, 0.7f}},
                                             {0, {0.7f, 0.7f, 0.7f}}, {-2, {0.7f, 0.7f, 0.7f}}};
    // Only the tint changes between rounds, so a difference in colour can come from nothing else.
    // The values 0 and -2 make sure the fallback also holds below the range, where a plain table
    // lookup would read out of bounds.
    for (const auto& [tint, colour] : hairTints)
        EXPECT_EQ(figureParts(poetown, look(2, 5, 3, 1, tint), Weapon::Knife, 0)[5].tint, colour) << tint;
}

// Several screens share one list per stage, so a screen that closes must take away its own figures
// by id and not simply the newest ones.
TEST(FigureStack, EachScreenRemovesItsOwnFigures) {
    CrewScreen c;
    ui::Stage& stage = c.stage();
    crew::FigureStack& list = crew::figures(stage);
    // A count of 0 empties the list, so the counts below start from zero.
    list.removeLast(0);

    // A card is open; a challenge draws two figures above it; the card closes.
    c.tap("crewButton.png");
    c.tap(c.crew().at(1).name);
    // The card has drawn one figure. This is an assertion that stops the test, because the later
    // counts rest on it.
    ASSERT_EQ(list.count(), 1);
    eng::Group& page = stage.layers.action->add<eng::Group>();
    const crew::Figure a = crew::drawSoldier(stage, page, 0.4f, 2, 2, c.crew().at(1));
    const crew::Figure b = crew::drawSoldier(stage, page, 0.4f, 1, 2, c.crew().at(1));
    EXPECT_EQ(b.group->scaleX, -1);  // facing 1 mirrors
    EXPECT_EQ(a.group->count(), crew::FigureStack::partsPerFigure);
    // The card's figure is now the oldest of three. Removing the newest one here would take b and
    // leave the card's figure behind; the checks below expect 3 - 1 = 2, with both a and b still
    // held.
    c.closeTop();
    EXPECT_EQ(c.popups(), (Kinds{"crew"}));
    EXPECT_EQ(list.count(), 2);
    EXPECT_TRUE(list.holds(a.id));
    EXPECT_TRUE(list.holds(b.id));
    // Each figure adds one group to the page, and closing the card must not touch the page.
    EXPECT_EQ(page.count(), 2);

    // By count, the newest first; 0 takes all.
    list.removeLast(1);
    // From here on a and b are known only by their ids; their group pointers are not used once
    // figures are being removed.
    EXPECT_TRUE(list.holds(a.id));
    EXPECT_FALSE(list.holds(b.id));
    crew::removeSoldierFigures(stage, 0);
    EXPECT_EQ(list.count(), 0);
    crew::removeSoldierFigures(stage, 0);  // on an empty list, nothing
    // The list is checked straight after each removal, but the page only after the driver has run,
    // so the groups may leave it later than their entries leave the list.
    c.driver().wait(10);
    EXPECT_EQ(page.count(), 0);
}

}  // namespace
}  // namespace dm::testing
