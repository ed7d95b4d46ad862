#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/report/get_victory_card.h"

namespace tolvan {

/// Shows an earned card when activated. With a button on its object, a tap opens the pop-up.
class VictoryCardDetailsHolder : public Component {
public:
    Ref<Text> m_titlename;
    Ref<Text> m_descriptiontext;
    Ref<Text> m_leveltext;
    Ref<Image> m_icon;
    Ref<Image> m_loadingfiller;
    /// Shown once the bar of a completed card is full.
    Ref<Object> completeMark;

    VictoryCardModel m_carddata;
    /// Where the bar stops.
    float m_filler = 0;

protected:
    void onActivate() override;
    void onDeactivate() override;

private:
    Tween filling_;
};

/// Shows a card of the collection when activated. With a button on its object, a tap opens the pop-up.
class VictoryAvailableCard : public Component {
public:
    Ref<Text> m_title;
    /// May be empty.
    Ref<Text> m_description;
    Ref<Text> m_levelcount;
    Ref<Image> m_icon;
    Ref<Image> m_filler;
    GetVictoryCard m_allcards;

    _VictoryCard m_carddata;

    Sprite _GetVictoryCards(std::string_view slug) const;
    void sendCardEvent(std::string_view event_type) const;

protected:
    void onActivate() override;
    void onDeactivate() override { filling_.kill(); }

private:
    void openPopUp();

    Tween filling_;
};

} // namespace tolvan
