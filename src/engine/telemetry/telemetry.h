#pragma once

#include "engine/json/json.h"

#include <functional>

namespace tolvan {

class Analytics {
public:
    struct Parameter {
        std::string key;
        /// A string, a number or a boolean; never a token, a password or a one-time code.
        Json value;
    };

    virtual ~Analytics() = default;
    /// `analytics().send("level_button_click", {{"level", 3}, {"locked", false}})`
    virtual void send(std::string_view event, const std::vector<Parameter>& parameters = {}) = 0;
};

struct PushOptions {
    std::string applicationId;
    bool promptAutomatically = false;
    bool openLinksInApp = false;
    /// Notifications that arrive while the app is in front are shown by the system all the same.
    bool showWhileInFront = true;
};

/// The push-notification client.
class Push {
public:
    virtual ~Push() = default;
    virtual void initialize(const PushOptions& options) = 0;
    /// Sets the one observer, which gets this device's user id whenever the subscription changes.
    /// It outlives the scene that set it.
    virtual void observeSubscription(std::function<void(const std::string& userId)> observer) = 0;
    virtual void promptForPermission(std::function<void(bool accepted)> answered) = 0;
    virtual void sendTag(std::string_view key, std::string_view value) = 0;
};

/// The social network's SDK.
class Social {
public:
    virtual ~Social() = default;
    virtual bool initialized() const = 0;
    /// `appShown` gets false while a screen of the SDK's own hides the app, and true afterwards.
    virtual void initialize(std::function<void()> finished, std::function<void(bool)> appShown) = 0;
    virtual void activateApp() = 0;
    virtual void sendAppEvent(std::string_view event) = 0;
};

Analytics& analytics();
Push& push();
Social& social();

} // namespace tolvan
