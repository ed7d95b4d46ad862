/*
 * Ties the lid, the result panel and the board's parts together in one component. The board's
 * parts reach it by reference through Parts and have to outlive it. Its tasks can be started from
 * outside, and it also starts them itself when a question is reset or celebrated.
 */
#pragma once

#include "frame/play/play_clock.h"
#include "games/cardalgebra/algebra/verdict.h"
#include "games/cardalgebra/screen/panels.h"

namespace tolvan::cardalgebra {

class Board;
class JsonExtractor;
class MovementController;
class OperationManager;
class QuestionEnd;
class QuestionHandler;
class ZididuSound;

/// Runs the screens around the board: the lid that slides over it, each question's result, and the upload.
class ZididuBoxUI : public Component {
public:
    static inline Ref<ZididuBoxUI> Instance;

    struct Parts {
        PlayClock& clock;
        /// The start page, which the game fades out by itself.
        CanvasGroup& m_gameStart;
        // The lid and the panel are held by value, but their members refer to objects in the
        // scene, so a copy still drives the same ones.
        Lid lid;
        ResultPanel result;
        Board& board;
        const JsonExtractor& json;
        MovementController& movement;
        OperationManager& operations;
        QuestionHandler& questions;
        QuestionEnd& questionEnd;
        ZididuSound& sound;
    };

    explicit ZididuBoxUI(Parts parts);

    void _StartGame();
    void _SlideOut() { lid_.open(); }
    void _SlideIn() { lid_.close(); }
    Task _WaitAndresetQuestion();
    Task _OnGameOverOpenPanel(Verdict verdict);

    void _ReloadScene();
    void _HomeButtonMethod();

protected:
    void onCreate() override;
    void onActivate() override;
    void update() override;

private:
    enum class Fade { In, Out };

    Task _FadeinOut(Fade type, Ref<CanvasGroup> page);
    Task showResult(Verdict verdict);
    Task finishLevel();
    Task upload();
    void fillResultTree() const;

    Ref<PlayClock> clock_;
    CanvasGroup& m_gameStart;
    Lid lid_;
    ResultPanel result_;
    Board& board_;
    const JsonExtractor& json_;
    MovementController& movement_;
    OperationManager& operations_;
    QuestionHandler& questions_;
    QuestionEnd& questionEnd_;
    ZididuSound& sound_;
    // Where each star lands, in the order of m_Stars; showResult uses the same index for both.
    std::vector<Vec2> m_StartPos;
    // Set by the first upload and kept, so later calls return at once.
    bool uploading_ = false;
};

} // namespace tolvan::cardalgebra
