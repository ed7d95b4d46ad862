#include "games/conversion/scene.h"

#include "engine/tween/animation.h"
#include "frame/effects/pop_ups.h"
#include "games/conversion/conversion_bg.h"
#include "games/conversion/conversion_game_controller.h"
#include "games/conversion/input_manager.h"
#include "games/conversion/win_animation.h"
#include "services/layers.h"

namespace tolvan::conversion {
namespace {

/// The site's origin is where a new block waits.
constexpr float siteY = -820;
constexpr float floorY = 250;

Object& addDragHint(Object& site) {
    Object& hand = site.addChild("drag hint").pivoted(anchor::top).onLayer(layer::effects).inactive();
    ui::image(hand, "ui/hand");
    const auto pose = [](Object& object, float moment) {
        object.at(190, curve(moment, {{0.2f, 0}, {0.75f, 520}}));
        object.get<Image>().color.a = curve(moment, {{0, 0}, {0.12f, 1}, {0.85f, 1}, {1, 0}});
    };
    hand.add<Animation>().add({"drag", 2, pose, true}).playOnActivation = true;
    return hand;
}

Object& addSideBar(Object& site, const std::string& name, float x) {
    Object& bar = site.addChild(name).at(x, floorY);
    for (int line = 0; line < firstLines; ++line)
        addLine(bar);
    return bar;
}

/// The wall behind it, the side bars, the base and cart, and the blocks.
struct Tower {
    Object& wall;
    TowerFeedback& feedback;
    BlockMovementHandler& blocks;
};

Tower addTower(Object& stage, Object& holder) {
    Object& site = stage.addChild("site").at(0, siteY);
    Object& wall = site.addChild("wall").pivoted(anchor::bottom).at(0, floorY - 20);
    ui::image(wall, "conversion/wall", Color::hex(0x9C93C9));
    wall.add<ConversionBG>().m_rendrer = wall.get<Image>();

    TowerFeedback& feedback = holder.add<TowerFeedback>();
    feedback.site = site;
    feedback.headroom = 1320;
    feedback.LeftBarLine = addSideBar(site, "left bar", -322);
    feedback.RightBarLine = addSideBar(site, "right bar", 322);
    feedback.m_RightColor = theme::leaf;
    feedback.m_WrongColor = theme::coral;
    feedback.hintColor = theme::lilac;
    ui::image(site.addChild("base").pivoted(anchor::top).at(0, floorY + 6), "conversion/base");
    ui::image(site.addChild("cart").at(0, -68), "conversion/cart");

    BlockMovementHandler& blocks = holder.add<BlockMovementHandler>();
    blocks.gapMarker = ui::image(site.addChild("gap").inactive(), "conversion/gap").object();
    blocks.blockStack = site.addChild("tower");
    blocks.distanceBtwnBlocks = OptionDetails::size.y;
    blocks.firstPosition = {0, floorY + OptionDetails::size.y / 2};
    blocks.newBlockPosition = {0, 30};
    blocks.LimiterPos = floorY - 80;
    blocks.blockColor = theme::paper;
    blocks.newBlockColor = theme::gold;
    blocks.hint = addDragHint(site);
    feedback.blocks = blocks;
    return {wall, feedback, blocks};
}

Object& addReminder(Object& stage) {
    Object& reminder = stage.addChild("reminder").at(0, siteY + 176).sized(700, 76).inactive();
    ui::box(reminder, theme::night.withAlpha(0.85f));
    ui::label(reminder, "Drag the block to its place", ui::colored(ui::body, theme::white));
    return reminder;
}

Button& addTapToContinue(Object& stage) {
    Object& tap = stage.addChild("continue").stretched().inactive();
    Button& button = tap.add<Button>();
    button.dips = false;
    Object& sign = tap.addChild("sign").at(0, siteY + 26).sized(560, 140);
    ui::card(sign, theme::blue);
    ui::label(sign, "Tap to continue", {.size = theme::buttonSize, .color = theme::white, .bold = true});
    sign.add<SinglePopUp>();
    return button;
}

} // namespace

ConversionGameController& buildGame(Scene& scene, const Frame& frame, bool introduction) {
    Object& holder = scene.world().addChild("conversion");
    holder.add<ExtractJsonConversion>();
    const Tower tower = addTower(frame.stage, holder);
    Object& reminder = addReminder(frame.stage);
    Button& tapToContinue = addTapToContinue(frame.stage);
    Object& lock = addPadlock(frame.stage->addChild("lock").at(-410, siteY + 30));

    Object& bar = hud::firstSlot(frame.hud, "time");
    const TimeBar timer = addTimeBar(bar);
    bar.add<Animation>().add(
        {"wobble", 0.4f, [](Object& object, float moment) {
             object.turned(curve(moment, {{0, 0}, {0.25f, 1.5f}, {0.75f, -1.5f}, {1, 0}}));
         }});
    TimeOutFall& fall = buildTimeOutFall(frame.hud, bar);
    ProgressDots& dots = hud::secondSlot(frame.hud, "progress").add<ProgressDots>();
    Text& question = hud::addQuestion(frame.hud);
    Announcer& speedy = addAnnouncer(frame.hud->addChild("speedy").at(0, 400));
    frame.score->pace = {.step = 56, .lead = 1, .interval = 0.1f};

    // These two outlast the game's screen.
    Announcer& bonus = addAnnouncer(scene.canvas().addChild("bonus").at(0, 690));
    WinAnimation& cubes = buildWinAnimation(scene.canvas());

    // In this order, the rules open or close the input before it is read.
    ConversionGameController& game = holder.add<ConversionGameController>(ConversionGameController::Parts{
        .frame = frame,
        .blocks = tower.blocks,
        .feedback = tower.feedback,
        .fall = fall,
        .timer = timer,
        .OptionList = dots,
        .m_question = question,
        .m_speedyText = speedy,
        .m_BONUSText = bonus,
        .m_background = tower.wall,
        .TapToCountinePanal = tapToContinue.object(),
        .TapToCountineButton = tapToContinue,
        .Lock = lock,
        .m_instructiuonhint = reminder,
        .winAnimation = cubes.object(),
    });
    holder.add<InputManager>();
    cubes.onFinished.add(game, [&game] { game.GameEnd("GameEnd"); });
    game.m_introduction = introduction;
    if (introduction)
        bar.inactive();
    return game;
}

void buildScene(Scene& scene) {
    buildGame(scene, buildFrame(scene, {.instructions = instructions()}));
}

} // namespace tolvan::conversion
