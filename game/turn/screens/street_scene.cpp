/*
 * Lays out both sides of a square's challenge in staggered rows and later blinks out the figures
 * of those who fall. The constructor counts the figures, derives the spacing, sorts by height and
 * draws. It also files each figure under club and index, which is how fade() finds it again.
 */
#include "game/turn/screens/street_scene.h"

#include <algorithm>
#include <cmath>

#include "game/ui/look.h"

namespace dm::turn {
namespace {

constexpr float tileSize = 40, tileY = 88, firstTile = 40;
constexpr int tiles = 6;
constexpr float barY = 110, barWidth = 120, barHeight = 3;
constexpr float figureScale = 0.4f, rowTop = 57, attackersFrom = 46, defendersFrom = ui::screenWidth - 50;
constexpr float streetDepth = 30, streetWidth = 200;
constexpr int fadeTimes = 4, fadeMs = 700;

}  // namespace

StreetScene::StreetScene(ui::Stage& stage, const MatchupPage& page) : ReportPage(stage) {
    eng::Group& g = layer(*stage.turnPanel.page);
    for (int i = 0; i < tiles; ++i)
        ui::image(g, "street.png", tileSize, tileSize,
                  firstTile + tileSize * static_cast<float>(i) + tileSize / 2, tileY);
    const SquareChallenge& sc = stage.game.turnState.at(page.square);
    for (auto [club, left] : {std::pair{sc.attackGang, 41.f}, std::pair{sc.defendGang, 161.f}}) {
        auto& bar = g.add<eng::Shape>(barWidth, barHeight);
        bar.anchor(0, 0.5f).at(left, barY);
        bar.fill = ui::color(stage.game.clubColor(club), 0.5f);
    }

    int countA = 0, countD = 0;
    for (const StreetFigure& f : page.street) ++(f.attacker ? countA : countD);
    // The number of rows grows with the crowd, from at least 2. With 20 figures it is 20 * 30 /
    // 200 = 3 and the step is 10; with 10 figures the division gives 1, so 2 rows stand 15 apart.
    const int per =
        std::max(2, (countA + countD) * static_cast<int>(streetDepth) / static_cast<int>(streetWidth));
    const float step = std::floor(streetDepth / static_cast<float>(per) + 0.5f);

    struct Placed {
        float x, y;
        const StreetFigure* figure;
    };
    std::vector<Placed> placed;
    int a = 0, d = 0;
    for (const StreetFigure& f : page.street) {
        const int k = f.attacker ? a++ : d++;
        const int row = k % per, column = k / per;
        // Each row is shifted further than the one before, by 0, 1, 3, 6 steps. With 2 rows and a
        // step of 15, attacker k = 3 is in row 1, column 1: 22.5 + 15 = 37.5 along, so x is 83.5
        // and y is 72. Defenders mirror this from the right.
        const float along =
            static_cast<float>(column) * 1.5f * step + static_cast<float>(row * (row + 1) / 2) * step;
        const float y = rowTop + step * static_cast<float>(row);
        placed.push_back({f.attacker ? attackersFrom + along : defendersFrom - along, y, &f});
    }
    // Figures lower on the screen stand in front.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& l, const Placed& r) { return l.y < r.y; });
    for (const Placed& p : placed) {
        const StreetFigure& f = *p.figure;
        eng::Group& fig = figure(g, f.club, *f.soldier, figureScale, f.attacker ? 2 : 1, p.x, p.y);
        // This map is separate from the base page's private list of the same name, which still
        // takes the figures down.
        figures_[{f.club, f.index}] = &fig;
    }
}

void StreetScene::fade(const StreetFade& f) {
    auto it = figures_.find({f.club, f.index});
    // A soldier who was not drawn here is ignored.
    if (it == figures_.end()) return;
    eng::Group* fig = it->second;
    // The figure fades four times in a row, returning to full alpha before each. With f.at = 1000
    // the fades start at 1000, 1700, 2400 and 3100 and the last ends at 3800.
    for (int k = 0; k < fadeTimes; ++k)
        timers.after(f.at + k * fadeMs, [this, fig] {
            fig->alpha = 1;
            timers.fade(*fig, 0, fadeMs, eng::Easing::InQuad);
        });
}

}  // namespace dm::turn
