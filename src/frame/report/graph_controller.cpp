/*
 * Builds the report page and fills it when a game ends. buildReport() returns a Page of
 * references, which the constructor takes over. During play countAnswer() tallies answers by
 * content id; _Ongameover() then writes the title, the graph and the marks, and _OpenGraphPanel()
 * fades the page in. The leaderboard is filled separately, when the end page signals that its data
 * has come.
 */
#include "frame/report/graph_controller.h"

#include "engine/base/format.h"
#include "engine/storage/settings.h"
#include "frame/effects/ui_effector.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"
#include "frame/level/level_flow.h"
#include "frame/report/new_leaderboard.h"
#include "frame/report/report_sheet.h"
#include "frame/report/score_graph.h"
#include "services/constant_helper.h"

#include <algorithm>

namespace tolvan {

GraphController::GraphController(const Parts& parts) {
    // Without a page the references stay empty. onActivate() and _GameEndDataRecived() test for
    // that, but the functions that fill or open the page need one.
    if (!parts.page)
        return;
    const Page& page = *parts.page;
    m_graphpanel = page.m_graphpanel;
    m_reportobject = page.m_reportobject;
    m_contentparent = page.m_contentparent;
    m_attemptpartobject = page.m_attemptpartobject;
    m_atemptparent = page.m_atemptparent;
    graph_ = page.graph;
    m_leaderboard = page.m_leaderboard;
    m_percentage = page.m_percentage;
    m_gamename = page.m_gamename;
    m_levelnumber = page.m_levelnumber;
    m_done = page.m_done;
    m_replay = page.m_replay;
}

void GraphController::onActivate() {
    listen(GameEndPage::_OnGameEndDataReceved, &GraphController::_GameEndDataRecived);
    // Both buttons come from the same page, so testing one is enough.
    if (m_done) {
        listen(m_done->onClick, &GraphController::_Done);
        listen(m_replay->onClick, &GraphController::_Replay);
    }
}

void GraphController::countAnswer(int id, bool right) {
    const std::vector<ContertReport>& kinds = ExtractGameStartPage::Instance->m_CR;
    // A known id adds to its row. A new id gets a row with the titles from the start page's list,
    // and an id in neither list is passed over.
    if (const auto row = std::ranges::find(m_CL, id, &ContentList::Id); row != m_CL.end()) {
        ++row->Attempt;
        row->Right_Attempt += right;
    } else if (const auto kind = std::ranges::find(kinds, id, &ContertReport::id); kind != kinds.end()) {
        m_CL.push_back(
            {.Id = id, .Title = kind->title, .Sub_title = kind->sub_title, .Right_Attempt = right});
    }
}

void GraphController::_Ongameover() {
    _OnGenrateGraph();
    _ReportGenration();
    // Without marks the section is hidden and left unfilled, because GenrateAttemtedSection()
    // divides by their number.
    m_attemptpartobject->setActive(!lstStatus.empty());
    if (!lstStatus.empty())
        GenrateAttemtedSection(lstStatus);
}

void GraphController::_OnGenrateGraph() {
    const GameStartPageModal& m_GSPM = ExtractGameStartPage::Instance->GSPM;
    m_gamename->setText(m_GSPM.game.title);
    m_levelnumber->setText(format("Level {}", settings().getInt(settingsKey::levelNo)));
    // Not every game asks for its bonuses, and the graph must show the score that the win page shows.
    endPage().GetBONUSPoints();
    graph_->plot(m_GSPM.score.recent, endPage().TotalScore());
}

void GraphController::GenrateAttemtedSection(const std::vector<bool>& marks) {
    for (const bool right : marks)
        ui::image(m_atemptparent->addChild(right ? "Correct" : "Wrong").sized(68, 68),
                  right ? "ui/right" : "ui/wrong");
    // Multiplied by 100 before the integer division, which drops the fraction: 2 right of 3 gives
    // 200 / 3 = 66.
    m_percentage->setText(
        format("{}%  of answers correct", std::ranges::count(marks, true) * 100 / std::ssize(marks)));
}

void GraphController::_OpenGraphPanel() {
    // start() does not wait for the fade, so the graph's reveal begins alongside it.
    start(UIEFFECTOR::_FadeInAndActivate(0.3f, 0, m_graphpanel));
    graph_->reveal();
}

void GraphController::_GameEndDataRecived() {
    // The signal brings no data itself, so the answer must already be stored in DataToBeSent when
    // it fires.
    if (m_leaderboard)
        start(m_leaderboard->_OnFillData(DataToBeSent::Instance->GameEndDataResponce));
}

void GraphController::_Done() {
    // Switched off first, so that a second press cannot ask for the same move again; _Replay()
    // does likewise.
    m_done->interactable = false;
    level().goHome();
}

void GraphController::_Replay() {
    m_replay->interactable = false;
    level().restart();
}

GraphController::Page buildReport(Object& canvas) {
    const ReportSheet sheet = buildReportSheet(canvas);
    Text& levelNumber = ui::label(sheet.column.addChild("level").sized(reportWidth, 56), "",
                                  {.size = 48, .color = theme::softInk, .bold = true});
    ScoreGraph& graph = addScoreGraph(sheet.column);

    // The heading starts empty because it is the text that `m_percentage` refers to, filled in
    // once the marks are known.
    Object& accuracy = addReportSection(sheet.column, "accuracy", "");
    // Starts with no height, as the number of marks is not known yet; the layout's `fitsHeight`
    // sets it.
    Object& marks = accuracy.addChild("marks").sized(reportWidth, 0);
    Layout& layout = marks.add<Layout>(10, Vec2{13, 13});
    layout.alignment = anchor::left;
    layout.fitsHeight = true;

    NewLeaderboard& leaderboard = addLeaderboard(sheet.column);
    // One object serves as both `m_reportobject` and `m_contentparent`, so hiding the first would
    // hide whatever is put into the second.
    Object& content = addReportSection(sheet.column, "content report", "What you practised");
    return {
        .m_graphpanel = sheet.page,
        .m_reportobject = content,
        .m_contentparent = content,
        .m_attemptpartobject = accuracy,
        .m_atemptparent = marks,
        .graph = graph,
        .m_leaderboard = leaderboard,
        .m_percentage = accuracy.child("heading").get<Text>(),
        .m_gamename = sheet.title,
        .m_levelnumber = levelNumber,
        .m_done = sheet.done,
        .m_replay = sheet.replay,
    };
}

} // namespace tolvan
