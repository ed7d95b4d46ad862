/*
 * Rolls question texts through a masked box, the old one out below and the new one in from above.
 * The box starts folded and `unfold` opens it.
 */
#include "games/purchasing/question_line.h"

#include "engine/tween/tween.h"
#include "engine/ui/mask.h"
#include "frame/play/hud.h"
#include "services/sound_manager.h"

namespace tolvan::purchasing {

void QuestionLine::unfold() {
    tween::fill(object().get<Image>(), 1, 0.5f);
}

Task QuestionLine::NewQuestiontextAndAnimation(std::string question, std::string audioUrl) {
    Object& line = line_->object();
    // The first question finds an empty line and skips the roll out.
    if (!line_->text().empty()) {
        tween::moveY(line, -200, 0.2f);
        co_await realSeconds(0.2f);
    }
    tween::killAll(line);
    line_->setText("");
    line.position.y = 200;
    co_await realSeconds(0.1f);
    // Not awaited, so the line slides in while its text is being set.
    tween::moveY(line, 0, 0.3f);
    co_await SoundManager::Instance->setQuestionText(line_, question, audioUrl);
    co_await realSeconds(0.2f);
}

QuestionLine& addQuestionLine(Object& hud) {
    Text& line = hud::addQuestion(hud);
    Object& m_QuestionBox = *line.object().parent();
    m_QuestionBox.get<Image>().fillAmount = 0;
    Object& window = m_QuestionBox.addChild("window").stretched({0, 0, 6, 12});
    window.add<Mask>();
    // The line moves into the masked window before it is stretched, so that its margins are
    // measured from the window.
    line.object().setParent(window);
    line.object().stretched({190, 28, 6, 6});
    return m_QuestionBox.add<QuestionLine>(line);
}

} // namespace tolvan::purchasing
