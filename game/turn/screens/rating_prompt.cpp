/*
 * Builds a panel with two buttons in the top layer and removes it again. Either button first hands
 * its request to the platform services, for a rating or store page or for a feedback mail, and
 * then closes the prompt. The weak pointer life_ tells whether the group still exists, and open()
 * reads the same pointer.
 */
#include "game/turn/screens/rating_prompt.h"

#include "app/config.h"
#include "engine/engine.h"
#include "game/turn/rules/review.h"
#include "game/ui/look.h"

namespace dm::turn {

RatingPrompt::RatingPrompt(ui::Stage& stage) : group_(&stage.layers.top->add<eng::Group>()) {
    life_ = group_->lifetime();
    eng::Group& g = *group_;
    eng::Shape& back = ui::panel(g, ui::popWidth, ui::playableHeight * 3 / 4, ui::popY);
    back.onTap = nullptr;  // taps on the panel reach the map beneath
    back.onTouch = nullptr;
    ui::text(g, std::string(reviewTitle), ui::headerFont(25), 160, ui::popY - 110);
    ui::text(g, std::string(reviewQuestion), ui::basicFont(14), 160, ui::popY - 50, ui::black, 0.5f, 0.5f,
             200);
    const Config& config = stage.config;
    // Both handlers hold a reference to the stage's config, not a copy, so that config must
    // outlive the buttons.
    ui::button(
        g, std::string(reviewYes), 160, ui::popY + 20,
        [this, &config] {
            eng::Services& services = eng::engine().services();
            // Without a store page the platform's rating popup says this build has no listing.
            if (config.storePage.empty())
                services.rate();
            else
                services.openUrl(config.storePage);
            close();
        },
        150, 26);
    ui::button(
        g, std::string(reviewNo), 160, ui::popY + 70,
        [this, &config] {
            eng::engine().services().mail(config.feedbackAddress, std::string(feedbackSubject),
                                          std::string(feedbackBody));
            close();
        },
        150, 26);
}

RatingPrompt::~RatingPrompt() {
    close();
}

void RatingPrompt::close() {
    // The scene may have freed the group already, so group_ is used only while life_ holds. The
    // reset makes a second close, such as the destructor's after a button, do nothing.
    if (!life_.expired()) group_->removeSelf();
    life_.reset();
}

}  // namespace dm::turn
