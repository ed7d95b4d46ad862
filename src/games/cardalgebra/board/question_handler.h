#pragma once

#include "engine/scene/object.h"
#include "games/cardalgebra/algebra/content.h"

namespace tolvan {
class Text;
}

namespace tolvan::cardalgebra {

/// Lays a question out on the board, and an earlier equation after a back-step.
class QuestionHandler : public Component {
public:
    static inline Ref<QuestionHandler> Instance;

    /// The index of the question, which is also how many have been solved.
    int m_curruntQuestion = 0;

    Ref<Text> m_QuestionNumber;
    Ref<Object> m_EqualTo;
    /// What the cards lie on in each setup.
    Ref<Object> m_Upper;
    Ref<Object> m_Bottom;
    Ref<Object> m_BackGround;
    Ref<Object> slate;

    const FractionQuestions& question() const;

    void _GenrateNewQuestion() { start(generate()); }
    void _StepingBack(Equation equation) { start(rebuild(std::move(equation))); }

protected:
    void onCreate() override { claim(Instance, *this); }

private:
    Task generate();
    void showSetup(Setup setup);
    Task deal();
    Task _AFterGenrationBottomCardAnimation();
    Task rebuild(Equation equation);
};

} // namespace tolvan::cardalgebra
