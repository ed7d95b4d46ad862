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

constexpr Staging portrait{340, 0.9f, 1012, 480, false};
constexpr Staging landscape{80, 0.68f, 574, 470, true};
/// Canvas units to one unit of the stage.
constexpr float stageUnit = 165;

void addStage(Object& container, DialogueSystem& dialogue, const Staging& staging) {
    Object& stage =
        container.addChild("stage").anchored(anchor::bottom).at(0, staging.ground).scaled(stageUnit);
    dialogue.m_zarel = buildZarel(stage).scaled(staging.figureScale / stageUnit);
    dialogue.m_quarn = buildQuarn(stage).scaled(staging.figureScale / stageUnit);
}

void addBubble(Object& container, DialogueSystem& dialogue, const Staging& staging) {
    Object& object = container.addChild("bubble").anchored(anchor::bottom).pivoted(anchor::bottom);
    object.at(0, staging.bubbleBottom).scaled(0);
    dialogue.m_bublebg = bubble::draw(object, "dialogue/bubble_left");
    dialogue.m_rightsprite = "dialogue/bubble_right";
    dialogue.m_dialoguetext =
        ui::label(object.addChild("comment").stretched(bubble::padding), "", bubble::lettering);

    BubbleView& view = object.add<BubbleView>();
    view.greatestHeight = staging.greatestBubbleHeight;
    Object& tag = object.addChild("speaker").anchored(anchor::top).at(0, -10).sized(220, 70);
    view.nameTag = ui::box(tag, theme::purple, 35);
    view.nameLabel = ui::label(tag.addChild("name").stretched(), "", {.color = theme::white, .bold = true});
}

void addPicture(Object& container, DialogueSystem& dialogue, const Staging& staging) {
    Object& wall = container.addChild("wall");
    Object& object = wall.addChild("picture_frame");
    PictureFrame& frame = object.add<PictureFrame>();
    frame.mount = ui::box(object, theme::paper, 28);
    frame.picture = object.addChild("picture")
                        .stretched(Insets::all(PictureFrame::rim))
                        .add<Image>(Sprite(), theme::clear);
    if (staging.pictureBeside) {
        wall.anchored(anchor::bottom).at(670, 392).sized(500, 360);
    } else {
        wall.stretched({theme::margin, theme::margin, theme::gap, staging.bubbleBottom + theme::margin});
        frame.standsAbove = dialogue.m_bublebg->object();
    }
    dialogue.m_discussion_img = frame.picture;
}

void addButtons(Object& container, DialogueSystem& dialogue) {
    constexpr float height = 140;
    const auto inCorner = [&](std::string name, Vec2 corner, float x, float width) -> Object& {
        return container.addChild(std::move(name))
            .anchored(corner)
            .pivoted(corner)
            .at(x, 50)
            .sized(width, height);
    };
    const auto onward = [&](std::string name) -> Object& {
        return inCorner(std::move(name), anchor::bottomRight, -theme::margin, 400).inactive();
    };
    const float skipX = theme::margin + height + theme::gap;
    dialogue.m_home =
        ui::iconButton(inCorner("home", anchor::bottomLeft, theme::margin, height), "home", theme::blue);
    dialogue.m_skip =
        ui::button(inCorner("skip", anchor::bottomLeft, skipX, 290).inactive(), "Skip", theme::paper, "skip");
    dialogue.m_next = ui::button(onward("next"), "Next", theme::green, "next");
    dialogue.m_finish = ui::button(onward("finish"), "Finish", theme::green, "check");
}

} // namespace

Object& buildDialogue(Object& canvas) {
    const Staging& staging = screen().orientation() == Orientation::Portrait ? portrait : landscape;
    Object& root = canvas.addChild("dialogue").stretched();
    DialogueSystem& dialogue = root.add<DialogueSystem>();
    Object& container = root.addChild("container").inactive();
    ui::sheet(container, layer::dialogue, theme::clear);
    dialogue.m_container = container;
    addStage(container, dialogue, staging);
    addBubble(container, dialogue, staging);
    addPicture(container, dialogue, staging);
    addButtons(container, dialogue);
    return root;
}

} // namespace tolvan
