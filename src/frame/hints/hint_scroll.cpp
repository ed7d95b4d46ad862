#include "engine/gfx/painter.h"
#include "frame/effects/flourishes.h"
#include "frame/hints/hint_controller.h"
#include "services/layers.h"

namespace tolvan {
namespace {

/// The scroll is built small, for the rollers' travel, and shown this much larger.
constexpr float zoom = 1.4f;

Object& addRoller(Object& scroll, const std::string& name, Vec2 edge) {
    Object& roller = scroll.addChild(name).anchored(edge).sized(Vec2{1040, 110} / zoom);
    ui::image(roller, "ui/scroll_roller");
    return roller;
}

void addScroll(Object& sheet, HintController& hint) {
    Object& scroll =
        sheet.addChild("scroll").at(0, -90).sized(880 / zoom, 2 * HintController::rollerTravel).scaled(zoom);
    hint.m_hintscroll = scroll.addChild("paper").stretched();
    Image& paper = hint.m_hintscroll->add<Image>("ui/scroll_paper");
    paper.border = Insets::all(80);
    paper.borderScale = 1 / zoom;
    TextStyle style = ui::aligned(ui::maths(54 / zoom), Align::Left);
    style.vertical = VerticalAlign::Top;
    style.paragraphGap = 0.6f;
    hint.m_hinttext = ui::label(hint.m_hintscroll->addChild("text").stretched({42, 42, 70, 52}), "", style);
    hint.m_lower = addRoller(scroll, "lower roller", anchor::bottom);
    hint.m_upper = addRoller(scroll, "upper roller", anchor::top);

    Object& mentor = hint.m_upper->addChild("mentor").at(0, 30).sized(130, 130);
    hint.zarelGO = mentor.addChild("speaking").sized(240, 240).inactive();
    addRays(hint.zarelGO, theme::gold);
    ui::image(mentor.addChild("portrait").stretched(), "characters/zarel_portrait");
}

} // namespace

Object& buildHintScroll(Object& canvas) {
    Object& root = canvas.addChild("hint").stretched().onLayer(layer::hint);
    HintController& hint = root.add<HintController>();
    hint.blocker = root.add<Blocker>();
    Object& sheet = root.addChild("sheet");
    hint.group = ui::sheet(sheet, layer::hint, theme::night.withAlpha(0.4f));
    // The question at the top stays readable; lower down, the game would clutter the buttons.
    sheet.addChild("shade").stretched({.top = 480}).add<Drawing>([](Painter& painter, Rect rect, Color) {
        painter.gradient(rect, theme::night, theme::night.withAlpha(0));
    });
    addScroll(sheet, hint);

    const auto place = [&](const char* name, float x, float width) -> Object& {
        return sheet.addChild(name).at(x, -710).sized(width, 140);
    };
    hint.m_privious = ui::iconButton(place("previous", -400, 140), "previous", theme::purple);
    hint.m_bluedot = ui::iconButton(place("more", -40, 140), "down", theme::blue);
    bob(hint.m_bluedot->object().child("icon"), 6);
    hint.m_next = ui::button(place("next", -40, 380), "Next", theme::green, "next");
    hint.m_finish = ui::button(place("finish", -40, 380), "Finish", theme::green, "check");
    hint.m_skip = ui::button(place("skip", 340, 290), "Skip", theme::paper, "skip");
    return root;
}

} // namespace tolvan
