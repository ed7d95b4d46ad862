#pragma once

#include "engine/tween/tween.h"

namespace tolvan {

class Button;

/// The panel for a request that came back empty. One serves every scene.
class NoInternet : public Component {
public:
    static inline Ref<NoInternet> Instance;

    /// Inactive and transparent while hidden.
    Ref<Object> m_NoInternetConnection;
    Ref<Button> m_retry;

    NoInternet() { claim(Instance, *this); }

    void _ActiveNoInternetPanel();
    void _DeActiveNoInternetPanel();
    /// Retry: reloads the scene, which sends its requests again.
    void QuiteMethod();
    /// Gives up. A game has nothing to show without its level, so this also works its back key.
    void close();

protected:
    void onCreate() override;
    void onAppQuit() override;

private:
    Tween fade_;
};

NoInternet& addNoInternet(Object& parent);

} // namespace tolvan
