/*
 * Fetches the chapter list and lays it out as coloured bars, each followed by a three-column grid
 * of topic buttons. ChapterJson asks the server, puts the parsed model into the controller and has
 * it redraw, so the controller must exist by the time the answer comes. A tapped topic leaves its
 * id in the settings and loads the main scene.
 */
#include "home/chapter_list.h"

#include "engine/base/format.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings.h"
#include "engine/telemetry/telemetry.h"
#include "home/activities_script.h"
#include "services/api_helper.h"
#include "services/constant_helper.h"
#include "services/scene_names.h"

namespace tolvan {

void ChapterListController::createChapterListUI() {
    m_CurrentLevelText->setText(_chapterListModel.meta.title);
    m_ChapterListParentGO->destroyChildren();
    std::size_t turn = 0;
    for (const ChapterModel& chapter : _chapterListModel.chapters) {
        buildChapterBar(m_ChapterListParentGO, chapter.name, chapterColors.at(turn++ % chapterColors.size()));
        Object& topics = m_ChapterListParentGO->addChild("topics").sized(900, 0);
        topics.add<Layout>(3, Vec2{15, 16}).fitsHeight = true;
        for (const TopicModel& topic : chapter.topic_list)
            topics.spawn([&](Object& parent) -> Object& { return buildTopic(parent, topic); });
    }
}

Object& ChapterListController::buildTopic(Object& parent, const TopicModel& topic) const {
    Object& item = parent.addChild(format("topic {}", topic.id)).sized(290, 370);
    ui::card(item, theme::parchment);
    // The lookup function is optional. Without it, or when it gives an empty sprite, the topic
    // shows the road picture.
    const Sprite picture = cardPicture ? cardPicture(topic.image_slug) : Sprite();
    ui::image(item.addChild("picture").stretched({20, 20, 20, 130}), picture ? picture : "home/road");
    ui::label(item.addChild("name").stretched({12, 12, 244, 20}), topic.name,
              {.size = theme::smallSize, .bold = true});
    item.add<Button>();
    // Looks up the Button on its own object when it activates, so the item needs both.
    item.add<TopicItem>(topic.id);
    return item;
}

void ChapterJson::_LoadChapterListJson() {
    start(ApiHelper::CallGetAPI(ApiHelper::CHAPTER_LIST, [](const std::string& text) {
        const Json document = Json::parse(text);
        // Any other answer leaves the present model and rows as they are.
        if (!document.isObject())
            return;
        ChapterListController::Instance->_chapterListModel = fromJson<ChapterListModel>(document);
        ChapterListController::Instance->createChapterListUI();
    }));
}

void TopicItem::sendTopicSelectEvent(int _topicId) {
    analytics().send("topic_select_click", {{"topic_id", _topicId}});
}

void TopicItem::_onTopicSelect() {
    sendTopicSelectEvent(m_topicId);
    // Stored and saved before the scene changes, so that the choice is there for the main scene to
    // read.
    settings().setInt(settingsKey::topicId, m_topicId);
    settings().save();
    scene().load(sceneName::main);
}

} // namespace tolvan
