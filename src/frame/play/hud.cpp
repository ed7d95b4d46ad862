/*
 * Builds the top of a game's screen from fixed places under one HUD object: two empty slots, a
 * score pill and a question card with a portrait. The slots come back as objects for a game to
 * fill, the score and the question as the parts whose content changes. The portrait carries a
 * component that keeps telling the sound manager where it is.
 */
#include "frame/play/hud.h"

#include "engine/scene/scene.h"
#include "services/sound_manager.h"

namespace tolvan::hud {
namespace {

/// Keeps the sound hub's talking portrait on this object's still one, whatever the screen's shape.
class SpeakerSeat : public Component {
protected:
    void update() override {
        const Object& canvas = scene().canvas();
        // World position becomes canvas coordinates, then an offset from the canvas's top left
        // corner. It is worked out again at each update, since both can change.
        SoundManager::Instance->speakerPosition =
            canvas.worldMatrix().unmap(object().worldPosition()).xy() - canvas.rect().at(anchor::topLeft);
    }
};

} // namespace

Object& firstSlot(Object& hud, std::string name) {
    return hud.addChild(std::move(name)).anchored(anchor::top).at(-60, -86).sized(580, 100);
}

Object& secondSlot(Object& hud, std::string name) {
    return hud.addChild(std::move(name)).anchored(anchor::top).at(0, -194).sized(1000, 72);
}

ScoreLabel& addScore(Object& hud) {
    Object& pill = hud.addChild("score").anchored(anchor::topRight).at(-150, -86).sized(240, 88);
    ui::box(pill, theme::night.withAlpha(0.8f), 44);
    ui::image(pill.addChild("coin").anchored(anchor::left).at(28, 0), "ui/coin");
    Text& points = ui::label(pill.addChild("points").stretched({80, 20, 0, 0}), "0",
                             {.size = 54, .color = theme::white, .bold = true, .wrap = false});
    return pill.add<ScoreLabel>(ScoreLabel::Parts{.text = points});
}

void addMentor(Object& object) {
    ui::image(object.sized(150, 150), "characters/zarel_portrait");
    object.add<SpeakerSeat>();
}

Text& addQuestion(Object& hud) {
    // Centred 346 below the top and 210 high, the card spans 241 to 451 and so stays within
    // `height`.
    Object& card = hud.addChild("question card").anchored(anchor::top).at(0, -346).sized(1020, 210);
    ui::card(card, theme::paper);
    addMentor(card.addChild("mentor").anchored(anchor::left).at(96, 4));
    // The left inset of 190 clears the portrait, which is 150 wide around 96 and ends at 171.
    return ui::label(card.addChild("question").stretched({190, 28, 12, 20}), "", ui::maths(54));
}

} // namespace tolvan::hud
