#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/image.h"
#include "games/division/answer_calculator.h"

namespace tolvan::division {

/// The blocks of one option. It sits on the column, whose button takes a block off; the button of the
/// base that carries the column adds one.
class Stack : public Component {
public:
    static constexpr int mostBlocks = 10;

    struct Parts {
        OptionModle option;
        /// Makes a block on the column.
        std::function<Image&(Object& column)> block;
        /// Rides on the topmost block, to show that a tap takes it off.
        Object& minusSign;
    };

    explicit Stack(Parts parts);

    const OptionModle option;
    /// A block was added or taken off.
    Event<> onChanged;

    int Count() const { return static_cast<int>(stackItems.size()); }
    void push();
    void pop();
    /// Adds blocks in silence, for a picture of the game.
    void preset(int blocks);

protected:
    void update() override;

private:
    Object& stackBlock();
    void refuse();
    void changed();

    std::function<Image&(Object& column)> block_;
    Ref<Object> minusSign_;
    const AudioClip m_tapClip{"division/tap"};
    const AudioClip m_dePopClip{"division/take_off"};
    const AudioClip m_fullStackClip{"division/full"};

    std::vector<Ref<Image>> stackItems;
    /// Blocks that were taken off and are still flying away.
    std::vector<Ref<Image>> itemToRemove;
};

/// Builds the stack for the option at `index` of `count`, in its place across the parent's width.
Stack& buildStack(Object& parent, const OptionModle& option, int index, int count);

} // namespace tolvan::division
