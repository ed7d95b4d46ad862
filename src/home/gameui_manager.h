#pragma once

#include "engine/ui/widgets.h"

namespace tolvan {

/// The Main scene's page manager. It decides between the account pages and the home pages, switches
/// the home pages and their tabs, and lends the account pages its message pop-up.
class GameuiManager : public Component {
public:
    using _Delegate_EventWithOutParameater = Event<>;

    static constexpr const char* activitiesPanel = "Activitis";
    static constexpr const char* chaptersPanel = "Chapters";

    static inline Ref<GameuiManager> Instance;
    /// Raised when the menu toggle opens and closes.
    static inline _Delegate_EventWithOutParameater _OnStartAnim;
    static inline _Delegate_EventWithOutParameater _OnStopAnim;

    bool isbtnToggle = false;
    Ref<Object> imgToggleOpne;
    Ref<Object> imgToggleClose;
    /// The home pages, known by their names.
    std::vector<Ref<Object>> m_AllPages;
    /// All that a signed-in child sees: the map, the home pages and their tabs.
    Ref<Object> homeView;
    Ref<Object> LoginPage;
    Ref<Object> SignUpPage;
    Ref<Object> FillUserFormPage;
    Ref<Object> ForgotPasswordPage;
    Ref<Object> ResetPasswordPage;
    Ref<Object> phonePage;
    Ref<Object> OTPPanel;
    Ref<Object> ValidationPanal;
    Ref<Text> txtcontent;
    Ref<Button> m_LogInButton;
    /// The tabs. Each is named like its page and has the children "icon" and "label".
    std::vector<Ref<Button>> m_Buttons;
    Ref<Image> m_RippleEffct;
    Color m_DefalutColor = theme::softInk;
    Color m_highLightedColor = theme::orange;

    /// Shows the sign-up page when nobody is signed in, and otherwise the home page last shown.
    void SetHomeScreen();
    /// Loads the home data and shows the daily training.
    void OpenHomeScreen();
    /// Shows one home page and remembers it. A name that no page has hides them all.
    void ActivateDesieredPanel(std::string_view PanelName);
    void btnToggle();
    static void _OnStartAnimMethod() { _OnStartAnim.raise(); }
    static void _OnStopAnimMethod() { _OnStopAnim.raise(); }
    void _OnLoginbutton();
    void OpenOtpPage();
    void OpenValidationPanal(std::string_view content);

    /// Makes a JSON text the value of one key. An empty key leaves the text as it is.
    static std::string CreateJson(std::string_view ParentObject, std::string_view ChildObject);

protected:
    void onCreate() override;
    void onActivate() override;
    void onAppPause(bool paused) override;

private:
    /// After the no-internet panel is closed, the daily training offers to load again.
    void offerRetry();
    void Compare(const Button& m_b);
    void RippleEffectMethod(Vec3 pos);
    void showToggle(bool open);
};

/// Loads a game's scene, or tells the child that this app does not have the game.
bool loadGameScene(std::string_view slug);

} // namespace tolvan
