/*
 * Solves a proportion level by reading the faces off the rendered scene, finding their keys in the
 * level's data and swiping until one key stands in all rows. Positions come from the same reading
 * as the values, so a swipe lands where the chunk was drawn. The player registered here dismisses
 * the instruction and then matches section after section; tests use the single steps.
 */
#include "games/proportion/bot.h"

#include "engine/base/format.h"
#include "engine/ui/text.h"
#include "games/proportion/image_shape_genrator.h"
#include "games/proportion/tiv_input_manager.h"

#include <algorithm>

namespace tolvan::proportion {
namespace {

struct ShownValue {
    std::string display;
    Vec2 pixel;
};

/// What is written or drawn on the faces that look straight at the child, from the top.
std::vector<ShownValue> shownValues() {
    std::vector<ShownValue> shown;
    for (const PlacedVisual& placed : placeVisuals()) {
        // The z of a unit vector is the cosine of its angle to the view, so 0.9 admits faces
        // turned by up to about 26 degrees. Visuals outside the board are left out even if they
        // face the front.
        if (placed.placement.world.forward.normalized().z < 0.9f ||
            !placed.visual->object().path().starts_with("board/"))
            continue;
        if (const auto* text = dynamic_cast<const Text*>(placed.visual))
            shown.push_back({text->text(), placed.pixels().centre()});
        if (const auto* pie = dynamic_cast<const ImageShapeGenrator*>(placed.visual))
            shown.push_back(
                {format("\\sector{{{}}}{{{}}}", pie->shown(), pie->total()), placed.pixels().centre()});
    }
    // Rows are told apart only by this order, which has to agree with the order of the section's
    // blocks.
    std::ranges::sort(shown, {}, [](const ShownValue& value) { return value.pixel.y; });
    return shown;
}

void win(LevelPlayer& player, const Json& level) {
    dismissInstruction(player);
    for (const Json& section : level["question_input"]["sections"].items())
        matchSection(player, section);
}

const BotEntry entry("proportion", win);

} // namespace

void dismissInstruction(LevelPlayer& player) {
    player.playUntil([&] { return player.canPress("dismiss"); }, "the instruction");
    player.press("dismiss");
}

void awaitTurn(LevelPlayer& player) {
    const TivInputManager& touches = scene().world().child("proportion").get<TivInputManager>();
    player.playUntil([&] { return touches.open(); }, "the next turn");
}

std::vector<std::string> frontKeys(const Json& section) {
    std::vector<std::string> keys;
    for (const ShownValue& value : shownValues())
        for (const Json& face : section["blocks"][keys.size()]["faces"].items())
            if (face["display"].string() == value.display)
                keys.push_back(face["key"].string());
    return keys;
}

void swipe(LevelPlayer& player, int row, float pixels) {
    const Vec2 centre = shownValues().at(row).pixel;
    player.drag(centre - Vec2{pixels / 2, 0}, centre + Vec2{pixels / 2, 0}, 0.15f);
    player.wait(0.3f);
}

std::string matchSet(LevelPlayer& player, const Json& section, const std::string& key) {
    constexpr int mostTurns = 40;
    const std::string before = player.textOf("sets/count");
    for (int turns = 0; player.textOf("sets/count") == before; ++turns) {
        if (turns == mostTurns)
            fail("the set " + key + " is never counted");
        awaitTurn(player);
        const std::vector<std::string> keys = frontKeys(section);
        // A set that stands in front by chance counts only once a chunk has been turned away and back.
        const auto wrong = std::ranges::find_if(keys, [&](const std::string& shown) { return shown != key; });
        // Turns the first row that shows another key, to the left, and one row at a time. When
        // every row already agrees, the top one is turned away so that the set can form again.
        swipe(player, wrong == keys.end() ? 0 : wrong - keys.begin(), -screen().viewport().height() / 8);
    }
    return frontKeys(section).at(0);
}

std::vector<std::string> matchSection(LevelPlayer& player, const Json& section) {
    std::vector<std::string> matched;
    for (const Json& face : section["blocks"][0]["faces"].items())
        while (!player.ended() && std::ranges::count(matched, face["key"].string()) == 0)
            matched.push_back(matchSet(player, section, face["key"].string()));
    return matched;
}

} // namespace tolvan::proportion
