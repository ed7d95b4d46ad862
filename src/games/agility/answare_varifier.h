#pragma once

#include "frame/end/game_data.h"
#include "frame/play/attempt_log.h"
#include "games/agility/agility_game_manager.h"

namespace tolvan::agility {

/// Judges, scores and records each answer, deals with misses, and leads on to the next question.
class AnswareVarifier : public Component {
public:
    struct Parts {
        AgilityGlobleVariables& state;
        AgilityGameManager& game;
        AttemptLog& attempts;
        AgilityQuestionLoader& ql;
        AiroPlaneMovementHandler& planeHandler;
        HealthHandler& hHandler;
        ProgressLineSpawner& spawner;
        /// Its taps are the answers.
        OptionButtons& btnGroup;
        Announcer& speedyText;
    };

    explicit AnswareVarifier(const Parts& parts);

    /// A tap on the option at that position.
    void checkAnswer(int index);

protected:
    void onCreate() override;

private:
    /// Returns the answer's marks.
    EndGameMarks rightAnswer(int index, float timeSpent);
    void wrongAnswer(int index);
    void setEndGameData(int index, const EndGameDataObject& attempt);
    void bottomReached();
    /// A wrong answer, or a fall to the bottom.
    void miss();
    /// Marks the miss as dealt with and, in the learning mode, opens the hint.
    void openHint();
    void SetNewQuestion();
    void EnableUserInput() { userInput = true; }

    AgilityGlobleVariables& state_;
    AgilityGameManager& game_;
    Ref<AttemptLog> attempts_;
    Ref<AgilityQuestionLoader> ql;
    Ref<AiroPlaneMovementHandler> planeHandler;
    Ref<HealthHandler> hHandler;
    Ref<ProgressLineSpawner> spawner;
    Ref<OptionButtons> btnGroup;
    Ref<Announcer> speedyText;
    bool userInput = true;
    TaskHandle nextStep_;
};

} // namespace tolvan::agility
