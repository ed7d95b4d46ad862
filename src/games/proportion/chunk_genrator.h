#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/surface.h"
#include "games/proportion/chunk_manager.h"

namespace tolvan::proportion {

/// The board: a column of chunks, which are this object's children, and the camera that frames it.
class ChunkGenrator : public Component {
public:
    Ref<Light> light;
    Ref<Object> pole, m_SideDecorations_1, m_SideDecoration_2;
    AudioClip m_blockSlideClip;

    /// From the top.
    const std::vector<Ref<ChunkManager>>& chunks() const { return m_TotaolGenratedChunk; }

    /// Puts the first section's chunks in their places.
    void StartGameGenration(const PrapotionSections& section) { GenrateGameChunks(section, 0); }
    /// Turns every chunk one step, alternately left and right.
    Task scramble();
    /// Lets the chunks fall off the screen.
    void dropChunks();
    /// Drops the chunks and sends those of another section sliding in from above.
    Task GenrateSectionTwo(PrapotionSections section);

protected:
    void lateUpdate() override;

private:
    /// Builds the chunks `lift` units above their places.
    void GenrateGameChunks(const PrapotionSections& section, float lift);
    void lowerChunks(float duration);

    std::vector<Ref<ChunkManager>> m_TotaolGenratedChunk;
};

} // namespace tolvan::proportion
