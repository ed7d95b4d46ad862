/*
 * Deals a section's cards from pools, swaps taken ones for receipts and clears everything away
 * again. PoolPobjects must run first, since placeCards and take only search the pools and fail
 * when nothing is free. An object's active flag is what marks it as used, so activating takes it
 * from its pool and deactivating gives it back. The lists of the current section decide what is
 * highlighted, thrown away and cleared.
 */
#include "games/discount/game_play_maker.h"

#include "games/discount/card_layout.h"
#include "services/sound_manager.h"

#include <algorithm>

namespace tolvan::discount {
namespace {

template <class T>
T& firstFree(const std::vector<Ref<T>>& pool) {
    // A caller must activate what it gets before asking again, or it gets the same one twice.
    for (T& card : pool)
        if (!card.object().active())
            return card;
    fail("the pool of cards is used up");
}

} // namespace

GamePlayMaker::GamePlayMaker(const Parts& parts)
    : feeder_(parts.feeder), m_DaragBackground(parts.m_DaragBackground) {}

void GamePlayMaker::PoolPobjects(const std::vector<SectionsOfDiscount>& sections) {
    // Each pool is as large as the largest section, because one section may be all money or all
    // discount cards. Sections of 4 and 9 cards give 9 of each kind; smaller levels still get 6.
    std::size_t poolSize = 6;
    for (const SectionsOfDiscount& section : sections)
        poolSize = std::max(poolSize, section.ItemsList.size());
    const auto pooled = [this](Card& card) -> Card& {
        card.object().inactive().get<Button>().onClick.add(card,
                                                           [this, &card] { E_Clicked_Event.raise(card); });
        return card;
    };
    // The receipts are added last and stand for all three pools, which grow in step. A second call
    // only adds what is lacking.
    while (m_CorrectCardList.size() < poolSize) {
        m_DiscountCardList.push_back(pooled(buildDiscountCard(object())));
        m_MoneyCardList.push_back(pooled(buildMoneyCard(object())));
        m_CorrectCardList.push_back(buildCorrectCard(object()));
        m_CorrectCardList.back()->object().inactive();
    }
}

void GamePlayMaker::placeCards(const std::vector<Items>& options) {
    const CardLayout layout = layOutCards(static_cast<int>(options.size()));
    // The places are in scaled units, so the scale belongs on the parent. Twelve cards stand four
    // to a shelf at scale 0.5, and receipts shrink with them.
    object().scaled(layout.scale);
    for (std::size_t index = 0; index < options.size(); ++index) {
        Card& card = firstFree(options[index].isDiscount() ? m_DiscountCardList : m_MoneyCardList);
        card.DataAssign(options[index], feeder_.GeIcon());
        card.appear(layout.places.at(index));
        m_TotalGenratedCards.push_back(card);
    }
    SoundManager::Instance->_PlayOneShotClip(m_spwanAnswerClip);
}

void GamePlayMaker::inviteTaps() {
    for (Card& card : m_TotalGenratedCards)
        tween::punchScale(card.face(), 0.08f, 0.4f, 2);
}

void GamePlayMaker::take(Card& card) {
    card.object().setActive(false);
    feeder_.TurnOnEffct(card.object().worldPosition());
    CorrectCard& answer = firstFree(m_CorrectCardList);
    // The home place is used because a highlighted card may be lifted off it. The taken card stays
    // in the section's list until clearShelves.
    answer.appear(card.home(), card.option().Attempted);
    m_CorrectCards.push_back(answer);
}

void GamePlayMaker::markWrong(Card& card) {
    m_WrongObj = card;
    card.showFace(Face::Wrong);
    tween::shake(card.face(), {16, 0}, 0.4f, 6);
    m_DaragBackground.setActive(true);
}

void GamePlayMaker::clearWrongMark() {
    // Emptying the reference makes a repeated call harmless: it then only hides the dimming.
    if (const Ref<Card> card = std::exchange(m_WrongObj, nullptr))
        card->showFace(Face::Normal);
    m_DaragBackground.setActive(false);
}

void GamePlayMaker::highlight(int sequence) {
    std::optional<float> settledScale;
    // The old hop has to end before the search, as stopHighlight empties Rightobj. With no match
    // it stays empty and nothing hops. A settled scale is passed only if a card was still hopping.
    if (stopHighlight())
        settledScale = m_TotalGenratedCards.size() == 4 ? 0.8f : 1.2f;
    for (Card& card : m_TotalGenratedCards)
        if (card.option().Sequence == sequence)
            Rightobj = card;
    if (Rightobj)
        Rightobj->StartSqquesnceOfRightCard(settledScale);
}

bool GamePlayMaker::stopHighlight() {
    const Ref<Card> card = std::exchange(Rightobj, nullptr);
    return card && card->StopSeqenceOfRightCard();
}

void GamePlayMaker::throwCardsAway() {
    stopHighlight();
    // Divided by the scale so that the fall looks equally deep in every section: at 0.5 the target
    // is -2400, which is 1200 below the middle in the parent's units.
    const auto tumble = [depth = -1200 / object().scale.y](Object& card) {
        tween::moveY(card, depth, 2);
        tween::rotate(card, 270, 1);
    };
    for (Card& card : m_TotalGenratedCards) {
        card.showFace(Face::Wrong);
        tumble(card.object());
    }
    for (CorrectCard& answer : m_CorrectCards) {
        answer.spoil();
        tumble(answer.object());
    }
}

void GamePlayMaker::clearShelves() {
    stopHighlight();
    // The sound plays only if at least one card was taken.
    if (!m_CorrectCards.empty())
        SoundManager::Instance->_PlayOneShotClip(m_spwanAnswerClip);
    // The exchange leaves the list empty for the next deal while the loop runs over the old one.
    for (Card& card : std::exchange(m_TotalGenratedCards, {}))
        card.object().setActive(false);
    for (CorrectCard& answer : std::exchange(m_CorrectCards, {}))
        answer.object().setActive(false);
}

} // namespace tolvan::discount
