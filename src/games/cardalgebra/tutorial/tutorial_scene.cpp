/*
 * Lays out the tutorial in its final arrangement, with the lights, cards, box and captions made
 * transparent. ZididuboxAnimations then gets references to them and only has to fade them in, move
 * some of them and, at the end, activate the buttons. Places set here are therefore also the
 * targets of the animation, and moving something here changes where it ends up.
 */
#include "engine/ui/widgets.h"
#include "frame/level/scenery.h"
#include "games/cardalgebra/board/zididu_card.h"
#include "games/cardalgebra/scene.h"
#include "games/cardalgebra/screen/panels.h"
#include "games/cardalgebra/tutorial/zididubox_animations.h"
#include "services/android_back_button.h"
#include "services/services.h"

namespace tolvan::cardalgebra {
namespace {

/// From the middle of the screen to the middle of a side.
constexpr float sideX = 484;
// The height shared by the cloth, the lights and the captions on the two sides; the lights sit 6
// higher.
constexpr float clothY = 40;

// Clears only the alpha and keeps the rest of the colour, so a later fade to 1 brings the graphic
// back as it was designed.
Graphic& unseen(Graphic& graphic) {
    graphic.color.a = 0;
    return graphic;
}

Graphic& addCaption(Object& canvas, const char* words, Vec2 place, float size, Color color = theme::white) {
    return unseen(
        ui::label(canvas.addChild("caption").at(place).sized(1700, 120), words, ui::outlined(size, color)));
}

// The graphics in right are also in all, so a fade through one list shows in the other.
struct Cards {
    Graphic& box;
    std::vector<Ref<Graphic>> all;
    std::vector<Ref<Graphic>> right;
};

Cards addBoxAndCards(Object& canvas) {
    std::vector<Ref<Graphic>> all;
    // Each call also records the card in all, so the order of the calls is the order in which the
    // cards are dealt. The returned reference is to the graphic and stays good when the vector
    // grows.
    const auto addCard = [&](int id, float x, float y) -> Graphic& {
        Graphic& card = unseen(ui::image(canvas.addChild("card").at(x, y).sized(170, 170), cardSprite(id)));
        all.push_back(card);
        return card;
    };
    addCard(3, -680, 180);
    addCard(9, -300, 110);
    addCard(14, -540, -130);
    // A braced list is evaluated from left to right, so these four follow the three left cards,
    // which makes seven in all.
    std::vector<Ref<Graphic>> right{addCard(5, 170, 230), addCard(6, 800, 200), addCard(7, 190, -140),
                                    addCard(8, 780, -130)};

    // The parent's offset and the box's add up to the middle of the side: 414 + 70 = 484. The box
    // starts low, at -110 - 300 = -410, and the animation raises it to 210 within this parent,
    // which is 100 on the canvas, among the right cards.
    Object& rightSide = canvas.addChild("right_side").at(sideX - 70, -110);
    Graphic& box = unseen(ui::image(rightSide.addChild("box").at(70, -300), "cardalgebra/box"));
    return {.box = box, .all = std::move(all), .right = std::move(right)};
}

} // namespace

void buildTutorialScene(Scene& scene) {
    addServices(scene);
    Object& canvas = scene.canvas();
    buildBackground(canvas);
    addPlanks(canvas.addChild("shelf").spanning(0.5f, 440).pivoted(anchor::top).at(0, -306), anchor::top);
    ui::image(canvas.addChild("halves").at(0, clothY), "cardalgebra/cloth/halves.lagoon");

    // A light 892 wide around 484 reaches from 38 to 930, so a strip of 76 stays unlit between the
    // two sides.
    const auto addLight = [&](const char* name, float x) -> Graphic& {
        return unseen(
            ui::box(canvas.addChild(name).at(x, clothY + 6).sized(892, 680), theme::mint.shaded(0.8f), 32));
    };
    Graphic& left = addLight("left_light", -sideX);
    Graphic& right = addLight("right_light", sideX);
    Cards cards = addBoxAndCards(canvas);

    // Four captions share this place, so each has to be faded out by the time the next one shows.
    constexpr Vec2 top{0, 468};
    Graphic& twoSides = addCaption(canvas, "An equation has two sides", top, 76);
    Graphic& here = addCaption(canvas, "One here", {-sideX, clothY}, 88);
    Graphic& andHere = addCaption(canvas, "and one here", {sideX, clothY}, 88);
    Graphic& box = addCaption(canvas, "This is the box", top, 76);
    Graphic& someCards = addCaption(canvas, "It shares the two sides with some cards", top, 76);
    Graphic& toWin = addCaption(canvas, "To win, clear the cards away", top, 76);
    Graphic& alone = addCaption(canvas, "until the box is alone!", {sideX, -170}, 72, theme::gold);

    // Inactive and not transparent, unlike the rest: the buttons appear in one step when the
    // tutorial has played.
    Object& buttons = canvas.addChild("tutorial").at(0, -440).inactive();
    Button& replay = ui::button(buttons.addChild("replay").at(-260, 0).sized(460, 140), "Watch again",
                                theme::blue, "replay");
    Button& next =
        ui::button(buttons.addChild("next").at(260, 0).sized(460, 140), "Next", theme::green, "next");

    Object& holder = scene.world().addChild("tutorial");
    holder.add<AndroidBackButton>();
    holder.add<ZididuboxAnimations>(ZididuboxAnimations::Parts{.m_LHS = left,
                                                               .m_RHS = right,
                                                               .m_box = cards.box,
                                                               .m_Boxes = std::move(cards.all),
                                                               .m_BoxesRight = std::move(cards.right),
                                                               .m_TwoeSide = twoSides,
                                                               .m_here = here,
                                                               .m_andHere = andHere,
                                                               .m_abox = box,
                                                               .m_someCard = someCards,
                                                               .m_towin = toWin,
                                                               .m_isolatebox = alone,
                                                               .m_buttonContainer = buttons,
                                                               .replay = replay,
                                                               .next = next});
}

} // namespace tolvan::cardalgebra
