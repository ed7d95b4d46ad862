#pragma once

#include "engine/ui/button.h"
#include "frame/report/report_details.h"

#include <optional>

namespace tolvan {

class Button;
class NewLeaderboard;
class ScoreGraph;

/// Collects how the child answers during play, and builds the report from it after a win.
class GraphController : public Component {
public:
    /// The report's page, where the scene has one.
    struct Page {
        Object& m_graphpanel;
        Object& m_reportobject;
        Object& m_contentparent;
        Object& m_attemptpartobject;
        Object& m_atemptparent;
        ScoreGraph& graph;
        NewLeaderboard& m_leaderboard;
        Text& m_percentage;
        Text& m_gamename;
        Text& m_levelnumber;
        Button& m_done;
        Button& m_replay;
    };

    struct Parts {
        /// Empty in a scene that carries the older report.
        std::optional<Page> page;
    };

    explicit GraphController(const Parts& parts);

    static inline Ref<GraphController> Instance;

    /// The content report's rows, in the order in which their kinds were first answered.
    std::vector<ContentList> m_CL;
    /// Right or wrong, for each answer.
    std::vector<bool> lstStatus;

    /// Counts an answer in the row of its kind. A kind that the level has no title for gets no row.
    void countAnswer(int id, bool right);

    /// Builds the report, before the end sequence adds the bonuses to the score.
    void _Ongameover();
    void _OpenGraphPanel();

protected:
    void onCreate() override { claim(Instance, *this); }
    void onActivate() override;

private:
    void _OnGenrateGraph();
    void _ReportGenration() { fillContentReport(m_reportobject, m_contentparent); }
    void GenrateAttemtedSection(const std::vector<bool>& marks);
    void _GameEndDataRecived();
    void _Done();
    void _Replay();

    // Empty in a scene that carries the older report.
    Ref<Object> m_graphpanel, m_reportobject, m_contentparent, m_attemptpartobject, m_atemptparent;
    Ref<ScoreGraph> graph_;
    Ref<NewLeaderboard> m_leaderboard;
    Ref<Text> m_percentage, m_gamename, m_levelnumber;
    Ref<Button> m_done, m_replay;
};

inline GraphController& report() {
    return GraphController::Instance;
}

/// Builds the report's page, closed.
GraphController::Page buildReport(Object& canvas);

} // namespace tolvan
