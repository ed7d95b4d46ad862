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
    Object& sign = stage.addChild("prompt").pivoted(anchor::top).at(0, beamY - 70).inactive();
    ui::image(sign, "refinement/sign");
    Object& arrow = sign.addChild("arrow").at(-214, -42).sized(60, 60);
    ui::icon(arrow, "up", theme::purple);
    bob(arrow, 6);
    ui::label(sign.addChild("label").at(36, -42).sized(420, 110), "Tap a block", ui::heading);
    sign.add<SinglePopUp>();
    return sign;
}

void addMine(Object& stage, RefineuiSetup& game) {
    ui::image(stage.addChild("mine").pivoted(anchor::top).at(0, beamY + 130), "refinement/mine");
    ui::image(stage.addChild("cart").at(0, -610), "refinement/cart");
    game.m_optionPanel =
        stage.addChild("blocks").pivoted(anchor::bottom).at(0, beamY).sized(1000, 284).add<BlockRow>();
    game.m_optionPanel->prompt = addPrompt(stage);
    game.card = buildAnswerCard(stage.addChild("board").at(0, beamY - 110));
}

/// The mentor's portrait is the button, and a badge on it says so.
Button& addReplay(Object& questionCard) {
    Object& button = questionCard.addChild("replay").anchored(anchor::left).at(96, 4).sized(170, 170);
    Object& badge = button.addChild("badge").at(56, -66).sized(72, 72).onLayer(layer::speaker + 1);
    ui::image(badge, "ui/button_round", theme::blue);
    ui::icon(badge.addChild("icon").at(0, 3).sized(40, 40), "replay");
    return button.add<Button>();
}

void addHud(const Frame& frame, RefineuiSetup& game) {
    game.m_lifeObjectsList = hud::firstSlot(frame.hud, "lives").add<Hearts>();
    game.m_lifeObjectsList->emptiesFromRight = true;
    game.m_MainQuestion = hud::addQuestion(frame.hud);
    game.replay = addReplay(*game.m_MainQuestion->object().parent());
    game.handller->m_speedyAnswerText = addAnnouncer(hud::secondSlot(frame.hud, "speedy"));
    game.handller->m_BONUSText = addAnnouncer(frame.hud->addChild("bonus").at(0, -130));
    frame.score->pace = {.step = 50};
}

} // namespace

void buildScene(Scene& scene) {
    const Frame frame = buildFrame(scene, {.instructions = instructions()});
    Object& holder = scene.world().addChild("refinement");
    RefineuiSetup& game = holder.add<RefineuiSetup>();
    game.content = holder.add<RefinmentJson>();
    game.handller = holder.add<RefinmentHandller>();
    game.frame = game.handller->frame = frame;
    game.m_optionClip = AudioClip("refinement/open_block");
    game.m_rightClip = AudioClip("game/right");
    game.m_wrongClip = AudioClip("game/wrong");
    game.m_LiveLostClip = AudioClip("game/life_lost");
    game.m_openHint = AudioClip("ui/hint_open");
    addMine(frame.stage, game);
    addHud(frame, game);
}

} // namespace tolvan::refinement
