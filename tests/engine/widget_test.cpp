/*
 * Drives widgets through taps, drags, typing and changes of screen size, and checks clicks,
 * placement and text. Buttons made by addButton write their names into one string, so a single
 * comparison shows which fired, how often and in what order. Other tests compare the visuals that
 * the scene places with what its objects hold.
 */
#include "engine/base/format.h"
#include "engine/engine_fixture.h"
#include "engine/ui/widgets.h"

namespace tolvan {
namespace {

struct Widgets : EngineTest {
    Button& addButton(Object& object) {
        Button& button = ui::button(object, object.name, theme::green);
        button.onClick.add(button, [this, &object] { clicks += object.name + " "; });
        return button;
    }

    std::string clicks;
    // The centre of a screen of 540 by 960 pixels.
    const Vec2 middle{270, 480};
};

TEST_F(Widgets, OnlyTheTopmostWidgetUnderThePointerFires) {
    addButton(canvas().addChild("high").sized(300, 130).onLayer(layer::canvas + 100));
    addButton(canvas().addChild("low").sized(600, 130));
    CanvasGroup& sheet = ui::sheet(canvas().addChild("sheet"), layer::popUp);
    tap(middle);
    // The sheet lies above both buttons and catches the first tap. At alpha 0 it lets the pointer
    // through.
    EXPECT_FALSE(canPress("high"));
    sheet.alpha = 0;
    tap(middle);
    // 120 pixels are 240 canvas units here: beyond the 150 that high reaches to each side, within
    // the 300 of low.
    tap(middle + Vec2{120, 0});
    // Pressing on a button and letting go elsewhere is no click.
    drag(middle, {0, 0});
    // A button that is not interactable still covers the one below, so the last tap reaches
    // neither.
    canvas().child("high").get<Button>().interactable = false;
    tap(middle);
    EXPECT_EQ(clicks, "high low ");
}

/// Catches the pointer, and adds a drawing to its own object once it is created.
struct AddsADrawing : Blocker {
    // Adding a component from within onCreate changes the object's list while another is being
    // added to it, the case in which a kept order could go wrong.
    void onCreate() override {
        object().add<Drawing>([](Painter&, Rect, Color) {});
    }
};

TEST_F(Widgets, EveryLiveVisualIsPlacedInTheOrderOfItsObjectsComponents) {
    Object& row = canvas().addChild("row").sized(300, 100);
    ui::box(row, theme::green);
    row.add<AddsADrawing>();
    row.add<Blocker>();
    Object& faded = row.addChild("faded").sized(40, 40);
    faded.add<CanvasGroup>(0.5f);
    row.add<Drawing>([](Painter&, Rect, Color) {}).setEnabled(false);
    faded.add<AddsADrawing>();
    ui::box(faded, theme::orange);
    row.addChild("hidden").inactive().add<Drawing>([](Painter&, Rect, Color) {});
    // Past the first few dozen components of an object.
    Object& crowded = row.addChild("crowded");
    // Every seventh component is a Blocker, at 6, 13, 20, 27 and 34; the plain ones between them
    // are no visuals.
    for (int i = 0; i < 40; ++i)
        i % 7 == 6 ? static_cast<Component&>(crowded.add<Blocker>()) : crowded.add<Component>();

    // What the components themselves say, object by object from the back.
    std::vector<Visual*> expected;
    const std::function<void(const Object&)> collect = [&](const Object& object) {
        // Returning here leaves out the children too, as an inactive object hides its whole
        // branch.
        if (!object.activeInHierarchy())
            return;
        for (const auto& component : object.components())
            if (Visual* visual = component->asVisual();
                visual && visual->live() && (visual->asGraphic() || visual->asPointerTarget()))
                expected.push_back(visual);
        for (int i = 0; i < object.childCount(); ++i)
            collect(object.child(i));
    };
    collect(row);
    std::vector<Visual*> placed;
    for (const PlacedVisual& each : placeVisuals())
        if (&each.visual->object() == &row || each.visual->object().parent() == &row)
            placed.push_back(each.visual);
    // Four come from row, three from faded and five from crowded. The disabled drawing and the one
    // on the hidden object do not count. The fixed number keeps two empty lists from passing as
    // equal.
    EXPECT_EQ(placed.size(), 12u);
    EXPECT_EQ(placed, expected);
}

TEST_F(Widgets, ATapShorterThanAFrameStillCountsOnce) {
    addButton(canvas().addChild("ok").sized(300, 130));
    // Both events arrive before the next frame, so looking at the pointer's state once a frame
    // would miss the tap.
    engine().handle({.kind = WindowEvent::Kind::PointerDown, .position = middle});
    engine().handle({.kind = WindowEvent::Kind::PointerUp, .position = middle});
    step(5);
    EXPECT_EQ(clicks, "ok ");
}

TEST_F(Widgets, DraggingAListScrollsItWithoutClickingItsRows) {
    ScrollView& list = ui::scrollList(canvas().addChild("list").sized(600, 500), 20);
    for (int row = 0; row < 10; ++row)
        addButton(list.content().addChild(format("row{}", row)).sized(500, 130));
    step();
    EXPECT_FALSE(sees("row9"));
    drag(middle, {270, 0}, 0.2f);
    wait(2);
    // Ten rows of 130 with nine gaps of 20 make 1480; less the 500 in view, the list ends at
    // offset 980.
    EXPECT_NEAR(list.offset(), 10 * 130 + 9 * 20 - 500, 0.1);
    press("row9");
    EXPECT_EQ(clicks, "row9 ");
}

TEST_F(Widgets, AnchorsFollowTheScreenWhileTheWorldKeepsItsScale) {
    Object& corner = canvas().addChild("corner").anchored(anchor::topRight).at(-100, -100).sized(200, 200);
    ui::box(corner, theme::red);
    for (const Vec2 size : {Vec2{540, 960}, Vec2{540, 1260}, Vec2{720, 960}}) {
        screen().size = size;
        step();
        const Rect pixels = find("corner")->rect;
        // Pixels count down from the top left. The square of 200 units touches the top right
        // corner and takes 100 pixels at all three sizes, because each keeps either the width of
        // 540 or the height of 960 and has room to spare in the other direction.
        EXPECT_NEAR((pixels.min - Vec2{size.x - 100, 0}).length(), 0, 0.01);
        EXPECT_NEAR((scene().camera().toWorld(pixels.centre()) - corner.worldPosition()).length(), 0, 1e-3);
        EXPECT_NEAR(scene().camera().toPixel({1, 0}).x, size.x / 2 + 96, 0.01);
    }
    scene().camera().perspective = true;
    step();
    EXPECT_NEAR(find("corner")->rect.width(), 100, 0.01);
    // The last size is 720 wide, so 360 is the middle. A point 10 further away appears at half the
    // distance from it.
    EXPECT_NEAR(scene().camera().toPixel({1, 0, 10}).x - 360, (scene().camera().toPixel({1, 0}).x - 360) / 2,
                0.01);
}

TEST_F(Widgets, TypingGoesByCharactersAndEndsWhenTheTextIsSet) {
    Text& text = ui::label(canvas().addChild("text").sized(600, 100), "");
    text.start(text.type("2×½=1", 0.1f));
    wait(0.2f);
    // The first character shows at once and two more follow at 0.1 and 0.2 seconds. Typing by
    // bytes would cut × and ½ apart.
    EXPECT_EQ(textOf("text"), "2×½");
    text.setText("next");
    wait(1);
    // The typing task must be stopped by setText, or its next character would overwrite the new
    // text.
    EXPECT_EQ(textOf("text"), "next");
}

// Has no expectations of its own: it builds the themed pieces together on one page and draws them
// at two screen sizes.
TEST_F(Widgets, TheThemedPiecesAllDraw) {
    ui::image(canvas().addChild("land").stretched(), "landscapes/green_forest.noon").fit = Image::Fit::Cover;
    Object& page = canvas().addChild("page").sized(980, 1400);
    ui::panel(page);
    ui::column(page, 40);
    ui::ribbon(canvas().addChild("ribbon").at(0, 700), "Fractions");
    ui::label(page.addChild("sum").sized(800, 200), R"(Is \frac{3}{4} \times 8 = \sqrt{36}?)", ui::maths(64));
    ui::bar(page.addChild("bar").sized(700, 56), theme::leaf).fillAmount = 0.6f;
    ui::button(page.addChild("play").sized(520, 160), "Play", theme::green, "play");
    ui::button(page.addChild("off").sized(420, 130), "Later", theme::gold).interactable = false;
    ui::iconButton(page.addChild("home"), "home", theme::blue);
    ui::card(page.addChild("card").sized(300, 140), theme::sky);
    ui::label(page.addChild("score").sized(600, 100), "1200", ui::outlined(80, theme::gold));
    step();
    shot(testing::TempDir() + "widgets.png");
    screen().size = {1080, 1920};
    step();
    picture("widgets-large");
}

} // namespace
} // namespace tolvan
