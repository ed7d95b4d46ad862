/*
 * Draws a map button for one level and opens that level's pop-up on a tap. A button is built with
 * a blank number and hidden stars, and is filled only when the map raises its event, so it must be
 * active and listening before then.
 */
#include "home/game_level_button.h"

#include "engine/base/format.h"
#include "home/leval_map_genrator.h"
#include "services/sound_manager.h"

namespace tolvan {

void GameLevelButton::onActivate() {
    listen(object().get<Button>().onClick, &GameLevelButton::_StartScene);
    listen(LevalMapGenrator::_LevelGenratedFillData, &GameLevelButton::_FillData);
}

void GameLevelButton::_FillData() {
    number->setNumber(m_levelno);
    // A won level shows all its stars, full ones first: a count of 2 gives full, full, empty. At 0
    // they stay hidden.
    const bool won = m_games.star_count > 0;
    for (int i = 0; i < std::ssize(m_stars); ++i) {
        m_stars[i]->object().setActive(won);
        m_stars[i]->sprite = i < m_games.star_count ? "ui/star" : "ui/star_empty";
    }
    const bool current = LevalMapGenrator::CurrentLevelNumber == m_games.id;
    // Being current comes before having been won, so a current level with stars keeps the current
    // face.
    face->sprite = current ? "map/level.current" : won ? "map/level.won" : "map/level.new";
    if (current)
        LevalMapGenrator::CurrentLevel = *this;
}

void GameLevelButton::_StartScene() {
    SoundManager::Instance->_PlayOneShotClip(SoundManager::Instance->m_levelpopup, 1);
    LevalMapGenrator::Instance->_OpenLeveLevelPopup(m_games, m_levelno);
}

Object& buildLevelButton(Object& page, const Games& activity, int number) {
    Object& object = page.addChild(format("level {}", number)).sized(160, 160);
    GameLevelButton& button = object.add<GameLevelButton>();
    button.m_games = activity;
    button.m_levelno = number;
    button.face = ui::image(object, "map/level.new");
    button.number = ui::label(object.addChild("number").at(0, 10).sized(104, 96), "",
                              {.size = 66, .color = theme::white, .bold = true, .wrap = false});
    // Runs from left to right, x = -54, 0, 54, because _FillData fills the stars in the order of
    // this list.
    for (int i = -1; i <= 1; ++i) {
        Object& star = object.addChild("star").at(54 * i, i == 0 ? -72 : -56).sized(62, 62).turned(14 * i);
        button.m_stars.push_back(ui::image(star.inactive(), "ui/star_empty"));
    }
    object.add<Button>();
    return object;
}

} // namespace tolvan
