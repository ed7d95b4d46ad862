/*
 * Lets the child type an answer into a row of slots, one key at a time. SetKeyPade builds the
 * slots and keys of a question; each tap then writes at the cursor and moves it on. Mode decides
 * both where the cursor starts and which way it moves, so it must be set before SetKeyPade and
 * left alone until the next question.
 */
#include "games/percentage/key_pad_controller.h"

#include "engine/base/strings.h"
#include "engine/tween/tween.h"
#include "services/sound_manager.h"

#include <algorithm>

namespace tolvan::percentage {

KeyPadController::KeyPadController(const Parts& parts)
    : buttons_(parts.buttons), KeyPadeParent(parts.KeyPadeParent), AnsTxtParent(parts.AnsTxtParent) {
    DisableAllButton();
}

void KeyPadController::SetKeyPade(const std::vector<std::string>& numpadeArray,
                                  std::string_view m_finalanswer) {
    ResetAnswer();
    const int length = static_cast<int>(utf8::length(m_finalanswer));
    m_answerlist = addSlots(AnsTxtParent, length);
    // For an answer of three characters the cursor starts at 0 in "left" mode and at 2 otherwise.
    m_answercounter = Mode == "left" ? 0 : length - 1;
    current().showOutline(true);

    KeyPadeParent->destroyChildren();
    for (Button& key : addKeys(KeyPadeParent, numpadeArray)) {
        // The label is a child of the key whose click uses it, so the captured reference lasts as
        // long as the key.
        key.onClick.add(*this, [this, &label = key.object().child("00")] {
            SetValueFrmoAns(label.get<Text>().text());
            FadeObject(label);
        });
    }
}

void KeyPadController::ResetAnswer() {
    AnsTxtParent->destroyChildren();
    m_answerlist.clear();
}

void KeyPadController::SetValueFrmoAns(const std::string& value) {
    SoundManager::Instance->_PlayOneShotClip(m_tapClip);
    // Write and pop come before the move, since current() names another slot afterwards.
    current().write(value);
    FadeObject(current().object());
    moveCursor(1);
}

void KeyPadController::RemoveFromAns() {
    current().write("");
    moveCursor(-1);
}

void KeyPadController::moveCursor(int steps) {
    current().showOutline(false);
    const int m_lenghtsofanswer = static_cast<int>(m_answerlist.size()) - 1;
    // The clamp keeps the cursor on a slot at both ends, so once the last slot is reached a
    // further key overwrites it. Typing from the right subtracts the step: 2 becomes 1.
    m_answercounter = std::clamp(m_answercounter + (Mode == "left" ? steps : -steps), 0, m_lenghtsofanswer);
    current().showOutline(true);
}

void KeyPadController::FadeObject(Object& Obj) {
    SoundManager::Instance->_PlayOneShotClip(m_tapClip, 1);
    tween::scale(Obj, 1.5f, 0.15f, {.ease = m_MyEase});
    // The first tween is over at 0.15 and this one waits until 0.2, so the two never pull at the
    // scale together.
    tween::scale(Obj, 1, 0.15f, {.delay = 0.2f, .ease = m_MyEase});
}

void KeyPadController::DisableAllButton() {
    buttons_->interactable = false;
    buttons_->alpha = 0.5f;
}

void KeyPadController::EnableAllButton() {
    buttons_->interactable = true;
    buttons_->alpha = 1;
}

std::string KeyPadController::typed() const {
    std::string text;
    // An empty slot adds nothing, so an unfinished answer comes out shorter than the right one.
    for (const PercentageAnswer& slot : m_answerlist)
        text += slot.text();
    return text;
}

} // namespace tolvan::percentage
