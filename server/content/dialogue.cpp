/*
 * Turns an author's short dialogue lines into the full records of a script. expandDialogue finds
 * the list and passes its lines to one ScriptWriter, which fills in defaults, URLs, side and
 * clothing. The writer carries the first speaker and both outfits from line to line, so lines must
 * be expanded in order and each script needs a fresh writer.
 */
#include "server/content/dialogue.h"

#include "engine/base/failure.h"
#include "server/content/json_tools.h"

namespace tolvan::server {
namespace {

/// Expands the lines of one script, remembering where the two stand and what they wear.
class ScriptWriter {
public:
    ScriptWriter(SharedFiles& shared, Media& media) : shared_(shared), media_(media) {}

    Json comment(const Json& line, int number) {
        allowOnly(line, {"speaker", "text", "animation", "outfit", "picture", "audio_url"});
        const std::string speaker = requireOneOf(line, "speaker", {"Zarel", "Quarn"});
        const std::string animation =
            line.has("animation")
                ? requireOneOf(line, "animation", {"talk", "walk_in", "walk_out", "strike", "bow"})
                : "talk";
        // A walk is silent: it needs no text, and one that is written is dropped.
        const std::string text = animation.starts_with("walk") ? "" : requireText(line, "text");
        // The app always stands the first speaker on the left.
        if (onTheLeft_.empty())
            onTheLeft_ = speaker;

        Json comment = object({
            {"id", number},
            {"character", object({{"id", speaker == "Zarel" ? 1 : 2}, {"name", speaker}})},
            {"comment", text},
            {"position", speaker == onTheLeft_ ? "left" : "right"},
            {"animation", animation == "bow" ? "talk" : animation},
            {"sequence", number},
            {"audio_url", voiceUrl(line, speaker, text)},
            {"image_url", line.has("picture") ? media_.addPicture(requireText(line, "picture")) : ""},
        });
        // A change of outfit lasts for that speaker's later lines too. It is made before the bow
        // check, so one line may put on the Bow and shoot it.
        if (line.has("outfit"))
            outfits_.at(speaker) = requireText(line, "outfit");
        const Json& outfit = shared_.get("outfits", outfits_.at(speaker));
        if (animation == "bow" && (speaker != "Quarn" || outfit["weapon"]["name"].string() != "Bow"))
            fail("only Quarn, in an outfit with the Bow, can do \"bow\"");
        // A "bow" line goes out as "talk", so only the hand that holds the weapon marks the shot.
        dress(comment, outfit, animation == "bow");
        return comment;
    }

private:
    std::string voiceUrl(const Json& line, const std::string& speaker, const std::string& text) {
        // An "auto" means the same as no key; any other value is used as written and registers no
        // clip.
        if (line.has("audio_url") && line["audio_url"].string() != "auto")
            return line["audio_url"].string();
        return media_.addVoice(speaker == "Zarel" ? Speaker::Zarel : Speaker::Quarn, text);
    }

    // The app shoots a bow that is named as the left weapon, and only holds one named as the right.
    static void dress(Json& comment, const Json& outfit, bool shoots) {
        for (const char* part : {"helmet", "armor", "cape", "pants", "gloves", "boots"})
            if (outfit.has(part))
                comment.add(part, outfit[part]);
        for (const std::string hand : {"left_weapon", "right_weapon"}) {
            // With a weapon, this is true for exactly one hand: the left when shooting, the right
            // otherwise. The other hand gets an empty name and no colours.
            const bool holds = outfit.has("weapon") && shoots == (hand == "left_weapon");
            comment.add(hand, object({{"id", 0}, {"name", holds ? outfit["weapon"]["name"] : Json("")}}));
            comment.add(hand + "_colours", holds ? outfit["weapon"]["colours"] : Json::array());
        }
    }

    SharedFiles& shared_;
    Media& media_;
    std::string onTheLeft_;
    std::map<std::string, std::string> outfits_{{"Zarel", "zarel"}, {"Quarn", "quarn"}};
};

} // namespace

Json expandDialogue(const Json& lines, std::string_view name, int id, SharedFiles& shared, Media& media) {
    // A name is followed once, so the shared file must itself hold a list. The reference stays
    // valid while outfits load into the same map, whose entries do not move.
    const Json& script = lines.isString() ? shared.get("dialogues", lines.string()) : lines;
    if (!script.isArray())
        fail("a dialogue must be a list of lines or the name of one");
    ScriptWriter writer(shared, media);
    Json comments = Json::array();
    for (const Json& line : script.items())
        comments.push(writer.comment(line, static_cast<int>(comments.size()) + 1));
    return object({{"id", id}, {"name", name}, {"display_style", "bubble"}, {"character_dialogs", comments}});
}

} // namespace tolvan::server
