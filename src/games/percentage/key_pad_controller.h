#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/tween/ease.h"
#include "games/percentage/keypad_parts.h"

namespace tolvan::percentage {

/// The input: keys that write into one slot after another.
class KeyPadController : public Component {
public:
    struct Parts {
        /// Holds the question's keys, the backspace and the submit button.
        CanvasGroup& buttons;
        Object& KeyPadeParent;
        Object& AnsTxtParent;
    };

    /// Starts with the keys switched off.
    explicit KeyPadController(const Parts& parts);

    const AudioClip m_tapClip{"percentage/key"};
    const AudioClip m_trueClip{"game/right"};
    const AudioClip m_WrongClip{"game/wrong"};
    const AudioClip m_startGameClip{"percentage/question"};
    const AudioClip m_openHint{"ui/hint_open"};
    /// "left" fills the slots from the first one; anything else from the last one.
    std::string Mode;

    /// Replaces the slots and keys with those of a question.
    void SetKeyPade(const std::vector<std::string>& numpadeArray, std::string_view m_finalanswer);
    /// Clears the slot under the cursor, and then moves the cursor back.
    void RemoveFromAns();
    void DisableAllButton();
    void EnableAllButton();

    const std::vector<Ref<PercentageAnswer>>& slots() const { return m_answerlist; }
    /// The slots' texts, first to last.
    std::string typed() const;

private:
    void ResetAnswer();
    void SetValueFrmoAns(const std::string& value);
    /// Pops a key's label or a slot.
    void FadeObject(Object& Obj);
    /// Moves the cursor in the direction of typing, as far as there are slots.
    void moveCursor(int steps);
    PercentageAnswer& current() const { return m_answerlist.at(m_answercounter); }

    Ref<CanvasGroup> buttons_;
    Ref<Object> KeyPadeParent, AnsTxtParent;
    const Ease m_MyEase = Ease::OutQuad;
    std::vector<Ref<PercentageAnswer>> m_answerlist;
    int m_answercounter = 0;
};

} // namespace tolvan::percentage
