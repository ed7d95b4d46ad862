#pragma once

#include "engine/audio/audio_clip.h"
#include "games/discount/card.h"
#include "games/discount/correct_card.h"
#include "games/discount/discounting_icon_feeder.h"

namespace tolvan::discount {

/// Owns the cards, which are its object's children, and shows on them what the rules decide.
class GamePlayMaker : public Component {
public:
    struct Parts {
        DiscountingIconFeeder& feeder;
        /// Dims the stall from a wrong tap until the next tap.
        Object& m_DaragBackground;
    };

    explicit GamePlayMaker(const Parts& parts);

    Event<Card&> E_Clicked_Event;

    /// Makes every card that a level needs, so that none is made during play.
    void PoolPobjects(const std::vector<SectionsOfDiscount>& sections);
    void placeCards(const std::vector<Items>& options);
    /// Gives every card a little bounce, to show that the time for tapping has come.
    void inviteTaps();
    void allowTaps(bool allowed) { object().get<CanvasGroup>().interactable = allowed; }

    /// Puts an answer card in a card's place.
    void take(Card& card);
    void markWrong(Card& card);
    void clearWrongMark();
    /// Points out the card with that sequence number, if there is one.
    void highlight(int sequence);
    /// After a time-out: everything tumbles off the shelves.
    void throwCardsAway();
    /// Hides all the section's cards, which are then free for the next.
    void clearShelves();

private:
    bool stopHighlight();

    DiscountingIconFeeder& feeder_;
    Object& m_DaragBackground;
    const AudioClip m_spwanAnswerClip{"discount/deal"};

    std::vector<Ref<Card>> m_DiscountCardList, m_MoneyCardList;
    std::vector<Ref<CorrectCard>> m_CorrectCardList;
    /// This section's cards, taken ones included, and its answer cards.
    std::vector<Ref<Card>> m_TotalGenratedCards;
    std::vector<Ref<CorrectCard>> m_CorrectCards;
    Ref<Card> Rightobj, m_WrongObj;
};

} // namespace tolvan::discount
