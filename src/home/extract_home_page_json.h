#pragma once

#include "engine/scene/object.h"
#include "home/home_page_modal.h"

namespace tolvan {

/// Loads the home document behind the loading overlay and tells the home pages when it is there.
class ExtractHomePageJson : public Component {
public:
    using _Delegate_EventForHomepage = Event<>;

    static inline Ref<ExtractHomePageJson> Instance;
    static inline _Delegate_EventForHomepage _OnHomePageDataLoad;

    /// Has a `CanvasGroup` and a `LoadingScreen`.
    Ref<Object> LoadingPage;
    HomePageModal HPM;

    /// Takes the place of a load that is still under way.
    void LoadHomePageData();
    static void OnDownloadDataDone() { _OnHomePageDataLoad.raise(); }
    void _DeactiveLoadingScreeen() { closeOverlayAfter(1); }
    /// A document has been read in this visit of the Main scene.
    bool loaded() const { return loaded_; }

protected:
    void onCreate() override { Instance = *this; }
    void onActivate() override;

private:
    void onAnswer(const std::string& text);
    void ExtractHomePageData(const Json& document);
    void askForStandard();
    void giveUpAfter(float seconds);
    /// The server's "error" text, shown where it would say that there is no connection.
    void refusedWith(const std::string& error);
    void closeOverlayAfter(float seconds);

    bool loaded_ = false;
};

} // namespace tolvan
