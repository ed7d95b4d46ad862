#include "services/loading_screen.h"

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/widgets.h"

#include <algorithm>
#include <cmath>

namespace tolvan {
namespace {

constexpr int fadeFrames = 6;

/// Makes its children hop one after another, whatever the time scale.
class Hopping : public Component {
    void animate() override {
        for (int i = 0; i < object().childCount(); ++i) {
            const auto lift =
                static_cast<float>(std::max(0.0, std::sin(5.5 * gameTime().realNow() - 0.8 * i)));
            object().child(i).turned((i % 2 ? -8 : 8) * lift).position.y = 60 * lift;
        }
    }
};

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

void addTile(Object& row, float x, const char* sign, Color color) {
    Object& tile = row.addChild("tile").at(x, 0).sized(150, 156);
    ui::card(tile, color);
    ui::label(tile.addChild("sign").at(0, 0).sized(150, 240), sign, {.size = 140, .bold = true});
}

} // namespace

void LoadingScreen::onActivate() {
    object().get<CanvasGroup>().alpha = 1;
}

Task LoadingScreen::_DisablePanelWithGivenTime(float waittime) {
    co_await realSeconds(waittime);
    // Not a tween, which would stand still while the time scale is 0.
    for (int left = fadeFrames; left > 0; --left) {
        float& alpha = object().get<CanvasGroup>().alpha;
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

LoadingScreen& addLoadingScreen(Object& parent) {
    Object& overlay = parent.addChild("loading");
    ui::sheet(overlay, layer::loading, theme::night);
    ui::image(overlay.addChild("glow").sized(1300, 1300), "ui/glow", theme::purple.withAlpha(0.6f));

    Object& row = overlay.addChild("tiles").at(0, 40);
    addTile(row, -255, "+", theme::gold);
    addTile(row, -85, "−", theme::coral);
    addTile(row, 85, "×", theme::sky);
    addTile(row, 255, "÷", theme::leaf);
    row.add<Hopping>();

    ui::label(overlay.addChild("label").at(0, -140).sized(800, 100), "Loading…",
              ui::colored(ui::heading, theme::white));
    addLateRetry(overlay);
    return overlay.add<LoadingScreen>();
}

} // namespace tolvan
