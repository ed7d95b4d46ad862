/*
 * Plays the game's clips on two channels, so that a clip on one can sound over a clip on the
 * other. The result screen relies on this: the victory clip goes to the first and the stars to the
 * second.
 */
#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace tolvan::cardalgebra {

/// The game's two sources of sound, and its clips. A new clip cuts off the one playing on its source.
class ZididuSound : public Component {
public:
    static inline Ref<ZididuSound> Instance;

    // The clips are static, so callers can name one without an instance. The tutorial has its own
    // clips with some of the same paths, such as this one, so a renamed asset has to change there
    // too.
    static inline const AudioClip m_backButtonClip{"ui/next"};
    static inline const AudioClip m_warmCardclip{"cardalgebra/zero"};
    static inline const AudioClip m_cardAdded{"cardalgebra/added"};
    static inline const AudioClip m_TurningCard{"cardalgebra/turn"};
    static inline const AudioClip m_OneCardSound{"cardalgebra/one"};
    static inline const AudioClip m_aditionRight{"cardalgebra/cancel"};
    static inline const AudioClip m_fractionRight{"cardalgebra/divide"};
    static inline const AudioClip m_matched{"cardalgebra/matched"};
    static inline const AudioClip m_SwapedClip{"cardalgebra/snap_back"};
    static inline const AudioClip m_genrationSound{"cardalgebra/deal"};
    static inline const AudioClip m_hintSound{"ui/hint_open"};
    static inline const AudioClip m_laserSound{"cardalgebra/laser"};
    static inline const AudioClip m_eating{"cardalgebra/eating"};
    static inline const AudioClip m_VictoryClip{"game/complete"};
    static inline const AudioClip m_starSound{"ui/each_star"};

    void _PlayOneShotClip(const AudioClip& clip) { m_curruntAudioSource.play(clip); }
    void _PlayClipInSecondarySource(const AudioClip& clip) { m_SeconderySource.play(clip); }
    void _MatchedSound() { _PlayOneShotClip(m_matched); }
    /// Plays to its end even when the button loads another scene.
    void _ButtonSound() { audio().play(m_backButtonClip); }

protected:
    void onCreate() override { claim(Instance, *this); }

private:
    AudioChannel m_curruntAudioSource;
    // Stars come 0.4 s apart on this channel, so a longer star sound is cut off by the next star.
    AudioChannel m_SeconderySource;
};

} // namespace tolvan::cardalgebra
