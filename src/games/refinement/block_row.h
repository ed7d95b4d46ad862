#pragma once

#include "engine/ui/widgets.h"

namespace tolvan::refinement {

/// One block button: a coloured stone with a gem in it, and later a tick or a cross.
class RefinmentOptions : public Component {
public:
    struct Parts {
        Image& stone;
        Image& m_myIcon;
        /// Shines behind the block whose card is out.
        Object& glow;
    };

    explicit RefinmentOptions(const Parts& parts);

    bool m_amIopened = false;

    void showResult(bool right);
    const Image& stone() const { return *stone_; }
    const Image& icon() const { return *m_myIcon; }
    void shine(bool on) { glow_->setActive(on); }

private:
    Ref<Image> stone_, m_myIcon;
    Ref<Object> glow_;
};

/// The block for a place in the row, which decides its colour and its gem.
RefinmentOptions& buildBlock(Object& parent, int index, float size);

/// A section's blocks, standing on the bottom edge of this object. Many blocks shrink and pile up.
class BlockRow : public Component {
public:
    struct Parts {
        /// Asks for a tap, for as long as the child may choose.
        Object& prompt;
    };

    explicit BlockRow(const Parts& parts);

    /// The child has tapped the block of that index.
    Event<int> onChosen;

    void setUp(int count);
    void clear();
    RefinmentOptions& block(int index) const { return m_OptionsButtonsList.at(index); }
    /// The first block in row order that has not been opened.
    std::optional<int> firstUnopened() const;
    /// Marks a block as opened. From the first one on, the child cannot choose any more.
    RefinmentOptions& open(int index);

protected:
    void update() override;

private:
    void _AfterFisrtClickDisabledButtons();
    /// Sends a shine along the row, to remind an idle child.
    Task _AnimBlink();

    Ref<Object> prompt_;
    std::vector<Ref<RefinmentOptions>> m_OptionsButtonsList;
    std::vector<Ref<Button>> buttons_;
    TaskHandle shining_;
    float m_freeTime = 0;
};

} // namespace tolvan::refinement
