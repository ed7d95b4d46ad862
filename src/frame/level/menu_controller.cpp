/*
 * Takes a level from the loading page to the start page and on to play, and shows the note after
 * an answer. The start routine fills the page, lets the listeners read the content, and goes on to
 * the intro dialogue unless the level was refused meanwhile. The end of that dialogue reveals the
 * start page. The note stops game time once it has faded in, and its OK sets time going before
 * fading it out.
 */
#include "frame/level/menu_controller.h"

#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/storage/settings.h"
#include "frame/dialogue/dialogue_system.h"
#include "frame/effects/ui_effector.h"
#include "frame/level/extract_game_start_page.h"
#include "frame/level/level_flow.h"
#include "services/constant_helper.h"
#include "services/sound_manager.h"

namespace tolvan {
namespace {

/// A line of the page, which is left out together with its icon when there is nothing to say.
void showBenefit(Text& line, const std::vector<std::string>& benefits, std::size_t index) {
    line.setText(index < benefits.size() ? benefits[index] : "");
    line.object().parent()->setActive(index < benefits.size());
}

} // namespace

MenuController::MenuController(const Parts& parts)
    : m_Loadingpage(parts.m_Loadingpage), m_loaderImage(parts.m_loaderImage),
      m_percentage(parts.m_percentage), m_mainmenupage(parts.m_mainmenupage),
      m_levelnumber(parts.m_levelnumber), m_gamename(parts.m_gamename), m_subgamename(parts.m_subgamename),
      m_highscore(parts.m_highscore), m_difficulty(parts.m_difficulty), m_timetrained(parts.m_timetrained),
      m_wins(parts.m_wins), m_benifits_1(parts.m_benifits_1), m_benifits_2(parts.m_benifits_2),
      m_highscorelits(parts.m_highscorelits), m_Stars(parts.m_Stars), m_blanckstar(parts.m_blanckstar),
      m_playebutton(parts.m_playebutton), details(parts.details), failure(parts.failure),
      m_postsubmittext(parts.m_postsubmittext), m_posttext(parts.m_posttext), m_okbutton(parts.m_okbutton) {}

// Dropping the reference keeps onCreate() from writing the level number over this text if it runs
// later. It also means that only the first call has an effect.
void MenuController::replaceLevelNumber(const std::string& text) {
    if (m_levelnumber)
        m_levelnumber->setText(text);
    m_levelnumber = nullptr;
}

void MenuController::onCreate() {
    claim(Instance, *this);
    m_okbutton->onClick.add(*this, &MenuController::_DeactivateSubmitText);
    if (m_levelnumber)
        m_levelnumber->setText(format("Level {}", settings().getInt(settingsKey::levelNo)));
}

void MenuController::onActivate() {
    listen(DialogueSystem::_OnFinishDailogue, [this](const std::string& mode) { _OnfinishDailogue(mode); });
    listen(m_playebutton->onClick, &MenuController::_GamepPlayStarted);
}

// An open note may have set the time scale to 0, so it is put back to 1 before leaving.
void MenuController::goBack() {
    gameTime().scale = 1;
    SoundManager::Instance->m_loopedaudiosource->stop();
    level().goHome();
}

Task MenuController::_JsonIsDowanloded(GameStartPageModal m_GSPM) {
    // A practice_mode that matches none of the names leaves m_hintmode as it was. This comes
    // before the notification, so that content readers find the mode already set.
    for (const auto& [name, mode] : {std::pair{"learning", GameHintMode::learning},
                                     {"introduction", GameHintMode::introduction},
                                     {"practice", GameHintMode::practice}})
        if (m_GSPM.game.practice_mode == name)
            m_hintmode = mode;
    _OnFillingDataOfStartPage(m_GSPM);
    ExtractGameStartPage::_Notyfy_OnJsonDataAssign();
    // A listener may have called refuseLevel() during the notification. Going on would open the
    // intro dialogue over the failure page.
    if (refused_)
        co_return;

    co_await fillLoadingBar();
    // Blanks the stars not earned: with three stars and a count of 2, only index 2 changes. A
    // negative count blanks all of them, and one above the number of stars blanks none.
    for (int star = std::max(m_GSPM.game.star_count, 0); star < std::ssize(m_Stars); ++star)
        m_Stars[star]->sprite = m_blanckstar;
    DialogueSystem::_NotyfyOnDailogueStart("a");
    start(UIEFFECTOR::_FadeOutAndDeactivate(0.2f, 1, m_Loadingpage));
    // Kept transparent during the intro; _OnfinishDailogue() sets it back to 1.
    m_mainmenupage->alpha = 0;
    DialogueSystem::Instance->_OpenDialogueSystem("intro");

    co_await seconds(0.5f);
    ExtractGameStartPage::_OnStartParticleEffect.raise();
}

Task MenuController::_FadeoutLoadingPage() {
    co_await fillLoadingBar();
    co_await seconds(0.1f);
    m_Loadingpage->setActive(false);
    DialogueSystem::Instance->_OpenDialogueSystem("intro");
}

// Runs on a fixed timetable, not on real progress: 101 steps of 0.02 s, so at least about two
// seconds.
Task MenuController::fillLoadingBar() {
    for (int percent = 0; percent <= 100; ++percent) {
        m_percentage->setText(format("{}%", percent));
        m_loaderImage->fillAmount = percent / 100.f;
        co_await seconds(0.02f);
    }
}

// Hides the loading page and shows the start page itself, because the start routine stops as soon
// as it sees refused_ and no dialogue will end to do it.
void MenuController::refuseLevel() {
    refused_ = true;
    m_Loadingpage->setActive(false);
    m_mainmenupage->alpha = 1;
    m_playebutton->interactable = false;
    details->setActive(false);
    failure->setActive(true);
}

void MenuController::_OnFillingDataOfStartPage(const GameStartPageModal& m_GSPM) {
    const Score& score = m_GSPM.score;
    // Rows beyond the known scores still get their number, followed by a dash.
    for (std::size_t row = 0; row < m_highscorelits.size(); ++row)
        m_highscorelits[row]->setText(row < score.top.size() ? format("{}-{}", row, score.top[row])
                                                             : format("{}- -", row));
    m_gamename->setText(m_GSPM.game.title);
    m_subgamename->setText(m_GSPM.game.sub_title);
    m_highscore->setNumber(score.highest);
    m_difficulty->setText(format("{}/{}", score.difficulty.current, score.difficulty.max));
    m_timetrained->setNumber(score.time_trained);
    m_wins->setNumber(score.wins);
    showBenefit(m_benifits_1, m_GSPM.benefits, 0);
    showBenefit(m_benifits_2, m_GSPM.benefits, 1);
}

// Dialogues other than the intro also end here and must not bring the start page back.
void MenuController::_OnfinishDailogue(const std::string& m_curruntstate) {
    if (m_curruntstate != "intro")
        return;
    m_mainmenupage->alpha = 1;
    tween::scale(m_playebutton->object(), 1, 0.5f, {.ease = Ease::OutBounce});
}

void MenuController::_GamepPlayStarted() {
    SoundManager& sound = SoundManager::Instance;
    sound.m_loopedaudiosource->stop();
    sound._PlayOneShotClip(sound.m_playbuttonclip, 1);
    sound._PlayGameplayLoopedSound();
}

void MenuController::_ActivatePostSubmitText(const std::string& s) {
    if (s.empty() || s == "null")
        return;
    m_posttext->setText(s);
    m_okbutton->interactable = true;
    m_postsubmittext->object().setActive(true);
    // A closing fade may still be running from the note before; left alive, its last step would
    // hide this new note and run QL.
    noteFade_.kill();
    // Time stops only when the fade is done, as the fade itself runs on scaled time and would
    // stand still at 0.
    noteFade_ = tween::fade(m_postsubmittext, 1, 0.2f, {.then = [] { gameTime().scale = 0; }});
}

void MenuController::_DeactivateSubmitText() {
    // A quick OK must neither be followed by the freeze nor be counted twice.
    noteFade_.kill();
    m_okbutton->interactable = false;
    // Must precede the fade, which could not advance while the scale is 0.
    gameTime().scale = 1;
    const auto close = [this] {
        m_posttext->setText("");
        m_postsubmittext->object().setActive(false);
        // Comes last, when the old note is already cleared and hidden, so a step that opens
        // another note does not have it wiped.
        if (QL)
            QL();
    };
    noteFade_ = tween::fade(m_postsubmittext, 0, 0.2f, {.then = close});
}

} // namespace tolvan
