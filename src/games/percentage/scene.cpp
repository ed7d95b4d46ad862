/*
 * Builds the game's objects and wires them to the components that run it. The helpers each add one
 * group under a given parent and return references to the pieces that are needed later.
 * buildScene() places the groups on the frame's stage and HUD, then hands the pieces to the
 * keypad, the presentation and the rules in that order, as the rules take references to the other
 * two. Positions that Presentation animates are built from its own constants, so the layout and
 * the movements agree.
 */
#include "games/percentage/scene.h"

#include "games/percentage/chest.h"
#include "games/percentage/percentage_game_controller.h"

namespace tolvan::percentage {
namespace {

/// Heights above the bottom of the screen.
constexpr float wallTop = 740;
// Measured from the wall's top edge, which gives 865, so the chest moves along when the wall's
// height is changed.
constexpr float lockY = wallTop + 125;
constexpr float tipsCentre = 1340;

/// The question card with the sparkles above it.
struct QuestionCard {
    Text& text;
    Object& card;
    Object& sparkles;
};

// Adds the card and the sparkles to one rail, so that both can be moved to the same height,
// Presentation::cardY, in the same coordinates.
QuestionCard addQuestion(Object& stage) {
    Object& rail = stage.addChild("rail").anchored(anchor::top).at(0, -146);
    Text& text = hud::addQuestion(rail);
    // The card is reached as the parent of its text, and starts at the height where it rests
    // between its trips.
    Object& card = text.object().parent()->at(0, Presentation::cardY);

    // Starts 450 units above the resting height of -200, to which Presentation::open() lowers it.
    Object& sparkles = rail.addChild("sparkles").at(0, 250);
    for (const Vec2 place : {Vec2{-490, 92}, Vec2{488, -84}})
        ui::image(sparkles.addChild("sparkle").at(place).sized(56, 56), "ui/sparkle", theme::gold);
    return {text, card, sparkles};
}

/// What a right answer sets off on the chest, and the mark of a wrong one.
struct Burst {
    Object& burst;
    Image& halo;
    Image& stars;
    Image& right;
    Object& wrong;
};

// Builds the burst small, because Presentation::burst() enlarges the whole group by burstScale.
// The tick of size 160 at (420, 130) is built with size 32 at (84, 26), and the scale of 5 brings
// it back. The wrong mark hangs on the chest itself and so keeps its full measures, which puts
// both marks in the same place.
Burst addBurst(Object& chest) {
    Object& burst = chest.addChild("burst").inactive();
    const auto circle = [&](std::string name, Sprite sprite, Vec2 place, float size) -> Image& {
        constexpr float scale = Presentation::burstScale;
        return ui::image(burst.addChild(std::move(name)).at(place / scale).sized(Vec2{size, size} / scale),
                         std::move(sprite));
    };
    constexpr Vec2 markPlace{420, 130};
    Image& halo = circle("halo", "percentage/halo", {}, 700);
    Image& stars = circle("stars", "percentage/stars", {}, 800);
    Image& right = circle("right", "ui/right", markPlace, 160);
    Object& wrong = chest.addChild("wrong").at(markPlace).sized(160, 160).inactive();
    ui::image(wrong, "ui/wrong");
    return {burst, halo, stars, right, wrong};
}

/// The keys, the backspace and the submit button.
struct Keys {
    CanvasGroup& buttons;
    Object& keys;
    Button& backspace;
    Button& submit;
};

// The group made here covers just the keys and the two buttons, and goes to the keypad controller.
// It is separate from the vault's group, whose alpha belongs to the opening fade.
Keys addKeys(Object& vault) {
    Object& buttons = vault.addChild("keypad");
    CanvasGroup& group = buttons.add<CanvasGroup>();
    // Left empty here; the keypad controller receives it as the parent for its keys.
    Object& keys = buttons.addChild("keys").at(0, 432).sized(960, 456);

    Object& backspace = buttons.addChild("backspace").at(-330, 120).sized(290, 146);
    Button& back = ui::button(backspace, "", theme::orange);
    ui::icon(backspace.addChild("glyph").at(0, 6).sized(84, 84), "backspace");
    Button& submit =
        ui::button(buttons.addChild("submit").at(155, 120).sized(640, 146), "Submit", theme::green, "check");
    return {group, keys, back, submit};
}

/// The tips panel and its text.
struct Tips {
    Object& panel;
    Text& text;
};

Tips addTips(Object& vault) {
    // The rail makes up for the panel's resting height: 1340 + 350 = 1690, and the panel at -350
    // within it is back at 1340. Presentation can thus move the panel between its own heights
    // without knowing the vault's layout.
    Object& rail = vault.addChild("tips rail").at(0, tipsCentre - Presentation::tipsY);
    Object& panel = rail.addChild("tips panel").at(0, Presentation::tipsY).sized(940, 190).inactive();
    // Starts transparent as well as inactive, so that the first tips fade in when
    // Presentation::showTips() switches the panel on.
    panel.add<CanvasGroup>(0);
    ui::card(panel.addChild("note").stretched(), theme::parchment);
    ui::icon(panel.addChild("bulb").anchored(anchor::left).at(72, 4).sized(72, 72), "hint", theme::orange);
    return {panel, ui::label(panel.addChild("tips").stretched({124, 30, 12, 20}), "", ui::maths(46))};
}

// Returns the text as a direct child of the pill, and the rules rely on that to reach the
// countdown's panel from its text.
Text& addPill(Object& pill, Color color) {
    ui::box(pill, color, 34);
    return ui::label(pill.addChild("text").stretched({20, 20, 0, 0}), "",
                     {.size = theme::bodySize, .color = theme::white, .bold = true, .wrap = false});
}

} // namespace

void buildScene(Scene& scene) {
    const Frame frame = buildFrame(scene, {.instructions = instructions()});
    Object& holder = scene.world().addChild("percentage");
    const ExtractJsonScriptPercentage& content = holder.add<ExtractJsonScriptPercentage>();

    // Starts clear, and the list of colours given to Presentation ends with clear, so the wash
    // disappears again after each sweep.
    Image& wash = ui::box(frame.stage->addChild("wash").stretched(), theme::clear, 0);
    // The wall with its keys, and the chest on top of it, rise into view together.
    Object& vault = frame.stage->addChild("vault").anchored(anchor::bottom).at(0, -400);
    // Invisible and 400 units too low until Presentation::open() fades it in and moves it to its
    // place over two seconds.
    CanvasGroup& rising = vault.add<CanvasGroup>(0);
    ui::image(vault.addChild("wall").pivoted(anchor::top).at(0, wallTop), "percentage/wall");
    const Keys keys = addKeys(vault);
    Object& place = vault.addChild("chest").at(0, lockY);
    const Chest chest = addChest(place);
    // Shares the chest's parent, so the burst and the marks rise with the chest and are placed
    // relative to it.
    const Burst burst = addBurst(place);
    const Tips tips = addTips(vault);
    const QuestionCard question = addQuestion(frame.stage);

    Hearts& hearts = hud::firstSlot(frame.hud, "lives").add<Hearts>();
    Object& line = hud::secondSlot(frame.hud, "status");
    Text& round = addPill(line.addChild("round").at(-340, 0).sized(320, 68), theme::night.withAlpha(0.8f));
    // Inactive from the start, unlike the pill of the round.
    Text& timeLeft = addPill(line.addChild("countdown").at(280, 0).sized(440, 68).inactive(), theme::red);
    Announcer& speedy =
        addAnnouncer(frame.hud->addChild("speedy").anchored(anchor::bottom).at(0, wallTop - 10));
    Announcer& bonus =
        addAnnouncer(frame.hud->addChild("bonus").anchored(anchor::bottom).at(0, tipsCentre + 160));

    KeyPadController& keypad = holder.add<KeyPadController>(KeyPadController::Parts{
        .buttons = keys.buttons, .KeyPadeParent = keys.keys, .AnsTxtParent = chest.slots});
    // Backspace is connected here, while the submit button is passed on to the rules.
    keys.backspace.onClick.add(keypad, &KeyPadController::RemoveFromAns);
    Presentation& show = holder.add<Presentation>(Presentation::Parts{
        .QuestionBackImage = question.card,
        .QuestionEffectParent = question.sparkles,
        .txtQuestion = question.text,
        .NumberPade = rising,
        .m_tipsbg = tips.panel,
        .m_Tips = tips.text,
        .Background = wash,
        .BackGroundColor = {theme::gold.withAlpha(0.5f), theme::coral.withAlpha(0.5f),
                            theme::lilac.withAlpha(0.5f), theme::sky.withAlpha(0.5f), theme::clear},
        .box = chest.lock,
        .BoxColor = theme::purple,
        .BoxColor1 = theme::blue,
        .AnswerObjet = chest.slots,
        .lid = chest.lid,
        .wrongMark = burst.wrong,
        .lidClip = AudioClip("percentage/unlock"),
        .AnswerAnimObj = burst.burst,
        .CircleImage1 = burst.halo,
        .CircleImage2 = burst.stars,
        .CircleImage3 = burst.right,
        .UpdateColor = theme::right,
    });
    // Comes last, since its parts refer to the content, the keypad and the presentation made
    // above.
    holder.add<PercentageGameController>(PercentageGameController::Parts{
        .frame = frame,
        .content = content,
        .keypad = keypad,
        .presentation = show,
        .btnSubmit = keys.submit,
        .hearts = hearts,
        .m_txtTimeLeft = timeLeft,
        .txtRound = round,
        .m_speedyTime = speedy,
        .m_BONUS = bonus,
    });
}

} // namespace tolvan::percentage
