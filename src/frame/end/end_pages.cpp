/*
 * Builds the pages that end a level, and a notice for a failed upload, out of shared pieces: a
 * sheet, a panel and rows for stars, score, bonuses and buttons. A panel stacks its contents in a
 * column, so the order in which a builder adds them is their order on screen. Each page builder
 * lays out the widgets first and then hands references to them to the page's component. What is
 * returned is inactive, and the caller has to activate it.
 */
#include "frame/end/end_pages.h"

#include "engine/base/format.h"
#include "frame/effects/flourishes.h"
#include "frame/effects/pop_ups.h"
#include "frame/effects/won_effect.h"
#include "frame/end/game_complete.h"
#include "frame/end/game_failed.h"
#include "frame/end/game_over_ui.h"
#include "frame/end/try_again_ui.h"
#include "frame/level/level_flow.h"
#include "services/layers.h"

namespace tolvan {
namespace {

constexpr float contentWidth = 780;

Object& addPage(Object& canvas, const std::string& name) {
    Object& page = canvas.addChild(name).inactive();
    // The sheet starts at alpha 0, so activating the page is not enough to show it; its alpha has
    // to be raised as well.
    ui::sheet(page, layer::endPage, theme::night.withAlpha(0.5f)).alpha = 0;
    return page;
}

/// A panel that grows round a column of contents, under a title.
Object& addPanel(Object& page, std::string title, Color color) {
    // The height of 0 is only a start: `fitsHeight` sets it from the contents and the padding.
    Object& panel = page.addChild("panel").at(0, 40).sized(920, 0);
    ui::panel(panel);
    Layout& column = ui::column(panel);
    column.padding = {.top = 120, .bottom = 70};
    column.fitsHeight = true;
    // The title hangs on a stretched child, so it stays at the panel's top edge however tall the
    // panel grows. `buildGameOverPage` finds the label by the path "rim/title/label", so these
    // names must not change on their own.
    Object& rim = panel.addChild("rim").stretched();
    ui::ribbon(rim.addChild("title").anchored(anchor::top).at(0, -10), std::move(title), color);
    return panel;
}

/// Three stars in an arch, each at scale 0 over its socket.
std::vector<Ref<Image>> addStars(Object& panel, const Sprite& sprite) {
    Object& arch = panel.addChild("stars").sized(contentWidth, 290);
    std::vector<Ref<Image>> stars;
    // The side sets everything else: -1 gives x -255, y -30, size 220 and a turn of 12, while 0
    // gives x 0, y 15, size 270 and no turn. The list runs from left to right, as "star 1" to
    // "star 3".
    for (const int side : {-1, 0, 1}) {
        const float size = side == 0 ? 270 : 220;
        Object& socket =
            arch.addChild("socket").at(side * 255, side == 0 ? 15 : -30).sized(size, size).turned(-12 * side);
        ui::image(socket, "ui/star_empty", theme::white.withAlpha(0.35f));
        // Each star fills its socket and takes over its place and tilt, so only its scale has to
        // change for it to appear.
        stars.push_back(
            ui::image(socket.addChild(format("star {}", side + 2)).stretched().scaled(0), sprite));
    }
    return stars;
}

Text& addScore(Object& panel) {
    Object& block = panel.addChild("result").sized(contentWidth, 200);
    ui::label(block.addChild("heading").at(0, 70).sized(400, 60), "Score",
              ui::colored(ui::body, theme::softInk));
    return ui::label(block.addChild("score").at(0, -30).sized(contentWidth, 150), "0",
                     {.size = 130, .color = theme::orange, .bold = true});
}

// The two labels of a bonus row. The scene's objects own them; these are only references.
struct BonusRow {
    Text& header;
    Text& value;
};

BonusRow addBonusRow(Object& panel, const std::string& name) {
    // Rows start inactive and with empty texts, so a bonus shows only after its row has been
    // filled and switched on.
    Object& row = panel.addChild(name).sized(contentWidth, 104).inactive();
    ui::card(row, theme::parchment);
    // The insets are taken from a row 780 wide: the header runs from 36 to 560 and the value from
    // 560 to 744, so they meet without overlapping.
    Text& header =
        ui::label(row.addChild("header").stretched({36, 220, 0, 8}), "", {.size = 48, .align = Align::Left});
    Text& value = ui::label(row.addChild("value").stretched({560, 36, 0, 8}), "",
                            {.size = 56, .bold = true, .align = Align::Right});
    return {header, value};
}

GameEndPage::Texts addScoreAndBonuses(Object& panel) {
    Text& score = addScore(panel);
    const BonusRow first = addBonusRow(panel, "bonus 1");
    const BonusRow second = addBonusRow(panel, "bonus 2");
    return {.m_HighScore = score,
            .m_header_1 = first.header,
            .m_header_2 = second.header,
            .m_score_1 = first.value,
            .m_score_2 = second.value};
}

Object& addButtonRow(Object& panel) {
    // The buttons and the gaps of 36 have to fit into 780. The fullest row, on the level-complete
    // page, takes 150 + 150 + 380 + 2 * 36 = 752.
    Object& row = panel.addChild("buttons").sized(contentWidth, 180);
    ui::row(row, 36).alignment = anchor::bottom;
    return row;
}

// Call this after the last button has been added: it collects the children that the row has now,
// and a later one would be neither hidden nor bounced in.
void popIn(Object& row) {
    std::vector<Ref<Object>> popups;
    for (Object* button : row.children())
        popups.push_back(button->scaled(0));
    row.add<ScalePopupAnimation>(ScalePopupAnimation::Parts{.m_popups = popups});
}

Button& addMenuButton(Object& row) {
    return ui::iconButton(row.addChild("menu").sized(150, 150), "home", theme::blue);
}

Button& addRetryButton(Object& row) {
    return ui::button(row.addChild("replay").sized(500, 150), "Try again", theme::green, "replay");
}

} // namespace

Object& buildGameCompletePage(Object& canvas) {
    Object& page = addPage(canvas, "win page");
    addRays(page.addChild("rays").at(0, 420).sized(1100, 1100), theme::gold.withAlpha(0.7f));
    Object& panel = addPanel(page, "Level complete!", theme::green);
    const std::vector<Ref<Image>> stars = addStars(panel, "ui/star");
    const GameEndPage::Texts scoreTexts = addScoreAndBonuses(panel);

    Object& buttons = addButtonRow(panel);
    Button& menu = addMenuButton(buttons);
    Button& replay = ui::iconButton(buttons.addChild("replay").sized(150, 150), "replay", theme::orange);
    Button& next = ui::button(buttons.addChild("next").sized(380, 150), "Next", theme::green, "next");
    popIn(buttons);
    // The cheer is passed as the function that builds it, so no cheer exists yet when the page is
    // built.
    page.add<GameComplete>(GameComplete::Parts{
        .m_mainmenu = menu,
        .m_replay = replay,
        .m_nextbutton = next,
        .m_stars = stars,
        .m_blanksprite = "ui/star_empty",
        .m_winobject = buildWonEffect,
        .scoreTexts = scoreTexts,
    });
    return page;
}

Object& buildGameOverPage(Object& canvas, Object& report) {
    Object& page = addPage(canvas, "win page");
    addRays(page.addChild("rays").at(0, 420).sized(1100, 1100), theme::gold.withAlpha(0.7f));
    // The title is left empty here, and its label goes to `GameOverUI` below as `m_Goodtext`.
    Object& panel = addPanel(page, "", theme::green);
    Object& trophy = panel.addChild("trophy");
    ui::image(trophy, "ui/trophy");
    trophy.add<SinglePopUp>();
    const GameEndPage::Texts scoreTexts = addScoreAndBonuses(panel);
    // Like the rays, the confetti hangs on the page and not on the panel, whose column would lay
    // it out as one more row.
    page.addChild("confetti").at(0, 400).add<ParticleSystem>(confetti());

    // This row does not go through `popIn`, so its button has its full size from the start.
    Button& next = ui::button(addButtonRow(panel).addChild("next").sized(680, 150), "Tap to continue",
                              theme::green, "next");
    page.add<GameOverUI>(GameOverUI::Parts{
        .m_TaptoContinue = next,
        .m_Goodtext = panel.child("rim/title/label").get<Text>(),
        .m_GraphPanel = report,
        .scoreTexts = scoreTexts,
    });
    return page;
}

Object& buildGameFailedPage(Object& canvas) {
    Object& page = addPage(canvas, "loss page");
    Object& panel = addPanel(page, "Not this time", theme::purple);
    std::vector<Ref<Object>> stars;
    // These stars show the empty picture and still start at scale 0. The component takes objects,
    // so each image is exchanged for the object that carries it.
    for (const Image& star : addStars(panel, "ui/star_empty"))
        stars.push_back(star.object());
    Text& score = addScore(panel);

    Object& buttons = addButtonRow(panel);
    Button& menu = addMenuButton(buttons);
    Button& replay = addRetryButton(buttons);
    popIn(buttons);
    page.add<GameFailed>(
        GameFailed::Parts{.m_replay = replay, .m_menu = menu, .m_stars = stars, .m_highscore = score});
    return page;
}

Object& buildTryAgainPage(Object& canvas) {
    Object& page = addPage(canvas, "loss page");
    Object& panel = addPanel(page, "Not this time", theme::purple);
    ui::image(panel.addChild("picture"), "ui/try_again");

    Object& timeOut = panel.addChild("time out").sized(contentWidth, 100);
    ui::row(timeOut);
    ui::image(timeOut.addChild("stopwatch"), "ui/stopwatch");
    ui::label(timeOut.addChild("text").sized(350, 100), "Time's up!", ui::colored(ui::heading, theme::red));
    ui::label(panel.addChild("comfort").sized(contentWidth, 70), "Every try makes you better.");
    // The fixed height keeps the panel's size steady: a long report scrolls inside it. New rows
    // belong in `reportContent`, while `report` is the frame around them.
    Object& report = panel.addChild("report").sized(contentWidth + 20, 480);
    Object& reportContent = ui::scrollList(report, 12).content();

    Object& buttons = addButtonRow(panel);
    Button& menu = addMenuButton(buttons);
    Button& retry = addRetryButton(buttons);
    popIn(buttons);
    TryAgainUI& again = page.add<TryAgainUI>(TryAgainUI::Parts{
        .ReportContainer = report,
        .ContentReportParent = reportContent,
        .btnTryAgain = retry,
        .m_Title = timeOut,
    });
    // `TryAgainUI` has no part for the menu button, so its click is wired up here, with `again` as
    // the listener.
    menu.onClick.add(again, [] { level().goHome(); });
    return page;
}

Object& buildUploadNotice(Object& canvas) {
    Object& notice =
        canvas.addChild("not saved").anchored(anchor::bottom).at(0, 50).sized(860, 76).inactive();
    // The layer lies above that of the report, so the notice is not hidden by it. `SinglePopUp`
    // sets the scale to 0 on creation and bounces the notice in on each activation.
    notice.onLayer(layer::report + 10).add<SinglePopUp>();
    ui::box(notice, theme::red);
    ui::label(notice, "Your result could not be saved.", {.color = theme::white, .bold = true});
    return notice;
}

} // namespace tolvan
