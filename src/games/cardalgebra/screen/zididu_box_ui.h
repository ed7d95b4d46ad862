#pragma once

#include "engine/ui/widgets.h"
#include "frame/play/play_clock.h"
#include "games/cardalgebra/algebra/verdict.h"

namespace tolvan::cardalgebra {

/// Runs the screens around the board: the lid that slides over it, each question's result, and the upload.
class ZididuBoxUI : public Component {
public:
    static inline Ref<ZididuBoxUI> Instance;
    /// How far each slide panel travels to close.
    static constexpr float slideDistance = 1000;

    explicit ZididuBoxUI(PlayClock& clock) : clock_(clock) {}

    Ref<CanvasGroup> m_gameStart;
    Ref<Text> m_StartWarningText;

    Ref<Object> m_UP, m_Dowan;
    Ref<CanvasGroup> m_Logo;
    Ref<Text> m_idText;

    Ref<CanvasGroup> m_gameoverPanel;
    Ref<Image> resultCloth;
    /// In the order of the criteria.
    std::vector<Ref<Image>> m_pointStatus;
    Sprite m_true, m_wrong;
    /// Laid out where they land.
    std::vector<Ref<Object>> m_Stars;
    Ref<Button> m_Replay, m_Done;

    void _StartGame();
    void _SlideOut() { slide(0, 0); }
    void _SlideIn() { slide(slideDistance, 1); }
    Task _WaitAndresetQuestion();
    Task _OnGameOverOpenPanel(Verdict verdict);

    void _ReloadScene();
    void _HomeButtonMethod();

protected:
    void onCreate() override;
    void update() override;

private:
    enum class Fade { In, Out };

    Task _FadeinOut(Fade type, Ref<CanvasGroup> page);
    void slide(float distance, float logoAlpha);
    Task showResult(Verdict verdict);
    Task finishLevel();
    Task upload();

    Ref<PlayClock> clock_;
    std::vector<Vec2> m_StartPos;
    bool uploading_ = false;
};

} // namespace tolvan::cardalgebra
