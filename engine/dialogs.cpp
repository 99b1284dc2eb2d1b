/*
 * Builds popups out of ordinary display objects. Each is one group in the stage's dialogs layer:
 * the dimmed sheet first, then the panel, then texts and buttons, so that later ones lie on top.
 * Texts are measured before they are placed, since the panel's height follows from them and it is
 * centred on (160, 250), the middle of the content area. Closing a popup takes its group out of
 * the tree, which also lowers the count of open dialogs.
 */
#include "engine/dialogs.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "engine/engine.h"
#include "engine/widgets.h"

namespace eng {
namespace {

const Font bodyFont{"VolterGoldfish", 13};
const Font titleFont{"RPGSystem", 16};

ButtonLook dialogButton(float width) {
    ButtonLook look;
    look.width = width;
    look.height = 26;
    look.radius = 4;
    look.fill = {0.67f, 0.76f, 0.81f, 1};
    look.fillOver = {0.37f, 0.5f, 0.63f, 1};
    look.stroke = {0.37f, 0.5f, 0.63f, 1};
    look.strokeOver = {0.43f, 0.34f, 0.34f, 1};
    look.font = {"VolterGoldfish", 13};
    look.labelColor = {0.25f, 0.15f, 0.5f, 1};
    look.labelOver = look.labelColor;
    return look;
}

/// A dimmed layer over the whole window that swallows every touch.
Group& modalLayer() {
    Stage& stage = engine().stage();
    Group& layer = stage.dialogs().add<Group>();
    auto& dim = layer.add<Shape>(0, 0);
    dim.anchor(0, 0);
    // It covers whatever the window shows, also after a resize.
    Shape* d = &dim;
    const auto cover = [d] {
        const Rect all = engine().stage().visibleContent();
        d->width = all.w;
        d->height = all.h;
        d->at(all.x, all.y);
    };
    cover();
    stage.onWindowChange(dim, cover);
    dim.fill = {0, 0, 0, 0.55f};
    dim.onTouch = [](const Touch&) { return true; };
    // Claiming the touch alone would still let a tap through to what lies beneath, so the tap is
    // consumed too.
    dim.consumesTap = true;
    return layer;
}

}  // namespace

int openDialogs() {
    return hasEngine() ? engine().stage().dialogs().count() : 0;
}

void showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
               std::function<void(int)> answered) {
    Group& layer = modalLayer();
    const float width = 260;
    auto& panel = layer.add<Shape>(width, 100, 8);
    panel.fill = {0.95f, 0.95f, 0.95f, 1};
    panel.stroke = {0.6f, 0.6f, 0.6f, 1};
    panel.strokeWidth = 2;
    panel.onTouch = [](const Touch&) { return true; };
    auto& heading = layer.add<Text>(title, titleFont);
    // The box width is set before size() is asked below, because wrapping decides the height.
    heading.boxWidth = width - 24;
    heading.align = Align::Center;
    auto& body = layer.add<Text>(message, bodyFont);
    body.boxWidth = width - 24;
    body.align = Align::Center;
    const float textHeight = heading.size().y + 8 + body.size().y;
    // The 70 units beyond the text hold the 14 above it and the button row; 50 of text give a
    // panel 120 high with its top at y 190.
    const float height = textHeight + 70;
    const float top = 250 - height / 2;
    panel.height = height;
    panel.at(160, 250);
    heading.anchor(0.5f, 0).at(160, top + 14);
    body.anchor(0.5f, 0).at(160, top + 14 + heading.size().y + 8);
    // An alert without buttons could not be closed, so it gets an OK that answers 1.
    const std::vector<std::string> labels = buttons.empty() ? std::vector<std::string>{"OK"} : buttons;
    // One or two buttons are 110 wide, three are 240 / 3 - 10 = 70.
    const float bw = std::min(110.f, (width - 20) / static_cast<float>(labels.size()) - 10);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        auto& b = layer.add<Button>(dialogButton(bw), labels[i]);
        const float span = static_cast<float>(labels.size());
        // Spread evenly about the middle: two buttons stand at x 100 and 220, three at 80, 160 and
        // 240.
        b.at(160 + (static_cast<float>(i) - (span - 1) / 2) * (bw + 10), top + height - 24);
        const int answer = static_cast<int>(i) + 1;
        b.onRelease = [&layer, answered, answer]() {
            // The popup leaves first, so an alert opened by the handler does not stack on this
            // one. The button and this closure outlive the call, as removeSelf() only sets the
            // group aside until the event is over.
            layer.removeSelf();
            if (answered) answered(answer);
        };
    }
    engine().invalidate();
}

