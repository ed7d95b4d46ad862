/*
 * Builds the object tree of the block game and connects its components. The mine, the row of
 * blocks, the answer card and the texts come first, since the rules are handed references to them.
 * The content, the score keeper and the rules then share one holder object, which has no picture
 * of its own here. Once built, play is driven by `RefineuiSetup`.
 */
#include "games/refinement/scene.h"

#include "frame/effects/flourishes.h"
#include "frame/effects/pop_ups.h"
#include "games/refinement/refineui_setup.h"
#include "services/layers.h"

namespace tolvan::refinement {
namespace {

/// The top of the mine's crossbeam, on which the blocks stand.
constexpr float beamY = 210;

Object& addPrompt(Object& stage) {
    // With its pivot at the top, the sign hangs down from 140, which is 70 below the beam's top.
    // It starts hidden, and the row of blocks receives it as its prompt.
    Object& sign = stage.addChild("prompt").pivoted(anchor::top).at(0, beamY - 70).inactive();
    ui::image(sign, "refinement/sign");
    Object& arrow = sign.addChild("arrow").at(-214, -42).sized(60, 60);
    ui::icon(arrow, "up", theme::purple);
    bob(arrow, 6);
    ui::label(sign.addChild("label").at(36, -42).sized(420, 110), "Tap a block", ui::heading);
    sign.add<SinglePopUp>();
    return sign;
}

/// The mine with its row of blocks, and the board that the answer card hangs from.
struct Mine {
    BlockRow& blocks;
    AnswerCard& card;
};

Mine addMine(Object& stage) {
    ui::image(stage.addChild("mine").pivoted(anchor::top).at(0, beamY + 130), "refinement/mine");
    ui::image(stage.addChild("cart").at(0, -610), "refinement/cart");
    Object& row = stage.addChild("blocks").pivoted(anchor::bottom).at(0, beamY).sized(1000, 284);
    // The row's pivot is its bottom edge, so the blocks stand exactly on the beam at 210. The
    // prompt is created within this call and so joins the stage after the row.
    BlockRow& blocks = row.add<BlockRow>(BlockRow::Parts{.prompt = addPrompt(stage)});
    return {blocks, buildAnswerCard(stage.addChild("board").at(0, beamY - 110))};
}

/// The mentor's portrait is the button, and a badge on it says so.
Button& addReplay(Object& questionCard) {
    Object& button = questionCard.addChild("replay").anchored(anchor::left).at(96, 4).sized(170, 170);
    Object& badge = button.addChild("badge").at(56, -66).sized(72, 72).onLayer(layer::speaker + 1);
    ui::image(badge, "ui/button_round", theme::blue);
    ui::icon(badge.addChild("icon").at(0, 3).sized(40, 40), "replay");
    return button.add<Button>();
}

} // namespace

void buildScene(Scene& scene) {
    const Frame frame = buildFrame(scene, {.instructions = instructions()});
    Object& holder = scene.world().addChild("refinement");
    const Mine mine = addMine(frame.stage);

    Hearts& lives = hud::firstSlot(frame.hud, "lives").add<Hearts>();
    lives.emptiesFromRight = true;
    Text& question = hud::addQuestion(frame.hud);
    // The button goes on the card round the question, so the question's object must have a parent.
    Button& replay = addReplay(*question.object().parent());
    Announcer& speedy = addAnnouncer(hud::secondSlot(frame.hud, "speedy"));
    Announcer& bonus = addAnnouncer(frame.hud->addChild("bonus").at(0, -130));
    frame.score->pace = {.step = 50};

    // Braced initializers run in the order written: the content is added first, then the score
    // keeper, and the rules last, when both exist.
    holder.add<RefineuiSetup>(RefineuiSetup::Parts{
        .frame = frame,
        .content = holder.add<RefinmentJson>(),
        .handller = holder.add<RefinmentHandller>(
            RefinmentHandller::Parts{.frame = frame, .m_speedyAnswerText = speedy, .m_BONUSText = bonus}),
        .m_optionPanel = mine.blocks,
        .card = mine.card,
        .m_lifeObjectsList = lives,
        .m_MainQuestion = question,
        .replay = replay,
    });
}

} // namespace tolvan::refinement
