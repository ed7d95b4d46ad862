#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/report/get_victory_card.h"

namespace tolvan {

/// Shows an earned card when activated. With a button on its object, a tap opens the pop-up.
class VictoryCardDetailsHolder : public Component {
public:
    struct Parts {
        Text& m_titlename;
        Text& m_descriptiontext;
        Text& m_leveltext;
        Image& m_icon;
        Image& m_loadingfiller;
        /// Shown once the bar of a completed card is full.
        Object& completeMark;
    };

    explicit VictoryCardDetailsHolder(const Parts& parts)
        : m_titlename(parts.m_titlename), m_descriptiontext(parts.m_descriptiontext),
          m_leveltext(parts.m_leveltext), m_icon(parts.m_icon), m_loadingfiller(parts.m_loadingfiller),
          completeMark_(parts.completeMark) {}

    VictoryCardModel m_carddata;
    /// Where the bar stops.
    float m_filler = 0;

protected:
    void onActivate() override;
    void onDeactivate() override;

private:
    Ref<Text> m_titlename;
    Ref<Text> m_descriptiontext;
    Ref<Text> m_leveltext;
    Ref<Image> m_icon;
    Ref<Image> m_loadingfiller;
    Ref<Object> completeMark_;
    Tween filling_;
};

/// Shows a card of the collection when activated. With a button on its object, a tap opens the pop-up.
class VictoryAvailableCard : public Component {
public:
    struct Parts {
        Text& m_title;
        /// May be absent.
        Ref<Text> m_description;
        Text& m_levelcount;
        Image& m_icon;
        Image& m_filler;
        GetVictoryCard m_allcards;
    };

    explicit VictoryAvailableCard(const Parts& parts)
        : m_title(parts.m_title), m_description(parts.m_description), m_levelcount(parts.m_levelcount),
          m_icon(parts.m_icon), m_filler(parts.m_filler), m_allcards(parts.m_allcards) {}

    _VictoryCard m_carddata;

    Sprite _GetVictoryCards(std::string_view slug) const;
    void sendCardEvent(std::string_view event_type) const;

protected:
    void onActivate() override;
    void onDeactivate() override { filling_.kill(); }

private:
    void openPopUp();

    Ref<Text> m_title;
    Ref<Text> m_description;
    Ref<Text> m_levelcount;
    Ref<Image> m_icon;
    Ref<Image> m_filler;
    GetVictoryCard m_allcards;
    Tween filling_;
};

} // namespace tolvan
