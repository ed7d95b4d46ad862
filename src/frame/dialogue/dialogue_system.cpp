/*
 * Plays a scripted conversation one comment at a time. Opening it places both figures and starts a
 * task; `_ExicuteDialogue` then sets up the current comment and hands over to a talk, walk-in or
 * walk-out task held in `m_currntienumrator`. Next raises the index and runs the set-up again, a
 * walk-in does the same by itself, and the other ways out lead to `_Close`, which hides the panel
 * and raises the finish event with the mode. Buttons and tasks share `m_buttoninput`: while it is
 * true, Next, Skip and Finish do not move the dialogue on.
 */
#include "frame/dialogue/dialogue_system.h"

#include "engine/net/http.h"
#include "engine/scene/scene.h"
#include "engine/telemetry/telemetry.h"
#include "engine/tween/tween.h"
#include "frame/dialogue/bubble_view.h"
#include "frame/dialogue/character_animation.h"
#include "frame/dialogue/character_animator.h"
#include "frame/dialogue/character_figure.h"
#include "frame/report/victory_card_controller.h"
#include "services/scene_names.h"
#include "services/social_events.h"
#include "services/sound_manager.h"

namespace tolvan {
namespace {

using Word = DialogCharacterAnimDir;

// `_Close` sends this word and `sendDialogueSystemClick` compares against it, so a second spelling
// would lose the social event.
constexpr std::string_view closeTrigger = "close_discussion";

SoundManager& sound() {
    return SoundManager::Instance;
}

/// The mentor also speaks the comments of anyone unknown.
std::string_view speakerOf(const CharacterDialog& comment) {
    return comment.character.name == Word::Quarn ? Word::Quarn : Word::Zarel;
}

// Running tweens go first, or a walk left from an earlier dialogue would carry the figure off its
// new place. The figure is turned to the middle: at -1.5 it faces right, at 1.5 left.
void stand(Object& figure, float x) {
    tween::killAll(figure);
    figure.position.x = x;
    x < 0 ? faceRight(figure) : faceLeft(figure);
}

void show(const Ref<Button>& button, bool shown) {
    button->object().setActive(shown);
}

} // namespace

void DialogueSystem::_NotyfyOnDailogueStart(std::string state) {
    _OnStartDialogue.raise(std::move(state));
}

// Without listeners the closing sound is left out too. `state` is a copy, so a listener that opens
// another dialogue does not change the mode compared after the event.
void DialogueSystem::_NotyfyOnDailogueDone(std::string state) {
    if (!_OnFinishDailogue.hasListeners())
        return;
    _OnFinishDailogue.raise(state);
    if (state == m_successstate)
        sound()._PlaySingleClip(sound().m_GameEndLeaderBoard, 0);
}

DialogueSystem::DialogueSystem(const Parts& parts)
    : m_finish(parts.m_finish), m_container(parts.m_container), m_quarn(parts.m_quarn),
      m_zarel(parts.m_zarel), m_dialoguetext(parts.m_dialoguetext), m_bublebg(parts.m_bublebg),
      m_rightsprite(parts.m_rightsprite), m_discussion_img(parts.m_discussion_img), m_next(parts.m_next),
      m_skip(parts.m_skip), m_home(parts.m_home) {}

void DialogueSystem::onCreate() {
    claim(Instance, *this);
    m_discussion_img->setEnabled(false);
    // The bubble is built with its left-hand sprite. It has to be kept here, before the first
    // comment on the right replaces it.
    m_leftsprite = m_bublebg->sprite;
    m_quarnviewer = m_quarn->get<CharacterViewer>();
    m_zarelviewer = m_zarel->get<CharacterViewer>();
}

void DialogueSystem::onActivate() {
    // These listen to the buttons held at this moment; one put into `m_finish` later is not
    // connected to `_Finish` here.
    listen(m_next->onClick, &DialogueSystem::_NextComment);
    listen(m_finish->onClick, &DialogueSystem::_Finish);
    listen(m_skip->onClick, &DialogueSystem::_SkipComment);
    if (m_home)
        listen(m_home->onClick, &DialogueSystem::_GoHome);
}

void DialogueSystem::onStart() {
    sound()._PlayIntroSound();
}

void DialogueSystem::onDeactivate() {
    if (SoundManager::Instance)
        sound().StopVoiceAudio();
    if (m_discussion_img)
        StopDiscussionImage();
}

// The running task is stopped first, so that two do not drive the same figures. The figures are
// placed before the container is shown, and an empty script never shows it.
void DialogueSystem::_OpenDialogueSystem(std::string mode) {
    stopLine();
    m_curruntmode = std::move(mode);
    m_commentno = 0;
    if (m_dialogues.character_dialogs.empty()) {
        m_currntienumrator = start(finishUnplayed());
        return;
    }
    _SetpositionAndCharacter();
    m_container->setActive(true);
    m_currntienumrator = start(_Open());
}

Task DialogueSystem::finishUnplayed() {
    // The win page opens its dialogue while it is being created, before it listens for the end.
    co_await nextFrame();
    _NotyfyOnDailogueDone(m_curruntmode);
}

// Puts the first speaker on the side its comment names, with anything but right counting as left,
// and the other figure opposite. An intro that begins with a walk-in from the right puts the
// speaker at 10 and the other at -10, and the walk will end at 1.5. In any other case they stand
// at 1.5 and -1.5 straight away.
void DialogueSystem::_SetpositionAndCharacter() {
    const CharacterDialog& first = currentComment();
    const bool offStage = m_curruntmode == m_menustate && first.animation == Word::Walk_In;
    const float side = first.position == Word::RightDirection ? 1 : -1;
    const float x = side * (offStage ? m_initialpos : m_rightpos);
    const bool pupilOpens = speakerOf(first) == Word::Quarn;
    // `m_leftch` is whoever speaks first, even when that figure stands on the right.
    Object& m_leftch = pupilOpens ? m_quarn : m_zarel;
    Object& m_rightch = pupilOpens ? m_zarel : m_quarn;
    stand(m_leftch, x);
    stand(m_rightch, -x);
    m_curruntxpos = side * m_rightpos;
}

// Waits one second, or 4 + 1 = 5 after a win. Skip is shown before the comment is set up, because
// a script of a single comment hides it again there.
Task DialogueSystem::_Open() {
    report("open_discussion");
    if (m_completeddialogue)
        co_await seconds(4);
    co_await seconds(1);
    show(m_skip, true);
    _ExicuteDialogue();
}

// Expects `m_commentno` to be within the script, since `currentComment` throws beyond it. The
// buttons are locked here and released by the talk or the walk-in; the bubble is shrunk to nothing
// until `_Tallk` lets it grow.
void DialogueSystem::_ExicuteDialogue() {
    start(_SetupWeapon());
    m_buttoninput = true;
    m_bublebg->object().scaled(0);
    m_dialoguetext->setText("");
    if (atLastComment()) {
        show(m_next, false);
        show(m_skip, false);
        show(m_finish, true);
        m_finish->interactable = true;
    }

    const CharacterDialog& comment = currentComment();
    // A comment that names neither side keeps the side of the one before: after a comment at 1.5,
    // the next without a direction is also treated as standing at 1.5.
    if (comment.position == Word::LeftDirection || comment.position == Word::RightDirection)
        m_curruntxpos = comment.position == Word::LeftDirection ? -m_rightpos : m_rightpos;
    const bool onLeft = m_curruntxpos < 0;
    m_bublebg->sprite = onLeft ? m_leftsprite : m_rightsprite;
    m_bublebg->object().get<BubbleView>().prepare(speakerOf(comment), comment.comment, onLeft);

    m_curruntch = speakerOf(comment) == Word::Quarn ? m_quarn : m_zarel;
    m_characteranim = m_curruntch->get<CharacterAnimation>();
    m_curruntcomment = comment.comment;
    m_current_audio_url = comment.audio_url;
    m_current_image_url = comment.image_url;

    if (comment.animation == Word::Walk_In)
        m_currntienumrator = start(_WallkCharacter());
    else if (comment.animation == Word::Walk_Out)
        m_currntienumrator = start(_WallkOutCharacter());
    else
        m_currntienumrator = start(_Tallk());
}

// The buttons are released once the bubble has grown, so a press can cut the line short. The
// picture loads in its own task and does not hold up the text. With a valid voice address the end
// of the voice decides when Next appears, otherwise the end of the typing.
Task DialogueSystem::_Tallk() {
    co_await seconds(0.01f);
    tween::scale(m_bublebg->object(), 1, 0.2f);
    co_await seconds(0.2f);
    m_buttoninput = false;
    playSpeakerAnimation();
    pictureTask_ = start(StartDiscussionImage(m_current_image_url));
    typingTask_ = start(m_dialoguetext->type(m_curruntcomment, 0.06f));
    if (SoundManager::validUrl(m_current_audio_url))
        co_await sound().StartVoiceAudioWait(m_current_audio_url, false);
    else
        co_await typingTask_;
    // On the last comment Next stays hidden, as `_ExicuteDialogue` has already put Finish in its
    // place.
    show(m_next, !atLastComment());
    m_characteranim->_SetAnimationToIdeal();
}

// Strikes and bow shots have one animation for each speaker, named by joining a prefix and the
// speaker's name; other animation names are passed on as the script gives them.
void DialogueSystem::playSpeakerAnimation() {
    const CharacterDialog& comment = currentComment();
    const std::string speaker(speakerOf(comment));
    if (comment.animation == Word::Strike) {
        sound()._PlayOneShotClip(sound().m_swordstrikeclip);
        m_characteranim->_PlayAnimation("strike" + speaker);
    } else {
        m_characteranim->_PlayAnimation(comment.animation == shootBow ? "Bow" + speaker : comment.animation);
    }
    m_characteranim->animator().speaking = true;
}

Task DialogueSystem::_WallkCharacter() {
    tween::moveX(m_curruntch, m_curruntxpos, 3);
    m_characteranim->_PlayAnimation(Word::Walk_In);
    co_await seconds(3);
    // Releasing the lock opens a second in which Skip or Finish can be pressed. `leave` sets it
    // again, which is how the check below tells that the dialogue has been left.
    m_buttoninput = false;
    m_characteranim->_SetAnimationToIdeal();
    co_await seconds(1);
    // Skip or Finish has opened the victory cards meanwhile.
    if (m_buttoninput)
        co_return;
    if (atLastComment()) {
        _Close();
    } else {
        ++m_commentno;
        _ExicuteDialogue();
    }
}

// Leaves by the nearer side: from -1.5 to -10, from anywhere else to 10. The two waits add up to
// the 4 seconds of the move, so the panel closes as it ends. The buttons stay locked throughout,
// and comments after a walk-out are not played.
Task DialogueSystem::_WallkOutCharacter() {
    const bool toLeft = m_curruntch->position.x == -m_rightpos;
    toLeft ? faceLeft(m_curruntch) : faceRight(m_curruntch);
    tween::moveX(m_curruntch, toLeft ? -m_initialpos : m_initialpos, 4);
    m_characteranim->_PlayAnimation(Word::Walk_Out);
    co_await seconds(3);
    m_characteranim->_SetAnimationToIdeal();
    co_await seconds(1);
    _Close();
}

// The address is taken by value because the member it comes from changes with the next comment
// while this task may still be waiting.
Task DialogueSystem::StartDiscussionImage(std::string url) {
    if (url.empty())
        co_return;
    const HttpTransfer fetch = http().send({.url = url});
    co_await until([&fetch] { return fetch.done(); });
    // When Skip leads to the victory cards, `leave` does not stop this task, so the flag keeps a
    // late download from appearing. A failed or unreadable picture leaves the comment without one.
    if (skipped || fetch.networkError() || fetch.httpError())
        co_return;
    m_discussion_img->sprite = Sprite::decode(fetch.body(), url);
    if (!m_discussion_img->sprite)
        co_return;
    m_discussion_img->setEnabled(true);
    tween::fade(*m_discussion_img, 1, 2);
}

void DialogueSystem::StopDiscussionImage() {
    m_discussion_img->setEnabled(false);
}

// Ends what accompanies a comment: voice, picture and typing. The task of the comment itself goes
// on until `stopLine`, so moving on takes both.
void DialogueSystem::changeDialogue() {
    sound().StopVoiceAudio();
    StopDiscussionImage();
    pictureTask_.stop();
    typingTask_.stop();
}

void DialogueSystem::stopLine() {
    m_currntienumrator.stop();
    m_zarel->get<CharacterAnimation>()._SetAnimationToIdeal();
    m_quarn->get<CharacterAnimation>()._SetAnimationToIdeal();
}

void DialogueSystem::_NextComment() {
    report("next_comment");
    changeDialogue();
    if (m_buttoninput || atLastComment())
        return;
    sound()._PlayOneShotClip(sound().m_uidisutionclip);
    show(m_next, false);
    // Left running, the old talk would show Next and idle the figure in the middle of the new
    // comment.
    stopLine();
    ++m_commentno;
    _ExicuteDialogue();
}

void DialogueSystem::_SkipComment() {
    report("next_comment");
    if (m_buttoninput)
        return;
    skipped = true;
    leave();
}

void DialogueSystem::_Finish() {
    if (!m_buttoninput)
        leave();
}

// The lock comes first, so a second press does nothing and a waiting walk-in does not go on. After
// a win with victory cards the panel is not closed here; `_AutoFinishAfterVictoryCards` can do it
// later.
void DialogueSystem::leave() {
    m_buttoninput = true;
    sound()._PlayOneShotClip(sound().m_discutionskiped);
    if (m_curruntmode == m_successstate && VictoryCardController::Instance)
        VictoryCardController::Instance->_OpenVictoryCards();
    else
        _Close();
}

// The check keeps a dialogue that is already closed from raising its finish event again.
void DialogueSystem::_AutoFinishAfterVictoryCards() {
    if (m_container->active())
        _Close();
}

void DialogueSystem::_GoHome() {
    report("back_home_from_discussion");
    changeDialogue();
    // The first press sets the flag and goes on; later ones find it set and stop, so the scene is
    // left once.
    if (std::exchange(m_loder, true))
        return;
    sound().m_loopedaudiosource->stop();
    if (leaveForHome)
        leaveForHome();
    else
        scene().load(sceneName::main);
}

// The order matters. The report goes out before the index is reset, so closing on the third
// comment sends index 2. The event comes last, since a listener may open the next dialogue at once
// and any reset after it would undo that opening.
void DialogueSystem::_Close() {
    m_buttoninput = true;
    stopLine();
    report(closeTrigger);
    changeDialogue();
    show(m_next, false);
    show(m_finish, false);
    show(m_skip, false);
    m_commentno = 0;
    m_container->setActive(false);
    m_bublebg->object().scaled(0);
    _NotyfyOnDailogueDone(m_curruntmode);
}

void DialogueSystem::report(std::string_view trigger_type) const {
    sendDialogueSystemClick(trigger_type, static_cast<int>(m_commentno), m_curruntmode, game_level_id,
                            offline);
}

void DialogueSystem::sendDialogueSystemClick(std::string_view trigger_type, int comment_index,
                                             std::string_view mode, int game_level_id, bool offline) {
    analytics().send("dialogue_session_click", {{"trigger_type", trigger_type},
                                                {"comment_index", comment_index},
                                                {"current_mode", mode},
                                                {"game_level_id", game_level_id},
                                                {"offline", offline}});
    if (trigger_type == closeTrigger)
        social().sendAppEvent(socialEvent::completedTutorial);
}

} // namespace tolvan
