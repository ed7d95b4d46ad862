#pragma once

#include "engine/scene/component.h"
#include "frame/end/game_data.h"

#include <span>

namespace tolvan {

/// One answer of the child's.
struct Attempt {
    /// The question, pair or option answered; also the kind that the content report counts it under.
    int id = 0;
    /// Its record as the server takes it. `passed` says whether the answer was right.
    EndGameDataObject data{};
    /// Counted in the content report, when the level names its kind.
    bool listed = true;
};

/// Every answer of the level, recorded once. Each answer marks the report's row of right and wrong
/// answers and, if listed, its kind's row in the content report; the counts and streaks of the level's
/// record and its end page are read from here.
class AttemptLog : public Component {
public:
    void record(Attempt attempt);

    std::span<const Attempt> attempts() const { return attempts_; }
    int rightAnswers() const { return right_; }
    int wrongAnswers() const { return static_cast<int>(attempts_.size()) - right_; }
    int longestStreak() const { return longestStreak_; }
    /// The sum of the answers' times.
    float timeSpent() const { return timeSpent_; }

    /// Each answer as a record of its own, in the order given.
    std::vector<EndGameSection> answerRecords() const;
    /// The standard fields of the level's record: shown, the answers' time, passed on a win, the right
    /// answers, the stars and the score before bonuses. A game adds the marks it owns.
    EndGameDataObject levelRecord(bool won) const;

private:
    std::vector<Attempt> attempts_;
    int right_ = 0;
    int streak_ = 0;
    int longestStreak_ = 0;
    float timeSpent_ = 0;
};

} // namespace tolvan
