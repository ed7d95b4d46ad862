/*
 * Plays a list of comments with one task at a time, held in `commentTask_`. `playComment` stops
 * the previous task and starts a walk-in or a typed bubble; `NextInDialog` moves on, called by the
 * button or by a walk-in that has ended. Past the last comment the camera returns, the dialogue is
 * hidden and the ending events are raised. `StartSpeak` shares the same task and bubble, so
 * calling it from outside cuts off the comment being played.
 */
#include "frame/dialogue/speech_bubble_script.h"

#include "engine/tween/tween.h"
#include "frame/dialogue/character_animation.h"
#include "frame/dialogue/character_figure.h"

namespace tolvan {

using Word = DialogCharacterAnimDir;

SpeechBubbleScript::SpeechBubbleScript(const Parts& parts)
    : mSpeechText(parts.mSpeechText), mImageTransform(parts.mImageTransform), cam(parts.cam),
      SpeechBubble(parts.SpeechBubble), DialogObject(parts.DialogObject),
      mQuarnAnimator(parts.mQuarnAnimator), mZarelAnimator(parts.mZarelAnimator),
      nextButton(parts.nextButton), mImageYOffset(parts.mImageYOffset),
      leftWalkInPosition(parts.leftWalkInPosition), rightWalkInPosition(parts.rightWalkInPosition),
      leftEndWalkPositoin(parts.leftEndWalkPositoin), rightEndWalkPositoin(parts.rightEndWalkPositoin),
      walkInDuration(parts.walkInDuration), jsonInputForDialog(parts.jsonInputForDialog) {}

// The figures stay hidden until a comment names them and `showFigure` brings them on.
void SpeechBubbleScript::onCreate() {
    dialogData = fromJson<DialogModal>(Json::parse(jsonInputForDialog));
    SpeechBubble->setActive(false);
    mZarelAnimator->object().setActive(false);
    mQuarnAnimator->object().setActive(false);
}

void SpeechBubbleScript::onActivate() {
    listen(nextButton->onClick, &SpeechBubbleScript::NextInDialog);
}

void SpeechBubbleScript::StartDialog() {
    dialogIndex = 0;
    // Shown with nothing to say, the dialogue would take every touch for ever.
    if (dialogData.character_dialogs.empty())
        return;
    DialogObject->setActive(true);
    zoom(7);
    playComment();
    _DialogStart.raise();
}

void SpeechBubbleScript::NextInDialog() {
    // The index is raised before the test: with three comments, calls at 0 and 1 play the next
    // one, and a call at 2 ends the dialogue.
    if (++dialogIndex < dialogData.character_dialogs.size()) {
        playComment();
        return;
    }
    stopComment();
    zoom(5);
    OnDialogEnd.raise();
    DialogObject->setActive(false);
    _DialogEnds.raise();
}

void SpeechBubbleScript::StartSpeak(std::string text, std::string character) {
    stopComment();
    commentTask_ = start(speak(std::move(text), std::move(character)));
}

void SpeechBubbleScript::playComment() {
    const CharacterDialog& comment = dialogData.character_dialogs.at(dialogIndex);
    stopComment();
    // During a walk-in the walk itself moves on, so Next is hidden. A comment that is neither a
    // walk-in nor talk starts no task and waits for Next.
    nextButton->object().setActive(comment.animation != Word::Walk_In);
    if (comment.animation == Word::Walk_In)
        commentTask_ = start(walkIn(comment.character.name, comment.position));
    else if (comment.animation == Word::Talk)
        StartSpeak(comment.comment, comment.character.name);
}

void SpeechBubbleScript::stopComment() {
    commentTask_.stop();
    mZarelAnimator->_SetAnimationToIdeal();
    mQuarnAnimator->_SetAnimationToIdeal();
}

Task SpeechBubbleScript::speak(std::string text, std::string character) {
    SpeechBubble->setActive(true);
    const Ref<CharacterAnimation> figure = showFigure(character);
    if (figure) {
        // The bubble is drawn for Quarn on the right; a scale of -1 across turns its tail to
        // Zarel.
        mImageTransform->scale = character == Word::Zarel ? leftImageScale : Vec3{1, 1, 1};
        figure->_PlayAnimation(Word::Talk, "");
    }
    // Letters appear where they stand in the finished text, so the bubble has its full height at once.
    mSpeechText->setText(text);
    Object& words = mSpeechText->object();
    // The whole text is set, measured at the width of the words and cleared again with no wait in
    // between. A text 120 high gives words of 121 and an image of 121 plus both paddings.
    words.sizeDelta.y = mSpeechText->preferredSize(words.size().x).y + 1;
    mImageTransform->sizeDelta.y = words.sizeDelta.y + mImageYOffset;
    mSpeechText->setText("");
    co_await mSpeechText->type(text, 0.04f);
    if (figure)
        figure->_SetAnimationToIdeal();
}

// A direction that is neither left nor right leaves the figure where it is, though it still plays
// the walk. An unknown name shows nobody, and the script goes on after one second.
Task SpeechBubbleScript::walkIn(std::string name, std::string direction) {
    SpeechBubble->setActive(false);
    if (const Ref<CharacterAnimation> figure = showFigure(name)) {
        Object& walker = figure->object();
        const bool fromRight = direction == Word::RightDirection;
        if (fromRight || direction == Word::LeftDirection) {
            const Vec3 place = walker.worldPosition();
            walker.setWorldPosition({fromRight ? rightWalkInPosition : leftWalkInPosition, place.y, place.z});
            fromRight ? faceLeft(walker) : faceRight(walker);
            tween::moveX(walker, fromRight ? rightEndWalkPositoin : leftEndWalkPositoin, walkInDuration);
        }
        figure->_PlayAnimation(Word::Walk_In, direction);
        co_await seconds(walkInDuration);
        figure->_SetAnimationToIdeal();
    }
    co_await seconds(1);
    // This has to stay the last step, since it stops the very task that is running here.
    NextInDialog();
}

// Takes half as long as a walk, so the camera has settled before a figure arrives: 1 second for a
// walk of 2.
void SpeechBubbleScript::zoom(float size) {
    tween::to(cam->object(), cam->orthographicSize, size, walkInDuration / 2);
}

// On null, `speak` still types the text, with no figure animated and the bubble keeping its
// previous direction.
CharacterAnimation* SpeechBubbleScript::showFigure(std::string_view name) const {
    if (name != Word::Zarel && name != Word::Quarn)
        return nullptr;
    CharacterAnimation& figure = name == Word::Zarel ? mZarelAnimator : mQuarnAnimator;
    figure.object().setActive(true);
    return &figure;
}

} // namespace tolvan
