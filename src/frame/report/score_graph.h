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
    std::vector<Ref<Object>> m_graphpoints;
    /// Bar j stands under the line between points j and j + 1.
    std::vector<Ref<Object>> m_graphlines;
    Ref<Line> m_Line;
    /// Its right edge uncovers the graph.
    Ref<Object> m_graphmasker;
    Ref<Text> m_highscore, m_highscoregraph, m_bestofgraphtext;
    Event<> onRevealed;

    void plot(const std::vector<int>& recent, int latest);
    /// Starts uncovering the graph from the left.
    void reveal() { m_showgraph = true; }

protected:
    void update() override;

private:
    bool m_showgraph = false;
};

ScoreGraph& addScoreGraph(Object& parent);

} // namespace tolvan
