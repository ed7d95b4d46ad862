/*
 * Builds the cheer as an inactive object and picks its word of praise from the star count. The
 * countdown to its removal begins on activation, so an inactive template stays in place.
 */
#include "frame/effects/won_effect.h"

#include "engine/scene/time.h"
#include "engine/ui/widgets.h"
#include "frame/effects/flourishes.h"
#include "frame/effects/pop_ups.h"
#include "services/layers.h"

namespace tolvan {

void WonEffect::_ChangeSpriteAcording(int star) {
    m_textsprite->sprite = rng().pick(star == 2 ? m_twostar : m_threestar);
}

Object& buildWonEffect(Object& canvas) {
    constexpr float m_destroyseconds = 4;
    Object& root = canvas.addChild("cheer").onLayer(layer::dialogue + 10).inactive();
    root.add<DestroyEffect>(m_destroyseconds);
    Object& badge = root.addChild("badge");
    badge.add<SinglePopUp>();
    // The rays and the word hang on the badge and so bounce in with it; the confetti hangs on the
    // root and is not scaled by that.
    addRays(badge.addChild("rays").sized(900, 900), theme::gold);
    root.addChild("confetti").add<ParticleSystem>(confetti());

    // The image starts with no sprite, so `_ChangeSpriteAcording` has to be called to give it a
    // word.
    Image& word = ui::image(badge.addChild("word").sized(860, 300), {});
    root.add<WonEffect>(WonEffect::Parts{
        .m_textsprite = word,
        .m_twostar = {"praise/great", "praise/super"},
        .m_threestar = {"praise/superb", "praise/bravo"},
    });
    return root;
}

} // namespace tolvan
