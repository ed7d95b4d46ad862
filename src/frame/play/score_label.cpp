/*
 * Counts a score up on its text in steps and ends on the exact number.
 */
#include "frame/play/score_label.h"

#include "engine/tween/tween.h"

#include <algorithm>

namespace tolvan {

Task countUp(Ref<Text> text, int from, int to, CountPace pace) {
    constexpr long long mostSteps = 240;
    // From 0 to 60000, steps of 25 would take 2400 rounds, so the step becomes 60000 / 240 = 250.
    // The floor of 1 keeps the loop moving.
    const long long step = std::max<long long>({pace.step, (0LL + to - from) / mostSteps, 1});
    for (long long counter = from; counter < 0LL + to + pace.inclusive; counter += step) {
        text->setNumber(counter + (pace.lead > 0 ? pace.lead : step));
        co_await realSeconds(pace.interval);
    }
    co_await realSeconds(pace.settle);
    text->setNumber(to);
}

void ScoreLabel::countFromTo(int from, int score) {
    // Must come before start(), because show() stops all tasks and would end the new count too.
    show(score);
    start(countUp(text_, from, score, pace));
    tween::punchScale(object(), 0.15f, 0.4f, 2);
}

void ScoreLabel::show(int score) {
    stopAllTasks();
    score_ = score;
    text_->setNumber(score);
}

} // namespace tolvan
