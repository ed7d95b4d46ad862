#include "games/agility/agility_question_loader.h"

#include "engine/scene/time.h"
#include "engine/storage/settings.h"
#include "frame/dialogue/dialogue_system.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/level_content.h"
#include "frame/level/level_flow.h"
#include "frame/level/menu_controller.h"
#include "games/agility/agility_game_manager.h"
#include "games/agility/agility_globle_variables.h"

namespace tolvan::agility {

void AgilityQuestionLoader::onCreate() {
    loadHighScore();
    playButton->onClick.add(*this, &AgilityQuestionLoader::_OnPlayButton);
    buttonGroup->onTap.add(*af, &AnswareVarifier::checkAnswer);
}

void AgilityQuestionLoader::onActivate() {
    listen(ExtractGameStartPage::_OnJsonDowanLodAssingData, &AgilityQuestionLoader::LoadQuestionOnPlay);
    listen(DialogueSystem::_OnStartDialogue, [this](const std::string&) { _OnBackgroundChanges(); });
}

void AgilityQuestionLoader::loadHighScore() {
    uiHighScore->setNumber(settings().getInt(AgilityGlobleVariables::HIGHSCORE));
}

void AgilityQuestionLoader::LoadQuestionOnPlay() {
    if (readLevelContent([this] { loadQuestionsToList(); }))
        loadNewQuestion();
}

void AgilityQuestionLoader::loadQuestionsToList() {
    const Json content = Json::parse(ExtractGameStartPage::Instance->GameJson);
    state().hintTime = readHintTime(content);
    state().questions = readQuestions(content);
    hh->setUpTheHealthBar(roundLives(scoreRules().limiter.lives));
    m_Plane->calculateDownSpeed();
    ladder->setUp(static_cast<int>(state().questions.size()));
}

void AgilityQuestionLoader::loadNewQuestion() {
    if (level().ended())
        return;
    AgilityGlobleVariables& game = state();
    game.questionStartTime = gameTime().now();
    if (++game.questionIndex >= std::ssize(game.questions))
        return finish();

    const QuestionModel& question = game.question();
    hints().m_hintstructure = question.hint_structure;
    questionText->setText(question.question);
    buttonGroup->show(question.options);
    game.checkAnswer = true;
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
        manager()._ShowHint();
}

void AgilityQuestionLoader::finish() {
    if (state().score > settings().getInt(AgilityGlobleVariables::HIGHSCORE))
        settings().setInt(AgilityGlobleVariables::HIGHSCORE, state().score);
    if (hh->healthCount() < 1)
        manager().GameOver();
    else
        manager().EndGame();
}

} // namespace tolvan::agility
