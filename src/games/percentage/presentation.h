#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/tween/ease.h"
#include "games/percentage/keypad_parts.h"

namespace tolvan::percentage {

/// All that moves around the rules: the question card, the tips, and the chest that an answer unlocks.
class Presentation : public Component {
public:
    /// Where the card and the tips rest, each within its parent.
    static constexpr float cardY = -200;
    static constexpr float tipsY = -350;
    /// The circles are built this many times smaller than they show.
    static constexpr float burstScale = 5;

    struct Parts {
        /// The question card, and the sparkles above it.
        Object& QuestionBackImage;
        Object& QuestionEffectParent;
        Text& txtQuestion;
        /// The wall with its keys, which rises into view.
        CanvasGroup& NumberPade;
        Object& m_tipsbg;
        Text& m_Tips;

        Image& Background;
        std::vector<Color> BackGroundColor;

        /// The chest's lock, which holds the slots. At each question it fades from one colour to the other.
        Image& box;
        Color BoxColor, BoxColor1;
        Object& AnswerObjet;
        Object& lid;
        Object& wrongMark;
        AudioClip lidClip;

        Object& AnswerAnimObj;
        Image& CircleImage1;
        Image& CircleImage2;
        Image& CircleImage3;
        /// Of the characters of a right answer.
        Color UpdateColor;
    };

    explicit Presentation(const Parts& parts);

    Text& questionText() const { return *txtQuestion; }
    /// Where the burst of a right answer has its middle.
    Vec3 burstPosition() const { return CircleImage1->object().worldPosition(); }

    void open();
    /// Sends the card away while the background runs through its colours.
    Task sweep();
    void bringQuestion();
    /// The card has arrived: shows the tips, if there are any, and starts the lock's fade.
    void settle(const std::vector<std::string>& tips);
    Task showCorrectAnswer(std::string answer);
    Task celebrate(std::vector<Ref<PercentageAnswer>> slots);
    void leaveQuestion(bool last);

protected:
    void update() override;

private:
    void burst();
    void showTips(std::string text);

    Ref<Object> QuestionBackImage, QuestionEffectParent;
    Ref<Text> txtQuestion;
    const Ease m_TempEase = Ease::InOutQuad;
    Ref<CanvasGroup> NumberPade;
    Ref<Object> m_tipsbg;
    Ref<Text> m_Tips;
    Ref<Image> Background;
    std::vector<Color> BackGroundColor;
    Ref<Image> box_;
    Color BoxColor, BoxColor1;
    Ref<Object> AnswerObjet, lid_, wrongMark_;
    AudioClip lidClip_;
    Ref<Object> AnswerAnimObj;
    Ref<Image> CircleImage1, CircleImage2, CircleImage3;
    Color UpdateColor;

    bool firstFade = false;
};

} // namespace tolvan::percentage
