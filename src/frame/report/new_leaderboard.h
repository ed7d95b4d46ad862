#pragma once

#include "engine/ui/text.h"

namespace tolvan {

/// One place of the leaderboard: texts on a row of the board's own object, which live as long as it.
struct LeaderBoardContent {
    Text& m_number;
    Text& m_name;
    Text& m_score;
};

/// The top players and the child's own rank. It stays hidden unless the server's answer holds a ranking.
class NewLeaderboard : public Component {
public:
    struct Parts {
        /// In place order.
        std::vector<LeaderBoardContent> m_topplayers;
        LeaderBoardContent m_current_userdetails;
    };

    explicit NewLeaderboard(const Parts& parts)
        : m_topplayers(parts.m_topplayers), m_current_userdetails(parts.m_current_userdetails) {}

    Task _OnFillData(std::string m_datajson);

private:
    std::vector<LeaderBoardContent> m_topplayers;
    LeaderBoardContent m_current_userdetails;
};

NewLeaderboard& addLeaderboard(Object& parent);

} // namespace tolvan
