#pragma once

#include "engine/ui/button.h"
#include "frame/report/report_details.h"

namespace tolvan {

class Button;
class NewLeaderboard;
class ScoreGraph;

/// Collects how the child answers during play, and builds the report from it after a win.
class GraphController : public Component {
public:
    static inline Ref<GraphController> Instance;

    /// The content report's rows, in the order in which their kinds were first answered.
    std::vector<ContentList> m_CL;
    /// Right or wrong, for each answer.
    std::vector<bool> lstStatus;

    // Empty in a scene that carries the older report.
    Ref<Object> m_graphpanel, m_reportobject, m_contentparent, m_attemptpartobject, m_atemptparent;
    Ref<ScoreGraph> graph;
    Ref<NewLeaderboard> m_leaderboard;
    Ref<Text> m_percentage, m_gamename, m_levelnumber;
    Ref<Button> m_done, m_replay;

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
};

inline GraphController& report() {
    return GraphController::Instance;
}

void buildReport(Object& canvas, GraphController& controller);

} // namespace tolvan
