#pragma once

#include "engine/ui/text.h"

namespace tolvan::proportion {

/// A label on the canvas that keeps level with a chunk. It is built with a scale of 0.
class TextPositions : public Component {
public:
    Ref<Text> m_TextOfType;
    Ref<Object> chunk;

protected:
    void lateUpdate() override;
};

/// Names a chunk's kind of value, on its right.
TextPositions& addTypeLabel(Object& stage);
/// Explains a chunk's front face, on its left.
TextPositions& addHintLabel(Object& stage);

} // namespace tolvan::proportion
