#pragma once

#include <vector>

/// The day's training record: the games finished today, kept in the settings store alone, so that a
/// new day or a logout leaves nothing of it behind.
namespace tolvan {

/// The value of the setting "PANEL" while the daily training is the home page.
inline constexpr const char* trainingPanel = "Training";

struct TrainingData {
    /// The level's id.
    int Id = 0;
    int StarCount = 0;
};

/// Appends the level of the setting "GameId" and saves. Does nothing unless "PANEL" is "Training".
void recordTrainingGame(int stars);

std::vector<TrainingData> storedTrainingGames();
void deleteTrainingGames();

} // namespace tolvan
