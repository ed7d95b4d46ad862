#pragma once

#include "server/content/level.h"

namespace tolvan::server {

struct Standard {
    int id = 0;
    std::string name;
    std::string slug;
};

struct Topic {
    int id = 0;
    std::string slug;
    std::string name;
    /// The victory card whose picture it shows.
    std::string imageSlug;
    /// In playing order.
    std::vector<Level> levels;
};

struct Chapter {
    int id = 0;
    std::string slug;
    std::string name;
    std::vector<Topic> topics;
};

/// Where a level stands.
struct Placement {
    const Chapter& chapter;
    const Topic& topic;
    std::size_t index;

    const Level& level() const { return topic.levels.at(index); }
};

/// Everything there is to learn. Every standard has the same chapters.
class Curriculum {
public:
    /// Throws one line that names the file at fault.
    Curriculum(const std::string& folder, Media& media);
    Curriculum(const Curriculum&) = delete;

    const std::vector<Standard>& standards() const { return standards_; }
    /// Only chapters and topics that have levels.
    const std::vector<Chapter>& chapters() const { return chapters_; }
    /// Every level, in the order of the map.
    const std::vector<Placement>& road() const { return road_; }

    const Standard* findStandard(int id) const;
    const Placement* findLevel(int id) const;
    /// A card of the app's collection. Throws for an unknown slug.
    const Json& card(std::string_view slug) const;

private:
    void readLevels(const std::string& folder, Media& media);
    Topic& topic(const std::string& slug);
    void layRoad();

    Json cards_;
    std::vector<Standard> standards_;
    std::vector<Chapter> chapters_;
    std::vector<Placement> road_;
};

} // namespace tolvan::server
