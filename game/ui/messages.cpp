#include "game/ui/messages.h"

#include "engine/engine.h"
#include "game/ui/look.h"

namespace dm::ui {
namespace {

/// One step of the notes' chain: tapping any note may show the next of the region popup's notes.
struct ChainNote {
    int tip;
    int after;
    const char* text;
    float x, y;
    HintDirection direction;
    bool inList;  // in the region popup's list rather than on its panel
};

constexpr ChainNote chain[] = {
    {16, 5, "Compare it to your total hustle in this region, 'H:'.", 72, 151, 2, false},
    {41, 16, "Try scouts with lower hustle here, so you're not wasting hustle.", 82, 180, 0, false},
    {51, 41, "Tap on a Scout and CLEAR his Job, to remove him.", 87, 230, 0, false},
    {53, 52, "Your total Hustle in this region is here.", 30, 43, 2, true},
    {54, 53, "The maximum hustle allowed by this region is here.", 81, 126, 2, false},
    {55, 54, "Add some more scouts, but don\u2019t go over the hustle limit...", 160, 108, 1, false},
};

void dismissHint(Stage& stage, eng::Group& note) {
    Tips& tips = stage.game.tips;
    for (const ChainNote& c : chain) {
        if (tips.seen(c.tip) || !tips.seen(c.after)) continue;
        eng::Group* parent = stage.layers.region;
        if (c.inList && stage.regionList) parent = stage.regionList;
        displayDirectedMessage(stage, c.text, c.x, c.y, c.direction, parent);
        tips.mark(c.tip);
        break;
    }
    if (!tips.seen(Tip::MoveStashFromTurn) && tips.seen(Tip::StashDanger) &&
        stage.game.state == GameState::Play) {
        displayDirectedMessage(stage, "Move your stash from the Turn menu.", 75, 410, 3);
        tips.mark(Tip::MoveStashFromTurn);
    }
    note.removeSelf();
}

// The arrow's tip from the note's anchor (its left edge, at its middle): the arrow stands 43 units
// above or below the note and 3 left of it or 164 right, and its tip is 14 units off its centre.
constexpr float tipLeft = 17, tipRight = 178, tipUp = 57;

}  // namespace

eng::Vec2 notePlaceFor(eng::Vec2 t, HintDirection direction) {
    switch (direction) {
        case 1:
            return {t.x + tipLeft, t.y + tipUp};
        case 2:
            return {t.x - tipRight, t.y + tipUp};
        case 3:
            return {t.x - tipRight, t.y - tipUp};
        default:
            return {t.x + tipLeft, t.y - tipUp};
    }
}

void hintAt(Stage& stage, const std::string& text, eng::Vec2 target, HintDirection direction,
            eng::Group* parent) {
    const eng::Vec2 p = notePlaceFor(target, direction);
    displayDirectedMessage(stage, text, p.x, p.y, direction, parent);
}

void displayMessage(Stage& stage, const std::string& text) {
    if (stage.popups.topIs(PopupKind::Message)) return;
    auto popup = std::make_unique<MessagePopup>(stage);
    eng::Group& g = stage.layers.message->add<eng::Group>();
    panel(g, popWidth, playableHeight * 3 / 4 + 7, popY + 1);
    auto& t = ui::text(g, text, basicFont(12), 160, 325, black, 0.5f, 0.5f, 220);
    t.boxHeight = 500;
    popup->group = &g;
    stage.popups.push(std::move(popup));
}

void MessagePopup::afterClose() {
    Tips& tips = stage_.game.tips;
    if (!tips.seen(Tip::SetUpDone) && tips.seen(Tip::GoalText) && stage_.hooks.setUpNewGame)
        stage_.hooks.setUpNewGame();
}

void displayDirectedMessage(Stage& stage, const std::string& text, float x, float y, HintDirection direction,
                            eng::Group* parent) {
    if (stage.game.city == City::Chicago) return;
    eng::Group& target = parent ? *parent : *stage.layers.hints;
    eng::Group& note = target.add<eng::Group>();
    auto& arrow = note.add<eng::Image>("messageArrow3.png", 35, 35);
    switch (direction) {
        case 1:
            arrow.at(x - 3, y - 43);
            break;
        case 2:
            arrow.at(x + 164, y - 43);
            arrow.scaleX = -1;
            break;
        case 3:
            arrow.at(x + 164, y + 43);
            arrow.scaleX = arrow.scaleY = -1;
            break;
        default:
            arrow.at(x - 3, y + 43);
            arrow.scaleY = -1;
            break;
    }
    arrow.visible = direction != 0;
    auto& box = note.add<eng::Shape>(noteWidth, noteHeight);
    box.anchor(0, 0.5f).at(x, y);
    box.fill = {0.9f, 0.9f, 0.8f, 1};
    box.stroke = {0.7f, 0.7f, 0.5f, 1};
    box.strokeWidth = 2;
    auto& t = note.add<eng::Text>(text, basicFont(12));
    t.anchor(0, 0.5f).at(x + 5, y + 5);
    // Lines break short of the close mark in the lower right corner, so that it hides no word.
    t.boxWidth = 137;
    t.boxHeight = 75;
    eng::ButtonLook markLook;
    markLook.image = "yellowButton.png";
    markLook.imageOver = "yellowButtonDown.png";
    markLook.width = 15;
    markLook.height = 17;
    markLook.font = headerFont(14);
    markLook.labelColor = markLook.labelOver = {0.3f, 0.3f, 0, 1};
    auto& mark = note.add<eng::Button>(markLook, "X");
    mark.at(x + 150, y + 30);
    // The mark has no action of its own: it closes the note as a tap on the note does.
    Stage* s = &stage;
    eng::Group* n = &note;
    box.onTap = [s, n] {
        dismissHint(*s, *n);
        return true;
    };
    mark.onRelease = [s, n] { dismissHint(*s, *n); };
    // A press on the note is the note's, whatever lies beneath it.
    box.onTouch = [](const eng::Touch&) { return true; };
}

}  // namespace dm::ui
