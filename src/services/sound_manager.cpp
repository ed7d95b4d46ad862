/*
 * Builds the sound hub and plays its effects and music, while moving the mentor's portrait in time
 * with the voice. Each kind of sound has its own audio source, so that starting music does not cut
 * off a voice or an effect. The voice streaming itself only meets this code through
 * _voiceAudioSource, whose state lateUpdate reads each frame.
 */
#include "services/sound_manager.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/widgets.h"
#include "services/layers.h"

#include <cmath>

namespace tolvan {
namespace {

constexpr float musicVolume = 0.55f;

AudioSource& addSource(Object& object, AudioSourceOptions options = {}) {
    return object.add<AudioSource>(AudioClip(), options);
}

ParticleSettings sparkles() {
    return {.sprites = {"ui/sparkle"},
            .colors = {theme::gold, theme::white},
            .rate = 7,
            .loop = true,
            .prewarm = true,
            .radius = 20,
            .lifetime = {1.2f, 1.5f},
            .speed = {75, 90},
            .spin = {-90, 90},
            .size = {36, 54},
            .endScale = 0.6f};
}

} // namespace

void SoundManager::onCreate() {
    if (Instance.get() != this)
        object().destroy();
}

void SoundManager::lateUpdate() {
    Object& portrait = _speakingZarel->object();
    if (!portrait.active())
        return;
    // Two beats that drift against each other look like speech rather than a metronome.
    const double time = _voiceAudioSource->isPlaying() ? gameTime().realNow() : 0;
    // The two waves add up to at most 6 units either way, 4 from the first and 2 from the second.
    const auto bob = static_cast<float>(4 * std::sin(9 * time) + 2 * std::sin(14.3 * time));
    portrait.at(speakerPosition + Vec2{0, bob}).turned(static_cast<float>(2.5 * std::sin(3.1 * time)));
}

void SoundManager::_PlayOneShotClip(const AudioClip& playthis) {
    if (playthis)
        m_oneShotAudioSource->play(playthis);
}

void SoundManager::_PlayOneShotClip(const AudioClip& playthis, int) {
    if (playthis)
        _secondaryAudioSource->play(playthis);
}

void SoundManager::_PlaySingleClip(const AudioClip& playthis, float delay) {
    // The clip is captured by value, because the caller's reference may be gone when the delay
    // ends.
    if (playthis)
        callAfter(delay, [this, playthis] { _secondaryAudioSource->playOneShot(playthis); });
}

void SoundManager::_StarSound(int stars) {
    // A result outside 1 to 3 makes no sound at all.
    if (stars < 1 || stars > 3)
        return;
    // Two stars play m_star_2 with the claps over it, while one star plays m_star_1 alone.
    _PlaySingleClip(stars == 3 ? m_star_3 : stars == 2 ? m_star_2 : m_star_1, 0);
    if (stars > 1)
        _PlaySingleClip(m_Claps, 0);
}

void SoundManager::_PlayGameplayLoopedSound() {
    // The function pointer is null until it has been set, and the ordinary gameplay music is
    // chosen then.
    const bool practice = isPracticeMode && isPracticeMode();
    m_loopedaudiosource->play(practice ? m_prcticegameplayclip : m_introgameplayclip);
}

SoundManager& addSoundManager(Object& parent) {
    Object& root = addCanvas(parent, "sound").onLayer(layer::speaker);
    SoundManager& manager = root.add<SoundManager>();
    manager.m_oneShotAudioSource = addSource(root);
    manager.m_LoopAUdioSource = addSource(root.addChild("loop"), {.loop = true});
    manager._secondaryAudioSource = addSource(root.addChild("secondary"));
    manager._voiceAudioSource = addSource(root.addChild("voice"));
    manager.m_loopedaudiosource = addSource(root.addChild("music"), {.volume = musicVolume, .loop = true});

    Object& portrait = root.addChild("speaker").inactive().anchored(anchor::topLeft).sized(160, 160);
    manager._speakingZarel = ui::image(portrait, "characters/zarel_portrait");
    // A child of the portrait, so hiding the portrait hides the sparkles too. Their layer is one
    // below the speaker's.
    manager._fireAnim =
        portrait.addChild("sparkles").onLayer(layer::speaker - 1).add<ParticleSystem>(sparkles());
    return manager;
}

} // namespace tolvan
