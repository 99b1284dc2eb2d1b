// The soldier figure on screen, and the list of every figure shown, newest last, from which a
// screen takes its own figures away again.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display.h"
#include "game/ui/stage.h"

namespace dm::crew {

/// Every figure drawn and not yet removed. A figure has an identity, so that a screen removes its
/// own figure even when another screen drew figures after it.
class FigureStack {
  public:
    using Id = std::uint64_t;
    static constexpr int partsPerFigure = 7;

    Id add(eng::Group& figure, const std::array<eng::DisplayObject*, partsPerFigure>& parts);
    /// Takes one figure off the screen and out of the list; nothing when it is already gone.
    void remove(Id id);
    /// Takes the last n figures away; 0 takes every figure.
    void removeLast(int n);
    int count() const { return static_cast<int>(figures_.size()); }
    bool holds(Id id) const;

  private:
    struct Entry {
        Id id;
        std::weak_ptr<void> group;
        eng::Group* figure;
        std::array<std::weak_ptr<void>, partsPerFigure> lives;
        std::array<eng::DisplayObject*, partsPerFigure> parts;
    };
    static void takeDown(Entry& e);
    std::vector<Entry> figures_;
    Id next_ = 1;
};

/// A figure that was drawn: its group, for the caller to place, and its identity in the list.
struct Figure {
    eng::Group* group = nullptr;
    FigureStack::Id id = 0;
};

/// Draws a figure into `parent` with its origin, the body's top-left corner, at the group's
/// position. Facing 1 mirrors it, so that it reaches left of that point; facing 2 draws it as is.
Figure drawSoldier(ui::Stage& stage, eng::Group& parent, float scale, int facing, int club, const Look& look,
                   Weapon weapon, int armor);
Figure drawSoldier(ui::Stage& stage, eng::Group& parent, float scale, int facing, int club,
                   const Soldier& soldier);

/// Removes the last n figures drawn, 0 for all of them.
void removeSoldierFigures(ui::Stage& stage, int n);

/// The stage's figure list, made on first use.
FigureStack& figures(ui::Stage& stage);

}  // namespace dm::crew
