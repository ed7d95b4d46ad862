#pragma once

#include "engine/ui/line.h"
#include "engine/ui/text.h"

#include <array>

namespace tolvan {

/// Slot 0 is always empty, then come the last nine scores, and last this game's.
using ScoreSlots = std::array<int, 11>;

ScoreSlots scoreSlots(const std::vector<int>& recent, int latest);
/// The height of a slot's point: 0 for no score, otherwise 75 to 200.
float pointHeight(int score, int best);

/// The graph of recent scores that both reports show, with its three captions.
class ScoreGraph : public Component {
public:
    struct Parts {
        /// One for each slot.
        std::vector<Ref<Object>> m_graphpoints;
        /// Bar j stands under the line between points j and j + 1.
        std::vector<Ref<Object>> m_graphlines;
        Line& m_Line;
        /// Its right edge uncovers the graph.
        Object& m_graphmasker;
        Text& m_highscore;
        Text& m_highscoregraph;
        Text& m_bestofgraphtext;
    };

    explicit ScoreGraph(const Parts& parts)
        : m_graphpoints(parts.m_graphpoints), m_graphlines(parts.m_graphlines), m_Line(parts.m_Line),
          m_graphmasker(parts.m_graphmasker), m_highscore(parts.m_highscore),
          m_highscoregraph(parts.m_highscoregraph), m_bestofgraphtext(parts.m_bestofgraphtext) {}

    Event<> onRevealed;

    /// The point of this game's score.
    Object& latestPoint() const { return *m_graphpoints.back(); }

    void plot(const std::vector<int>& recent, int latest);
    /// Starts uncovering the graph from the left.
    void reveal() { m_showgraph = true; }

protected:
    void update() override;

private:
    std::vector<Ref<Object>> m_graphpoints;
    std::vector<Ref<Object>> m_graphlines;
    Ref<Line> m_Line;
    Ref<Object> m_graphmasker;
    Ref<Text> m_highscore, m_highscoregraph, m_bestofgraphtext;
    bool m_showgraph = false;
};

ScoreGraph& addScoreGraph(Object& parent);

} // namespace tolvan
