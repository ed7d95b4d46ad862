#pragma once

#include "engine/scene/component.h"
#include "frame/hints/hint_keys.h"
#include "frame/hints/hint_structure.h"

namespace tolvan::estimation {

/// Which points are marked. A gap of 0 never comes round.
struct Marker_graps {
    /// Every so many points there is a label.
    int big = 0;
    /// Counted from the last label.
    int small = 0;
    /// Above 0, all the other points show too.
    int tiny = 0;
};

struct DisplayIndex {
    int Index = 0;
    std::string display;
};

struct answer {
    /// The right point, counted from the bottom one as 0.
    int Index = 0;
    std::string title;
    std::string sub_title;
};

struct number_line {
    Marker_graps MG;
    /// The labels from the bottom up. Never empty.
    std::vector<DisplayIndex> display;
    answer ans{};

    /// The index of the top point.
    int lastIndex() const { return display.back().Index; }
};

/// One question.
struct EstimationSections {
    int id = 0;
    std::string question;
    std::string audio_url;
    std::string tips;
    HintStructure hint_structure;
    number_line n_line;
    /// The note after a wrong answer.
    std::string post_submit_text;
};

/// A level's content, and the names of its document's keys.
struct EstimationModal : HintKeys {
    using Key = std::string_view;
    static constexpr Key GAMEID = "id", TIME = "time", TOTAL = "total", SECTIONS = "sections";
    static constexpr Key QUESTIONID = "id", QUESTION = "question", AUDIO_URL = "audio_url", TIPS = "tips";
    static constexpr Key NUMBER_LINE = "number_line", DISPLAY = "display", INDEX = "index";
    static constexpr Key MARKERGAPE = "marker_gaps", BIG = "big", SMALL = "small", TINY = "tiny";
    static constexpr Key ANSWER = "answer", TITLE = "title", SUN_TITLE = "sub_title";

    /// Uploaded as the result's `game_id`.
    int gameid = 0;
    std::vector<EstimationSections> sections;
};

/// Throws `UnplayableContent` for a document that cannot be played.
EstimationModal ExtractEstimationJson(const Json& json);

/// Reads the game's content when the frame announces the level.
class EstimationJson : public Component {
public:
    EstimationModal EM;

protected:
    void onActivate() override;

private:
    void JsonDataFeeder();
};

} // namespace tolvan::estimation
