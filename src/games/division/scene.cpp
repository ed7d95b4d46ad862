/*
 * Builds the objects of the game and hands them to the rules. buildScene makes the frame first,
 * then the shelf, the dial and the HUD, and last the QuestionLoader, whose Parts refer to all of
 * these and so need them to exist. The clips defined here are played by name from the
 * QuestionLoader, so a name must change in both places.
 */
#include "games/division/scene.h"

#include "games/division/question_loader.h"

namespace tolvan::division {
namespace {

/// The stacks' shelf and the check button below the board.
struct Workbench {
    CanvasGroup& stacks;
    Button& check;
};

Workbench addWorkbench(Object& area) {
    ui::image(area.addChild("board").at(0, -345), "division/board");
    ui::image(area.addChild("bench").pivoted(anchor::top).at(0, -660), "division/bench");

    Object& stacks = area.addChild("stacks").at(0, -640).sized(980, 200);
    CanvasGroup& group = stacks.add<CanvasGroup>();
    // Scales the children rather than the shelf itself, and looks them up while the clip runs,
    // since the stacks are replaced with each question.
    const auto arrive = [](Object& object, float moment) {
        for (Object* stack : object.children())
            stack->scaled(eased(Ease::OutBack, moment));
    };
    stacks.add<Animation>().add({"StacksArrive", 0.35f, arrive});

    Object& check = area.addChild("check").at(0, -872).sized(520, 140);
    Button& button = ui::button(check, "Check", theme::green, "check");
    // Stays locked until a changed stack gives an answer to check.
    button.interactable = false;
    return {group, button};
}

/// The hearts, the question counter and card, and the two announcers.
struct Hud {
    Hearts& hearts;
    Text& counter;
    Text& question;
    Animation& questionCard;
    Announcer& speedy;
    Announcer& bonus;
};

Hud addHud(const Frame& frame) {
    Hearts& hearts = hud::firstSlot(frame.hud, "hearts").add<Hearts>();
    Object& counter = hud::secondSlot(frame.hud, "progress").addChild("counter").at(-60, 0).sized(200, 68);
    ui::box(counter, theme::night.withAlpha(0.8f));
    Text& count = ui::label(counter, "", {.size = 48, .color = theme::white, .bold = true});

    Text& question = hud::addQuestion(frame.hud);
    Object& card = *question.object().parent();
    // The resting height is captured now, before a clip has moved the card, so that repeated drops
    // end at the same place: from hud::height above y down to y.
    const auto comeDown = [y = card.position.y](Object& object, float moment) {
        object.position.y = mix(y + hud::height, y, eased(Ease::OutBack, moment));
    };
    Animation& clips = card.add<Animation>().add({"QuestionComesDown", 0.45f, comeDown});

    Announcer& speedy = addAnnouncer(frame.hud->addChild("speedy").at(0, -45));
    Announcer& bonus = addAnnouncer(frame.hud->addChild("bonus").at(0, -340));
    frame.score->pace = {.step = 10, .settle = 0};
    return {hearts, count, question, clips, speedy, bonus};
}

} // namespace

void buildScene(Scene& scene) {
    const Frame frame = buildFrame(scene, {.instructions = instructions(), .pauseStopsAllTime = true});
    // The rules sit outside the play area, so switching that area off at the end does not switch
    // off the object that carries them.
    Object& holder = scene.world().addChild("division");

    Object& area = frame.stage->addChild("play area").stretched();
    const Workbench bench = addWorkbench(area);
    DivisionDisplayAnswer& circle = buildAnswerCircle(area.addChild("dial").at(0, 255));
    const Hud shown = addHud(frame);
    holder.add<QuestionLoader>(QuestionLoader::Parts{
        .frame = frame,
        .GamePlay = area,
        .stackList = bench.stacks,
        .checkButton = bench.check,
        .answerCircle = circle,
        .uiQuestion = shown.questionCard,
        .uiQuestionText = shown.question,
        .uiQuestionEndicator = shown.counter,
        .uiSpeedyText = shown.speedy,
        .uiBONUSText = shown.bonus,
        .healthbar = shown.hearts,
    });
}

} // namespace tolvan::division
