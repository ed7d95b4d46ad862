/*
 * Shows one panel of a stack at a time by fading, with buttons that disappear at either end.
 */
#include "home/main_menupanel.h"

#include "engine/tween/tween.h"
#include "services/sound_manager.h"

namespace tolvan {

void MainMenupanel::onActivate() {
    // The last index, not the count. The cast comes before the subtraction, so an empty stack
    // gives -1, and show() then hides both buttons.
    m_maxpanels = static_cast<int>(m_panels.size()) - 1;
    listen(m_upbutton->onClick, &MainMenupanel::_UpButtonMethod);
    listen(m_dowanbutton->onClick, &MainMenupanel::_DowanButtonMethod);
    show(0);
}

void MainMenupanel::turnTo(int index) {
    // Steps past either end are ignored without a sound.
    if (index < 0 || index > m_maxpanels)
        return;
    SoundManager::Instance->_PlayOneShotClip(SoundManager::Instance->m_uidisutionclip);
    show(index);
}

void MainMenupanel::show(int index) {
    m_curruntNo = index;
    for (int i = 0; i <= m_maxpanels; ++i) {
        CanvasGroup& panel = m_panels[i];
        panel.interactable = i == index;
        tween::fade(panel, i == index ? 1 : 0, 0.2f);
    }
    m_upbutton->object().setActive(index > 0);
    m_dowanbutton->object().setActive(index < m_maxpanels);
}

} // namespace tolvan
