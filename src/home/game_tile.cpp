/*
 * Builds the two kinds of level tile, fills them from a level's data and starts the game on a tap.
 * View, button, animation and starter sit on the same object because they look each other up
 * there. FillData hands the starter the slug and the level's id; a tap then stores the id and the
 * level's number before the game's scene is asked for. On an activity tile, the menu toggle's
 * events play the clips that swap the subtitle and the scores.
 */
#include "home/game_tile.h"

#include "engine/base/format.h"
#include "engine/storage/settings.h"
#include "engine/tween/animation.h"
#include "engine/tween/tween.h"
#include "home/extract_home_page_json.h"
#include "home/gameui_manager.h"
#include "services/constant_helper.h"

namespace tolvan {
namespace {

// Lets FillData treat all optional labels alike: a label that the builder did not make is skipped.
void showIn(const Ref<Text>& text, std::string value) {
    if (text)
        text->setText(std::move(value));
}

// The value starts 60 units in, which keeps it clear of the icon, 48 wide.
Text& buildFigure(Object& row, std::string name, std::string_view icon, float width) {
    Object& figure = row.addChild(std::move(name)).sized(width, 60);
    ui::icon(figure.addChild("icon").anchored(anchor::left).at(24, 0).sized(48, 48), icon, theme::purple);
    return ui::label(figure.addChild("value").stretched({.left = 60}), "",
                     {.size = theme::smallSize, .bold = true, .align = Align::Left, .wrap = false});
}

/// Without this, a game's pages would show the number of whichever level was last opened on the map.
void storeLevelNumber(int levelId) {
    // Counts through all chapters in document order: after a first chapter of 5 levels, the second
    // level of the next one gets 7. An id that is not found leaves the stored number as it was.
    int number = 0;
    for (const Chapters& chapter : ExtractHomePageJson::Instance->HPM.chapters) {
        for (const Games& activity : chapter.activities) {
            ++number;
            if (activity.id == levelId)
                return settings().setInt(settingsKey::levelNo, number);
        }
    }
}

/// 0 shows the subtitle and 1 the scores.
void poseScores(Object& tile, float shown) {
    // The two fades do not overlap: at 0.25 the subtitle is half faded and the scores are still
    // hidden, at 0.5 neither shows, and at 0.75 the scores are half visible.
    tile.child("subtitle").get<Text>().color.a = clamp01(1 - 2 * shown);
    Object& scores = tile.child("scores");
    scores.get<CanvasGroup>().alpha = clamp01(2 * shown - 1);
    scores.position.x = 40 * (1 - shown);
}

// Peaks halfway and ends at the scale it began with, so that the clip can repeat without a jump.
void poseWaiting(Object& tile, float moment) {
    tile.child("badge").scaled(curve(moment, {{0, 1}, {0.5f, 1.08f}, {1, 1}}));
}

} // namespace

// Needs game to be set first and a GameStarter on the same object. The name label is used
// unchecked, so each builder has to supply it.
void GameUI::FillData() {
    GameName->setText(game.title);
    showIn(Title, game.sub_title);
    showIn(Id, format("{}", game.id));
    showIn(HighScore, format("{}", game.score_small.highest));
    showIn(Difficulty, format("{}", game.score_small.difficulty.current));
    showIn(Ranking, format("{}", game.score_small.ranking));
    GameStarter& starter = object().get<GameStarter>();
    starter.m_SceneName = game.game.slug;
    starter.GameId = game.id;
    // Only a tile with a lock follows the enabled flag; without one the button keeps the state it
    // has.
    if (LockImage) {
        object().get<Button>().interactable = game.enabled;
        LockImage->setActive(!game.enabled);
    }
    if (game.game.slug == "zididubox")
        GameLogo->object().sized(125, 125);
}

// An empty sprite leaves the builder's picture in place.
void GameUI::SetLogoAndImage() {
    if (logo)
        GameLogo->sprite = logo;
    if (img)
        GameImage->sprite = img;
}

void GameStarter::onActivate() {
    listen(object().get<Button>().onClick, &GameStarter::StartScene);
    listen(GameuiManager::_OnStartAnim, &GameStarter::StartAnimation);
    listen(GameuiManager::_OnStopAnim, &GameStarter::StopAnimation);
}

// An empty slug, as before FillData has run, makes the tap do nothing.
void GameStarter::StartScene() {
    if (m_SceneName.empty())
        return;
    // These values are stored even if the game's scene turns out not to be in the app, since
    // loadGameScene checks that last.
    settings().setInt(settingsKey::gameId, GameId);
    storeLevelNumber(GameId);
    settings().save();
    loadGameScene(m_SceneName);
}

void GameStarter::animateTile(std::string_view clip, float idAlpha) {
    object().get<Animation>().play(clip);
    // The activity tiles have no id label, so the toggle relies on this check.
    if (const Ref<Text> id = object().get<GameUI>().Id)
        tween::fade(*id, idAlpha, 0.1f);
}

Object& buildActivityTile(Object& parent) {
    Object& tile = parent.addChild("tile").sized(900, 200);
    GameUI& view = tile.add<GameUI>();
    view.GameImage = tile.add<Image>(Sprite("home/tile.sky"));
    view.GameLogo = ui::image(tile.addChild("logo").at(-352, 4).sized(140, 140), "ui/star");
    view.GameName = ui::label(tile.addChild("name").stretched({226, 120, 22, 104}), "",
                              {.size = 48, .bold = true, .align = Align::Left});
    view.Title = ui::label(tile.addChild("subtitle").stretched({226, 24, 92, 20}), "",
                           ui::aligned(ui::caption, Align::Left));
    // No id label: the map and the level's card number a level by its place on the map, and a second
    // number here would name the same level otherwise.

    Object& scores = tile.addChild("scores").at(0, -36).sized(900, 60);
    Layout& figures = ui::row(scores, 12);
    figures.alignment = anchor::left;
    // The same left inset as the name and the subtitle, so that the figures line up with them.
    figures.padding.left = 226;
    // Starts transparent, which leaves the subtitle visible until the Start clip plays.
    scores.add<CanvasGroup>(0);
    view.HighScore = buildFigure(scores, "high score", "trophy", 220);
    view.Difficulty = buildFigure(scores, "difficulty", "bolt", 160);
    view.Ranking = buildFigure(scores, "ranking", "chart", 200);

    view.LockImage = tile.addChild("lock").at(-296, -42).sized(72, 84).inactive();
    ui::image(view.LockImage, "ui/padlock");
    tile.add<Button>().dims = false;
    // Both clips share one pose function. Stop runs it backwards: its last moment, 1, gives 1 - 1
    // = 0, the subtitle again.
    tile.add<Animation>()
        .add({"Start", 0.3f, poseScores})
        .add({"Stop", 0.3f, [](Object& object, float moment) { poseScores(object, 1 - moment); }});
    tile.add<GameStarter>();
    return tile;
}

Object& buildTrainingTile(Object& parent) {
    Object& tile = parent.addChild("tile").sized(290, 300);
    // Centred on the tile's right edge, 290 / 2 = 145, so that it reaches over towards the next
    // stop.
    ui::box(tile.addChild("line").at(145, 50).sized(150, 18), theme::sand, 9);
    Object& badge = tile.addChild("badge").at(0, 50).sized(184, 184);
    ui::image(badge, "ui/dot", theme::parchment);
    ui::label(badge.addChild("mystery").stretched(), "?", ui::colored(ui::title, theme::wood));

    GameUI& view = tile.add<GameUI>();
    view.GameImage = ui::image(badge.addChild("image").stretched(), "home/training_tile");
    view.GameImage->fillFrom = Image::FillFrom::Radial;
    // At a fill of 0 nothing of the picture shows, and the question mark stays visible until the
    // fill is raised.
    view.GameImage->fillAmount = 0;
    view.GameLogo = ui::image(badge.addChild("logo").sized(125, 125), {});
    view.GameName = ui::label(tile.addChild("name").spanning(0, 96, 6).pivoted(anchor::bottom), "",
                              {.size = theme::smallSize, .bold = true});
    for (int i = -1; i <= 1; ++i) {
        Object& star = badge.addChild("star").at(56 * i, i == 0 ? -74 : -62).sized(64, 64).inactive();
        ui::image(star, "ui/star");
        view.Stars.push_back(star);
    }
    view.LockImage = badge.addChild("lock").at(58, -50).sized(60, 70).inactive();
    ui::image(view.LockImage, "ui/padlock");

    Button& button = tile.add<Button>();
    button.dims = false;
    // Not tappable while it is a question mark. FillData sets this from the level's enabled flag,
    // as this tile has a lock.
    button.interactable = false;
    tile.add<Animation>().add({"Waiting", 1.2f, poseWaiting, true});
    tile.add<GameStarter>();
    return tile;
}

} // namespace tolvan
