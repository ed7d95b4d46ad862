/*
 * Builds the leaderboard section of the report and fills it from the server's JSON answer.
 * addLeaderboard makes three medal rows and a row for the child's own rank, all hidden, and hands
 * their texts to the component. _OnFillData later writes names and scores into them, and shows the
 * section last, when its rows are ready.
 */
#include "frame/report/new_leaderboard.h"

#include "engine/base/format.h"
#include "frame/report/game_end_answer.h"
#include "frame/report/report_sheet.h"

namespace tolvan {
namespace {

void show(const LeaderBoardContent& row, const Top& player) {
    row.m_name.setText(player.username);
    row.m_score.setNumber(player.score_value);
    // The name's text sits on a direct child of the row, so the parent here is the row itself.
    // Nesting the text deeper would leave the row hidden.
    row.m_name.object().parent()->setActive(true);
}

LeaderBoardContent addRow(Object& board, const std::string& name, Color color, const Sprite& badge) {
    Object& row = board.addChild(name).sized(reportWidth, 104).inactive();
    ui::card(row, color);
    Object& place = row.addChild("place").anchored(anchor::left).at(70, 0).sized(96, 96);
    ui::image(place, badge);
    return {ui::label(place.addChild("number").at(0, 4).sized(110, 70), "",
                      {.size = theme::smallSize, .bold = true}),
            ui::label(row.addChild("name").stretched({140, 220, 0, 8}), "",
                      {.align = Align::Left, .wrap = false}),
            ui::label(row.addChild("score").stretched({590, 30, 0, 8}), "",
                      {.bold = true, .align = Align::Right})};
}

} // namespace

// The JSON is taken by value because the coroutine goes on after the wait, when the caller's
// string may be gone.
Task NewLeaderboard::_OnFillData(std::string m_datajson) {
    co_await seconds(0.2f);
    const GE m_main = fromJson<GE>(Json::parse(m_datajson));
    const std::optional<FinalRanking>& ranking = m_main.game_end.final_ranking;
    if (!ranking)
        co_return;
    // The shorter list decides: two ranked players fill two rows and leave the third hidden, and a
    // fourth player is left out.
    for (std::size_t place = 0; place < ranking->top.size() && place < m_topplayers.size(); ++place)
        show(m_topplayers[place], ranking->top[place]);
    show(m_current_userdetails, ranking->current_user.details);
    // Only this row's number comes from the answer; the top rows keep the 1 to 3 they were built
    // with.
    m_current_userdetails.m_number.setNumber(ranking->current_user.ranking);
    object().setActive(true);
}

NewLeaderboard& addLeaderboard(Object& parent) {
    Object& section = addReportSection(parent, "leaderboard", "Leaderboard").inactive();
    std::vector<LeaderBoardContent> top;
    for (int place = 1; place <= 3; ++place) {
        top.push_back(
            addRow(section, format("top {}", place), theme::parchment, format("ui/medal_{}", place)));
        top.back().m_number.setNumber(place);
    }
    const LeaderBoardContent own = addRow(section, "own rank", theme::sky, {});
    return section.add<NewLeaderboard>(
        NewLeaderboard::Parts{.m_topplayers = top, .m_current_userdetails = own});
}

} // namespace tolvan
