#pragma once

#include "engine/ui/widgets.h"

namespace tolvan {

/// The loss page of most games. Its creation has the game fill the result tree, but nothing is uploaded.
class TryAgainUI : public Component {
public:
    /// Empty until the page has been shown.
    static inline Ref<TryAgainUI> Instance;

    struct Parts {
        Object& ReportContainer;
        Object& ContentReportParent;
        Button& btnTryAgain;
        /// Says that the time ran out.
        Object& m_Title;
    };

    explicit TryAgainUI(const Parts& parts)
        : ReportContainer(parts.ReportContainer), ContentReportParent(parts.ContentReportParent),
          btnTryAgain(parts.btnTryAgain), m_Title(parts.m_Title) {}

protected:
    void onCreate() override;
    void onActivate() override;

private:
    void RestartMethod();

    Ref<Object> ReportContainer, ContentReportParent;
    Ref<Button> btnTryAgain;
    Ref<Object> m_Title;
};

} // namespace tolvan
