#pragma once

#include "server/storage/database.h"

namespace tolvan::server {

/// One play of a level.
struct Result {
    int levelId = 0;
    bool passed = false;
    int score = 0;
    int stars = 0;
    int seconds = 0;
    /// It was stored on the present local day.
    bool today = false;
};

/// A child's best score on a level.
struct Standing {
    int userId = 0;
    int score = 0;
    /// Among the level's winners, from 1; 0 before the child's first win.
    int place = 0;
};

/// Every upload, with what was read from it.
class Results {
public:
    struct Receipt {
        int id = 0;
        std::string start;
        std::string finish;
    };

    explicit Results(Database& database) : database_(database) {}

    Receipt add(int userId, const Result& result, const std::string& body);
    /// Oldest first.
    std::vector<Result> of(int userId);
    /// The first winners of a level, best first. Of two equal scores the earlier one leads.
    std::vector<Standing> leaders(int levelId, std::size_t count);
    /// The child's own standing on a level.
    Standing standing(int userId, int levelId);

private:
    Database& database_;
};

} // namespace tolvan::server
