/*
 * Translates script words into actions of the animator, which does the actual moving. Walking and
 * talking are simply set and left running. Strikes and the bow also start a timed task that leads
 * the figure back to idle. In debug builds, three arrow keys trigger some of these by hand.
 */
#include "frame/dialogue/character_animation.h"

#include "engine/base/build.h"
#include "engine/scene/input.h"
#include "frame/dialogue/character_animator.h"
#include "frame/dialogue/dialog_modal.h"

namespace tolvan {

using Word = DialogCharacterAnimDir;

CharacterAnimation::CharacterAnimation(const Parts& parts)
    : m_animatorcontroller(parts.m_animatorcontroller) {}

CharacterAnimator& CharacterAnimation::animator() const {
    return m_animatorcontroller;
}

void CharacterAnimation::_PlayAnimation(std::string_view name) {
    // Both directions use the same walk cycle; nothing here moves the figure across the screen.
    if (name == Word::Walk_In || name == Word::Walk_Out) {
        m_animatorcontroller->setAction(CharacterAction::Walk);
    } else if (name == Word::Talk) {
        m_animatorcontroller->setAction(CharacterAction::Talk);
    } else if (name == "strikeZarel") {
        m_animatorcontroller->setAction(CharacterAction::Strike);
        start(settleDirectly());
    } else if (name == "strikeQuarn" || name == "BowQuarn") {
        m_animatorcontroller->setAction(name == "BowQuarn" ? CharacterAction::Bow : CharacterAction::Strike);
        start(settleThroughReturn());
    }
}

// Filters the words before passing them on, so strikes, the bow and walking out have no effect
// through this form.
void CharacterAnimation::_PlayAnimation(std::string_view name, std::string_view /*position*/) {
    if (name == Word::Walk_In || name == Word::Talk)
        _PlayAnimation(name);
}

void CharacterAnimation::_SetAnimationToIdeal() {
    m_animatorcontroller->setAction(CharacterAction::Idle);
    // The flag works apart from the action, so the mouth would go on moving if only the action
    // were reset.
    m_animatorcontroller->speaking = false;
}

void CharacterAnimation::update() {
    if (!debugBuild)
        return;
    if (input().keyDown(Key::Up))
        _PlayAnimation("strikeZarel");
    if (input().keyDown(Key::Down))
        _PlayAnimation("strikeQuarn");
    if (input().keyDown(Key::Right))
        _SetAnimationToIdeal();
}

Task CharacterAnimation::settleDirectly() {
    co_await seconds(1);
    m_animatorcontroller->setAction(CharacterAction::Idle);
}

// Takes three seconds in all: two for the strike or shot and one for Return, which setAction()
// blends into like any other action.
Task CharacterAnimation::settleThroughReturn() {
    co_await seconds(2);
    m_animatorcontroller->setAction(CharacterAction::Return);
    co_await seconds(1);
    m_animatorcontroller->setAction(CharacterAction::Idle);
}

} // namespace tolvan
