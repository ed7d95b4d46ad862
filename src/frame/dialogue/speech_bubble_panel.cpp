/*
 * Builds the figures, bubble and Next button of the speech-bubble dialogue and hands them to a
 * `SpeechBubbleScript`. The script sits on the root while everything it shows hangs under the
 * inactive `dialog` child, so it can switch that child on and off without switching off itself.
 * Lengths for the figures are given in canvas units and multiplied by `canvasUnit`, as they stand
 * in the world.
 */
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

// A walk goes from about 6.56 world units off the middle (900 * 14 / 1920) to about 1.81.
constexpr float walkInStart = 900 * canvasUnit;
constexpr float walkInEnd = 248 * canvasUnit;

struct Figures {
    CharacterAnimation& zarel;
    CharacterAnimation& quarn;
};

/// The figures stand in the world, where the camera's zoom reaches them.
Figures addFigures(Object& dialog) {
    const auto stand = [](Object& figure, float x) -> CharacterAnimation& {
        return figure.at(x, -610 * canvasUnit).scaled(0.9f * canvasUnit).get<CharacterAnimation>();
    };
    CharacterAnimation& zarel = stand(buildZarel(dialog), -walkInEnd);
    CharacterAnimation& quarn = stand(buildQuarn(dialog), walkInEnd);
    faceLeft(quarn.object());
    return {zarel, quarn};
}

struct Bubble {
    Object& bubble;
    Object& image;
    Text& text;
};

// The heights start at 0 because the script sets them for each text. Image and words are both
// pivoted at the bottom, so the bubble grows upwards. The words are a sibling of the image, not
// its child, so mirroring the image leaves them readable.
Bubble addBubble(Object& canvas) {
    using bubble::padding;
    Object& object = canvas.addChild("bubble").at(0, 50);
    Object& image = object.addChild("image").pivoted(anchor::bottom).sized(bubble::width, 0);
    bubble::draw(image, "dialogue/bubble_right");
    Object& words = object.addChild("comment").pivoted(anchor::bottom).at(0, padding.bottom + 4);
    words.sized(bubble::width - padding.left - padding.right, 0);
    return {object, image, ui::label(words, "", bubble::lettering)};
}

} // namespace

Object& buildSpeechBubbles(Object& world) {
    Object& root = world.addChild("speech_bubbles");
    Object& dialog = root.addChild("dialog").onLayer(bubblesLayer).inactive();
    const Figures figures = addFigures(dialog);

    Object& canvas = addCanvas(dialog, "canvas").onLayer(bubblesLayer);
    canvas.add<Blocker>();
    const Bubble bubble = addBubble(canvas);
    Object& next = canvas.addChild("next").anchored(anchor::bottomRight).pivoted(anchor::bottomRight);
    Button& nextButton =
        ui::button(next.at(-theme::margin, 50).sized(400, 140), "Next", theme::green, "next");
    // Walks start at a world x and end at a local one. The two agree only while the root and
    // `dialog` stay at the world's origin, unscaled.
    root.add<SpeechBubbleScript>(SpeechBubbleScript::Parts{
        .mSpeechText = bubble.text,
        .mImageTransform = bubble.image,
        .cam = scene().camera(),
        .SpeechBubble = bubble.bubble,
        .DialogObject = dialog,
        .mQuarnAnimator = figures.quarn,
        .mZarelAnimator = figures.zarel,
        .nextButton = nextButton,
        .mImageYOffset = bubble::padding.top + bubble::padding.bottom,
        .leftWalkInPosition = -walkInStart,
        .rightWalkInPosition = walkInStart,
        .leftEndWalkPositoin = -walkInEnd,
        .rightEndWalkPositoin = walkInEnd,
        .walkInDuration = 2,
        .jsonInputForDialog = "",
    });
    return root;
}

} // namespace tolvan
