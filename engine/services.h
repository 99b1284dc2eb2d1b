// What the game asks of the platform besides drawing and sound: device facts, the app store,
// links, mail, sharing, the rating popup, alerts and screen capture.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace eng {

/// A purchase service's answer: state is "purchased", "failed", "cancelled", "restored" or "consumed".
struct Transaction {
    std::string state;
    std::string productId;
};
using TransactionListener = std::function<void(const Transaction&)>;

class Store {
  public:
    virtual ~Store() = default;
    virtual void init(TransactionListener listener) = 0;
    virtual void loadProducts(const std::vector<std::string>& ids) = 0;
    virtual void purchase(const std::vector<std::string>& ids) = 0;
    virtual void consume(const std::vector<std::string>& ids) = 0;
};

/// What a share passes on: a message, a picture and a link, any of them empty.
struct ShareItems {
    std::string message;
    std::filesystem::path image;
    std::string link;
};

class Services {
  public:
    virtual ~Services() = default;

    virtual Vec2 devicePixels() = 0;  // the screen's width and height in pixels
    virtual std::string platformName() = 0;
    /// "google", "apple", "amazon", or "none" where nothing can be bought.
    virtual std::string targetStore() = 0;
    /// The store's purchase service for this target, or null.
    virtual Store* store() = 0;
    virtual void hideStatusBar() {}

    virtual std::filesystem::path documents() = 0;
    /// A folder that belongs to this user alone, for the screen capture.
    virtual std::filesystem::path temporary() = 0;
    /// Writes what is on screen as a PNG; false when it could not.
    virtual bool capture(const std::filesystem::path& file) = 0;

    /// Opens an address in the system's handler; an alert says so when it cannot.
    virtual void openUrl(const std::string& url) = 0;
    virtual void mail(const std::string& to, const std::string& subject, const std::string& body) = 0;
    /// The system's share popup with what is shared; `done(false)` when it could not be shown.
    virtual void share(const ShareItems& items, std::function<void(bool)> done) = 0;
    virtual void rate() = 0;
    virtual void alert(const std::string& title, const std::string& message,
                       const std::vector<std::string>& buttons, std::function<void(int)> answered = {}) = 0;
};

}  // namespace eng
