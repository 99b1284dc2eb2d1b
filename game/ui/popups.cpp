/*
 * Keeps the open popups in a stack whose last element is the top one. A popup closed by dismiss is
 * popped, torn down, queued for release and then told through afterClose, and settle hides the
 * overlay if nothing is left.
 */
#include "game/ui/popups.h"

#include <array>

namespace dm::ui {

std::string_view popupName(PopupKind kind) {
    // Indexed by the enum's value, so the order must match PopupKind: Guns is 2 and gives "guns".
    // A new kind needs its name at the same place and a larger array.
    static constexpr std::array<std::string_view, 13> names{
        "region", "soldier",      "guns",        "turn",      "crew",       "chooseSoldier", "message",
        "info",   "intelligence", "blackMarket", "buyCrowns", "difficulty", "avatar"};
    return names[static_cast<std::size_t>(kind)];
}

Popup::~Popup() = default;

void Popup::tearDown() {
    timers.cancelAll();
    if (group) group->removeSelf();
    group = nullptr;
    if (layer) layer->visible = false;
}

Popup& PopupStack::push(std::unique_ptr<Popup> popup) {
    if (popup->layer) popup->layer->visible = true;
    stack_.push_back(std::move(popup));
    if (overlay_) overlay_->visible = true;
    return *stack_.back();
}

// The popup leaves the stack before afterClose runs, so a popup opened there lands on top and
// settle finds the stack in use. A top that isn't closable stays, and the result is still true.
bool PopupStack::dismiss() {
    if (!stack_.empty() && stack_.back()->closable()) {
        std::unique_ptr<Popup> top = std::move(stack_.back());
        stack_.pop_back();
        top->tearDown();
        // The popup's own handler may be what closes it: free it only once the event is over.
        std::shared_ptr<Popup> closing(std::move(top));
        eng::releaseLater(closing);
        closing->afterClose();
    }
    settle();
    return true;
}

void PopupStack::dismissAll() {
    // Closing one may open another (a tip): stop when the top no longer closes.
    for (int guard = 0; guard < 64 && !stack_.empty() && stack_.back()->closable(); ++guard) dismiss();
}

// Finds the popup at whatever depth it lies. Neither afterClose nor onEmpty runs here.
void PopupStack::drop(Popup& popup) {
    for (auto it = stack_.begin(); it != stack_.end(); ++it)
        if (it->get() == &popup) {
            (*it)->tearDown();
            eng::releaseLater(std::shared_ptr<Popup>(std::move(*it)));
            stack_.erase(it);
            break;
        }
    if (stack_.empty() && overlay_) overlay_->visible = false;
}

void PopupStack::settle() {
    if (!stack_.empty()) return;
    if (overlay_) overlay_->visible = false;
    if (!tempDrop && onEmpty) onEmpty();
}

std::optional<PopupKind> PopupStack::kindBelow(int below) const {
    const int at = depth() - 1 - below;
    if (at < 0 || below < 0) return std::nullopt;
    return stack_[static_cast<std::size_t>(at)]->kind();
}

std::vector<PopupKind> PopupStack::kinds() const {
    std::vector<PopupKind> out;
    for (auto& p : stack_) out.push_back(p->kind());
    return out;
}

}  // namespace dm::ui
