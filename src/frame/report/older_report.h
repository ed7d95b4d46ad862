#pragma once

#include "frame/report/epq_panel.h"
#include "frame/report/score_graph.h"

namespace tolvan {

/// Fills the older report when it is shown: graph, stars, content report and proficiency.
class GraphGenrator : public Component {
public:
    struct Parts {
        ScoreGraph& graph;
        Text& m_gameName;
        EPQpanel& m_epqPanel;
        /// Pulses on the graph's last point once the graph is drawn.
        Object& lastAnimImage;
        std::vector<Ref<Object>> Stars;
        Object& ContentObject;
    };

    explicit GraphGenrator(const Parts& parts)
        : graph_(parts.graph), m_gameName(parts.m_gameName), m_epqPanel(parts.m_epqPanel),
          lastAnimImage(parts.lastAnimImage), Stars(parts.Stars), ContentObject(parts.ContentObject) {}

    static inline Ref<GraphGenrator> Instance;

protected:
    void onCreate() override;

private:
    void StartFillUpGraphData();
    void SetStars();
    void pulseLastPoint();

    Ref<ScoreGraph> graph_;
    Ref<Text> m_gameName;
    Ref<EPQpanel> m_epqPanel;
    Ref<Object> lastAnimImage;
    std::vector<Ref<Object>> Stars;
    Ref<Object> ContentObject;
};

/// The older report's buttons, and the needle that shows how far the difficulty rose.
class GraphUI : public Component {
public:
    struct Parts {
        Button& m_ReplayButton;
        Button& m_DoneButton;
        /// Carries the needle.
        const EPQpanel& proficiency;
    };

    explicit GraphUI(const Parts& parts)
        : m_ReplayButton(parts.m_ReplayButton), m_DoneButton(parts.m_DoneButton),
          proficiency_(parts.proficiency) {}

protected:
    void onActivate() override;

private:
    Task turnNeedle();
    void OnDoneButton();
    void OnReplay();

    Ref<Button> m_ReplayButton, m_DoneButton;
    Ref<const EPQpanel> proficiency_;
};

/// Built inactive.
Object& buildOlderReport(Object& canvas);

} // namespace tolvan
