#pragma once

#include "frame/end/end_counts.h"
#include "frame/frame.h"
#include "games/division/display_answer.h"
#include "games/division/division_globle_variables.h"
#include "games/division/stack.h"

namespace tolvan::division {

/// The rules: puts each question up, checks the built answer, keeps score and ends the level.
class QuestionLoader : public Component {
public:
    /// What the rules drive, built before them.
    struct Parts {
        Frame frame;
        /// The play area, hidden at the end.
        Object& GamePlay;
        /// Holds the stacks, and locks them.
        CanvasGroup& stackList;
        Button& checkButton;
        DivisionDisplayAnswer& answerCircle;
        /// The question card, with its clip.
        Animation& uiQuestion;
        Text& uiQuestionText;
        Text& uiQuestionEndicator;
        Announcer& uiSpeedyText;
        Announcer& uiBONUSText;
        Hearts& healthbar;
    };

    explicit QuestionLoader(const Parts& parts);

protected:
    void onActivate() override;

private:
    void LoadQuestionList();
    void _OnPlayButtonStartGame();

    Task loadNewQuestion();
    void buildStacks();
    void onStackChanged();
    void _OnHintFinishes();

    void checkAnswer();
    void AddToScore(float answerTime);
    void reduceOneHelth();
    /// The right and the wrong verdict, and the way on from each.
    Task loadQuestion();
    Task wrongAnswer();

    void GameEnd();
    void TryAgain();
    Bonuses setEndPageCounts();
    Task setUpEndGameData(bool passed);

    const QuestionModle& question() const { return state_.question(); }
    std::vector<Pile> piles() const;

    Frame frame_;
    Ref<Object> GamePlay;
    Ref<CanvasGroup> stackList;
    Ref<Button> checkButton_;
    Ref<DivisionDisplayAnswer> answerCircle;
    Ref<Animation> uiQuestion;
    Ref<Text> uiQuestionText, uiQuestionEndicator;
    Ref<Announcer> uiSpeedyText, uiBONUSText;
    Ref<Hearts> healthbar;
    const AudioClip m_rightClip{"game/right"};
    const AudioClip m_wrongClip{"game/wrong"};

    DivisionGlobleVariables state_;
    std::vector<Ref<Stack>> stacks;

    /// Game times.
    double gameStartTime = 0;
    double answerClockStart_ = 0;
};

} // namespace tolvan::division
