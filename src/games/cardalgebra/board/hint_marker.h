#pragma once

#include "games/cardalgebra/board/hint_scripts.h"
#include "games/cardalgebra/board/main_controller.h"

namespace tolvan::cardalgebra {

/// A hand or an arrow that acts out a cue, over and over, and follows its term.
class HintMarker : public Component {
public:
    HintMarker(Cue cue, Ref<MainController> term) : cue_(cue), term_(std::move(term)) {}

    /// Whether a move on that term has made the cue needless. A cue without a term waits for a card.
    bool answeredBy(const MainController& operated) const;
    /// Whether a deck card laid on that side has made the cue needless.
    bool answeredBy(Side laidOn) const { return !term_ && cue_.side == laidOn; }

protected:
    void onCreate() override;
    void animate() override;

private:
    struct Path {
        Vec2 from;
        Vec2 to;
    };

    Path path() const;
    Vec2 onTerm(Vec2 offset) const;

    Cue cue_;
    Ref<MainController> term_;
    Ref<Image> picture_;
    float age_ = 0;
};

} // namespace tolvan::cardalgebra
