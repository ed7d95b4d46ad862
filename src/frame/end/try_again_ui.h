#pragma once

#include "engine/ui/widgets.h"

namespace tolvan {

/// The loss page of most games. Its creation has the game fill the result tree, but nothing is uploaded.
class TryAgainUI : public Component {
public:
    /// Empty until the page has been shown.
    static inline Ref<TryAgainUI> Instance;

    Ref<Object> ReportContainer, ContentReportParent;
    Ref<Button> btnTryAgain;
    /// Says that the time ran out.
    Ref<Object> m_Title;

protected:
    void onCreate() override;
    void onActivate() override;

private:
    void RestartMethod();
};

} // namespace tolvan
