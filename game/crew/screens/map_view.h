// The city map as the player sees it: the picture, the squares coloured by who deals there, their
// names and the player's markers, the stash icons, and the sideways drag.
#pragma once

#include <vector>

#include "game/ui/stage.h"

namespace dm::crew {

class MapView {
  public:
    /// Builds the map of the stage's city into the map layer; a tap on a square calls `onSquare`.
    MapView(ui::Stage& stage, std::function<void(Square)> onSquare);

    /// The player's star, head count and hustle icon on a square.
    void refreshMarkers(Square square);
    /// Fills every square with its controller's colour, black where several deal, grey where none,
    /// and writes the colour-blind tags.
    void paint();
    /// Shows or hides each club's stash icon as the game says, at its square.
    void placeStashes();

    /// Moves the map sideways so that a square is in view (the challenges report).
    void bringIntoView(Square square);
    float offset() const;

  private:
    struct SquareView {
        eng::Shape* fill = nullptr;
        eng::Text* name = nullptr;
        eng::Text* counter = nullptr;
        eng::Text* counterShadow = nullptr;
        eng::Text* tag = nullptr;
        eng::Text* tagShadow = nullptr;
        eng::Image* star = nullptr;
        eng::Image* hustle = nullptr;
    };
    SquareView& view(Square s);
    void drag(const eng::Touch& touch);

    ui::Stage& stage_;
    eng::Group& layer_;
    std::vector<SquareView> squares_;
    std::array<eng::Image*, clubCount + 1> stashIcons_{};
    float markX_ = 0;
};

}  // namespace dm::crew
