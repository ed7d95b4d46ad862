#pragma once

#include "engine/gfx/sprite.h"
#include "engine/tween/tween.h"
#include "games/inversion/content.h"
#include "games/inversion/pair_dealer.h"

namespace tolvan::inversion {

enum class Power { Shrink, Snow, Blast, Bow };
inline constexpr int powerCount = 4;

/// One balloon: what it stands for, and how it looks and moves. Its object is tagged "blue" or "green".
class BalloonModal : public Component {
public:
    /// The opacity of a balloon, and of one that cannot be the selected one's partner.
    static constexpr float visibale = 0.8f;
    static constexpr float Invisible = 0.3f;

    /// `pair` is the one that `deal` names.
    BalloonModal(Deal deal, const pairs& pair)
        : deal(deal), MyWord(pair.options.at(deal.side)), pair_(pair) {}

    const Deal deal;
    const std::string MyWord;
    std::optional<Power> powerid;

    const pairs& pair() const { return pair_; }
    float size() const { return object().size().x; }
    /// Takes no time when `seconds` is 0. The collider has its new size at once either way.
    void resize(float size, float seconds);

    void givePower(Power power);
    void setOpacity(float alpha);
    void showRing(bool shown);
    /// Holds it where it is, with its rope, ring and badge still.
    void freeze(bool frozen);
    /// Leaves nothing of it to see but its badge.
    void hideSkin();

private:
    const pairs pair_;
    Tween growth_;
};

/// A balloon that is only a picture, with its "Text", "Selected" and "Rope".
Object& drawBalloon(Object& object, Side side, std::string word, float size);
Sprite badgeOf(Power power);

/// A balloon at the bottom of `sky`, which it takes a minute or two to rise through. `pair` is the one that
/// `deal` names.
BalloonModal& buildBalloon(Object& sky, Deal deal, const pairs& pair, float size);

} // namespace tolvan::inversion
