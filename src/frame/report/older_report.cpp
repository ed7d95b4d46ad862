/*
 * Puts the older report together on the shared sheet and fills it from the finished level.
 * buildOlderReport stacks the sections in reading order and then adds two components to the page:
 * GraphGenrator writes the data into the sections when it is created, and GraphUI fades the page
 * in and serves its buttons. The graph's reveal runs over several frames, and its end starts the
 * pulse on the last point.
 */
#include "frame/report/older_report.h"

#include "engine/base/format.h"
#include "engine/storage/settings.h"
#include "frame/effects/ui_effector.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"
#include "frame/level/level_flow.h"
#include "frame/report/report_details.h"
#include "frame/report/report_sheet.h"
#include "services/constant_helper.h"

namespace tolvan {
namespace {

void addFeedback(Object& column) {
    Object& block = column.addChild("feedback").sized(reportWidth, 140);
    Object& question = block.addChild("question").stretched();
    question.add<CanvasGroup>();
    ui::label(question.addChild("text").at(-150, 0).sized(500, 120), "Did you like this game?",
              ui::aligned(ui::body, Align::Left));
    Button& yes = ui::iconButton(question.addChild("yes").at(190, 0), "check", theme::green);
    Button& no = ui::iconButton(question.addChild("no").at(335, 0), "close", theme::purple);
    // Covers the same area as the question and starts faded out, so one can take the other's place
    // without moving the column.
    Object& thanks = block.addChild("thanks").stretched();
    thanks.add<CanvasGroup>(0);
    ui::label(thanks, "Thank you!", ui::colored(ui::heading, theme::purple));
    FeedbackPopUp& feedback =
        block.add<FeedbackPopUp>(FeedbackPopUp::Parts{.m_content_1 = question, .m_content_2 = thanks});
    for (Button* answer : {&yes, &no})
        answer->onClick.add(feedback, &FeedbackPopUp::GiveFeedBack);
}

} // namespace

void GraphGenrator::onCreate() {
    claim(Instance, *this);
    // Added before the reveal starts, so that the end of the reveal finds its handler.
    graph_->onRevealed.add(*this, &GraphGenrator::pulseLastPoint);
    StartFillUpGraphData();
}

void GraphGenrator::StartFillUpGraphData() {
    m_gameName->setText(settings().getString(settingsKey::gameName));
    // The recent scores come from the details the level started with, so this game's score is
    // passed separately and gets the last slot.
    graph_->plot(ExtractGameStartPage::Instance->GSPM.score.recent, endPage().m_gamescorecount);
    graph_->reveal();
    SetStars();
    // The section is both the area and the parent of the rows: they line up under its heading, and
    // the heading disappears with them when there is nothing to show.
    fillContentReport(ContentObject, ContentObject);
    m_epqPanel->_SetupData(DataToBeSent::Instance->GameEndDataResponce);
}

void GraphGenrator::SetStars() {
    // With a StarCount of 2, stars 0 and 1 are shown and the third is hidden, which leaves its
    // empty socket visible.
    for (int star = 0; star < std::ssize(Stars); ++star)
        Stars[star]->setActive(star < endPage().StarCount);
}

void GraphGenrator::pulseLastPoint() {
    lastAnimImage->setActive(true);
    // The ring grows from 20 to 30 and back without end. Its scale of 3.4 makes that 68 to 102, so
    // it starts at the size of the star it surrounds.
    tween::resize(lastAnimImage, {30, 30}, 0.3f, {.loops = tween::forever, .yoyo = true});
}

void GraphUI::onActivate() {
    listen(m_ReplayButton->onClick, &GraphUI::OnReplay);
    listen(m_DoneButton->onClick, &GraphUI::OnDoneButton);
    // The sheet is built with an alpha of 0, so the page needs this fade to become visible.
    UIEFFECTOR::_JustFadeIn(0.4f, object());
    start(turnNeedle());
}

Task GraphUI::turnNeedle() {
    // One second is longer than the 0.4 second fade, so the needle moves on a page that is already
    // fully visible.
    co_await realSeconds(1);
    proficiency_->turnNeedle();
}

void GraphUI::OnDoneButton() {
    level().goHomeWithTrainingRecord();
}

void GraphUI::OnReplay() {
    level().restart();
}

Object& buildOlderReport(Object& canvas) {
    const ReportSheet sheet = buildReportSheet(canvas);
    Object& starRow = sheet.column.addChild("stars").sized(reportWidth, 150);
    ui::row(starRow);
    std::vector<Ref<Object>> stars;
    for (int star = 1; star <= 3; ++star) {
        // The empty star is the parent and stays on; only the full star on top of it goes into the
        // list that SetStars switches.
        Object& socket = ui::image(starRow.addChild("socket").sized(150, 150), "ui/star_empty").object();
        stars.push_back(ui::image(socket.addChild(format("star {}", star)).stretched(), "ui/star").object());
    }
    ScoreGraph& graph = addScoreGraph(sheet.column);
    Object& pulse = graph.latestPoint().addChild("pulse").sized(20, 20).scaled(3.4f).inactive();
    Object& ring = ui::image(pulse, "ui/ring", theme::gold).object();
    EPQpanel& proficiency = addProficiencyPanel(sheet.column, sheet.page);
    Object& contentReport = addReportSection(sheet.column, "content report", "What you practised");
    addFeedback(sheet.column);

    // The page is still inactive here, and the components come last because they need references
    // to the finished sections.
    sheet.page.add<GraphGenrator>(GraphGenrator::Parts{
        .graph = graph,
        .m_gameName = sheet.title,
        .m_epqPanel = proficiency,
        .lastAnimImage = ring,
        .Stars = stars,
        .ContentObject = contentReport,
    });
    sheet.page.add<GraphUI>(GraphUI::Parts{
        .m_ReplayButton = sheet.replay,
        .m_DoneButton = sheet.done,
        .proficiency = proficiency,
    });
    return sheet.page;
}

} // namespace tolvan
