#include "games/percentage/scene.h"

#include "games/percentage/chest.h"
#include "games/percentage/percentage_game_controller.h"

namespace tolvan::percentage {
namespace {

/// Heights above the bottom of the screen.
constexpr float wallTop = 740;
constexpr float lockY = wallTop + 125;
constexpr float tipsCentre = 1340;

void addBackdrop(Object& stage, Presentation& show) {
    show.Background = ui::box(stage.addChild("wash").stretched(), theme::clear, 0);
    show.BackGroundColor = {theme::gold.withAlpha(0.5f), theme::coral.withAlpha(0.5f),
                            theme::lilac.withAlpha(0.5f), theme::sky.withAlpha(0.5f), theme::clear};
}

void addQuestion(Object& stage, Presentation& show) {
    Object& rail = stage.addChild("rail").anchored(anchor::top).at(0, -146);
    show.txtQuestion = hud::addQuestion(rail);
    show.QuestionBackImage = show.txtQuestion->object().parent()->at(0, Presentation::cardY);

    Object& sparkles = rail.addChild("sparkles").at(0, 250);
    for (const Vec2 place : {Vec2{-490, 92}, Vec2{488, -84}})
        ui::image(sparkles.addChild("sparkle").at(place).sized(56, 56), "ui/sparkle", theme::gold);
    show.QuestionEffectParent = sparkles;
}

void addBurst(Object& chest, Presentation& show) {
    Object& burst = chest.addChild("burst").inactive();
    const auto circle = [&](std::string name, Sprite sprite, Vec2 place, float size) -> Image& {
        constexpr float scale = Presentation::burstScale;
        return ui::image(burst.addChild(std::move(name)).at(place / scale).sized(Vec2{size, size} / scale),
                         std::move(sprite));
    };
    constexpr Vec2 markPlace{420, 130};
    show.AnswerAnimObj = burst;
    show.CircleImage1 = circle("halo", "percentage/halo", {}, 700);
    show.CircleImage2 = circle("stars", "percentage/stars", {}, 800);
    show.CircleImage3 = circle("right", "ui/right", markPlace, 160);
    show.wrongMark = chest.addChild("wrong").at(markPlace).sized(160, 160).inactive();
    ui::image(show.wrongMark, "ui/wrong");
}

void addLock(Object& vault, Presentation& show, KeyPadController& keypad) {
    Object& place = vault.addChild("chest").at(0, lockY);
    const Chest chest = addChest(place);
    addBurst(place, show);
    show.lid = chest.lid;
    show.lidClip = AudioClip("percentage/unlock");
    show.box = chest.lock;
    show.BoxColor = theme::purple;
    show.BoxColor1 = theme::blue;
    show.UpdateColor = theme::right;
    show.AnswerObjet = keypad.AnsTxtParent = chest.slots;
}

void addTips(Object& vault, Presentation& show) {
    Object& rail = vault.addChild("tips rail").at(0, tipsCentre - Presentation::tipsY);
    Object& panel = rail.addChild("tips panel").at(0, Presentation::tipsY).sized(940, 190).inactive();
    panel.add<CanvasGroup>(0);
    ui::card(panel.addChild("note").stretched(), theme::parchment);
    ui::icon(panel.addChild("bulb").anchored(anchor::left).at(72, 4).sized(72, 72), "hint", theme::orange);
    show.m_tipsbg = panel;
    show.m_Tips = ui::label(panel.addChild("tips").stretched({124, 30, 12, 20}), "", ui::maths(46));
}

void addKeyPad(Object& vault, PercentageGameController& game) {
    KeyPadController& keypad = game.keypad;
    Object& buttons = vault.addChild("keypad");
    keypad.buttons = buttons.add<CanvasGroup>();
    keypad.DisableAllButton();
    keypad.KeyPadeParent = buttons.addChild("keys").at(0, 432).sized(960, 456);
    keypad.m_tapClip = AudioClip("percentage/key");
    keypad.m_trueClip = AudioClip("game/right");
    keypad.m_WrongClip = AudioClip("game/wrong");
    keypad.m_startGameClip = AudioClip("percentage/question");
    keypad.m_openHint = AudioClip("ui/hint_open");

    Object& backspace = buttons.addChild("backspace").at(-330, 120).sized(290, 146);
    ui::button(backspace, "", theme::orange).onClick.add(keypad, &KeyPadController::RemoveFromAns);
    ui::icon(backspace.addChild("glyph").at(0, 6).sized(84, 84), "backspace");
    game.btnSubmit =
        ui::button(buttons.addChild("submit").at(155, 120).sized(640, 146), "Submit", theme::green, "check");
}

Text& addPill(Object& pill, Color color) {
    ui::box(pill, color, 34);
    return ui::label(pill.addChild("text").stretched({20, 20, 0, 0}), "",
                     {.size = theme::bodySize, .color = theme::white, .bold = true, .wrap = false});
}

void addHud(const Frame& frame, PercentageGameController& game) {
    game.hearts = hud::firstSlot(frame.hud, "lives").add<Hearts>();
    Object& line = hud::secondSlot(frame.hud, "status");
    game.txtRound = addPill(line.addChild("round").at(-340, 0).sized(320, 68), theme::night.withAlpha(0.8f));
    game.m_txtTimeLeft = addPill(line.addChild("countdown").at(280, 0).sized(440, 68).inactive(), theme::red);
    game.m_speedyTime =
        addAnnouncer(frame.hud->addChild("speedy").anchored(anchor::bottom).at(0, wallTop - 10));
    game.m_BONUS =
        addAnnouncer(frame.hud->addChild("bonus").anchored(anchor::bottom).at(0, tipsCentre + 160));
}

} // namespace

void buildScene(Scene& scene) {
    const Frame frame = buildFrame(scene, {.instructions = instructions()});
    Object& holder = scene.world().addChild("percentage");
    holder.add<ExtractJsonScriptPercentage>();
    PercentageGameController& game = holder.add<PercentageGameController>();
    Presentation& show = holder.add<Presentation>();
    game.frame = frame;
    game.presentation = show;
    game.keypad = holder.add<KeyPadController>();

    addBackdrop(frame.stage, show);
    // The wall with its keys, and the chest on top of it, rise into view together.
    Object& vault = frame.stage->addChild("vault").anchored(anchor::bottom).at(0, -400);
    show.NumberPade = vault.add<CanvasGroup>(0);
    ui::image(vault.addChild("wall").pivoted(anchor::top).at(0, wallTop), "percentage/wall");
    addKeyPad(vault, game);
    addLock(vault, show, game.keypad);
    addTips(vault, show);
    addQuestion(frame.stage, show);
    addHud(frame, game);
}

} // namespace tolvan::percentage
