#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/surface.h"
#include "games/proportion/chunk_manager.h"

namespace tolvan::proportion {

/// The board: a column of chunks, which are this object's children, and the camera that frames it.
class ChunkGenrator : public Component {
public:
    struct Parts {
        PrapositionData& content;
        Light& light;
        /// What the chunks turn on, and the pillars on either side of them.
        Object& pole;
        Object& m_SideDecorations_1;
        Object& m_SideDecoration_2;
        AudioClip m_blockSlideClip;
    };

    explicit ChunkGenrator(Parts parts);

    /// That of the chunks.
    Light& light() const { return *light_; }

    /// From the top.
    const std::vector<Ref<ChunkManager>>& chunks() const { return m_TotaolGenratedChunk; }

    const PrapotionSections& section() const { return content_->sections.at(m_CurruntSection); }
    bool atLastSection() const { return m_CurruntSection + 1 == std::ssize(content_->sections); }
    /// The key that the faces in front share, if they do. Every chunk must be at rest.
    std::optional<std::string> setInFront() const;

    /// Puts the first section's chunks in their places.
    void StartGameGenration() { GenrateGameChunks(0); }
    /// Turns every chunk one step, alternately left and right. Ends when they are at rest.
    Task scramble();
    /// Lets the chunks fall off the screen.
    void dropChunks();
    /// Drops the chunks and sends those of the next section sliding in from above.
    Task GenrateSectionTwo();

protected:
    void lateUpdate() override;

private:
    /// Builds the chunks `lift` units above their places.
    void GenrateGameChunks(float lift);
    /// Only a turn gets a set counted, so one that stood ready by chance would seem to be ignored.
    Task breakUpSet();
    void lowerChunks(float duration);

    Ref<PrapositionData> content_;
    Ref<Light> light_;
    Ref<Object> pole_, m_SideDecorations_1, m_SideDecoration_2;
    AudioClip m_blockSlideClip;
    int m_CurruntSection = 0;
    std::vector<Ref<ChunkManager>> m_TotaolGenratedChunk;
};

} // namespace tolvan::proportion
