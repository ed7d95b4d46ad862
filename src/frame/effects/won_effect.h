#pragma once

#include "engine/ui/image.h"

namespace tolvan {

/// The cheer that greets a win: a word of praise on a sunburst, with confetti. It removes itself.
class WonEffect : public Component {
public:
    Ref<Image> m_textsprite;
    std::vector<Sprite> m_twostar, m_threestar;

    /// Picks one of the words for two stars, or else one of the grander ones.
    void _ChangeSpriteAcording(int star);
};

/// A template, built inactive.
Object& buildWonEffect(Object& canvas);

} // namespace tolvan
