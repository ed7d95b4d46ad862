/*
 * Draws the recent scores as points joined by a line, with bars beneath, and uncovers the drawing
 * from left to right. addScoreGraph builds the fixed set of points and bars inside a mask; plot
 * then places them for the given scores, and reveal lets update widen the mask frame by frame
 * until onRevealed is raised. Plot before revealing, or the mask uncovers an unfilled graph.
 */
#include "frame/report/score_graph.h"

#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/ui/mask.h"
#include "engine/ui/widgets.h"

#include <algorithm>

namespace tolvan {
namespace {

constexpr float graphWidth = 800;
// With the plot's inset of 60, slot 10 lies at 60 + 10 * 68 = 740. Its star, 68 wide, ends at 774,
// inside the card's 800.
constexpr float pointSpacing = 68;

} // namespace

ScoreSlots scoreSlots(const std::vector<int>& recent, int latest) {
    ScoreSlots slots{};
    slots.back() = latest;
    // Copies backwards from the newest score, so gaps stay on the left: recent scores 10, 20, 30
    // and a latest of 40 fill slots 7 to 10 in that order. The limit of nine keeps slot 0 empty.
    std::copy_n(recent.rbegin(), std::min(recent.size(), slots.size() - 2), slots.rbegin() + 1);
    return slots;
}

// With a best of 400, a score of 300 gives 150, while 100 would give 50 and is raised to 75 to
// stay clear of the baseline. The check on `best` also prevents a division by zero.
float pointHeight(int score, int best) {
    return score == 0 || best <= 0 ? 0 : std::max(score * 200.f / best, 75.f);
}

void ScoreGraph::plot(const std::vector<int>& recent, int latest) {
    const ScoreSlots m_recentScore = scoreSlots(recent, latest);
    const int m_MaxPoint = std::ranges::max(m_recentScore);
    m_highscore->setText(format("High Score : {}", m_MaxPoint));
    m_highscoregraph->setNumber(latest);
    m_bestofgraphtext->setText(format("{}Th Best", recent.size()));

    m_Line->points = {m_graphpoints[0]->position.xy()};
    for (std::size_t slot = 1; slot < m_recentScore.size(); ++slot) {
        Object& point = m_graphpoints[slot];
        point.position.y = pointHeight(m_recentScore[slot], m_MaxPoint);
        point.setActive(m_recentScore[slot] != 0);
        // The line's last point is still the previous slot's, so the bar gets the line's height
        // midway: 100 and 200 give 150. Adding this point to the line first would break that.
        if (point.active())
            m_graphlines[slot - 1]->sizeDelta.y = (m_Line->points.back().y + point.position.y) / 2;
        m_Line->points.push_back(point.position.xy());
    }
}

void ScoreGraph::update() {
    if (!m_showgraph)
        return;
    float& rightOffset = m_graphmasker->sizeDelta.x;
    // Tests the offset left by the previous frame, then either eases it towards 0 or snaps it
    // there. From -800 to -100 takes about 2.1 seconds; the snap is needed because the easing
    // alone would never quite arrive.
    m_showgraph = rightOffset <= -100;
    rightOffset = m_showgraph ? mix(rightOffset, 0.f, gameTime().delta()) : 0;
    if (!m_showgraph)
        onRevealed.raise();
}

ScoreGraph& addScoreGraph(Object& parent) {
    Object& card = parent.addChild("graph").sized(graphWidth, 440);
    ui::card(card, theme::night);
    const TextStyle light{.size = theme::smallSize, .color = theme::white, .align = Align::Left};
    Text& highScore = ui::label(card.addChild("high score").at(-125, 172).sized(490, 56), "", light);
    Text& bestOf = ui::label(card.addChild("best of").at(-125, 122).sized(490, 56), "",
                             ui::colored(light, theme::lilac));
    Text& total = ui::label(card.addChild("total").at(245, 155).sized(250, 90), "",
                            {.size = 76, .color = theme::gold, .bold = true, .align = Align::Right});

    // The left pivot holds the left edge still while the width grows, so only the right edge
    // travels.
    Object& masker = card.addChild("reveal").pivoted(anchor::left).stretched({.right = graphWidth});
    masker.add<Mask>();
    Object& plot = masker.addChild("plot").anchored(anchor::bottomLeft).at(60, 60);
    constexpr int slots = std::tuple_size_v<ScoreSlots>;
    std::vector<Ref<Object>> bars;
    // One bar fewer than points, each halfway between two: bar 0 stands at 34, between the points
    // at 0 and 68.
    for (int slot = 0; slot + 1 < slots; ++slot) {
        Object& bar =
            plot.addChild("bar").pivoted(anchor::bottom).at((slot + 0.5f) * pointSpacing, 0).sized(26, 0);
        bars.push_back(ui::box(bar, theme::purple, 8).object());
    }
    Line& line = plot.addChild("line").add<Line>(9, theme::sky);
    std::vector<Ref<Object>> points;
    for (int slot = 0; slot < slots; ++slot) {
        const bool latest = slot + 1 == slots;
        Object& point =
            plot.addChild("point").at(slot * pointSpacing, 0).sized(latest ? Vec2{68, 68} : Vec2{26, 26});
        points.push_back(ui::image(point, latest ? "ui/star" : "ui/dot").object());
    }
    return card.add<ScoreGraph>(ScoreGraph::Parts{
        .m_graphpoints = points,
        .m_graphlines = bars,
        .m_Line = line,
        .m_graphmasker = masker,
        .m_highscore = highScore,
        .m_highscoregraph = total,
        .m_bestofgraphtext = bestOf,
    });
}

} // namespace tolvan
