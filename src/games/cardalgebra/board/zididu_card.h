#pragma once

#include "engine/gfx/sprite.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "games/cardalgebra/algebra/equation.h"

namespace tolvan {
class Image;
}

namespace tolvan::cardalgebra {

class MainController;

/// The picture of a card's identity; empty when there is none.
Sprite cardSprite(int id);

/// One card of a term or of the deck.
class ZididuCard : public Component {
public:
    /// Builds the card's parts under its object.
    explicit ZididuCard(Object& root);

    int id() const { return m_itemJsonID; }
    MainController& owner() const;
    bool inDeck() const;
    /// Not for a deck card.
    CardPlace place() const;
    Vec2 position() const { return object().worldPosition().xy(); }

    /// Takes an identity and shows its picture.
    void _EnableSetup(int id);
    /// Takes a seat in its term and rests there at once.
    void seat(Row row, int index, Vec2 offset);
    /// Spins once and becomes its opposite.
    void turnOver(float seconds);

    /// Rises over the other cards, to be carried.
    void lift();
    /// Flies to its seat from wherever it is.
    void _SnapAnimation();
    void returnAtOnce();
    /// Swells and shrinks in its seat until it is next moved.
    void _BouncyAnimation();

protected:
    void animate() override;

private:
    int m_itemJsonID = 0;
    Row row_ = Row::Upper;
    int index_ = 0;
    /// Its seat, measured from its term.
    Vec2 m_startPos;
    Tween m_CardSequence;

    Image& m_BoxEffect;
    Image& m_mySprite;
    /// The whirl inside the zero card.
    Image& m_warmSprite;
};

} // namespace tolvan::cardalgebra
