/*
 * Each drop waits until the block rests on the cart, drags it to a height measured up from the
 * base, and repeats while the block is found back on the cart and the level goes on. The win
 * routine, registered under "conversion", does this section by section.
 */
#include "games/conversion/bot.h"

namespace tolvan::conversion {
namespace {

/// The block that shows a value, if it is resting on the cart.
std::optional<Rect> waitingBlock(const LevelPlayer& player, const std::string& value) {
    const std::optional<Seen> block = player.findText(value);
    const std::optional<Seen> cart = player.find("cart");
    // A block that overlaps the cart but is more than a pixel off its centre counts as not yet
    // out.
    if (!block || !cart || block->rect.intersection(cart->rect).empty() ||
        std::abs(block->rect.centre().x - cart->rect.centre().x) > 1)
        return std::nullopt;
    return block->rect;
}

void win(LevelPlayer& player, const Json& level) {
    for (const Json& section : level["question_input"]["sections"].items()) {
        // Starts at 1 because the game itself places the first option of a section.
        for (std::size_t option = 1; option < section["options"].size(); ++option) {
            dropAt(player, section["options"][option], slotOf(section, option));
            if (player.ended())
                return;
        }
    }
}

const BotEntry entry("conversion", win);

} // namespace

void dropAt(LevelPlayer& player, const Json& option, int slot) {
    const std::string value = option["upper"].string();
    // A hint that opens meanwhile takes the block out of the hand.
    do {
        player.playUntil([&] { return waitingBlock(player, value).has_value(); }, "the block " + value);
        const Vec2 from = waitingBlock(player, value)->centre();
        const float pitch = player.findAll("face").front().rect.height();
        // With faces 40 pixels high, slot 1 aims 1.95 x 40 = 78 pixels above the top of the base.
        player.drag(from, {from.x, player.find("site/base")->rect.min.y - (slot + 0.95f) * pitch}, 0.6f,
                    0.2f);
        player.wait(0.2f);
    } while (waitingBlock(player, value) && !player.ended());
}

int slotOf(const Json& section, std::size_t option) {
    const Json& options = section["options"];
    // Sequences 2, 3, 1 give option 1 slot 1 and option 2 slot 0; an equal sequence is not
    // counted, so the later block goes beneath its equal.
    int slot = 0;
    for (std::size_t earlier = 0; earlier < option; ++earlier)
        slot += options[earlier]["sequence"].number() < options[option]["sequence"].number();
    return slot;
}

} // namespace tolvan::conversion
