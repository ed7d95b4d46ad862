#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "games/discount/content.h"

namespace tolvan::discount {

inline constexpr Vec2 cardSize{440, 300};

enum class Face { Normal, Right, Wrong };

/// A money card, which is a banknote, or a discount card, which is a price tag. Cards are reused.
class Card : public Component {
public:
    struct Parts {
        Image& m_mainImage;
        Image& m_Icon;
        /// A tick or a cross, so that the faces differ by more than their colour.
        Image& badge;
        Text& m_UppderText;
        /// A money card has neither the lower text nor the label that slides into place.
        Ref<Text> m_LowerText{};
        Ref<Object> m_DiscountImage{};
        Sprite m_normalsprite, m_rightsprite, m_wrongsprite;
    };

    explicit Card(const Parts& parts);

    const Items& option() const { return option_; }
    Vec2 home() const { return m_MyAnchorPos; }
    /// What bounces and shakes, without the badge.
    Object& face() const { return m_mainImage.object(); }

    /// Shows an option, with a plain face.
    void DataAssign(const Items& option, Sprite icon);
    /// Activates the card at a place and lets it grow from nothing.
    void appear(Vec2 place);
    void showFace(Face face);

    /// Lifts the card and keeps it hopping. If another hop was under way, it first settles at that scale.
    void StartSqquesnceOfRightCard(std::optional<float> settledScale);
    /// Returns whether it was hopping.
    bool StopSeqenceOfRightCard();

private:
    Task DiscountCardAnimation();
    Task highlight();

    Image& m_mainImage;
    Image& m_Icon;
    Image& badge_;
    Text& m_UppderText;
    Ref<Text> m_LowerText;
    Ref<Object> m_DiscountImage;
    Sprite m_normalsprite, m_rightsprite, m_wrongsprite;

    Items option_;
    Vec2 m_MyAnchorPos;
    Tween m_CardSequence;
};

/// Both are built active and at their full size.
Card& buildMoneyCard(Object& parent);
Card& buildDiscountCard(Object& parent);

} // namespace tolvan::discount
