#pragma once

#include "engine/scene/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/dialogue/dialog_modal.h"

namespace tolvan {

class CharacterAnimation;

/// The first-run scene's dialogue player: walk-ins and typed bubbles under a camera that draws back.
class SpeechBubbleScript : public Component {
public:
    using DialogStateHandler = Event<>;
    using OnDialogStateChangedHandller = Event<>;

    static inline DialogStateHandler _DialogStart;
    /// After the last comment: first `OnDialogEnd`, then, with the dialogue hidden, `_DialogEnds`.
    static inline OnDialogStateChangedHandller OnDialogEnd;
    static inline DialogStateHandler _DialogEnds;

    /// The player's objects and its stage, built before it.
    struct Parts {
        Text& mSpeechText;
        Object& mImageTransform;
        Camera& cam;
        Object& SpeechBubble;
        Object& DialogObject;
        CharacterAnimation& mQuarnAnimator;
        CharacterAnimation& mZarelAnimator;
        /// Calls `NextInDialog`; hidden while a figure walks in.
        Button& nextButton;
        float mImageYOffset = 0;
        /// World x where a walk-in starts, and local x where it ends.
        float leftWalkInPosition = 0;
        float rightWalkInPosition = 0;
        float leftEndWalkPositoin = 0;
        float rightEndWalkPositoin = 0;
        float walkInDuration = 0;
        /// Read into `dialogData` on creation, so a script that a caller puts there later stays.
        std::string jsonInputForDialog;
    };

    explicit SpeechBubbleScript(const Parts& parts);

    DialogModal dialogData;

    /// Plays `dialogData` from its first comment. A script without comments raises no event.
    void StartDialog();
    void NextInDialog();
    /// Types one text for one character, outside the script.
    void StartSpeak(std::string text, std::string character);

protected:
    void onCreate() override;
    void onActivate() override;

private:
    static constexpr Vec3 leftImageScale{-1, 1, 1};

    void playComment();
    void stopComment();
    Task speak(std::string text, std::string character);
    Task walkIn(std::string name, std::string direction);
    void zoom(float size);
    /// Shows the figure of that name; null when there is none.
    CharacterAnimation* showFigure(std::string_view name) const;

    Ref<Text> mSpeechText;
    Ref<Object> mImageTransform;
    Ref<Camera> cam;
    Ref<Object> SpeechBubble;
    Ref<Object> DialogObject;
    Ref<CharacterAnimation> mQuarnAnimator;
    Ref<CharacterAnimation> mZarelAnimator;
    Ref<Button> nextButton;
    float mImageYOffset;
    float leftWalkInPosition;
    float rightWalkInPosition;
    float leftEndWalkPositoin;
    float rightEndWalkPositoin;
    float walkInDuration;
    std::string jsonInputForDialog;

    std::size_t dialogIndex = 0;
    TaskHandle commentTask_;
};

} // namespace tolvan
