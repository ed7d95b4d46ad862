#pragma once

#include "engine/ui/image.h"

namespace tolvan {

/// The cheer that greets a win: a word of praise on a sunburst, with confetti. It removes itself.
class WonEffect : public Component {
public:
    struct Parts {
        /// Shows the word.
        Image& m_textsprite;
        /// The words for two stars, and for three.
        std::vector<Sprite> m_twostar, m_threestar;
    };

    explicit WonEffect(const Parts& parts)
        : m_textsprite(parts.m_textsprite), m_twostar(parts.m_twostar), m_threestar(parts.m_threestar) {}

    /// Picks one of the words for two stars, or else one of the grander ones.
    void _ChangeSpriteAcording(int star);

private:
    Ref<Image> m_textsprite;
    std::vector<Sprite> m_twostar, m_threestar;
};

/// A template, built inactive.
Object& buildWonEffect(Object& canvas);

} // namespace tolvan
