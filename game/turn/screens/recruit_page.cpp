#include "game/turn/screens/recruit_page.h"

#include "game/ui/look.h"
#include "game/ui/messages.h"

namespace dm::turn {
namespace {

constexpr float rowStep = 45, headlineY = 16;
// The note on respect and recruits stands at the top, its upper edge on the screen's.
constexpr float tipY = ui::noteHeight / 2;
/// The "Recruit" button keeps to the list's right edge, clear of the longest names beside it.
constexpr float buttonWidth = 72, buttonInset = 8;

}  // namespace

RecruitPage::RecruitPage(ui::Stage& stage, RecruitOffer offer) : ReportPage(stage), offer_(std::move(offer)) {
    ui::TurnPanel& p = stage.turnPanel;
    p.recruitScroll->visible = true;
    p.recruitScroll->scrollTo(0);
    eng::Group& list = layer(p.recruitScroll->content());
    const float buttonX = p.recruitScroll->width() - buttonInset - buttonWidth / 2;
    for (std::size_t i = 0; i < offer_.rows.size(); ++i) {
        const float y = rowStep * static_cast<float>(i + 1) + 5;
        rows_.push_back(&ui::text(list, offer_.rows[i].text, ui::basicFont(13), 12, y, ui::black, 0, 0.5f));
        const int n = static_cast<int>(i) + 1;
        buttons_.push_back(&ui::button(
            list, "Recruit", buttonX, y, [this, n] { take(n); }, buttonWidth, 22));
    }
    ui::text(list, offer_.headline, ui::basicFont(12), 10, headlineY, {0.45f, 0.45f, 0.45f, 1}, 0, 0.5f,
             p.recruitScroll->width() - 20);
    if (offer_.tip) ui::displayDirectedMessage(stage, *offer_.tip, 116, tipY, 0, &notes());
}

RecruitPage::~RecruitPage() {
    if (!sceneAlive()) return;
    stage.turnPanel.recruitScroll->visible = false;
}

void RecruitPage::take(int n) {
    if (!takeRecruit(stage.game, offer_, n)) return;
    const auto i = static_cast<std::size_t>(n - 1);
    rows_[i]->visible = false;
    buttons_[i]->visible = false;
}

}  // namespace dm::turn
