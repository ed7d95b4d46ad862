#pragma once

#include "engine/ui/widgets.h"
#include "home/level_json.h"

namespace tolvan {

class GameLevelButton;
class MapController;

/// Builds the level map page by page behind its loading overlay, and runs its three pop-ups: a level's,
/// the explore panel and the logout question. Deactivating the map destroys it.
class LevalMapGenrator : public Component {
public:
    using _EventsCuston = Event<>;

    static inline Ref<LevalMapGenrator> Instance;
    /// The number of the next level button.
    static inline int m_mylevelno = 1;
    /// The id of the child's current level, and its button when this map has one.
    static inline int CurrentLevelNumber = 0;
    static inline Ref<GameLevelButton> CurrentLevel;
    /// Raised once every page is built.
    static inline _EventsCuston _LevelGenratedFillData;

    Ref<LevelJson> m_leveldata;
    Ref<MapController> mapController;

    Ref<Object> m_leveldescriptionpanel;
    Ref<Object> m_levelpopup;
    Ref<Text> m_levelno;
    Ref<Text> m_levelname;
    Ref<Button> m_playbutton;
    Ref<Button> m_closebutton;
    Ref<Image> m_Crown1, m_Crown2, m_Crown3;
    Sprite m_WinCrown1, m_WinCrown2, m_WinCrown3;

    Ref<Object> m_LogoutPanel;
    Ref<Object> m_LooutPopup;
    Ref<Button> m_Okbutton;
    Ref<Button> m_Logoutclosebutton;
    Ref<Button> m_LogOutbutton;

    Ref<Object> m_ExplorePanel;
    Ref<Object> explorePopUp;
    Ref<Text> m_ExploreUsername;
    Ref<Button> m_Explorebutton;
    Ref<Button> m_ExploreClosebutton;
    Ref<Button> m_Resumebutton;

    Ref<Object> m_loadingpage;
    Ref<Image> m_loaderImage;
    Ref<Text> m_percentage;

    void _StartGenratingLevels() { start(_GenratePages()); }
    void _OpenLeveLevelPopup(const Games& m_mygamedata, int m_levelnumber);

protected:
    void onCreate() override;
    void onActivate() override;
    void onDeactivate() override { object().destroy(); }

private:
    Task _GenratePages();
    void _ActivatePageAndGenarteButtons(const std::vector<Games>& m_gamesarray);
    Task countUp(int from, int to, float secondsPerStep);
    Task finishLoading();
    void showCrowns(int earned);
    void _openExplorePanel();

    void _OnPlayBUtton();
    void _OnCloseButton();
    void _OnLogOutButton();
    void _OnOkButton();
    void _OnLogoutcloseButton();
    void _OnExploreButton();
    void _OnExplorecloseButton();

    /// The crowns as they are until earned.
    Sprite m_ComCrown1, m_ComCrown2, m_ComCrown3;
    TaskHandle openingCounter_;
    std::string m_scenename;
    bool m_popupbool = false;
};

} // namespace tolvan
