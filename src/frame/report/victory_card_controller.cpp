/*
 * Opens, fills and closes the earned cards, the collection and the pop-up. Earned cards come from
 * the upload's answer when it is there and otherwise from the details the level started with; if
 * the answer arrives while their page is open, they are dealt again. In training the same entry
 * point opens the collection, which is filled once, a second after the start. All pages close
 * through fadeOut, and the work that must wait until a page is hidden runs in its callback.
 */
#include "frame/report/victory_card_controller.h"

#include "frame/dialogue/dialogue_system.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"
#include "frame/level/extract_game_start_page.h"
#include "frame/report/victory_card_views.h"
#include "services/sound_manager.h"

namespace tolvan {
namespace {

void fadeIn(CanvasGroup& page) {
    page.object().setActive(true);
    page.interactable = true;
    tween::fade(page, 1, 0.3f);
}

/// Does nothing for a page that is closed or already on its way out.
void fadeOut(CanvasGroup& page, std::function<void()> hidden) {
    if (!page.object().active() || !page.interactable)
        return;
    // Cleared before the fade starts, so a second close during these 0.2 seconds returns above and
    // `hidden` runs once. Other methods read the same flag to tell an open page from a closing
    // one.
    page.interactable = false;
    // A fade-in that is still running would work against the fade-out on the same alpha.
    tween::killAll(page.object());
    // Holds the page by reference, so the page must outlive the fade. It is already inactive when
    // `hidden` runs.
    const auto hide = [&page, hidden = std::move(hidden)] {
        page.object().setActive(false);
        hidden();
    };
    tween::fade(page, 0, 0.2f, {.then = hide});
}

void playOpening(float delay) {
    SoundManager& sound = SoundManager::Instance;
    sound._PlaySingleClip(sound.m_victorycardopen, delay);
}

void playClosing() {
    SoundManager& sound = SoundManager::Instance;
    sound._PlayOneShotClip(sound.m_uidisutionclip, 1);
}

template <class View, class Card>
void showOn(Object& object, const Card& card) {
    View& view = object.get<View>();
    // The card is set before the view is enabled and its object activated, so the view has its
    // data when it wakes.
    view.m_carddata = card;
    view.setEnabled(true);
    object.setActive(true);
}

/// The level's details tell how far the child had got before playing. The server's answer to the
/// upload counts the win as well, with the stars it earned, unless the upload failed or the server
/// leaves the cards out.
std::optional<std::vector<VictoryCardModel>> cardsAfterTheWin() {
    if (!DataToBeSent::Instance || !DataToBeSent::Instance->m_dataUploded ||
        DataToBeSent::Instance->uploadFailed())
        return std::nullopt;
    const Json answer = Json::parse(DataToBeSent::Instance->GameEndDataResponce);
    const Json& cards = answer["game_end"][GameStartPageModal::SUCCESSVICTORYCARDS];
    // A missing list gives no value, and the caller falls back to the earlier cards. An empty
    // array is a real answer and gives zero cards.
    if (!cards.isArray())
        return std::nullopt;
    return fromJson<std::vector<VictoryCardModel>>(cards);
}

std::vector<VictoryCardModel> cardsBeforePlay() {
    if (!ExtractGameStartPage::Instance)
        return {};
    return ExtractGameStartPage::Instance->GSPM.final_victory_cards;
}

} // namespace

VictoryCardController::VictoryCardController(const Parts& parts)
    : m_victorycanvas(parts.m_victorycanvas), m_allcards(parts.m_allcards), m_training(parts.m_training),
      m_victorycardpage(parts.m_victorycardpage), closeVictoryCardBtn(parts.closeVictoryCardBtn),
      slotParent(parts.slotParent), slotTemplate(parts.slotTemplate), m_allcardpage(parts.m_allcardpage),
      m_cardscrollcontainer(parts.m_cardscrollcontainer), m_collectiontitle(parts.m_collectiontitle),
      m_collectiuonparent(parts.m_collectiuonparent), m_foundtitle(parts.m_foundtitle),
      m_tobefoundparent(parts.m_tobefoundparent), explore_Tolvan_Btn(parts.explore_Tolvan_Btn),
      viewTemplate(parts.viewTemplate), m_victorycardpopuppage(parts.m_victorycardpopuppage),
      m_popupcard(parts.m_popupcard) {}

void VictoryCardController::onActivate() {
    listen(GameEndPage::_OnGameEndDataReceved, &VictoryCardController::onUploadAnswer);
}

Task VictoryCardController::fillCollection() {
    victory_cards = _CardCollection::shipped().victory_cards;
    co_await seconds(1);
    for (const _VictoryCard& card : victory_cards) {
        m_offlinecards.push_back(m_collectiuonparent->spawn(viewTemplate));
        showOn<VictoryAvailableCard>(m_offlinecards.back(), card);
    }
    // These parts are switched on after the loop, when every card of the collection is in place.
    for (Object& part : {m_collectiontitle, m_collectiuonparent, m_foundtitle, m_tobefoundparent})
        part.setActive(true);
    explore_Tolvan_Btn->object().setActive(m_training);
}

void VictoryCardController::_OpenVictoryCards() {
    if (m_training)
        return _OpenOflineCards();
    // Also true while the page is fading out. Going on would add the close handler a second time.
    if (m_victorycardpage->object().active())
        return;
    closeVictoryCardBtn->onClick.add(*this, &VictoryCardController::_ExitVictoryCards);
    m_victorycanvas->setActive(true);
    fadeIn(m_victorycardpage);
    // Uses what is known now; an answer that comes later reaches the page through onUploadAnswer.
    final_victory_cards = cardsAfterTheWin().value_or(cardsBeforePlay());
    playOpening(1);
    dealEarnedCards();
}

void VictoryCardController::onUploadAnswer() {
    if (!m_victorycardpage->object().active() || !m_victorycardpage->interactable)
        return;
    // Without usable cards in the answer, those already dealt stay as they are.
    if (std::optional<std::vector<VictoryCardModel>> after = cardsAfterTheWin()) {
        final_victory_cards = std::move(*after);
        dealEarnedCards();
    }
}

void VictoryCardController::dealEarnedCards() {
    // Slots are kept and reused between deals. Hiding them all first means that going from three
    // cards to two leaves the third slot hidden.
    for (Object& slot : m_staticcard)
        slot.setActive(false);
    while (m_staticcard.size() < final_victory_cards.size())
        m_staticcard.push_back(slotParent->spawn(slotTemplate));

    for (std::size_t i = 0; i < final_victory_cards.size(); ++i) {
        // Each card starts at no size and tilted, to alternate sides, and the two tweens bring it
        // to full size and upright. A new deal resets both, so the entrance plays again.
        Object& slot = m_staticcard[i]->scaled(0).turned(i % 2 == 0 ? -24 : 24);
        showOn<VictoryCardDetailsHolder>(slot, final_victory_cards[i]);
        tween::scale(slot, 1, 0.3f, {.ease = Ease::OutBack});
        tween::rotate(slot, 0, 1, {.ease = Ease::OutElastic});
        storeEarnedCard(final_victory_cards[i].victory_card.slug);
    }
}

void VictoryCardController::_ExitVictoryCards() {
    // Pairs with the add in _OpenVictoryCards, so each opening has exactly one handler.
    closeVictoryCardBtn->onClick.remove(*this);
    fadeOut(m_victorycardpage, [this] {
        m_victorycanvas->setActive(false);
        if (DialogueSystem::Instance)
            DialogueSystem::Instance->_AutoFinishAfterVictoryCards();
    });
}

void VictoryCardController::_OpenOflineCards() {
    if (m_opening)
        return;
    // Stays set until the closing fade has ended, so the collection cannot be opened again while
    // it is still disappearing.
    m_opening = true;
    playOpening(0);
    m_victorycanvas->setActive(true);
    fadeIn(m_allcardpage);
}

void VictoryCardController::_CloseOfflineCards() {
    fadeOut(m_allcardpage, [this] {
        playClosing();
        m_victorycanvas->setActive(false);
        // Puts the list back to its start for the next opening, once nobody can see it jump.
        m_cardscrollcontainer->position.y = 0;
        m_opening = false;
    });
}

void VictoryCardController::_OpenPopUpVictoryCard(const VictoryCardModel& earned) {
    fadeIn(m_victorycardpopuppage);
    showOn<VictoryCardDetailsHolder>(m_popupcard, earned);
}

void VictoryCardController::_OpenPopUpVictoryCard(const _VictoryCard& card) {
    fadeIn(m_victorycardpopuppage);
    showOn<VictoryAvailableCard>(m_popupcard, card);
}

void VictoryCardController::_ClosePopup() {
    fadeOut(m_victorycardpopuppage, [this] {
        playClosing();
        m_popupcard->setActive(false);
        // The pop-up's object carries both views and an opening enables just one of them. Both are
        // disabled here, since otherwise the view of the last card would still be on when a card
        // of the other kind is shown.
        m_popupcard->get<VictoryCardDetailsHolder>().setEnabled(false);
        m_popupcard->get<VictoryAvailableCard>().setEnabled(false);
    });
}

} // namespace tolvan
