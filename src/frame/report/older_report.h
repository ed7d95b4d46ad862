#pragma once

#include "frame/report/epq_panel.h"
#include "frame/report/score_graph.h"

namespace tolvan {

/// Fills the older report when it is shown: graph, stars, content report and proficiency.
class GraphGenrator : public Component {
public:
    static inline Ref<GraphGenrator> Instance;

    Ref<ScoreGraph> graph;
    Ref<Text> m_gameName;
    Ref<EPQpanel> m_epqPanel;
    Ref<Object> lastAnimImage;
    std::vector<Ref<Object>> Stars;
    Ref<Object> ContentObject;

protected:
    void onCreate() override;

private:
    void StartFillUpGraphData();
    void SetStars();
    void pulseLastPoint();
};

/// The older report's buttons, and the needle that shows how far the difficulty rose.
class GraphUI : public Component {
public:
    Ref<Button> m_ReplayButton, m_DoneButton;

protected:
    void onActivate() override;

private:
    Task turnNeedle();
    void OnDoneButton();
    void OnReplay();
};

/// Built inactive.
Object& buildOlderReport(Object& canvas);

} // namespace tolvan
