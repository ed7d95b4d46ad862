/*
 * Turns the answers counted in GraphController into rows of the content report, for either report
 * page. fillContentReport decides whether the area is shown and spawns one row for each kind of
 * question; buildRow sets the bar at once, while ReportDetails writes the texts when its row is
 * activated.
 */
#include "frame/report/report_details.h"

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/ui/widgets.h"
#include "frame/level/extract_game_start_page.h"
#include "frame/report/graph_controller.h"

namespace tolvan {
namespace {

Object& buildRow(Object& parent, const ContentList& content) {
    Object& row = parent.addChild("row").sized(800, 152);
    ui::card(row, theme::parchment);
    Text& title = ui::label(row.addChild("title").stretched({28, 290, 10, 80}), "",
                            ui::aligned(ui::maths(theme::bodySize, true), Align::Left));
    Text& subtitle = ui::label(row.addChild("subtitle").stretched({28, 290, 70, 14}), "",
                               ui::aligned(ui::maths(theme::smallSize), Align::Left));
    Text& correct =
        ui::label(row.addChild("correct").stretched({510, 20, 14, 60}), "", ui::maths(theme::smallSize));
    // Three right answers out of four fill 0.75 of the bar. Without the cast the integer division
    // would give 0, and the check keeps zero attempts from dividing by zero.
    ui::bar(row.addChild("share").anchored(anchor::right).at(-155, -34).sized(250, 34), theme::green)
        .fillAmount = content.Attempt > 0 ? static_cast<float>(content.Right_Attempt) / content.Attempt : 0;
    row.add<ReportDetails>(
        ReportDetails::Parts{.cl = content, .Title = title, .SubTitle = subtitle, .Correct = correct});
    return row;
}

} // namespace

void ReportDetails::onActivate() {
    Title->setText(replaceAll(cl.Title, "\"", ""));
    SubTitle->setText(cl.Sub_title);
    Correct->setText(format("{} of {} correct", cl.Right_Attempt, cl.Attempt));
}

// Needs a live GraphController whose answers are already counted. Rows are added to those that
// `rows` holds, so a page should be filled once.
void fillContentReport(Object& area, Object& rows) {
    const std::vector<ContentList>& contents = GraphController::Instance->m_CL;
    area.setActive(scoreRules().end_screen.display.reports.content && !contents.empty());
    if (area.active())
        for (const ContentList& content : contents)
            rows.spawn([&](Object& parent) -> Object& { return buildRow(parent, content); });
}

} // namespace tolvan
