// The one-time prompt asking for a rating. It is drawn above everything but stands outside the
// popups: no overlay, and its panel lets taps through to the map; only its buttons close it.
#pragma once

#include <memory>

#include "game/ui/stage.h"

namespace dm::turn {

class RatingPrompt {
  public:
    explicit RatingPrompt(ui::Stage& stage);
    ~RatingPrompt();
    RatingPrompt(const RatingPrompt&) = delete;
    RatingPrompt& operator=(const RatingPrompt&) = delete;
    bool open() const { return !life_.expired(); }

  private:
    void close();
    eng::Group* group_;
    std::weak_ptr<void> life_;
};

}  // namespace dm::turn
