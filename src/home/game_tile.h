#pragma once

#include "engine/ui/widgets.h"
#include "home/home_page_modal.h"

namespace tolvan {

/// The pictures of one kind of game.
struct GameDetails {
    /// The game's slug.
    std::string m_GameID;
    Sprite m_GameLogo;
    Sprite m_GameBG;
};

/// Shows one level on a tile. Every text but the name may be absent, and so may the lock.
class GameUI : public Component {
public:
    Games game;
    Sprite logo;
    Sprite img;
    std::vector<Ref<Object>> Stars;
    Ref<Image> GameImage;
    Ref<Image> GameLogo;
    Ref<Object> LockImage;
    Ref<Text> GameName;
    Ref<Text> Title;
    Ref<Text> HighScore;
    Ref<Text> Difficulty;
    Ref<Text> Ranking;
    Ref<Text> Id;

    void FillData();
    void SetLogoAndImage();
};

/// Starts a tile's game when the tile is tapped, and moves the tile with the menu toggle.
class GameStarter : public Component {
public:
    std::string m_SceneName;
    int GameId = 0;

    void StartScene();
    void StartAnimation() { animateTile("Start", 0); }
    void StopAnimation() { animateTile("Stop", 1); }

protected:
    void onActivate() override;

private:
    void animateTile(std::string_view clip, float idAlpha);
};

/// A wide tile of the activities page. The menu toggle swaps its subtitle for the child's scores.
Object& buildActivityTile(Object& parent);

/// One stop of the training path, a question mark until it is filled, with the "line" to the next.
Object& buildTrainingTile(Object& parent);

} // namespace tolvan
