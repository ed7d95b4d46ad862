#include "games/division/scene.h"

#include "games/division/question_loader.h"

namespace tolvan::division {
namespace {

void addWorkbench(Object& area, QuestionLoader& loader) {
    ui::image(area.addChild("board").at(0, -345), "division/board");
    ui::image(area.addChild("bench").pivoted(anchor::top).at(0, -660), "division/bench");

    Object& stacks = area.addChild("stacks").at(0, -640).sized(980, 200);
    loader.stackList = stacks.add<CanvasGroup>();
    const auto arrive = [](Object& object, float moment) {
        for (Object* stack : object.children())
            stack->scaled(eased(Ease::OutBack, moment));
    };
    stacks.add<Animation>().add({"StacksArrive", 0.35f, arrive});

    Object& check = area.addChild("check").at(0, -872).sized(520, 140);
    loader.checkButton = ui::button(check, "Check", theme::green, "check");
    loader.checkButton->interactable = false;
}

void addHud(const Frame& frame, QuestionLoader& loader) {
    loader.healthbar = hud::firstSlot(frame.hud, "hearts").add<Hearts>();
    Object& counter = hud::secondSlot(frame.hud, "progress").addChild("counter").at(-60, 0).sized(200, 68);
    ui::box(counter, theme::night.withAlpha(0.8f));
    loader.uiQuestionEndicator = ui::label(counter, "", {.size = 48, .color = theme::white, .bold = true});

    loader.uiQuestionText = hud::addQuestion(frame.hud);
    Object& card = *loader.uiQuestionText->object().parent();
    const auto comeDown = [y = card.position.y](Object& object, float moment) {
        object.position.y = mix(y + hud::height, y, eased(Ease::OutBack, moment));
    };
    loader.uiQuestion = card.add<Animation>().add({"QuestionComesDown", 0.45f, comeDown});

    loader.uiSpeedyText = addAnnouncer(frame.hud->addChild("speedy").at(0, -45));
    loader.uiBONUSText = addAnnouncer(frame.hud->addChild("bonus").at(0, -340));
    frame.score->pace = {.step = 10, .settle = 0};
}

} // namespace

void buildScene(Scene& scene) {
    const Frame frame = buildFrame(scene, {.instructions = instructions(), .pauseStopsAllTime = true});
    QuestionLoader& loader = scene.world().addChild("division").add<QuestionLoader>();
    loader.frame = frame;
    loader.m_rightClip = AudioClip("game/right");
    loader.m_wrongClip = AudioClip("game/wrong");

    Object& area = frame.stage->addChild("play area").stretched();
    loader.GamePlay = area;
    addWorkbench(area, loader);
    loader.answerCircle = buildAnswerCircle(area.addChild("dial").at(0, 255));
    addHud(frame, loader);
}

} // namespace tolvan::division
