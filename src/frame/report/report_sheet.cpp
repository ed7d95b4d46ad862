/*
 * Builds the frame that a report page stands on, with its title, scrolling list and two buttons,
 * and the headed sections that callers add to the list. The page starts inactive and fully
 * transparent, so whoever shows it must both activate it and fade it in.
 */
#include "frame/report/report_sheet.h"
#include "services/layers.h"

namespace tolvan {

ReportSheet buildReportSheet(Object& canvas) {
    Object& page = canvas.addChild("report").inactive();
    ui::sheet(page, layer::report, theme::night.withAlpha(0.5f)).alpha = 0;
    Object& panel = page.addChild("panel").at(0, -10).sized(960, 1720);
    ui::panel(panel);
    return {page, ui::ribbon(panel.addChild("title").anchored(anchor::top).at(0, -10).sized(900, 180), ""),
            ui::scrollList(panel.addChild("list").stretched({50, 50, 100, 230}), 28).content(),
            ui::button(panel.addChild("done").anchored(anchor::bottom).at(205, 135).sized(390, 150), "Done",
                       theme::green, "check"),
            ui::button(panel.addChild("replay").anchored(anchor::bottom).at(-205, 135).sized(390, 150),
                       "Replay", theme::orange, "replay")};
}

Object& addReportSection(Object& column, const std::string& name, std::string heading) {
    Object& section = column.addChild(name).sized(reportWidth, 0);
    // The section starts with a height of 0 and takes its height from its children.
    ui::column(section, 12).fitsHeight = true;
    ui::label(section.addChild("heading").sized(reportWidth, 64), std::move(heading),
              {.size = 48, .color = theme::purple, .bold = true, .align = Align::Left});
    return section;
}

} // namespace tolvan
