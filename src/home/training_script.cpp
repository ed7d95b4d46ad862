/*
 * Switches between the greeting and the path of today's games. The stored date decides which one
 * opens: it is written when training begins, and on another day the old record is deleted. Both
 * the load event and showPath end in SetData, which rebuilds the tiles if the path is active and
 * the home document's owner exists, so the panel and the data may come in either order.
 */
#include "home/training_script.h"

#include "engine/base/format.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/storage/settings.h"
#include "engine/tween/animation.h"
#include "engine/tween/tween.h"
#include "home/activities_script.h"
#include "home/extract_home_page_json.h"
#include "services/constant_helper.h"

#include <algorithm>

namespace tolvan {
namespace {

constexpr const char* dateKey = settingsKey::date;

std::string today() {
    const Date date = gameTime().today();
    // Used only to test for equality: day 45 of 2024 gives 452024.
    return format("{}{}", date.dayOfYear, date.year);
}

void reveal(CanvasGroup& panel, bool shown) {
    panel.interactable = shown;
    tween::fade(panel, shown ? 1 : 0, 0.1f);
}

} // namespace

void TrainingScript::onActivate() {
    listen(ExtractHomePageJson::_OnHomePageDataLoad, &TrainingScript::SetData);
    listen(btnRecommendad->onClick, &TrainingScript::btnRecommendadOnClick);
    ResetTrainingData();
}

void TrainingScript::ResetTrainingData() {
    const bool sameDay = settings().getString(dateKey) == today();
    if (!sameDay)
        deleteTrainingGames();
    // Read after any deletion and before showPath, whose call of SetData draws the tiles from this
    // list.
    lstTrainingData = storedTrainingGames();
    showPath(sameDay && !retry_);
}

void TrainingScript::btnRecommendadOnClick() {
    // Without the home document there is no training to begin, and today's must not count as started.
    if (retry_ || !ExtractHomePageJson::Instance || !ExtractHomePageJson::Instance->loaded())
        return scene().reload();
    showPath(true);
    // The date marks training as begun: when this component is next activated on the same day, it
    // opens the path directly.
    if (settings().getString(ConstantHelper::PANEL) == trainingPanel)
        settings().setString(dateKey, today());
}

void TrainingScript::offerRetry() {
    // Nothing here clears the flag, so a later reset shows the greeting even on a day already
    // begun, and the button reloads the scene.
    retry_ = true;
    Recommendad_panal->object().child("text").get<Text>().setText("The map could not be loaded.");
    Object& start = btnRecommendad->object();
    start.child("label").get<Text>().setText("Try again");
    start.child("icon").get<Image>().sprite = "icons/replay";
    showPath(false);
}

void TrainingScript::showPath(bool shown) {
    reveal(Recommendad_panal, !shown);
    // Must come before SetData, which does nothing while this panel is inactive.
    Training_panal->object().setActive(shown);
    reveal(Training_panal, shown);
    SetData();
}

void TrainingScript::SetData() {
    if (Training_panal->object().active() && ExtractHomePageJson::Instance)
        SetTrainingScreenUI(ExtractHomePageJson::Instance->HPM);
}

void TrainingScript::SetTrainingScreenUI(const HomePageModal& hpm) {
    TrainingGames->destroyChildren();
    for (std::size_t i = 0; i < hpm.suggested_games.size(); ++i) {
        Object& tile = TrainingGames->spawn(buildTrainingTile);
        tile.name = format("training {}", i + 1);
        // With two records, tiles 0, 1 and 2 are filled and later ones stay as they were built.
        if (i <= lstTrainingData.size())
            fillTile(tile, hpm.suggested_games[i]);
    }
}

void TrainingScript::fillTile(Object& tile, const Games& suggestion) const {
    GameUI& view = tile.get<GameUI>();
    view.game = suggestion;
    view.FillData();
    if (const GameDetails* details = ActivitiesScript::Instance->detailsOf(suggestion.game)) {
        view.logo = details->m_GameLogo;
        view.img = m_GameBG;
        view.SetLogoAndImage();
    }
    view.GameImage->fillAmount = 1;

    // The first record of a level counts, so playing it again on the same day does not change the
    // stars shown here.
    const auto record = std::ranges::find(lstTrainingData, suggestion.id, &TrainingData::Id);
    if (record == lstTrainingData.end())
        return tile.get<Animation>().play();
    tile.child("line").get<Image>().color = CompleteLineColor;
    for (int star = 0; star < std::ssize(view.Stars); ++star)
        view.Stars[star]->setActive(star < record->StarCount);
}

} // namespace tolvan
