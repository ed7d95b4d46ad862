#pragma once

#include "engine/ui/text.h"

namespace tolvan {

/// One place of the leaderboard.
struct LeaderBoardContent {
    Ref<Text> m_number, m_name, m_score;
};

/// The top players and the child's own rank. It stays hidden unless the server's answer holds a ranking.
class NewLeaderboard : public Component {
public:
    std::vector<LeaderBoardContent> m_topplayers;
    LeaderBoardContent m_current_userdetails;

    Task _OnFillData(std::string m_datajson);
};

NewLeaderboard& addLeaderboard(Object& parent);

} // namespace tolvan
