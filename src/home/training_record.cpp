/*
 * Keeps the finished training games in the settings store as numbered pairs of keys, with one more
 * key for the last index. A new record goes in just after that index, and reading and deleting run
 * from 0 up to it.
 */
#include "home/training_record.h"

#include "engine/base/format.h"
#include "engine/storage/settings.h"
#include "services/constant_helper.h"

namespace tolvan {
namespace {

/// The index of the last record, not the number of them.
constexpr const char* lastIndexKey = settingsKey::trainingCount;

std::string idKey(int index) {
    return format("Id{}", index);
}

std::string starKey(int index) {
    return format("Star{}", index);
}

int recordCount() {
    // The default of -1 makes a store without records count as 0.
    return settings().getInt(lastIndexKey, -1) + 1;
}

} // namespace

void recordTrainingGame(int stars) {
    if (settings().getString("PANEL") != trainingPanel)
        return;
    // The count is also the next free index: after Id0 and Id1, the new record is Id2 and Star2.
    const int index = recordCount();
    settings().setInt(lastIndexKey, index);
    settings().setInt(idKey(index), settings().getInt(settingsKey::gameId));
    settings().setInt(starKey(index), stars);
    settings().save();
}

std::vector<TrainingData> storedTrainingGames() {
    std::vector<TrainingData> records;
    for (int index = 0; index < recordCount(); ++index)
        records.push_back({settings().getInt(idKey(index)), settings().getInt(starKey(index))});
    return records;
}

void deleteTrainingGames() {
    for (int index = 0; index <= settings().getInt(lastIndexKey); ++index) {
        settings().remove(idKey(index));
        settings().remove(starKey(index));
    }
    // The loop above reads this key on every turn, so it can go only after the records.
    settings().remove(lastIndexKey);
    settings().save();
}

} // namespace tolvan
