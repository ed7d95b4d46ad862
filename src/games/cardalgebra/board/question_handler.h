#pragma once

#include "engine/gfx/sprite.h"
#include "engine/scene/object.h"
#include "frame/play/play_clock.h"
#include "games/cardalgebra/algebra/content.h"

namespace tolvan {
class Image;
class Text;
} // namespace tolvan

namespace tolvan::cardalgebra {

/// The cloths of the scattered layout in one colour: under the two sides, and under the deck.
struct BackGroundSprites {
    Sprite m_Upper;
    Sprite m_Bottom;
};

/// Lays a question out on the board, and an earlier equation after a back-step.
class QuestionHandler : public Component {
public:
    static inline Ref<QuestionHandler> Instance;

    explicit QuestionHandler(PlayClock& clock) : clock_(clock) {}

    /// The index of the question, which is also how many have been solved.
    int m_curruntQuestion = 0;

    Ref<Text> m_QuestionNumber;
    Ref<Object> m_EqualTo;
    /// What the cards lie on in each setup.
    Ref<Image> m_Upper;
    Ref<Image> m_Bottom;
    Ref<Image> m_BackGround;
    Ref<Image> slate;
    /// One of each for every colour of cloth.
    std::vector<BackGroundSprites> m_BackGroundSprites;
    std::vector<Sprite> m_equationSprites;

    const FractionQuestions& question() const;

    void _GenrateNewQuestion() { start(generate()); }
    void _StepingBack(Equation equation) { start(rebuild(std::move(equation))); }

protected:
    void onCreate() override { claim(Instance, *this); }
    void onStart() override { _ChangingBackground(); }

private:
    /// Picks the colour for the scene's life.
    void _ChangingBackground();
    Task generate();
    void showSetup(Setup setup);
    Task deal();
    Task _AFterGenrationBottomCardAnimation();
    Task rebuild(Equation equation);

    Ref<PlayClock> clock_;
};

} // namespace tolvan::cardalgebra
