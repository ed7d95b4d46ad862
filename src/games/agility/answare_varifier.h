#pragma once

#include "frame/end/game_data.h"
#include "frame/play/announcer.h"
#include "frame/play/attempt_log.h"
#include "games/agility/airo_plane_movement_handler.h"
#include "games/agility/health_handler.h"
#include "games/agility/option_buttons.h"
#include "games/agility/progress_line_spawner.h"

namespace tolvan::agility {

class AgilityQuestionLoader;

/// Judges, scores and records each answer, deals with misses, and leads on to the next question.
class AnswareVarifier : public Component {
public:
    Ref<AttemptLog> attempts;
    Ref<AgilityQuestionLoader> ql;
    Ref<AiroPlaneMovementHandler> planeHandler;
    Ref<HealthHandler> hHandler;
    Ref<ProgressLineSpawner> spawner;
    Ref<OptionButtons> btnGroup;
    Ref<Announcer> speedyText;

    /// A tap on the option at that position.
    void checkAnswer(int index);

protected:
    void onCreate() override;

private:
    /// Returns the answer's marks.
    EndGameMarks rightAnswer(int index, float timeSpent);
    void wrongAnswer(int index);
    void bottomReached();
    /// A wrong answer, or a fall to the bottom.
    void miss();
    /// Marks the miss as dealt with and, in the learning mode, opens the hint.
    void openHint();
    void SetNewQuestion();
    void EnableUserInput() { userInput = true; }

    bool userInput = true;
    TaskHandle nextStep_;
};

} // namespace tolvan::agility
