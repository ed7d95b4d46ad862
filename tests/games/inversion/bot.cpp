/*
 * Plays the balloon game from what is on the screen: balloonsIn reads the visible balloons,
 * partnerOf looks up a match in the level's pairs, and popPair taps the first match it finds. The
 * bot's win repeats popPair until the level ends, and the tests call the same functions for single
 * moves.
 */
#include "games/inversion/bot.h"

#include "engine/scene/screen.h"

namespace tolvan::inversion {
namespace {

void win(LevelPlayer& player, const Json& level) {
    while (!player.ended()) {
        player.wait(1.5f);
        popPair(player, level);
    }
}

const BotEntry entry("inversion", win);

} // namespace

std::vector<SeenBalloon> balloonsIn(const LevelPlayer& player) {
    constexpr std::string_view badge = "inversion/power_";
    const std::vector<Seen> everything = player.look();
    std::vector<SeenBalloon> balloons;
    for (const Seen& body : everything) {
        // Without a slash rfind gives npos, and npos + 1 is 0, so the whole path is the name.
        const std::string name = body.path.substr(body.path.rfind('/') + 1);
        if (!name.starts_with("Ballon"))
            continue;
        balloons.push_back({name, body.rect, body.sprite == "inversion/blue_balloon"});
        for (const Seen& part : everything) {
            if (part.path == body.path + "/Text")
                balloons.back().word = part.text.value_or("");
            else if (part.sprite.starts_with(badge) && part.path == body.path + "/Power")
                balloons.back().power = part.sprite.substr(badge.size());
        }
    }
    // Drops balloons without a word, and those whose lower edge has not yet cleared the bottom of
    // the view.
    std::erase_if(balloons, [](const SeenBalloon& balloon) {
        return balloon.word.empty() || balloon.rect.max.y >= screen().viewport().max.y;
    });
    return balloons;
}

// Option 0 is the blue word and option 1 the other colour's. A blue "+2" therefore needs a pair
// with "+2" first, and matches a balloon that shows that pair's second word.
std::optional<SeenBalloon> partnerOf(const LevelPlayer& player, const Json& level,
                                     const SeenBalloon& balloon) {
    for (const SeenBalloon& other : balloonsIn(player))
        for (const Json& pair : level["question_input"]["pairs"].items())
            if (other.blue != balloon.blue &&
                pair["options"][balloon.blue ? 0 : 1].string() == balloon.word &&
                pair["options"][other.blue ? 0 : 1].string() == other.word)
                return other;
    return std::nullopt;
}

void tapBoth(LevelPlayer& player, const SeenBalloon& first, const SeenBalloon& second) {
    player.tap(first.rect.centre());
    player.tap(second.rect.centre());
}

void popPair(LevelPlayer& player, const Json& level) {
    const auto popped = [&] {
        player.wait(0.25f);
        // While the padlock shows, nothing is tapped and the wait goes on. An ended level counts
        // as done.
        if (player.ended() || player.sees("lock"))
            return player.ended();
        for (const SeenBalloon& balloon : balloonsIn(player)) {
            if (const std::optional<SeenBalloon> partner = partnerOf(player, level, balloon)) {
                tapBoth(player, balloon, *partner);
                return true;
            }
        }
        return false;
    };
    player.playUntil(popped, "a pair of balloons", 90);
}

} // namespace tolvan::inversion
