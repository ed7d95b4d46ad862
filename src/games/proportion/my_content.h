#pragma once

#include "engine/ui/canvas_group.h"
#include "games/proportion/content.h"

namespace tolvan::proportion {

/// One face of a chunk.
class MyContent : public Component {
public:
    struct Parts {
        std::string m_Key;
        std::string m_MyHint;
        /// Golden, with a tick; transparent until the face has been matched.
        CanvasGroup& m_BackGrounImage;
    };

    explicit MyContent(Parts parts);

    const std::string& key() const { return m_Key; }
    const std::string& hint() const { return m_MyHint; }

    /// Whether it looks straight at the camera.
    bool inFront() const;
    void light();
    /// Shows it lit from the start.
    void lit();

private:
    std::string m_Key;
    std::string m_MyHint;
    Ref<CanvasGroup> m_BackGrounImage;
};

/// Paints a face of the block at that row on an object that is some 400 units high.
MyContent& addFace(Object& side, const PrapotionBlocks& block, const PrapotionFace& face, int row);

/// Each row of the column has a colour of its own.
Color rowColor(int row);

} // namespace tolvan::proportion
