#include "frame/dialogue/speech_bubble_panel.h"

#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"
#include "frame/dialogue/bubble_view.h"
#include "frame/dialogue/character_animation.h"
#include "frame/dialogue/character_figure.h"
#include "frame/dialogue/speech_bubble_script.h"
#include "services/layers.h"

namespace tolvan {
namespace {

/// World units to a canvas unit once the camera has drawn back.
constexpr float canvasUnit = 14.f / 1920;
constexpr int bubblesLayer = layer::dialogue + 10;

/// The figures stand in the world, where the camera's zoom reaches them.
void addFigures(Object& dialog, SpeechBubbleScript& script) {
    script.walkInDuration = 2;
    script.rightWalkInPosition = 900 * canvasUnit;
    script.leftWalkInPosition = -script.rightWalkInPosition;
    script.rightEndWalkPositoin = 248 * canvasUnit;
    script.leftEndWalkPositoin = -script.rightEndWalkPositoin;

    const auto stand = [](Object& figure, float x) -> CharacterAnimation& {
        return figure.at(x, -610 * canvasUnit).scaled(0.9f * canvasUnit).get<CharacterAnimation>();
    };
    script.mZarelAnimator = stand(buildZarel(dialog), script.leftEndWalkPositoin);
    script.mQuarnAnimator = stand(buildQuarn(dialog), script.rightEndWalkPositoin);
    faceLeft(script.mQuarnAnimator->object());
}

void addBubble(Object& canvas, SpeechBubbleScript& script) {
    using bubble::padding;
    Object& object = canvas.addChild("bubble").at(0, 50);
    script.SpeechBubble = object;
    script.mImageTransform = object.addChild("image").pivoted(anchor::bottom).sized(bubble::width, 0);
    bubble::draw(script.mImageTransform, "dialogue/bubble_right");
    script.mImageYOffset = padding.top + padding.bottom;
    Object& words = object.addChild("comment").pivoted(anchor::bottom).at(0, padding.bottom + 4);
    words.sized(bubble::width - padding.left - padding.right, 0);
    script.mSpeechText = ui::label(words, "", bubble::lettering);
}

} // namespace

Object& buildSpeechBubbles(Object& world) {
    Object& root = world.addChild("speech_bubbles");
    SpeechBubbleScript& script = root.add<SpeechBubbleScript>();
    script.cam = scene().camera();
    Object& dialog = root.addChild("dialog").onLayer(bubblesLayer).inactive();
    script.DialogObject = dialog;
    addFigures(dialog, script);

    Object& canvas = addCanvas(dialog, "canvas").onLayer(bubblesLayer);
    canvas.add<Blocker>();
    addBubble(canvas, script);
    Object& next = canvas.addChild("next").anchored(anchor::bottomRight).pivoted(anchor::bottomRight);
    script.nextButton = ui::button(next.at(-theme::margin, 50).sized(400, 140), "Next", theme::green, "next");
    return root;
}

} // namespace tolvan
