#include "tools/soak/monkey.h"

#include <array>

#include "tools/soak/screen.h"

namespace dm::soak {
namespace {

int roll(std::mt19937_64& rng, int n) {
    return static_cast<int>(rng() % static_cast<std::uint64_t>(n));
}

float anywhere(std::mt19937_64& rng, float size) {
    return static_cast<float>(roll(rng, static_cast<int>(size * 10))) / 10;
}

}  // namespace

int playMonkey(Playthrough& s, int actions, std::mt19937_64& rng) {
    static constexpr std::array<const char*, 4> answers = {"purchased", "failed", "cancelled", "restored"};
    static constexpr std::array<const char*, 5> words = {"a", "Zed", "  ", "Big Al Moretti the Third", "é!"};
    bool purchaseWaiting = false;
    int months = 0, lastTurn = 0;
    for (int n = 0; n < actions; ++n) {
        // A purchase stays unanswered for a while, through other taps, and is then answered any way.
        if (s.driver().requests().dump().find("purchase") != std::string::npos) purchaseWaiting = true;
        if (purchaseWaiting && roll(rng, 6) == 0) {
            s.store(answers[static_cast<std::size_t>(roll(rng, 4))]);
            purchaseWaiting = false;
            continue;
        }
        const int r = roll(rng, 100);
        if (r < 12) {
            // Now and then the monkey presses on, so that its games see the months go by.
            for (const char* on : {"Next", "End Turn", "Done", "free", "Recruit", "turnButton.png", "Regular",
                                   "Resume", "Poetown\n1985", "Sandquerque\n2010"})
                if (s.driver().shows(on)) {
                    s.tap(on);
                    break;
                }
        } else if (r < 45) {
            std::vector<eng::Item> shown;
            for (const eng::Item& i : s.driver().look()) {
                const float cx = i.bounds.x + i.bounds.w / 2, cy = i.bounds.y + i.bounds.h / 2;
                if (cx >= 0 && cx <= 320 && cy >= 0 && cy <= 500 && !trimmed(i.name).empty())
                    shown.push_back(i);
            }
            if (!shown.empty()) {
                // By name when the item the name finds first is this one, else at its centre; a picture
                // the game saved in its documents folder is named by its path there, which a replay's
                // folder does not share.
                const eng::Item& pick =
                    shown[static_cast<std::size_t>(roll(rng, static_cast<int>(shown.size())))];
                const std::string name = trimmed(pick.name);
                const eng::DisplayObject* first = nullptr;
                for (const eng::Item& i : s.driver().look())
                    if (trimmed(i.name) == name) first = i.object;
                if (first == pick.object && name.find_first_of("\\/") == std::string::npos)
                    s.tap(name);
                else
                    tapItem(s, pick);
            }
        } else if (r < 62) {
            const auto buttons = buttonsOnTop(s);
            if (!buttons.empty())
                tapItem(s, buttons[static_cast<std::size_t>(roll(rng, static_cast<int>(buttons.size())))]);
            else
                s.tapAt(anywhere(rng, 320), anywhere(rng, 500));
        } else if (r < 75) {
            s.tapAt(anywhere(rng, 320), anywhere(rng, 500));
        } else if (r < 83) {
            s.drag(anywhere(rng, 320), anywhere(rng, 500), anywhere(rng, 320), anywhere(rng, 500));
        } else if (r < 87) {
            s.type(words[static_cast<std::size_t>(roll(rng, static_cast<int>(words.size())))]);
        } else if (r < 98) {
            s.wait(roll(rng, 3000));
        } else {
            s.restart();
            purchaseWaiting = false;
        }
        if (frame::MapScene* scene = s.scene()) {
            const int turn = scene->game().turn;
            if (turn > lastTurn && lastTurn > 0) months += turn - lastTurn;
            lastTurn = turn;
        }
    }
    return months;
}

}  // namespace dm::soak
