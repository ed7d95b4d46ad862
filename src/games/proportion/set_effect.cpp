/*
 * Plays the show for a matched set as one task on real time: sound and sunburst first, then the
 * dimmed light, the glow and the stars, and two seconds later the fades and the finished event.
 * The tweens and particles run beside the task, which only times their starts. That is why play
 * clears old tweens from the sunburst and the glow before it uses them again.
 */
#include "games/proportion/set_effect.h"

#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "games/proportion/scenery.h"
#include "services/sound_manager.h"

namespace tolvan::proportion {
namespace {

// A factor on the beam's own width of 1.5 units, which gives 4.95 at rest and 5.55 at the widest
// point of the pulse.
constexpr float glowWidth = 3.3f;

} // namespace

SetEffect::SetEffect(Parts parts)
    : m_DirectionLight(parts.m_DirectionLight), m_GlowingObject(parts.m_GlowingObject),
      m_RotatorEffect(parts.m_RotatorEffect), m_CompleteParticle(parts.m_CompleteParticle),
      m_facecompleteClip(std::move(parts.m_facecompleteClip)) {}

void SetEffect::OnCompleteAnimation(Vec3 foot) {
    // The next set may be matched before the last one's show is quite over.
    stopAllTasks();
    // A show that was stopped never reaches its last line, so onFinished comes only from the one
    // that is left to run out.
    start(play(foot));
}

Task SetEffect::play(Vec3 foot) {
    SoundManager::Instance->_PlayOneShotClip(m_facecompleteClip);
    Object& rotator = m_RotatorEffect->object();
    // The spin lasts 3 s, longer than the show itself. One left over from the last match would
    // compete with the new one for the angle.
    tween::killAll(rotator);
    rotator.turned(0).position = foot;
    tween::fade(m_RotatorEffect, 0.7f, 0.3f);
    // By 0.1 + 2 + 0.3 = 2.4 s the sunburst has faded out, so the child does not see the spin stop
    // at 3 s.
    tween::rotate(rotator, -400, 3, {.ease = Ease::Linear});
    co_await realSeconds(0.1f);

    shine(0.7f);
    Object& glow = m_GlowingObject->object();
    tween::killAll(glow);
    // Back to the base width first, as a pulse that was cut short may have left the beam wider.
    glow.scale.x = glowWidth;
    tween::to(glow, glow.scale.x, glowWidth + 0.4f, 0.4f, {.loops = 6, .yoyo = true});
    tween::fade(m_GlowingObject, 1, 0.2f);
    m_CompleteParticle->play();
    co_await realSeconds(2);

    tween::fade(m_RotatorEffect, 0, 0.3f);
    tween::fade(m_GlowingObject, 0, 0.2f);
    shine(1);
    co_await realSeconds(0.2f);
    // Comes about 2.3 s after the start, while the light is still on its way back, since shine
    // takes a full second.
    onFinished.raise();
}

void SetEffect::shine(float intensity) {
    tween::to(m_DirectionLight->object(), m_DirectionLight->intensity, intensity, 1);
}

SetEffect& buildSetEffect(Object& board, Light& light) {
    Object& holder = board.addChild("set effect").onLayer(depth::glow);
    // The beam and the sunburst start out clear and the stars wait for play(), so nothing shows
    // before the first match.
    Image& glow = holder.addChild("glow")
                      .at(0, 3)
                      .sized(1.5f, columnHeight)
                      .add<Image>("proportion/beam", theme::clear);
    Image& rotator = ui::image(holder.addChild("rotator").sized(8, 8), "ui/rays", theme::clear);
    // The stars get a layer in front of the column's pole, while the holder's layer lies behind
    // it.
    ParticleSystem& stars = holder.addChild("stars")
                                .at(0, 3)
                                .onLayer(depth::stars)
                                .add<ParticleSystem>(ParticleSettings{.sprites = {"ui/sparkle"},
                                                                      .colors = {theme::gold, theme::white},
                                                                      .burst = 24,
                                                                      .rate = 26,
                                                                      .duration = 1.2f,
                                                                      .playOnActivation = false,
                                                                      .box = {6, 13},
                                                                      .lifetime = {0.6f, 1.1f},
                                                                      .speed = {1, 3},
                                                                      .direction = {70, 110},
                                                                      .spin = {-120, 120},
                                                                      .size = {0.3f, 0.7f},
                                                                      .fadeIn = 0.2f});
    return holder.add<SetEffect>(SetEffect::Parts{.m_DirectionLight = light,
                                                  .m_GlowingObject = glow,
                                                  .m_RotatorEffect = rotator,
                                                  .m_CompleteParticle = stars,
                                                  .m_facecompleteClip = AudioClip("proportion/set_matched")});
}

} // namespace tolvan::proportion
