/*
 * Builds the pause panel and its button, and carries out the three choices on the panel. Pausing
 * is simply the panel being active: the pause button activates it, Resume deactivates it, and
 * paused() reads that state. Restart and Menu hand over to LevelFlow, which may wait for an upload
 * before it changes the scene. TimeStop listens to the same pause and resume buttons, separately
 * from the panel.
 */
#include "frame/level/pause_ui.h"

#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "frame/level/level_flow.h"
#include "services/layers.h"
#include "services/sound_manager.h"

namespace tolvan {
namespace {

void playButtonSound() {
    SoundManager::Instance->_PlayOneShotClip(SoundManager::Instance->m_uiclosepopup);
}

} // namespace

void PauseUI::onCreate() {
    // paused() tests Instance first, so it answers false as long as no panel has claimed it.
    claim(Instance, *this);
    m_ResumeButton->onClick.add(*this, &PauseUI::ResumeMethod);
    m_RestartButton->onClick.add(*this, &PauseUI::ResteartMethod);
    m_MenuButton->onClick.add(*this, &PauseUI::MenuMethod);
}

void PauseUI::onActivate() {
    playButtonSound();
    // Never quite transparent, so that it takes the very next touch; and a note may have stopped time.
    CanvasGroup& group = object().get<CanvasGroup>();
    group.alpha = 0.1f;
    tween::fade(group, 1, 0.3f, {.realTime = true});
}

void PauseUI::ResumeMethod() {
    playButtonSound();
    object().setActive(false);
}

// The panel stays open, as only the scene change takes it away.
void PauseUI::ResteartMethod() {
    playButtonSound();
    level().restart();
}

void PauseUI::MenuMethod() {
    playButtonSound();
    level().goHome();
}

void TimeStop::onActivate() {
    // The exchange reads the old scale and sets 0 in one step; a scale of 1 is kept as 1 and
    // returned on Resume.
    listen(pause_->onClick, [this] { scaleBeforePause_ = std::exchange(gameTime().scale, 0); });
    listen(resume_->onClick, [this] { gameTime().scale = scaleBeforePause_; });
}

PauseUI& buildPausePanel(Object& canvas) {
    Object& sheet = canvas.addChild("pause panel").inactive();
    ui::sheet(sheet, layer::pause);
    Object& panel = sheet.addChild("panel").at(0, -20).sized(780, 780);
    ui::panel(panel);
    ui::ribbon(panel.addChild("title").anchored(anchor::top).at(0, -10).sized(680, 180), "Paused");

    // The explicit Object& matters: a deduced return type would be a plain Object, not a reference
    // to the child just added.
    const auto place = [&](const char* name, float y) -> Object& {
        return panel.addChild(name).at(0, y).sized(560, 150);
    };
    // Buttons 150 high at steps of 190 leave gaps of 40.
    Button& resume = ui::button(place("resume", 160), "Resume", theme::green, "play");
    Button& restart = ui::button(place("restart", -30), "Restart", theme::orange, "replay");
    Button& menu = ui::button(place("menu", -220), "Menu", theme::blue, "home");
    return sheet.add<PauseUI>(
        PauseUI::Parts{.m_ResumeButton = resume, .m_RestartButton = restart, .m_MenuButton = menu});
}

// The panel must be the object that holds PauseUI, since activating it is what starts the pause.
Button& buildPauseButton(Object& hud, Object& panel) {
    Object& object = hud.addChild("pause").anchored(anchor::topLeft).at(95, -90).onLayer(layer::pauseButton);
    Button& button = ui::iconButton(object, "pause", theme::purple);
    object.add<Pausebutton>(Pausebutton::Parts{.m_PauseButton = button, .m_PausePanel = panel});
    return button;
}

} // namespace tolvan
