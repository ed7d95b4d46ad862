/*
 * Fades a covering overlay out after a wait in real time, and gives waiting pages a retry button
 * that stays hidden for the first ten real seconds.
 */
#include "services/loading_screen.h"

#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"

namespace tolvan {
namespace {

constexpr int fadeFrames = 6;

class LateRetry : public Component {
public:
    explicit LateRetry(Object& button) : button_(button) {}

protected:
    void onActivate() override { start(appear()); }

private:
    Task appear() {
        button_->setActive(false);
        co_await realSeconds(10);
        button_->setActive(true);
    }

    Ref<Object> button_;
};

} // namespace

void LoadingScreen::onActivate() {
    object().get<CanvasGroup>().alpha = 1;
}

Task LoadingScreen::_DisablePanelWithGivenTime(float waittime) {
    co_await realSeconds(waittime);
    // Not a tween, which would stand still while the time scale is 0.
    for (int left = fadeFrames; left > 0; --left) {
        float& alpha = object().get<CanvasGroup>().alpha;
        // Taking 1/`left` of what remains makes equal steps: from 1 the alpha goes to 5/6, then
        // 4/6, and the last step, with `left` at 1, lands exactly on 0.
        alpha -= alpha / left;
        co_await nextFrame();
    }
    object().setActive(false);
}

void addLateRetry(Object& page) {
    Object& button = page.addChild("retry").at(0, -620).sized(500, 150);
    ui::button(button, "Try again", theme::blue, "replay").onClick.add(button, [] { scene().reload(); });
    page.add<LateRetry>(button);
}

} // namespace tolvan
