/*
 * Builds the dialogue screen with its figures, bubble, picture and buttons. buildDialogue() picks
 * a layout, has each part added to one hidden container and passes references to the results on to
 * the DialogueSystem. The order of these steps matters: later parts are drawn over earlier ones,
 * and the picture needs the finished bubble.
 */
#include "frame/dialogue/dialogue_panel.h"

#include "engine/scene/screen.h"
#include "engine/ui/widgets.h"
#include "frame/dialogue/bubble_view.h"
#include "frame/dialogue/character_figure.h"
#include "frame/dialogue/dialogue_system.h"
#include "frame/dialogue/picture_frame.h"
#include "services/layers.h"

namespace tolvan {
namespace {

/// Heights are canvas units above the bottom of the screen.
struct Staging {
    float ground;
    float figureScale;
    float bubbleBottom;
    float greatestBubbleHeight;
    /// The picture is beside the figures, or else above the bubble.
    bool pictureBeside;
};

// Ground, scale and bubble belong together. Zarel, about 760 units tall, reaches 340 + 760 * 0.9 =
// 1024 in portrait, just over the bubble's lower edge at 1012; in landscape it is about 597
// against 574.
constexpr Staging portrait{340, 0.9f, 1012, 480, false};
constexpr Staging landscape{80, 0.68f, 574, 470, true};
/// Canvas units to one unit of the stage.
constexpr float stageUnit = 165;

struct Stage {
    Object& zarel;
    Object& quarn;
};

Stage addStage(Object& container, const Staging& staging) {
    // The stage's scale multiplies positions too, so a figure at x = 1 stands 165 canvas units
    // from the middle.
    Object& stage =
        container.addChild("stage").anchored(anchor::bottom).at(0, staging.ground).scaled(stageUnit);
    // The division undoes the scale of the stage: 165 * (0.9 / 165) leaves the 0.9 that the layout
    // asks for.
    Object& zarel = buildZarel(stage).scaled(staging.figureScale / stageUnit);
    return {zarel, buildQuarn(stage).scaled(staging.figureScale / stageUnit)};
}

struct Bubble {
    Image& background;
    Text& text;
};

Bubble addBubble(Object& container, const Staging& staging) {
    // With anchor and pivot both at the bottom, the lower edge stays put and a taller bubble grows
    // upwards.
    Object& object = container.addChild("bubble").anchored(anchor::bottom).pivoted(anchor::bottom);
    // A scale of zero keeps the bubble out of sight until it is scaled up.
    object.at(0, staging.bubbleBottom).scaled(0);
    Image& background = bubble::draw(object, "dialogue/bubble_left");
    Text& text = ui::label(object.addChild("comment").stretched(bubble::padding), "", bubble::lettering);

    // Anchored to the bubble's top edge, the tag moves with it when the height changes. It is
    // added after the comment and so lies over it.
    Object& tag = object.addChild("speaker").anchored(anchor::top).at(0, -10).sized(220, 70);
    Image& nameTag = ui::box(tag, theme::purple, 35);
    Text& nameLabel = ui::label(tag.addChild("name").stretched(), "", {.color = theme::white, .bold = true});
    object.add<BubbleView>(BubbleView::Parts{
        .greatestHeight = staging.greatestBubbleHeight,
        .nameLabel = nameLabel,
        .nameTag = nameTag,
    });
    return {background, text};
}

/// The picture that a comment may show.
Image& addPicture(Object& container, const Bubble& bubble, const Staging& staging) {
    Object& wall = container.addChild("wall");
    Object& object = wall.addChild("picture_frame");
    Image& mount = ui::box(object, theme::paper, 28);
    // The inset lets the mount show as a border. An empty sprite in a clear colour shows nothing
    // until a picture is set.
    Image& picture = object.addChild("picture")
                         .stretched(Insets::all(PictureFrame::rim))
                         .add<Image>(Sprite(), theme::clear);
    if (staging.pictureBeside)
        wall.anchored(anchor::bottom).at(670, 392).sized(500, 360);
    else
        wall.stretched({theme::margin, theme::margin, theme::gap, staging.bubbleBottom + theme::margin});
    // Only a picture above the bubble is told what it stands on; one beside the figures gets null.
    object.add<PictureFrame>(PictureFrame::Parts{
        .mount = mount,
        .picture = picture,
        .standsAbove = staging.pictureBeside ? nullptr : &bubble.background.object(),
    });
    return picture;
}

struct Buttons {
    Button& home;
    Button& skip;
    Button& next;
    Button& finish;
};

Buttons addButtons(Object& container) {
    constexpr float height = 140;
    // The pivot is the same corner as the anchor, so x and 50 are distances from the edges of the
    // container. In a right-hand corner x has to be negative to lead inwards.
    const auto inCorner = [&](std::string name, Vec2 corner, float x, float width) -> Object& {
        return container.addChild(std::move(name))
            .anchored(corner)
            .pivoted(corner)
            .at(x, 50)
            .sized(width, height);
    };
    // Next and finish share one place and both start hidden, so no more than one of them should be
    // shown at a time.
    const auto onward = [&](std::string name) -> Object& {
        return inCorner(std::move(name), anchor::bottomRight, -theme::margin, 400).inactive();
    };
    // Starts to the right of the home button, which is as wide as it is high.
    const float skipX = theme::margin + height + theme::gap;
    Button& home =
        ui::iconButton(inCorner("home", anchor::bottomLeft, theme::margin, height), "home", theme::blue);
    Button& skip =
        ui::button(inCorner("skip", anchor::bottomLeft, skipX, 290).inactive(), "Skip", theme::paper, "skip");
    Button& next = ui::button(onward("next"), "Next", theme::green, "next");
    return {home, skip, next, ui::button(onward("finish"), "Finish", theme::green, "check")};
}

} // namespace

Object& buildDialogue(Object& canvas) {
    // Decided once, while building; nothing further down looks at the orientation again.
    const Staging& staging = screen().orientation() == Orientation::Portrait ? portrait : landscape;
    Object& root = canvas.addChild("dialogue").stretched();
    Object& container = root.addChild("container").inactive();
    ui::sheet(container, layer::dialogue, theme::clear);
    const Stage stage = addStage(container, staging);
    const Bubble bubble = addBubble(container, staging);
    Image& picture = addPicture(container, bubble, staging);
    const Buttons buttons = addButtons(container);
    // The system sits on the root because the container starts inactive and the root does not.
    root.add<DialogueSystem>(DialogueSystem::Parts{
        .m_container = container,
        .m_quarn = stage.quarn,
        .m_zarel = stage.zarel,
        .m_dialoguetext = bubble.text,
        .m_bublebg = bubble.background,
        .m_rightsprite = "dialogue/bubble_right",
        .m_discussion_img = picture,
        .m_next = buttons.next,
        .m_skip = buttons.skip,
        .m_finish = buttons.finish,
        .m_home = buttons.home,
    });
    return root;
}

} // namespace tolvan
