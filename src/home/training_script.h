#pragma once

#include "home/game_tile.h"
#include "home/training_record.h"

namespace tolvan {

/// The daily training: a greeting once a day, and then the path of suggested games, which shows those
/// played today and the next one.
class TrainingScript : public Component {
public:
    Ref<CanvasGroup> Recommendad_panal;
    Ref<CanvasGroup> Training_panal;
    Ref<Button> btnRecommendad;
    /// The parent of the path's tiles, one for each suggestion.
    Ref<Object> TrainingGames;
    Sprite m_GameBG;
    Color CompleteLineColor = theme::green;

    /// Starts a new record, with the greeting, when the stored one is of another day.
    void ResetTrainingData();
    /// Begins the day's training, or loads the page again while nothing has loaded.
    void btnRecommendadOnClick();
    /// The greeting offers to load again, in place of a day's training that could not be loaded.
    void offerRetry();
    void SetData();
    void SetTrainingScreenUI(const HomePageModal& hpm);

protected:
    void onActivate() override;

private:
    void showPath(bool shown);
    void fillTile(Object& tile, const Games& suggestion) const;

    std::vector<TrainingData> lstTrainingData;
    bool retry_ = false;
};

} // namespace tolvan
