#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "frame/report/get_victory_card.h"

namespace tolvan {

/// Runs the three card pages: the cards that a level earned, the collection of all cards, and the pop-up
/// that shows one of either large.
class VictoryCardController : public Component {
public:
    /// Makes an inactive card under a parent.
    using Template = std::function<Object&(Object& parent)>;

    /// The three pages, built before the controller.
    struct Parts {
        Object& m_victorycanvas;
        GetVictoryCard m_allcards;
        /// Serves the training area, where there is no level and only the collection opens.
        bool m_training = false;

        CanvasGroup& m_victorycardpage;
        Button& closeVictoryCardBtn;
        /// Where the earned cards' slots go, made with `slotTemplate`.
        Object& slotParent;
        Template slotTemplate;

        CanvasGroup& m_allcardpage;
        Object& m_cardscrollcontainer;
        Object& m_collectiontitle;
        Object& m_collectiuonparent;
        Object& m_foundtitle;
        Object& m_tobefoundparent;
        Button& explore_Tolvan_Btn;
        /// Makes the collection's card views, under `m_collectiuonparent`.
        Template viewTemplate;

        CanvasGroup& m_victorycardpopuppage;
        /// Carries both kinds of view, disabled while it is hidden.
        Object& m_popupcard;
    };

    explicit VictoryCardController(const Parts& parts);

    static inline Ref<VictoryCardController> Instance;

    /// Opens the level's earned cards, or the collection when `m_training` is set.
    void _OpenVictoryCards();
    /// Closes the earned cards, and with them the dialogue that opened them.
    void _ExitVictoryCards();

    void _OpenOflineCards();
    void _CloseOfflineCards();

    void _OpenPopUpVictoryCard(const VictoryCardModel& earned);
    void _OpenPopUpVictoryCard(const _VictoryCard& card);
    void _ClosePopup();

    /// A card's picture; empty for an unknown slug.
    Sprite _GetVictoryCards(std::string_view slug) const { return m_allcards.picture(slug); }

    /// The earned cards' slots, in order; grows to as many as the level has cards.
    const std::vector<Ref<Object>>& earnedSlots() const { return m_staticcard; }
    /// The collection's card views, in order, once they are dealt.
    const std::vector<Ref<Object>>& collectionViews() const { return m_offlinecards; }

protected:
    void onCreate() override { claim(Instance, *this); }
    void onActivate() override;
    void onStart() override { start(fillCollection()); }

private:
    Task fillCollection();
    void dealEarnedCards();
    /// Deals the cards of the upload's answer again when it comes while they are shown.
    void onUploadAnswer();

    Ref<Object> m_victorycanvas;
    GetVictoryCard m_allcards;
    bool m_training;

    Ref<CanvasGroup> m_victorycardpage;
    Ref<Button> closeVictoryCardBtn;
    Ref<Object> slotParent;
    Template slotTemplate;
    std::vector<Ref<Object>> m_staticcard;
    std::vector<VictoryCardModel> final_victory_cards;

    Ref<CanvasGroup> m_allcardpage;
    Ref<Object> m_cardscrollcontainer;
    Ref<Object> m_collectiontitle;
    Ref<Object> m_collectiuonparent;
    Ref<Object> m_foundtitle;
    Ref<Object> m_tobefoundparent;
    Ref<Button> explore_Tolvan_Btn;
    Template viewTemplate;
    std::vector<Ref<Object>> m_offlinecards;
    std::vector<_VictoryCard> victory_cards;
    /// The collection is open.
    bool m_opening = false;

    Ref<CanvasGroup> m_victorycardpopuppage;
    Ref<Object> m_popupcard;
};

} // namespace tolvan
