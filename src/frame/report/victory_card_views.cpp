/*
 * Fills a card's texts, picture and bar from `m_carddata` on activation and ties a tap to the
 * pop-up. The data must be set before that, since a later change is not picked up until the next
 * activation. The running fill is kept in `filling_` so that deactivation can stop it.
 */
#include "frame/report/victory_card_views.h"

#include "engine/base/log.h"
#include "engine/telemetry/telemetry.h"
#include "engine/ui/button.h"
#include "frame/report/victory_card_controller.h"
#include "services/sound_manager.h"

namespace tolvan {
namespace {

constexpr float fillSeconds = 1;

// The cast avoids integer division: 3 of 4 gives 0.75, and 5 of 4 is clamped to 1. A `needed` of 0
// or less gives an empty bar instead of a division by zero.
float progress(int count, int needed) {
    return needed > 0 ? clamp01(static_cast<float>(count) / needed) : 0;
}

} // namespace

void VictoryCardDetailsHolder::onActivate() {
    const _VictoryCard& card = m_carddata.victory_card;
    m_titlename->setText(card.title);
    m_descriptiontext->setText(card.description);
    m_leveltext->setText(format("{}/{}", m_carddata.current_count, card.max_count));
    m_icon->sprite = VictoryCardController::Instance->_GetVictoryCards(card.slug);

    m_filler = progress(m_carddata.current_count, card.max_count);
    m_loadingfiller->fillAmount = 0;
    // The exact comparison works because a count that reaches the maximum gives exactly 1. At 3 of
    // 4 the mark stays hidden.
    const auto markIfComplete = [this] { completeMark_->setActive(m_filler == 1); };
    filling_ = tween::fill(m_loadingfiller, m_filler, fillSeconds, {.then = markIfComplete});

    if (Button* button = object().tryGet<Button>())
        listen(button->onClick,
               [this] { VictoryCardController::Instance->_OpenPopUpVictoryCard(m_carddata); });
}

void VictoryCardDetailsHolder::onDeactivate() {
    // The fill is stopped and the mark hidden, so the next activation starts afresh and can stamp
    // the star again.
    filling_.kill();
    if (completeMark_)
        completeMark_->setActive(false);
}

void VictoryAvailableCard::onActivate() {
    m_title->setText(m_carddata.title);
    if (m_description)
        m_description->setText(m_carddata.description);
    // How far the child has got with a card is known only on a level's own page; here only whether
    // a level has shown it as earned.
    const bool earned = isStoredAsEarned(m_carddata.slug);
    m_levelcount->setText(earned ? "Earned" : "Not yet earned");
    m_icon->sprite = _GetVictoryCards(m_carddata.slug);

    m_filler->fillAmount = 0;
    filling_ = tween::fill(m_filler, earned ? 1 : 0, fillSeconds);

    if (Button* button = object().tryGet<Button>())
        listen(button->onClick, &VictoryAvailableCard::openPopUp);
}

void VictoryAvailableCard::openPopUp() {
    SoundManager& sound = SoundManager::Instance;
    sound._PlayOneShotClip(sound.m_victorycardopen, 1);
    VictoryCardController::Instance->_OpenPopUpVictoryCard(m_carddata);
}

Sprite VictoryAvailableCard::_GetVictoryCards(std::string_view slug) const {
    // A missing picture is only logged; the caller still assigns the empty sprite.
    Sprite picture = m_allcards.picture(slug);
    if (!picture)
        log::debug("Returning Null");
    return picture;
}

void VictoryAvailableCard::sendCardEvent(std::string_view event_type) const {
    analytics().send("game_event", {{"game_type", "conversion"}, {"set_type", event_type}});
}

} // namespace tolvan
