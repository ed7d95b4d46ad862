/*
 * Reads a level's questions from its JSON and puts them on screen one by one. The first is shown
 * as soon as the content is loaded, while its introductory hint waits for the play button. When
 * the questions run out, a new best score is stored and `onQuestionsUsedUp` lets the game manager
 * settle the ending.
 */
#include "games/agility/agility_question_loader.h"

#include "engine/scene/time.h"
#include "engine/storage/settings.h"
#include "frame/dialogue/dialogue_system.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/level_content.h"
#include "frame/level/level_flow.h"
#include "frame/level/menu_controller.h"

namespace tolvan::agility {

AgilityQuestionLoader::AgilityQuestionLoader(const Parts& parts)
    : state_(parts.state), hh(parts.hh), m_Plane(parts.m_Plane), ladder_(parts.ladder),
      buttonGroup(parts.buttonGroup), questionText(parts.questionText), uiHighScore(parts.uiHighScore),
      playButton(parts.playButton), m_background(parts.m_background) {}

void AgilityQuestionLoader::onCreate() {
    loadHighScore();
    playButton->onClick.add(*this, &AgilityQuestionLoader::_OnPlayButton);
}

void AgilityQuestionLoader::onActivate() {
    listen(ExtractGameStartPage::_OnJsonDowanLodAssingData, &AgilityQuestionLoader::LoadQuestionOnPlay);
    listen(DialogueSystem::_OnStartDialogue, [this](const std::string&) { _OnBackgroundChanges(); });
}

void AgilityQuestionLoader::loadHighScore() {
    uiHighScore->setNumber(settings().getInt(AgilityGlobleVariables::HIGHSCORE));
}

void AgilityQuestionLoader::LoadQuestionOnPlay() {
    // The questions are read inside the callback; on a false result no question is shown.
    if (readLevelContent([this] { loadQuestionsToList(); }))
        loadNewQuestion();
}

void AgilityQuestionLoader::loadQuestionsToList() {
    const Json content = Json::parse(ExtractGameStartPage::Instance->GameJson);
    state_.hintTime = readHintTime(content);
    state_.questions = readQuestions(content);
    hh->setUpTheHealthBar(roundLives(scoreRules().limiter.lives));
    m_Plane->calculateDownSpeed();
    // Needs the number of questions, so they must be read first.
    ladder_->setUp(static_cast<int>(state_.questions.size()));
}

void AgilityQuestionLoader::loadNewQuestion() {
    // Closing a hint can call this after the level has ended, and must not bring up another
    // question then.
    if (level().ended())
        return;
    AgilityGlobleVariables& game = state_;
    game.questionStartTime = gameTime().now();
    // The index starts at -1, so the first call shows question 0. With 10 questions the eleventh
    // call finishes, and an empty list finishes at once.
    if (++game.questionIndex >= std::ssize(game.questions))
        return finish();

    const QuestionModel& question = game.question();
    // Must be set before `introduceQuestion` asks whether there is a hint.
    hints().m_hintstructure = question.hint_structure;
    questionText->setText(question.question);
    buttonGroup->show(question.options);
    game.checkAnswer = true;
    // Before the play button is pressed the hint is held back; `_OnPlayButton` then introduces the
    // waiting question itself.
    if (m_played)
        introduceQuestion();
}

void AgilityQuestionLoader::_OnPlayButton() {
    m_played = true;
    m_background->setActive(true);
    introduceQuestion();
}

void AgilityQuestionLoader::introduceQuestion() {
    if (hintMode() == GameHintMode::introduction && hints().hasHint())
        onHintWanted.raise();
}

void AgilityQuestionLoader::finish() {
    // An equal score writes nothing.
    if (state_.score > settings().getInt(AgilityGlobleVariables::HIGHSCORE))
        settings().setInt(AgilityGlobleVariables::HIGHSCORE, state_.score);
    onQuestionsUsedUp.raise();
}

} // namespace tolvan::agility
