/*
 * Walks the content depth first and fills in voice URLs for records with "lines" or a "question",
 * leaving URLs that the author wrote.
 */
#include "server/content/narration.h"

namespace tolvan::server {
namespace {

bool automatic(const Json& url) {
    return url.isNull() || url.string() == "auto";
}

void narratePage(Json& page, Media& media) {
    const Json& written = page["audios"];
    Json audios = Json::array();
    for (const Json& line : page["lines"].items()) {
        // A single value serves each line; a list is matched line by line, with the count so far
        // as index. Lines "a", "b" with audios "auto", "x.mp3" get a new clip and "x.mp3".
        const Json& url = written.isArray() ? written[audios.size()] : written;
        audios.push(automatic(url) ? Json(media.addVoice(Speaker::Zarel, line.string())) : url);
    }
    page.add("audios", std::move(audios));
}

void narrateQuestion(Json& record, const std::string& question, Media& media) {
    if (record.isObject() && automatic(record["audio_url"]))
        record.add("audio_url", media.addVoice(Speaker::Zarel, question));
}

} // namespace

void narrate(Json& content, Media& media) {
    // Children go first, so a nested record with its own question has its URL before the last loop
    // offers it this one's.
    for (Json& child : content.items())
        narrate(child, media);

    if (content["lines"].isArray())
        narratePage(content, media);
    if (!content["question"].isString())
        return;
    const std::string question = content["question"].string();
    narrateQuestion(content, question, media);
    // The inversion game keeps the clip of its one question in a list beside it.
    if (Json* carriers = content.find("questions"))
        for (Json& carrier : carriers->items())
            narrateQuestion(carrier, question, media);
}

} // namespace tolvan::server
