/*
 * Assembles the game's objects and wires them into the controller. Parts are built before whatever
 * refers to them: the tower's blocks before their feedback, and both before the rules. The same
 * builder serves the timed level and the first-run demo, told apart by whether a builder for the
 * closing button is given. Most positions hang from the site, so moving siteY shifts the tower,
 * the reminder and the signs together.
 */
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
// Measured within the site, so on the stage the floor lies at -820 + 250 = -570.
constexpr float floorY = 250;

Object& addDragHint(Object& site) {
    Object& hand = site.addChild("drag hint").pivoted(anchor::top).onLayer(layer::effects).inactive();
    ui::image(hand, "ui/hand");
    const auto pose = [](Object& object, float moment) {
        // Over two seconds the hand fades in by 0.24 s, climbs 520 between 0.4 s and 1.5 s and
        // fades out from 1.7 s. It is transparent at both ends, so its return to the start is not
        // seen.
        object.at(190, curve(moment, {{0.2f, 0}, {0.75f, 520}}));
        object.get<Image>().color.a = curve(moment, {{0, 0}, {0.12f, 1}, {0.85f, 1}, {1, 0}});
    };
    // The hand is built inactive, so the movement begins when it is first shown.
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
    // This is also the "green_forest" stone. It stays on the wall if ConversionBG finds no
    // matching pair of names.
    Image& stone = ui::image(wall, "conversion/wall", Color::hex(0x9C93C9));
    wall.add<ConversionBG>(ConversionBG::Parts{.m_rendrer = stone});
    Object& leftBar = addSideBar(site, "left bar", -322);
    Object& rightBar = addSideBar(site, "right bar", 322);
    ui::image(site.addChild("base").pivoted(anchor::top).at(0, floorY + 6), "conversion/base");
    ui::image(site.addChild("cart").at(0, -68), "conversion/cart");
    Object& gap = ui::image(site.addChild("gap").inactive(), "conversion/gap").object();
    Object& stack = site.addChild("tower");
    Object& hint = addDragHint(site);

    // Positions are block centres. The first is at 250 + 86 = 336, which rests its lower edge on
    // the floor, and the next is 172 higher at 508. A waiting block at 30 spans -56 to 116, well
    // below the floor.
    BlockMovementHandler& blocks = holder.add<BlockMovementHandler>(BlockMovementHandler::Parts{
        .blockStack = stack,
        .hint = hint,
        .gapMarker = gap,
        .firstPosition = {0, floorY + OptionDetails::size.y / 2},
        .newBlockPosition = {0, 30},
        .LimiterPos = floorY - 80,
        .distanceBtwnBlocks = OptionDetails::size.y,
        .blockColor = theme::paper,
        .newBlockColor = theme::gold,
    });
    TowerFeedback& feedback = holder.add<TowerFeedback>(TowerFeedback::Parts{
        .blocks = blocks,
        .site = site,
        .headroom = 1320,
        .LeftBarLine = leftBar,
        .RightBarLine = rightBar,
        .m_RightColor = theme::leaf,
        .m_WrongColor = theme::coral,
        .hintColor = theme::lilac,
    });
    return {wall, feedback, blocks};
}

Object& addReminder(Object& stage) {
    // On the stage a waiting block spans -876 to -704 and this strip -682 to -606, so the reminder
    // leaves the block uncovered and ends below the floor at -570.
    Object& reminder = stage.addChild("reminder").at(0, siteY + 176).sized(700, 76).inactive();
    ui::box(reminder, theme::night.withAlpha(0.85f));
    ui::label(reminder, "Drag the block to its place", ui::colored(ui::body, theme::white));
    return reminder;
}

Button& addTapToContinue(Object& stage) {
    // Stretched over the whole stage, so a tap anywhere on it counts and not just one on the sign.
    // It stays inactive until a wrong drop has been explained.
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

ConversionGameController& buildGame(Scene& scene, const Frame& frame, const WonButtonBuilder& addWonButton) {
    // A non-empty builder is what marks the demo; no separate flag is passed in.
    const bool introduction = static_cast<bool>(addWonButton);
    Object& holder = scene.world().addChild("conversion");
    // The controller reads its sections through this component's Instance, so it has to exist
    // before Play.
    holder.add<ExtractJsonConversion>();
    const Tower tower = addTower(frame.stage, holder);
    Object& reminder = addReminder(frame.stage);
    Button& tapToContinue = addTapToContinue(frame.stage);
    Object& lock = addPadlock(frame.stage->addChild("lock").at(-410, siteY + 30));

    Object& bar = hud::firstSlot(frame.hud, "time");
    const TimeBar timer = addTimeBar(bar);
    // updateTimer plays this on the bar while the countdown is low. The turn starts and ends at
    // zero, so each wobble leaves the bar straight.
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
    // Stays null in the timed level, where GameComplete does not touch the closing dialogue.
    const Ref<Button> wonButton = introduction ? Ref<Button>(addWonButton(scene.canvas())) : nullptr;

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
        .m_introduction = introduction,
        .m_wonbutton = wonButton,
    });
    holder.add<InputManager>();
    cubes.onFinished.add(game, [&game] { game.GameEnd("GameEnd"); });
    // The demo has no running countdown to show. The bar is still built, because GameStart hands
    // it to the countdown in either case.
    if (introduction)
        bar.inactive();
    return game;
}

void buildScene(Scene& scene) {
    // No button builder is passed, so this is the ordinary level against the clock.
    buildGame(scene, buildFrame(scene, {.instructions = instructions()}));
}

} // namespace tolvan::conversion
