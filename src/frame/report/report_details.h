#pragma once

#include "engine/ui/text.h"

namespace tolvan {

/// One row of the content report: a kind of question and how the child did on it.
struct ContentList {
    int Id = 0;
    std::string Title;
    std::string Sub_title;
    int Right_Attempt = 0;
    int Attempt = 1;
};

/// Shows one row.
class ReportDetails : public Component {
public:
    struct Parts {
        ContentList cl;
        Text& Title;
        Text& SubTitle;
        Text& Correct;
    };

    explicit ReportDetails(const Parts& parts)
        : cl(parts.cl), Title(parts.Title), SubTitle(parts.SubTitle), Correct(parts.Correct) {}

protected:
    void onActivate() override;

private:
    ContentList cl;
    Ref<Text> Title, SubTitle, Correct;
};

/// Adds the level's rows to `rows`, or hides `area` when there are none or the level wants no report.
void fillContentReport(Object& area, Object& rows);

} // namespace tolvan
