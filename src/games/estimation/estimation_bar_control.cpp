/*
 * Moves the marker with the finger and reports when a drag has ended. The owner calls TouchControl
 * once a frame, and it handles press, hold, movement and release in that order. Time with a moving
 * finger adds up in m_Counter until a drag begins; from then on the marker follows, and letting go
 * raises onReleased.
 */
#include "games/estimation/estimation_bar_control.h"

#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "games/estimation/grading.h"
#include "services/sound_manager.h"

#include <algorithm>

namespace tolvan::estimation {
namespace {

/// A finger must move for longer than this, so that a tap never gives an answer.
constexpr float holdSeconds = 0.15f;

} // namespace

EstimationBarControl::EstimationBarControl(Parts parts)
    : line(parts.line), parkingHeight(parts.parkingHeight), touchClip(std::move(parts.touchClip)),
      m_startTap(std::move(parts.m_startTap)), m_onClickEndCLip(std::move(parts.m_onClickEndCLip)) {}

void EstimationBarControl::TouchControl() {
    // Mapped into the line's own space, the touch can be compared with its length and used as the
    // marker's height.
    const float touchHeight = line->object().worldMatrix().unmap(input().world()).y;
    const bool belowTop = touchHeight < line->length;

    if (input().pressed() && belowTop) {
        SoundManager::Instance->_PlayOneShotClip(touchClip);
        tween::scale(object().scaled(1.12f), 1, 0.3f);
        onTouched.raise();
    }
    if (input().held()) {
        // The first frame of a touch has no earlier pixel, so it never counts as movement.
        const bool moved = lastPixel_ && *lastPixel_ != input().pixel();
        lastPixel_ = input().pixel();
        if (moved && belowTop && !m_TouchInScreen)
            TouchCounter();
    }
    // Once begun, a drag goes on above the top and with a still finger. Moving before the release
    // is handled gives listeners the last height.
    if (m_TouchInScreen)
        MoveObject(touchHeight);
    if (!input().held()) {
        // The flag is copied because the reset clears it. The reset also follows a mere tap, so
        // several taps cannot add up to a drag.
        const bool dragged = m_TouchInScreen;
        OnResumeRestValue();
        if (dragged) {
            SoundManager::Instance->_PlayOneShotClip(m_onClickEndCLip);
            // The jolt is sideways, so it leaves the height to be graded alone.
            tween::punchPosition(object(), {-24, 0}, 0.3f);
            onReleased.raise();
        }
    }
}

// Called for frames in which the finger moved. With frames of 0.04 seconds, the fourth brings the
// count to 0.16 and starts the drag.
void EstimationBarControl::TouchCounter() {
    m_Counter += gameTime().delta();
    if (m_Counter <= holdSeconds)
        return;
    m_TouchInScreen = true;
    SoundManager::Instance->_PlayOneShotClip(m_startTap);
    // The touch may have begun above the line, or before it was taken.
    onTouched.raise();
}

void EstimationBarControl::MoveObject(float touchHeight) {
    // A touch below the foot of the line gives 0.
    object().position.y = std::clamp(touchHeight, 0.f, line->length);
}

void EstimationBarControl::OnResumeRestValue() {
    m_Counter = 0;
    m_TouchInScreen = false;
    lastPixel_.reset();
}

// On a line with a pitch of 30, a height of 430 is 14.33 points up and gives 14.
int EstimationBarControl::CheckNearestPoint() const {
    return nearestPoint(height() / line->pitch());
}

void EstimationBarControl::fadeOut() {
    tween::fade(object().get<CanvasGroup>(), 0, 0.2f);
}

void EstimationBarControl::park() {
    object().position.y = parkingHeight;
    tween::fade(object().get<CanvasGroup>(), 1, 0.2f);
}

} // namespace tolvan::estimation
