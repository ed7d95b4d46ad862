#pragma once

#include "home/game_tile.h"

namespace tolvan {

/// Fills the activities page: for each chapter a coloured row and its levels' tiles. It lives outside
/// the page, which may be hidden when the home document arrives.
class ActivitiesScript : public Component {
public:
    static inline Ref<ActivitiesScript> Instance;

    /// Used in turn, from the first again when the chapters outnumber them.
    std::vector<Color> ChapterColor;
    Ref<Object> ChapterContainer;
    std::vector<GameDetails> m_DetailsToFill;

    /// Replaces the rows, and soon after has the loading overlay closed.
    void SetActivitesScreenUI(const HomePageModal& HM);
    /// Null for a game that has no pictures.
    const GameDetails* detailsOf(const Game& game) const;

protected:
    void onCreate() override { claim(Instance, *this); }

private:
    void addTile(Object& row, const Games& activity) const;
    Task finishPlacing();
};

/// The coloured bar with a chapter's name in its child "ChapterName".
Object& buildChapterBar(Object& parent, std::string name, Color color);

} // namespace tolvan
