#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "frame/level/game_hint_mode.h"
#include "frame/level/game_start_page_modal.h"

namespace tolvan {

/// Runs the loading and start pages, and holds the hint mode, the back key and the post-answer note.
class MenuController : public Component {
public:
    /// The loading page, the start page and the note, built before the controller.
    struct Parts {
        Object& m_Loadingpage;
        Image& m_loaderImage;
        Text& m_percentage;

        CanvasGroup& m_mainmenupage;
        /// Left out where the page names no level.
        Ref<Text> m_levelnumber;
        Text& m_gamename;
        Text& m_subgamename;
        Text& m_highscore;
        Text& m_difficulty;
        Text& m_timetrained;
        Text& m_wins;
        Text& m_benifits_1;
        Text& m_benifits_2;
        std::vector<Ref<Text>> m_highscorelits;
        std::vector<Ref<Image>> m_Stars;
        Sprite m_blanckstar;
        Button& m_playebutton;
        /// The page shows one of these two: the level, or the line that says it could not be loaded.
        Object& details;
        Object& failure;

        CanvasGroup& m_postsubmittext;
        Text& m_posttext;
        Button& m_okbutton;
    };

    explicit MenuController(const Parts& parts);

    static inline Ref<MenuController> Instance;

    /// Set from the level before its content is read; a scene may set the mode it starts in.
    GameHintMode::m_HintMode m_hintmode = GameHintMode::practice;
    /// A step that the note's OK takes, for a game that goes on only once the note is read. Empty in the
    /// others, which go on by their own steps.
    std::function<void()> QL;

    Object& loadingPage() const { return *m_Loadingpage; }
    CanvasGroup& startPage() const { return *m_mainmenupage; }
    /// What the start page shows of the level.
    Object& levelDetails() const { return *details; }
    /// What it shows in place of the level when the level could not be loaded.
    Object& failurePanel() const { return *failure; }
    Button& playButton() const { return *m_playebutton; }
    /// Shows a text of the scene's own where the level's number would go.
    void replaceLevelNumber(const std::string& text);

    /// The start routine: fills the page, has the game read its content, and leads to the intro dialogue.
    Task _JsonIsDowanloded(GameStartPageModal m_GSPM);
    /// The same for a shipped level: only the bar and the dialogue.
    Task _FadeoutLoadingPage();
    /// Gives the level up: the start page says so, and offers only the way home.
    void refuseLevel();
    /// The back key.
    void goBack();

    /// Shows a note and stops game time until its OK. Does nothing for "" and "null".
    void _ActivatePostSubmitText(const std::string& s);
    bool noteOpen() const { return m_postsubmittext->object().active(); }

protected:
    void onCreate() override;
    void onActivate() override;

private:
    void _OnFillingDataOfStartPage(const GameStartPageModal& m_GSPM);
    Task fillLoadingBar();
    void _OnfinishDailogue(const std::string& m_curruntstate);
    void _GamepPlayStarted();
    void _DeactivateSubmitText();

    Ref<Object> m_Loadingpage;
    Ref<Image> m_loaderImage;
    Ref<Text> m_percentage;

    Ref<CanvasGroup> m_mainmenupage;
    Ref<Text> m_levelnumber, m_gamename, m_subgamename;
    Ref<Text> m_highscore, m_difficulty, m_timetrained, m_wins;
    Ref<Text> m_benifits_1, m_benifits_2;
    std::vector<Ref<Text>> m_highscorelits;
    std::vector<Ref<Image>> m_Stars;
    Sprite m_blanckstar;
    Ref<Button> m_playebutton;
    Ref<Object> details, failure;

    Ref<CanvasGroup> m_postsubmittext;
    Ref<Text> m_posttext;
    Ref<Button> m_okbutton;

    Tween noteFade_;
    bool refused_ = false;
};

inline GameHintMode::m_HintMode hintMode() {
    return MenuController::Instance->m_hintmode;
}

} // namespace tolvan
