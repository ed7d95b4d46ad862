#pragma once

#include "server/content/media.h"
#include "server/content/shared_files.h"

namespace tolvan::server {

struct Game {
    int id = 0;
    /// Also the name of the game's scene and of its folder of levels.
    std::string slug;
    std::string name;
    /// The slug of the victory card that its levels count towards.
    std::string card;
};

/// What a level is for every child alike.
struct Level {
    int id = 0;
    Game game;
    std::string slug;
    std::string topic;
    int order = 0;
    std::string title;
    std::string subTitle;
    std::string mode;
    std::string area;
    std::string weather;
    /// The members of the level details that only the game scene needs: the benefits, the content,
    /// the score rules and the three dialogues.
    Json play;

    const Json& rules() const { return play["score_algo"]; }
};

/// Reads a level file. Throws when it is malformed; what stands in its "question_input" is the game's
/// own business.
Level readLevel(const Json& file, const Game& game, const std::string& name, SharedFiles& shared,
                Media& media);

} // namespace tolvan::server
