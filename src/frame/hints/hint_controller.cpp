/*
 * Runs a hint from opening to closing as a chain of tasks. `_OpenHint` copies the pages that have
 * lines into `pages_`, and `_HintOpennAnimation` unrolls the paper and calls `showPage`, which
 * starts `_TypeWriterEffect` for one line. When that line is typed, `offerNextMove` shows the
 * buttons, and their handlers move `m_curruntpage` or `m_curruntline` and start the next line.
 * `stopLine` comes before each new line, so that one typing task at a time writes to the text.
 * Closing goes through `_CloseHint`, which raises `_HintFinished`, or through `dismiss`, which
 * doesn't.
 */
#include "frame/hints/hint_controller.h"

#include "engine/base/strings.h"
#include "engine/tween/tween.h"
#include "frame/hints/hint_keys.h"
#include "frame/level/menu_controller.h"
#include "services/sound_manager.h"

#include <algorithm>

namespace tolvan {
namespace {

bool blank(const Pages& page) {
    return page.lines.empty();
}

void show(Button& button, bool shown = true) {
    button.object().setActive(shown);
}

void playCloseSound() {
    SoundManager::Instance->_PlayOneShotClip(SoundManager::Instance->m_uiclosepopup);
}

} // namespace

HintStructure HintController::parseJsonObject(const Json& q) {
    HintStructure hint;
    for (const Json& source : q[HintKeys::HINTSTRUCTURE][HintKeys::PAGES].items()) {
        Pages& page = hint.pages.emplace_back();
        // Two backslashes in the text become one, so `\\frac` reaches the formula text as `\frac`.
        for (const Json& line : source[HintKeys::LINES].items())
            page.lines.push_back(replaceAll(line.text(), R"(\\)", R"(\)"));
        for (const Json& audio : source[HintKeys::AUDIOS].items())
            page.audios.push_back(audio.text());
    }
    return hint;
}

HintController::HintController(const Parts& parts)
    : group_(parts.group), blocker_(parts.blocker), m_hintscroll(parts.m_hintscroll), m_upper(parts.m_upper),
      m_lower(parts.m_lower), zarelGO(parts.zarelGO), m_hinttext(parts.m_hinttext), m_next(parts.m_next),
      m_privious(parts.m_privious), m_finish(parts.m_finish), m_skip(parts.m_skip),
      m_bluedot(parts.m_bluedot) {}

void HintController::onCreate() {
    claim(Instance, *this);
    m_next->onClick.add(*this, &HintController::_NextButton);
    m_privious->onClick.add(*this, &HintController::_PriviousButton);
    m_finish->onClick.add(*this, &HintController::_FinishMethod);
    m_skip->onClick.add(*this, &HintController::_SkipMethod);
    m_bluedot->onClick.add(*this, &HintController::_BlueDotMethod);
    blocker_->setEnabled(false);
    rollUp();
}

bool HintController::_HintAvailable() const {
    // `all_of` over no pages is true, so an empty structure counts as nothing to show, as does one
    // whose pages all lack lines.
    return std::ranges::all_of(m_hintstructure.pages, blank);
}

void HintController::_OpenHint(HintStructure m_h) {
    m_hintstructure = std::move(m_h);
    _OpenHint();
}

void HintController::_OpenHint() {
    dismiss();
    pages_ = m_hintstructure.pages;
    std::erase_if(pages_, blank);
    blocker_->setEnabled(true);
    group_->takesPointer = true;
    // With no page left the hint closes at once, which still raises `_HintFinished`, so a game
    // waiting for it goes on.
    start(pages_.empty() ? _CloseHint() : _HintOpennAnimation());
}

void HintController::dismiss() {
    if (isOpen())
        stopLine();
    // Also ends a `_CloseHint` in its 0.2 second wait, whose `rollUp` would otherwise fold up a
    // hint opened meanwhile.
    stopAllTasks();
    tween::killAll(group_->object());
    blocker_->setEnabled(false);
    rollUp();
}

Task HintController::_HintOpennAnimation() {
    // In introduction mode the child first gets a look at the question.
    const bool introduction = hintMode() == GameHintMode::introduction;
    if (introduction)
        co_await seconds(2.5f);
    tween::fade(group_, 1, 0.1f);
    if (!introduction)
        co_await seconds(0.1f);
    tween::to(m_hintscroll, m_hintscroll->scale.y, 1, 1.2f);
    tween::moveY(m_upper, 0, 1.2f);
    tween::moveY(m_lower, 0, 1.2f);
    // The unrolling takes 1.2 seconds and the line waits 1.5 before it types, so the paper is open
    // by then.
    showPage(0);
}

void HintController::showPage(int page) {
    stopLine();
    m_curruntpage = page;
    m_curruntline = 0;
    m_hinttext->setText("");
    typing_ = start(_TypeWriterEffect());
}

Task HintController::_TypeWriterEffect() {
    const Pages& page = pages_.at(m_curruntpage);
    const std::string m_line = (m_curruntline > 0 ? "\n" : "") + page.lines.at(m_curruntline);
    // `audios` may be shorter than `lines`: with 3 lines and 2 audios, index 2 isn't read from the
    // list.
    const std::string m_audioUrl = m_curruntline < std::ssize(page.audios) ? page.audios[m_curruntline] : "";

    co_await seconds(1.5f);
    show(m_skip);
    m_skip->interactable = true;
    SoundManager::Instance->StartVoiceAudio(m_audioUrl, true, zarelGO);
    co_await m_hinttext->type(m_line, 0.04f);
    SoundManager::Instance->_StopWritingSound();
    co_await seconds(3);
    offerNextMove();
}

void HintController::offerNextMove() {
    if (m_curruntline + 1 < std::ssize(pages_.at(m_curruntpage).lines))
        return show(m_bluedot);
    // With 2 pages, page 0 offers next and skip, and page 1 offers previous and finish. A one-page
    // hint offers previous too, which shows page 0 again.
    const bool lastPage = m_curruntpage + 1 == std::ssize(pages_);
    show(m_privious, lastPage || m_curruntpage > 0);
    show(m_next, !lastPage);
    show(m_finish, lastPage);
    show(m_skip, !lastPage);
}

void HintController::_BlueDotMethod() {
    stopLine();
    ++m_curruntline;
    typing_ = start(_TypeWriterEffect());
}

void HintController::_SkipMethod() {
    // Stays off until the next line's `_TypeWriterEffect` turns it on, so a quick second press
    // doesn't skip another page.
    m_skip->interactable = false;
    if (m_curruntpage + 1 == std::ssize(pages_))
        return _FinishMethod();
    playCloseSound();
    showPage(m_curruntpage + 1);
}

void HintController::_FinishMethod() {
    playCloseSound();
    stopLine();
    start(_CloseHint());
}

Task HintController::_CloseHint() {
    blocker_->setEnabled(false);
    group_->takesPointer = false;
    tween::fade(group_, 0, 0.1f);
    _NotyfyOnHintFinish();
    co_await seconds(0.2f);
    rollUp();
}

void HintController::stopLine() {
    typing_.stop();
    SoundManager::Instance->_StopWritingSound();
    SoundManager::Instance->StopVoiceAudio();
    hideMoves();
}

void HintController::hideMoves() {
    for (const Ref<Button>& button : {m_next, m_privious, m_finish, m_bluedot})
        show(button, false);
}

void HintController::rollUp() {
    hideMoves();
    show(m_skip, false);
    // Tweens end first, since one still running would write over the values set below.
    for (const Ref<Object>& part : {m_hintscroll, m_upper, m_lower})
        tween::killAll(part);
    group_->alpha = 0;
    m_hinttext->setText("");
    m_hintscroll->scale.y = 0;
    m_upper->position.y = -rollerTravel;
    m_lower->position.y = rollerTravel;
}

} // namespace tolvan
