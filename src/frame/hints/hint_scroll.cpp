/*
 * Builds the hint's object tree and hands its parts to a `HintController` on the root. The blocker
 * sits on the root and the fading group on the sheet below it, so touches can be held back while
 * the sheet is still invisible. `addScroll` builds the paper with its text, and two rollers that
 * are the paper's siblings.
 */
#include "engine/gfx/painter.h"
#include "frame/effects/flourishes.h"
#include "frame/hints/hint_controller.h"
#include "services/layers.h"

namespace tolvan {
namespace {

/// The scroll is built small, for the rollers' travel, and shown this much larger.
constexpr float zoom = 1.4f;

// Anchored at the scroll's edge, a roller is in its open place at y 0, where the controller's
// tweens take it. Dividing by `zoom` gives 1040 by 110 as seen.
Object& addRoller(Object& scroll, const std::string& name, Vec2 edge) {
    Object& roller = scroll.addChild(name).anchored(edge).sized(Vec2{1040, 110} / zoom);
    ui::image(roller, "ui/scroll_roller");
    return roller;
}

struct Scroll {
    Object& paper;
    Text& text;
    Object& upper;
    Object& lower;
    Object& speaking;
};

// The height of 2 * 325 = 650 lets both rollers meet in the middle when rolled up; on the sheet
// the scroll measures 880 by 910.
Scroll addScroll(Object& sheet) {
    Object& scroll =
        sheet.addChild("scroll").at(0, -90).sized(880 / zoom, 2 * HintController::rollerTravel).scaled(zoom);
    Object& paperObject = scroll.addChild("paper").stretched();
    Image& paper = paperObject.add<Image>("ui/scroll_paper");
    paper.border = Insets::all(80);
    // Cancels the scroll's scale, so the border isn't enlarged: 80 / 1.4 * 1.4 = 80.
    paper.borderScale = 1 / zoom;
    TextStyle style = ui::aligned(ui::maths(54 / zoom), Align::Left);
    style.vertical = VerticalAlign::Top;
    style.paragraphGap = 0.6f;
    Text& text = ui::label(paperObject.addChild("text").stretched({42, 42, 70, 52}), "", style);
    Object& lower = addRoller(scroll, "lower roller", anchor::bottom);
    Object& upper = addRoller(scroll, "upper roller", anchor::top);

    // A child of the upper roller, so that the mentor travels with it.
    Object& mentor = upper.addChild("mentor").at(0, 30).sized(130, 130);
    Object& speaking = mentor.addChild("speaking").sized(240, 240).inactive();
    addRays(speaking, theme::gold);
    ui::image(mentor.addChild("portrait").stretched(), "characters/zarel_portrait");
    return {paperObject, text, upper, lower, speaking};
}

} // namespace

Object& buildHintScroll(Object& canvas) {
    Object& root = canvas.addChild("hint").stretched().onLayer(layer::hint);
    Blocker& blocker = root.add<Blocker>();
    Object& sheet = root.addChild("sheet");
    CanvasGroup& group = ui::sheet(sheet, layer::hint, theme::night.withAlpha(0.4f));
    // The question at the top stays readable; lower down, the game would clutter the buttons.
    sheet.addChild("shade").stretched({.top = 480}).add<Drawing>([](Painter& painter, Rect rect, Color) {
        painter.gradient(rect, theme::night, theme::night.withAlpha(0));
    });
    const Scroll scroll = addScroll(sheet);

    const auto place = [&](const char* name, float x, float width) -> Object& {
        return sheet.addChild(name).at(x, -710).sized(width, 140);
    };
    Button& previous = ui::iconButton(place("previous", -400, 140), "previous", theme::purple);
    // `more`, `next` and `finish` share x -40, as `offerNextMove` shows one of them at a time.
    Button& more = ui::iconButton(place("more", -40, 140), "down", theme::blue);
    bob(more.object().child("icon"), 6);
    Button& next = ui::button(place("next", -40, 380), "Next", theme::green, "next");
    Button& finish = ui::button(place("finish", -40, 380), "Finish", theme::green, "check");
    Button& skip = ui::button(place("skip", 340, 290), "Skip", theme::paper, "skip");
    // `m_hintscroll` is the paper alone: the controller squeezes its y scale, which takes the text
    // along but leaves the rollers their shape.
    root.add<HintController>(HintController::Parts{
        .group = group,
        .blocker = blocker,
        .m_hintscroll = scroll.paper,
        .m_upper = scroll.upper,
        .m_lower = scroll.lower,
        .zarelGO = scroll.speaking,
        .m_hinttext = scroll.text,
        .m_next = next,
        .m_privious = previous,
        .m_finish = finish,
        .m_skip = skip,
        .m_bluedot = more,
    });
    return root;
}

} // namespace tolvan
