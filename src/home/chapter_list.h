#pragma once

#include "engine/json/mapping.h"
#include "engine/ui/widgets.h"

namespace tolvan {

struct TopicModel {
    int id = 0;
    std::string name;
    std::string slug;
    /// The victory card whose picture stands for the topic.
    std::string image_slug;
    std::string sequence;
    TOLVAN_FIELDS(id, name, slug, image_slug, sequence)
};

struct ChapterModel {
    int id = 0;
    std::string name;
    std::string slug;
    std::vector<TopicModel> topic_list;
    TOLVAN_FIELDS(id, name, slug, topic_list)
};

struct ChapterMeta {
    std::string title;
    TOLVAN_FIELDS(title)
};

/// The answer to "chapter_list".
struct ChapterListModel {
    std::vector<ChapterModel> chapters;
    ChapterMeta meta;
    TOLVAN_FIELDS(chapters, meta)
};

/// Lists the chapters, each with a button for every topic.
class ChapterListController : public Component {
public:
    static inline Ref<ChapterListController> Instance;

    ChapterListModel _chapterListModel;
    Ref<Object> m_ChapterListParentGO;
    Ref<Text> m_CurrentLevelText;
    /// Used in turn for the chapters' bars.
    std::vector<Color> chapterColors;
    /// A victory card's picture by its slug; empty when there is no such card.
    std::function<Sprite(std::string_view slug)> cardPicture;

    /// Replaces the rows.
    void createChapterListUI();

protected:
    void onCreate() override { claim(Instance, *this); }

private:
    Object& buildTopic(Object& parent, const TopicModel& topic) const;
};

/// Asks for the list on each visit of the page, since another child may have signed in meanwhile.
class ChapterJson : public Component {
public:
    void _LoadChapterListJson();

protected:
    void onActivate() override { _LoadChapterListJson(); }
};

/// A topic's button. A tap opens the Main scene again, with that topic's map.
class TopicItem : public Component {
public:
    explicit TopicItem(int topicId) : m_topicId(topicId) {}

    void _onTopicSelect();

protected:
    void onActivate() override { listen(object().get<Button>().onClick, &TopicItem::_onTopicSelect); }

private:
    static void sendTopicSelectEvent(int _topicId);

    int m_topicId;
};

} // namespace tolvan
