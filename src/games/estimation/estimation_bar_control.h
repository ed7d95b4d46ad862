#pragma once

#include "engine/audio/audio_clip.h"
#include "games/estimation/number_line_view.h"

namespace tolvan::estimation {

/// The marker: an arrow that follows the finger up and down the line. Its object shares the line's
/// origin, so its height is a height on the line.
class EstimationBarControl : public Component {
public:
    struct Parts {
        NumberLineView& line;
        /// Where it waits, below the line.
        float parkingHeight = 0;
        AudioClip touchClip{}, m_startTap{}, m_onClickEndCLip{};
    };

    explicit EstimationBarControl(Parts parts);

    /// The child has put a finger to the line.
    Event<> onTouched;
    /// A drag has ended.
    Event<> onReleased;

    /// Call it in every frame in which an answer may be given.
    void TouchControl();
    /// Forgets a drag that was under way.
    void OnResumeRestValue();

    float height() const { return object().position.y; }
    /// Hidden points count like the others.
    int CheckNearestPoint() const;

    void fadeOut();
    void park();

private:
    void TouchCounter();
    void MoveObject(float touchHeight);

    Ref<NumberLineView> line;
    float parkingHeight;
    AudioClip touchClip, m_startTap, m_onClickEndCLip;
    /// For how long the finger has been moving before a drag.
    float m_Counter = 0;
    /// A drag is under way.
    bool m_TouchInScreen = false;
    /// Empty unless the finger was down in the frame before.
    std::optional<Vec2> lastPixel_;
};

} // namespace tolvan::estimation
