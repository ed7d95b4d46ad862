#pragma once

#include "engine/gfx/sprite.h"
#include "engine/scene/object.h"
#include "frame/play/play_clock.h"
#include "games/cardalgebra/algebra/content.h"
#include "games/cardalgebra/screen/panels.h"

namespace tolvan {
class Image;
class Text;
} // namespace tolvan

namespace tolvan::cardalgebra {

class Board;
class HintPositions;
class JsonExtractor;
class MovementController;
class OperationManager;
class ZididuSound;

/// The cloths of the scattered layout in one colour: under the two sides, and under the deck.
struct BackGroundSprites {
    Sprite m_Upper;
    Sprite m_Bottom;
};

/// What the cards lie on in each setup.
struct Cloths {
    Image& m_Upper;
    Image& m_Bottom;
    Image& m_BackGround;
    Image& slate;
    Object& m_EqualTo;
    /// One of each for every colour of cloth.
    std::vector<BackGroundSprites> m_BackGroundSprites{};
    std::vector<Sprite> m_equationSprites{};
};

/// Lays a question out on the board, and an earlier equation after a back-step.
class QuestionHandler : public Component {
public:
    static inline Ref<QuestionHandler> Instance;

    struct Parts {
        PlayClock& clock;
        Board& board;
        HintPositions& hints;
        const JsonExtractor& json;
        MovementController& movement;
        OperationManager& operations;
        ZididuSound& sound;
        /// Opened once a question is laid out, and closed over a back-step.
        Lid lid;
        Cloths cloths;
        /// The result panel's, in the colour of the cloths.
        Image& resultCloth;
        Text& m_QuestionNumber;
    };

    explicit QuestionHandler(Parts parts);

    /// The index of the question, which is also how many have been solved.
    int m_curruntQuestion = 0;

    const FractionQuestions& question() const;

    void _GenrateNewQuestion() { start(generate()); }
    void _StepingBack(Equation equation) { start(rebuild(std::move(equation))); }

protected:
    void onCreate() override { claim(Instance, *this); }
    void onActivate() override;
    void onStart() override { _ChangingBackground(); }

private:
    /// Picks the colour for the scene's life.
    void _ChangingBackground();
    Task generate();
    void showSetup(Setup setup);
    Task deal();
    Task _AFterGenrationBottomCardAnimation();
    Task rebuild(Equation equation);
    void turnDeckOver();

    Ref<PlayClock> clock_;
    Board& board_;
    HintPositions& hints_;
    const JsonExtractor& json_;
    MovementController& movement_;
    OperationManager& operations_;
    ZididuSound& sound_;
    Lid lid_;
    Cloths cloths_;
    Image& resultCloth_;
    Text& m_QuestionNumber;
};

} // namespace tolvan::cardalgebra
