#pragma once

#include "engine/ui/image.h"

namespace tolvan {

/// Marks an object as one of a question's answers. Its background starts out invisible.
class IamAnswer : public Component {
public:
    IamAnswer(Image& background, int answer) : m_BgImage(background), m_Answer(answer) {}

    Image& background() const { return m_BgImage; }
    int answer() const { return m_Answer; }

protected:
    void onStart() override { m_BgImage->color.a = 0; }

private:
    Ref<Image> m_BgImage;
    int m_Answer;
};

} // namespace tolvan
