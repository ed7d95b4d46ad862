/*
 * Turns a chunk's drum by whole faces, and separately shows it leaning and pressed in under a
 * finger. follow() and letGo() just set the lean that Grip should reach, and Grip eases towards
 * it.
 */
#include "games/proportion/chunk_manager.h"

#include "engine/scene/time.h"

#include <algorithm>

namespace tolvan::proportion {
namespace {

constexpr Vec3 up{0, 1, 0};

} // namespace

ChunkManager::ChunkManager(Parts parts)
    : m_Contents(std::move(parts.m_Contents)), m_ValueType(std::move(parts.m_ValueType)), drum_(parts.drum) {}

Task ChunkManager::Rotate(Turn turn) {
    constexpr float duration = 0.2f;
    const Quat from = drum_->rotation;
    // One face is a full circle divided by their number, so four faces give steps of 90 degrees.
    const Quat to = from * Quat::around(up, static_cast<int>(turn) * 360.f / m_Contents.size());
    // A turn takes scaled time and, once begun, runs on under the pause to its rest.
    for (float elapsed = 0; elapsed < duration; elapsed += gameTime().delta()) {
        drum_->rotation = Quat::slerp(from, to, elapsed / duration);
        co_await nextFrame();
    }
    // The loop stops short of the full turn, so the exact end is set here and no error builds up
    // over many turns.
    drum_->rotation = to;
}

MyContent& ChunkManager::front() const {
    for (MyContent& face : m_Contents)
        if (face.inFront())
            return face;
    fail("a turning chunk has no face in front");
}

void ChunkManager::follow(float distance) {
    constexpr float degreesPerUnit = 22;
    constexpr float mostDegrees = 40;
    // One unit to the right gives -22 degrees; two would give -44 and are held at -40.
    drum_->get<Grip>().wantedLean = std::clamp(-distance * degreesPerUnit, -mostDegrees, mostDegrees);
}

void ChunkManager::letGo() {
    drum_->get<Grip>().wantedLean.reset();
}

void Grip::adjust(Placement& placement) const {
    const float size = 1 - 0.04f * squeeze_;
    placement.world = placement.world * Matrix::of({}, Quat::around(up, lean_), {size, size, size});
}

void Grip::animate() {
    // Slower on the way back, so that a turn which has just begun outruns it.
    const float pace = wantedLean ? 0.4f : 0.17f;
    const auto approach = [pace](float& value, float target) {
        // Snaps to the target when close, as moving by a share of the gap would never quite
        // arrive.
        value = std::abs(target - value) < 0.01f ? target : mix(value, target, pace);
    };
    approach(lean_, wantedLean.value_or(0));
    approach(squeeze_, wantedLean ? 1 : 0);
}

} // namespace tolvan::proportion
