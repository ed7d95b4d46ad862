#pragma once

#include "engine/base/event.h"
#include "engine/tween/tween.h"

namespace tolvan {

class Button;
class Text;

/// The panel for a request that came back empty, or with the server's own word that it failed. One
/// serves every scene.
class NoInternet : public Component {
public:
    static inline Ref<NoInternet> Instance;

    /// Inactive and transparent while hidden.
    Ref<Object> m_NoInternetConnection;
    Ref<Button> m_retry;
    Ref<Text> m_title, m_message;
    /// Raised when the panel is closed in a scene without a back key to leave it by.
    Event<> onClosed;

    NoInternet() { claim(Instance, *this); }

    /// Says that there is no connection, unless the panel is already showing what the server said.
    void _ActiveNoInternetPanel();
    /// Shows the server's text; without one it is the panel above.
    void _ActiveErrorPanel(const std::string& error);
    void _DeActiveNoInternetPanel();
    /// Retry: reloads the scene, which sends its requests again.
    void QuiteMethod();
    /// Gives up. A game has nothing to show without its level, so this also works its back key.
    void close();

protected:
    void onCreate() override;
    void onAppQuit() override;

private:
    void say(std::string title, std::string message);
    void reveal();

    Tween fade_;
    bool serverError_ = false;
};

NoInternet& addNoInternet(Object& parent);

} // namespace tolvan
