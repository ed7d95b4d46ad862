/*
 * Builds a section's column of chunks, frames it with the camera and replaces it with the next
 * section's. GenrateGameChunks() reads the current section, so the index must be advanced before
 * it is called. New chunks are built fallHeight above their places, and lowerChunks() brings them
 * down by exactly that much. lateUpdate() keeps the drawing order right while they move.
 */
#include "games/proportion/chunk_genrator.h"

#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "games/proportion/prism.h"
#include "services/sound_manager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tolvan::proportion {
namespace {

/// How a column of some number of chunks stands before the camera.
struct Framing {
    float cameraY;
    /// Of the room between the HUD and the banners.
    float fieldOfView;
    float decorationScale;
    float decorationX;
    float step;
    // Height of the first row; the others follow below it at distances of step. With 8 and 3 the
    // rows stand at 8, 5 and 2.
    float topY;
};

// One entry for each allowed number of blocks, starting with the fewest. A section outside that
// range makes the lookup with at() throw.
constexpr std::array<Framing, mostBlocks - fewestBlocks + 1> framings{{
    {3.5f, 70, 1.6f, 2.8f, 4, 5.5f},
    {3.5f, 66, 1.6f, 2.8f, 4, 7.5f},
    {3.5f, 66, 1.5f, 3, 3, 8},
    {3, 78, 1.7f, 3.5f, 3, 9},
}};

constexpr float reframingSeconds = 0.7f;
/// Far enough to be off the screen.
constexpr float fallHeight = 20;

/// The camera's own field of view also takes in the HUD and the banners.
float withMargins(float fieldOfView) {
    constexpr float boardShare = 0.83f;
    // Visible height grows with the tangent of half the angle, so the share is applied to the
    // tangent and not to the angle: 70 degrees become about 80.3.
    return 2 * std::atan(std::tan(radians(fieldOfView / 2)) / boardShare) * 180 / pi;
}

void placeDecoration(Object& decoration, float x, float scale, float duration) {
    tween::moveX(decoration, x, duration);
    tween::scale(decoration, scale, duration);
}

} // namespace

ChunkGenrator::ChunkGenrator(Parts parts)
    : content_(parts.content), light_(parts.light), pole_(parts.pole),
      m_SideDecorations_1(parts.m_SideDecorations_1), m_SideDecoration_2(parts.m_SideDecoration_2),
      m_blockSlideClip(std::move(parts.m_blockSlideClip)) {}

// Compares each front key with the first chunk's. It needs at least one chunk, and a turning one
// would make front() fail.
std::optional<std::string> ChunkGenrator::setInFront() const {
    const std::string& key = chunks().front()->front().key();
    for (const ChunkManager& chunk : chunks())
        if (chunk.front().key() != key)
            return std::nullopt;
    return key;
}

void ChunkGenrator::GenrateGameChunks(float lift) {
    const Framing& framing = framings.at(section().blocks.size() - fewestBlocks);
    // Without a lift the first section is framed at once; later ones glide into the new framing.
    const float duration = lift > 0 ? reframingSeconds : 0;
    Camera& camera = scene().camera();
    camera.object().position = {0, framing.cameraY, -10};
    tween::to(camera.object(), camera.fieldOfView, withMargins(framing.fieldOfView), duration);
    placeDecoration(m_SideDecorations_1, framing.decorationX, framing.decorationScale, duration);
    placeDecoration(m_SideDecoration_2, -framing.decorationX, framing.decorationScale, duration);
    pole_->sizeDelta.x = poleWidth(section().faceCount());

    object().destroyChildren();
    m_TotaolGenratedChunk.clear();
    for (int row = 0; row < std::ssize(section().blocks); ++row) {
        Object& chunk = object().addChild("chunk").at(0, lift + framing.topY - row * framing.step);
        chunk.add<CanvasGroup>();
        m_TotaolGenratedChunk.push_back(buildChunk(chunk, section(), row, framing.step, light_));
    }
}

Task ChunkGenrator::scramble() {
    Turn turn = Turn::Left;
    for (ChunkManager& chunk : m_TotaolGenratedChunk) {
        // Started without waiting, so the turns overlap, each 0.1 s behind the one before.
        chunk.start(chunk.Rotate(turn));
        turn = turn == Turn::Left ? Turn::Right : Turn::Left;
        co_await realSeconds(0.1f);
    }
    // The last turn needs 0.2 s and began 0.1 s ago. It must have ended before breakUpSet() looks
    // at the front faces.
    co_await realSeconds(0.2f);
    co_await breakUpSet();
}

Task ChunkGenrator::breakUpSet() {
    if (setInFront())
        co_await chunks().back()->Rotate(Turn::Left);
}

void ChunkGenrator::dropChunks() {
    lowerChunks(1);
}

Task ChunkGenrator::GenrateSectionTwo() {
    co_await realSeconds(0.1f);
    dropChunks();
    for (ChunkManager& chunk : m_TotaolGenratedChunk)
        tween::fade(chunk.object().get<CanvasGroup>(), 0, 0.2f, {.ease = Ease::InQuad});
    co_await realSeconds(0.4f);
    ++m_CurruntSection;
    GenrateGameChunks(fallHeight);
    start(breakUpSet());
    co_await realSeconds(0.1f);
    lowerChunks(0.4f);
    SoundManager::Instance->_PlayOneShotClip(m_blockSlideClip);
}

void ChunkGenrator::lowerChunks(float duration) {
    for (ChunkManager& chunk : m_TotaolGenratedChunk)
        tween::moveY(chunk.object(), chunk.object().position.y - fallHeight, duration);
}

void ChunkGenrator::lateUpdate() {
    // A chunk hides part of the cap of its neighbour that is farther from eye level, so it is drawn later.
    const float eye = scene().camera().object().position.y;
    // A copy, because bringToFront() reorders the children during the loop below.
    std::vector<Object*> order = object().children();
    // Farthest from the eye first, so the nearest is brought to the front last. The stable sort
    // keeps chunks at equal distances from swapping places.
    std::ranges::stable_sort(order, std::greater(),
                             [eye](const Object* chunk) { return std::abs(chunk->position.y - eye); });
    for (Object* chunk : order)
        chunk->bringToFront();
}

} // namespace tolvan::proportion
