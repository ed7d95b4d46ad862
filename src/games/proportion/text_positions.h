#pragma once

#include "engine/ui/text.h"

namespace tolvan::proportion {

/// A label on the canvas that keeps level with a chunk. It is built with a scale of 0.
class TextPositions : public Component {
public:
    explicit TextPositions(Text& m_TextOfType) : m_TextOfType(m_TextOfType) {}

    void setText(std::string text);
    /// Keeps level with this chunk from now on.
    void follow(Ref<Object> chunk) { chunk_ = chunk; }
    bool following() const { return static_cast<bool>(chunk_); }

protected:
    void lateUpdate() override;

private:
    Ref<Text> m_TextOfType;
    Ref<Object> chunk_;
};

/// Names a chunk's kind of value, on its right.
TextPositions& addTypeLabel(Object& stage);
/// Explains a chunk's front face, on its left.
TextPositions& addHintLabel(Object& stage);

} // namespace tolvan::proportion
