/*
 * Lays out the pages around play: the loading page, the start page with its failure panel, the
 * note, and a separate sheet for saving the result. The helpers hang widgets under a parent and
 * keep references to the changeable ones in `StartPage`, and `buildMenu` then passes these to one
 * `MenuController`. Many texts are therefore built empty here. Orientation is read while building,
 * and the sizes chosen from it are set on the objects then.
 */
#include "frame/level/start_pages.h"

#include "engine/base/format.h"
#include "engine/scene/screen.h"
#include "frame/effects/fire_bolt.h"
#include "frame/effects/flourishes.h"
#include "frame/level/level_flow.h"
#include "frame/level/play_button.h"
#include "services/layers.h"

namespace tolvan {
namespace {

// In landscape two blocks and the gap between them take 820 + 20 + 820 = 1660 of the panel's 1840;
// in portrait a single block fits the 960.
constexpr float blockWidth = 820;

/// The parts of the start page, gathered while it is built.
struct StartPage {
    Ref<Text> levelNumber, title, subtitle, highScore, difficulty, timeTrained, wins, benefit1, benefit2;
    // Both lists are filled in display order, from row 0 and from star 1, so an index is also a
    // place on the page.
    std::vector<Ref<Text>> topScores;
    std::vector<Ref<Image>> stars;
    Ref<Button> play;
};

bool wide() {
    return screen().orientation() == Orientation::Landscape;
}

void leadHome(Button& button) {
    button.onClick.add(button, [] { level().goHome(); });
}

void addHomeButton(Object& page) {
    // In landscape the panel reaches into the top corner.
    Object& home = page.addChild("home").anchored(wide() ? anchor::bottomLeft : anchor::topLeft);
    // Offsets count from the anchor with y upwards, so the button sits 106 above the bottom corner
    // or 100 below the top one.
    leadHome(ui::iconButton(home.at(100, wide() ? 106 : -100), "home", theme::blue));
}

void addIdentity(Object& block, StartPage& menu, const Sprite& icon) {
    // The block arrives from `addDetails` with a height of 0, and the column gives it the height
    // of its contents.
    ui::column(block, 8).fitsHeight = true;
    const float iconSize = wide() ? 180 : 220;
    ui::image(block.addChild("game icon").sized(iconSize, iconSize), icon);
    menu.title = ui::label(block.addChild("title").sized(blockWidth, 110), "", ui::title);
    menu.subtitle = ui::label(block.addChild("subtitle").sized(blockWidth, 104), "",
                              ui::colored(ui::body, theme::softInk));
    Object& stars = block.addChild("stars").sized(blockWidth, 130);
    ui::row(stars, 16);
    for (int star = 1; star <= 3; ++star)
        menu.stars.push_back(ui::image(stars.addChild(format("star {}", star)).sized(130, 130), "ui/star"));
}

// Returns the value's label, which is the part that changes. In a tile 136 high the name gets 136
// - 12 - 74 = 50 and the value below it 136 - 58 - 14 = 64. Both start 120 from the left to clear
// the icon.
Text& addFigure(Object& grid, const std::string& name, std::string_view icon, Color color) {
    Object& tile = grid.addChild(name).sized(400, 136);
    ui::card(tile, theme::parchment);
    ui::icon(tile.addChild("icon").anchored(anchor::left).at(64, 4).sized(72, 72), icon, color);
    ui::label(tile.addChild("name").stretched({120, 12, 12, 74}), name,
              ui::aligned(ui::caption, Align::Left));
    return ui::label(tile.addChild("value").stretched({120, 12, 58, 14}), "",
                     {.size = 52, .bold = true, .align = Align::Left});
}

Text& addBenefit(Object& block, const std::string& name) {
    Object& line = block.addChild(name).sized(blockWidth, 100);
    ui::image(line.addChild("tick").anchored(anchor::left).at(36, 0).sized(64, 64), "ui/right");
    return ui::label(line.addChild("text").stretched({.left = 90}), "",
                     {.size = theme::smallSize, .align = Align::Left});
}

void addRecord(Object& block, StartPage& menu) {
    ui::column(block, 8).fitsHeight = true;
    Object& figures = block.addChild("figures").sized(blockWidth, 300);
    // Two tiles and a gap fill the block's width exactly, 400 + 20 + 400 = 820, and two rows take
    // 136 + 16 + 136 = 288 of the 300. A wider tile or gap needs a wider block.
    figures.add<Layout>(2, Vec2{20, 16});
    menu.highScore = addFigure(figures, "High score", "trophy", theme::orange);
    menu.difficulty = addFigure(figures, "Difficulty", "bolt", theme::purple);
    menu.timeTrained = addFigure(figures, "Time trained", "clock", theme::blue);
    menu.wins = addFigure(figures, "Wins", "flag", theme::green);

    Object& topScores = block.addChild("top scores").sized(blockWidth, 72);
    // The heading, three chips and three gaps add up to 100 + 3 × 230 + 3 × 10 = 820, so there is
    // no room for a fourth chip.
    ui::row(topScores, 10);
    ui::label(topScores.addChild("heading").sized(100, 64), "Top", ui::caption);
    for (int row = 0; row < 3; ++row) {
        Object& chip = topScores.addChild(format("row {}", row)).sized(230, 64);
        ui::box(chip, theme::parchment);
        menu.topScores.push_back(ui::label(chip, "", {.size = theme::smallSize, .bold = true}));
    }
    menu.benefit1 = addBenefit(block, "benefit 1");
    menu.benefit2 = addBenefit(block, "benefit 2");
}

void addDetails(Object& page, CanvasGroup& sheet, CanvasGroup& inGame, StartPage& menu, const Sprite& icon) {
    Object& panel = page.addChild("panel").at(0, 50).sized(wide() ? 1840 : 960, 760);
    ui::panel(panel);
    Layout& blocks = wide() ? ui::row(panel, 20) : ui::column(panel);
    blocks.padding = wide() ? Insets{.top = 108, .bottom = 58} : Insets{.top = 100, .bottom = 60};
    // The height of 760 set above gives way to the contents. In landscape the taller block, 596,
    // and the padding of 108 + 58 make 762; in portrait the blocks are stacked and need far more.
    blocks.fitsHeight = true;
    addIdentity(panel.addChild("level").sized(blockWidth, 0), menu, icon);
    addRecord(panel.addChild("record").sized(blockWidth, 0), menu);

    // The ribbon and the play button hang on the panel's top and bottom edges, from an object that
    // spans it, rather than stand in line with the blocks.
    Object& rim = panel.addChild("rim").stretched();
    menu.levelNumber =
        ui::ribbon(rim.addChild("number").anchored(anchor::top).at(0, -10).sized(640, 180), "");
    Object& play = rim.addChild("play")
                       .anchored(anchor::bottom)
                       .at(0, wide() ? -100 : -90)
                       .sized(520, wide() ? 150 : 170)
                       .scaled(0);
    menu.play = ui::button(play, "Play", theme::green, "play");
    // With a scale of 0 and no interaction the button neither shows nor takes a press. Both have
    // to change before play can start.
    menu.play->interactable = false;
    play.add<PlayButton>(PlayButton::Parts{.m_MainMenuUI = sheet, .m_IngameUI = inGame});
}

// Hangs from the page and not from `details`, so it can show while those are hidden. It needs a
// home button of its own because the corner one is inside `details`.
Object& addFailure(Object& page) {
    Object& panel = page.addChild("failure").sized(920, 860).inactive();
    ui::panel(panel);
    ui::image(panel.addChild("picture").at(0, 170), "ui/try_again");
    ui::label(panel.addChild("message").at(0, -100).sized(800, 120), "This level could not be loaded.",
              {.size = 52, .bold = true});
    leadHome(ui::button(panel.addChild("home").at(0, -270).sized(440, 150), "Home", theme::blue, "home"));
    return panel;
}

// Holds plain references, as `Note` does, so it is good only while the canvas's objects live.
// `buildMenu` passes them on at once.
struct LoadingPage {
    Object& page;
    Image& bar;
    Text& percentage;
};

LoadingPage buildLoadingPage(Object& canvas, const Sprite& icon) {
    Object& page = canvas.addChild("loading page");
    ui::sheet(page, layer::loading, theme::night);
    addHomeButton(page);
    addRays(page.addChild("rays").at(0, 170).sized(760, 760), theme::lilac.withAlpha(0.4f));
    bob(ui::image(page.addChild("game icon").at(0, 170).sized(icon.size() * 1.3f), icon).object());
    ui::label(page.addChild("title").at(0, -110).sized(940, 120), "", ui::colored(ui::title, theme::white));

    Image& bar = ui::bar(page.addChild("bar").at(0, -270).sized(760, 60), theme::gold, theme::softInk);
    bar.fillAmount = 0;
    // The bar is 760 wide and centred, so its left end lies at -380 and the flame stands 50
    // outside it.
    addFlame(page.addChild("flame").at(-430, -250));
    Text& percentage = ui::label(page.addChild("percentage").at(0, -370).sized(300, 80), "",
                                 ui::colored(ui::heading, theme::white));
    return {page, bar, percentage};
}

struct Note {
    CanvasGroup& sheet;
    Text& text;
    Button& ok;
};

Note buildNote(Object& canvas) {
    Object& note = canvas.addChild("note").inactive();
    CanvasGroup& sheet = ui::sheet(note, layer::note, theme::night.withAlpha(0.45f));
    // The note is both inactive and fully transparent at first, so opening it takes an activation
    // as well as a rise in alpha.
    sheet.alpha = 0;
    Object& panel = note.addChild("panel").sized(960, 720);
    ui::panel(panel);
    ui::image(panel.addChild("mentor").anchored(anchor::top).at(0, 10).sized(200, 200),
              "characters/zarel_portrait");
    // The lower inset of 220 keeps the text off the button, which is centred 135 above the edge
    // and reaches up to 135 + 70 = 205.
    Text& text = ui::label(panel.addChild("text").stretched({70, 70, 120, 220}), "", ui::maths(56));
    Button& ok = ui::button(panel.addChild("ok").anchored(anchor::bottom).at(0, 135).sized(380, 140), "OK",
                            theme::green);
    return {sheet, text, ok};
}

} // namespace

MenuController& buildMenu(Object& canvas, Object& holder, CanvasGroup& inGame, const Sprite& icon) {
    const LoadingPage loading = buildLoadingPage(canvas, icon);

    Object& page = canvas.addChild("start page");
    CanvasGroup& sheet = ui::sheet(page, layer::startPage, theme::clear);
    Object& details = page.addChild("details").stretched();
    addHomeButton(details);
    StartPage start;
    // Has to run before the parts are gathered below: `start` begins with empty references, and
    // many of them are dereferenced there.
    addDetails(details, sheet, inGame, start, icon);
    Object& failure = addFailure(page);

    const Note note = buildNote(canvas);
    return holder.add<MenuController>(MenuController::Parts{
        .m_Loadingpage = loading.page,
        .m_loaderImage = loading.bar,
        .m_percentage = loading.percentage,
        .m_mainmenupage = sheet,
        .m_levelnumber = start.levelNumber,
        .m_gamename = *start.title,
        .m_subgamename = *start.subtitle,
        .m_highscore = *start.highScore,
        .m_difficulty = *start.difficulty,
        .m_timetrained = *start.timeTrained,
        .m_wins = *start.wins,
        .m_benifits_1 = *start.benefit1,
        .m_benifits_2 = *start.benefit2,
        .m_highscorelits = start.topScores,
        .m_Stars = start.stars,
        .m_blanckstar = "ui/star_empty",
        .m_playebutton = *start.play,
        .details = details,
        .failure = failure,
        .m_postsubmittext = note.sheet,
        .m_posttext = note.text,
        .m_okbutton = note.ok,
    });
}

Object& buildSavingSheet(Object& canvas) {
    Object& sheet = canvas.addChild("saving").inactive();
    ui::sheet(sheet, layer::popUp, theme::night.withAlpha(0.9f));
    bob(ui::image(sheet.addChild("star").at(0, 120), "ui/star").object());
    ui::label(sheet.addChild("message").at(0, -100).sized(900, 100), "Saving your result…",
              ui::colored(ui::heading, theme::white));
    // Stands at the same place as the first message and starts inactive, so the two must be
    // swapped, not shown together.
    ui::label(sheet.addChild("not saved").at(0, -100).sized(900, 100).inactive(),
              "Your result could not be saved.", ui::colored(ui::heading, theme::white));
    return sheet;
}

} // namespace tolvan
