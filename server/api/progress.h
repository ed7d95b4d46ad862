#pragma once

#include "server/content/curriculum.h"
#include "server/storage/results.h"

namespace tolvan::server {

/// A child's history on one level.
struct LevelRecord {
    /// The scores of the wins, oldest first.
    std::vector<int> scores;
    int highest = 0;
    int stars = 0;
    int seconds = 0;

    bool won() const { return !scores.empty(); }
};

/// What follows from one child's results.
class Progress {
public:
    Progress(const Curriculum& curriculum, std::vector<Result> results)
        : curriculum_(curriculum), results_(std::move(results)) {}

    LevelRecord record(const Level& level) const;
    int stars(const Topic& topic) const;

    /// The first level of every topic is open; each win opens the next.
    bool isOpen(const Placement& place) const;
    /// The first level not yet won, looking along the road from the latest win.
    const Placement& currentLevel() const;
    /// The day's training: one level from each of the topics played least. It does not change during
    /// the day, because the app follows it by position.
    std::vector<Placement> suggestions() const;
    enum class Moment { BeforePlay, AfterResult };
    /// The child's progress towards the cards that this level counts towards. Before play it already
    /// counts the win to come, as one star at least, since the cards are shown only after a win; after
    /// the result, the results as they are.
    Json victoryCards(const Level& level, Moment moment) const;

private:
    /// The first level not yet won, or else the one with the fewest stars.
    Placement weakestLevel(const Chapter& chapter, const Topic& topic) const;

    const Curriculum& curriculum_;
    std::vector<Result> results_;
};

} // namespace tolvan::server
