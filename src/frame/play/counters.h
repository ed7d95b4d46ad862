#pragma once

#include "engine/ui/image.h"

namespace tolvan {

/// The lives, as a row of hearts that empties from the left. Many hearts shrink to fit.
class Hearts : public Component {
public:
    /// Empties the row from its other end.
    bool emptiesFromRight = false;

    void setUp(int lives);
    /// Empties the next heart, if one is left.
    void loseOne();
    int left() const { return static_cast<int>(hearts_.size()) - lost_; }

private:
    std::vector<Ref<Image>> hearts_;
    int lost_ = 0;
};

/// The way to the win, as a row of dots that turn into ticks. Many dots shrink to fit.
class ProgressDots : public Component {
public:
    void setUp(int count);
    int count() const { return static_cast<int>(ticks_.size()); }
    /// Pops a tick into a dot, or a cross. A dot that does not exist is passed over.
    void mark(int index, bool right = true);
    /// The dot itself, for a game that colours it.
    Image& dot(int index) const { return ticks_.at(index)->object().parent()->get<Image>(); }

private:
    std::vector<Ref<Image>> ticks_;
};

} // namespace tolvan
