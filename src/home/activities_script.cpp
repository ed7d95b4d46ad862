/*
 * Rebuilds the rows of the activities page from the home document: a coloured bar for each
 * chapter, then a column with one tile per activity. A tile is filled from its level first, and
 * then gets a logo and background if its game's slug is in the picture table. The rebuild ends by
 * starting a delayed task that has the loading overlay closed.
 */
#include "home/activities_script.h"

#include "engine/storage/settings.h"
#include "home/extract_home_page_json.h"
#include "services/constant_helper.h"

namespace tolvan {

void ActivitiesScript::SetActivitesScreenUI(const HomePageModal& HM) {
    ChapterContainer->destroyChildren();
    for (std::size_t i = 0; i < HM.chapters.size(); ++i) {
        const Chapters& chapter = HM.chapters[i];
        // The colours repeat: with three of them, the chapter at index 4 takes colour 4 % 3 = 1.
        // At least one colour must be set, as the remainder needs a divisor above zero.
        buildChapterBar(ChapterContainer, chapter.name, ChapterColor.at(i % ChapterColor.size()));
        Object& row = ChapterContainer->addChild("games").sized(900, 0);
        ui::column(row, 16).fitsHeight = true;
        for (const Games& activity : chapter.activities)
            addTile(row, activity);
    }
    // A second document that arrives during the wait restarts it, so the delay counts from the
    // newest rows.
    stopAllTasks();
    start(finishPlacing());
}

void ActivitiesScript::addTile(Object& row, const Games& activity) const {
    Object& tile = row.spawn(buildActivityTile);
    tile.name = activity.name;
    GameUI& view = tile.get<GameUI>();
    view.game = activity;
    view.FillData();
    if (const GameDetails* details = detailsOf(activity.game)) {
        view.logo = details->m_GameLogo;
        view.img = details->m_GameBG;
        view.SetLogoAndImage();
    }
}

const GameDetails* ActivitiesScript::detailsOf(const Game& game) const {
    for (const GameDetails& details : m_DetailsToFill)
        if (details.m_GameID == game.slug)
            return &details;
    return nullptr;
}

Task ActivitiesScript::finishPlacing() {
    co_await realSeconds(0.5f);
    // Clears the id that GameStarter stored when a tile was last tapped.
    settings().remove(settingsKey::gameId);
    co_await realSeconds(0.5f);
    ExtractHomePageJson::Instance->_DeactiveLoadingScreeen();
}

Object& buildChapterBar(Object& parent, std::string name, Color color) {
    Object& bar = parent.addChild("chapter").sized(900, 100);
    ui::box(bar, color, 50);
    ui::label(bar.addChild("ChapterName").stretched({40, 40, 8, 8}), std::move(name),
              {.size = 52, .color = theme::white, .bold = true});
    return bar;
}

} // namespace tolvan
