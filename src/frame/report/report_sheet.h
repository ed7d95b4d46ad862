#pragma once

#include "engine/ui/widgets.h"

namespace tolvan {

inline constexpr float reportWidth = 800;

/// What both reports stand on: a titled panel with a scrolling column and two buttons. Built inactive.
struct ReportSheet {
    Object& page;
    Text& title;
    Object& column;
    Button& done;
    Button& replay;
};

ReportSheet buildReportSheet(Object& canvas);
/// A column under a heading, as high as what is put into it.
Object& addReportSection(Object& column, const std::string& name, std::string heading);

} // namespace tolvan