std::string sharedText(const ShareItems& items) {
    // No separator is put in, so a message must end with its own blank or line break to stand
    // apart from the link.
    return items.message + items.link;
}

bool readableFile(const std::filesystem::path& file) {
    if (file.empty()) return false;
    std::error_code ec;
    // A folder can open as a stream on some systems, so the kind of file is checked first.
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    return std::ifstream(file, std::ios::binary).good();
}

void showShareSheet(const ShareItems& items, std::function<void(const std::string&)> copyText,
                    std::function<void(const std::filesystem::path&)> openImage) {
    constexpr float width = 280, pictureH = 188, gap = 10, buttonsH = 46;
    const bool picture = readableFile(items.image);
    // The picture at its own shape, no wider than the sheet.
    float pictureW = 120;
    // A picture of 640 by 1000 becomes 188 * 640 / 1000, about 120 wide. The 120 above stays when
    // no size can be read.
    if (const auto size = picture ? engine().renderer().imageSize(items.image.string()) : std::nullopt;
        size && size->y > 0)
        pictureW = std::min(width - 30, pictureH * size->x / size->y);
    const std::string text = sharedText(items);

    Group& layer = modalLayer();
    auto& panel = layer.add<Shape>(width, 100, 8);
    panel.fill = {0.95f, 0.95f, 0.95f, 1};
    panel.stroke = {0.6f, 0.6f, 0.6f, 1};
    panel.strokeWidth = 2;
    panel.onTouch = [](const Touch&) { return true; };
    auto& heading = layer.add<Text>("Share", titleFont);
    Image* shot = picture ? &layer.add<Image>(items.image.string(), pictureW, pictureH) : nullptr;
    std::vector<Text*> lines;
    // The blank lines that end a message are there for the text it is sent as, not for the sheet.
    const std::string message = items.message.substr(0, items.message.find_last_not_of(" \n") + 1);
    for (const std::string& line : {message, items.link.empty() ? std::string(noStorePage) : items.link}) {
        if (line.empty()) continue;
        auto& t = layer.add<Text>(line, bodyFont);
        t.boxWidth = width - 30;
        t.align = Align::Center;
        lines.push_back(&t);
    }

    // These heights and gaps match the steps of y further down; a row added in one place must be
    // added in the other.
    float height = 20 + heading.size().y + gap + (shot ? pictureH + gap : 0) + buttonsH;
    for (Text* t : lines) height += t->size().y + gap;
    const float top = 250 - height / 2;
    panel.height = height;
    panel.at(160, 250);
    float y = top + 14;
    heading.anchor(0.5f, 0).at(160, y);
    y += heading.size().y + gap;
    if (shot) {
        shot->anchor(0.5f, 0).at(160, y);
        y += pictureH + gap;
    }
    for (Text* t : lines) {
        t->anchor(0.5f, 0).at(160, y);
        y += t->size().y + gap;
    }

    std::vector<std::pair<std::string, std::function<void()>>> buttons;
    // The closures hold copies, as items is a reference that may be gone when a button is pressed.
    if (!text.empty() && copyText) buttons.emplace_back("Copy Text", [copyText, text] { copyText(text); });
    if (picture && openImage)
        buttons.emplace_back("Open Picture", [openImage, file = items.image] { openImage(file); });
    buttons.emplace_back("Close", [&layer] { layer.removeSelf(); });
    const float span = static_cast<float>(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto& b = layer.add<Button>(dialogButton(82), buttons[i].first);
        b.at(160 + (static_cast<float>(i) - (span - 1) / 2) * 90, top + height - 24);
        b.onRelease = buttons[i].second;
    }
    engine().invalidate();
}

}  // namespace eng
