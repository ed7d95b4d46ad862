/*
 * Builds a stack and lets taps add and remove its blocks. The base's button calls push and the
 * column's own button calls pop; both end in changed(), which moves the minus sign and raises
 * onChanged for the rules. A block taken off leaves stackItems at once, so Count() is right
 * immediately, while update() still flies its picture away.
 */
#include "games/division/stack.h"

#include "engine/base/log.h"
#include "engine/scene/screen.h"
#include "engine/tween/animation.h"
#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "services/sound_manager.h"

#include <algorithm>
#include <array>

namespace tolvan::division {
namespace {

/// A column is built in small units, in which a block is this high, and shown `zoom` times as large.
constexpr float blockPitch = 15;
// A pitch of 15 units therefore shows as 45. Sizes meant for the screen are divided by this first:
// 48 becomes 16 units and shows as 48 again.
constexpr float zoom = 3;

constexpr float baseHeight = 200;
constexpr float widestPlace = 216;
constexpr std::array colors{theme::coral, theme::sky, theme::leaf, theme::gold, theme::lilac, theme::mint};

void play(const AudioClip& clip) {
    SoundManager::Instance->_PlayOneShotClip(clip);
}

Image& addBlock(Object& column, Color color) {
    Object& block = column.addChild("block").spanning(0, 48 / zoom, 14 / zoom).pivoted(anchor::top);
    Image& image = block.add<Image>("division/block", color);
    image.border = Insets{.left = 40, .right = 32};
    image.borderScale = 1 / zoom;
    return image;
}

Object& addSign(Object& object, std::string_view icon, Color color) {
    ui::image(object, "ui/dot", color);
    ui::icon(object.addChild("icon").sized(object.size() * 0.62f), icon, ui::readableOn(color));
    return object;
}

Stack& addColumn(Object& base, const OptionModle& option, Color color) {
    Object& column = base.addChild("column").anchored(anchor::top).pivoted(anchor::bottom);
    column.sized(Vec2{base.size().x, theme::touchSize} / zoom).scaled(zoom);
    const auto wobble = [](Object& object, float moment) {
        object.turned(curve(moment, {{0, 0}, {0.15f, 3}, {0.4f, -3}, {0.65f, 2}, {0.85f, -1}, {1, 0}}));
    };
    column.add<Animation>().add({"StackRefusingAnimation", 0.45f, wobble});

    Object& minus = column.addChild("minus").anchored(anchor::bottom).pivoted({0.5f, -0.08f}).inactive();
    addSign(minus.sized(Vec2{60, 60} / zoom), "minus", theme::paper);
    // The colour is captured by value, because the stack keeps the function long after this call
    // has returned.
    Stack& stack = column.add<Stack>(Stack::Parts{
        .option = option,
        .block = [color](Object& parent) -> Image& { return addBlock(parent, color); },
        .minusSign = minus,
    });
    column.add<Button>().onClick.add(stack, &Stack::pop);
    return stack;
}

} // namespace

Stack::Stack(Parts parts)
    : option(std::move(parts.option)), block_(std::move(parts.block)), minusSign_(parts.minusSign) {}

void Stack::push() {
    play(m_tapClip);
    // A refused tap raises no event, so the answer stays as it is.
    if (Count() == mostBlocks)
        return refuse();
    Object& picture = stackBlock();
    // The resting height is read before the block is lifted by two pitches for its fall: the third
    // block rests at 45 and drops from 75.
    const float y = picture.position.y;
    tween::moveY(picture.at(0, y + 2 * blockPitch), y, 0.25f, {.ease = Ease::OutBounce});
    changed();
}

// Adds blocks until the count is reached and never takes any off. The event is raised once at the
// end, not for each block.
void Stack::preset(int blocks) {
    while (Count() < blocks)
        stackBlock();
    changed();
}

Object& Stack::stackBlock() {
    stackItems.push_back(block_(object()));
    object().sizeDelta.y += blockPitch;
    // Count() already includes the new block, so the first one sits at 15 and the third at 45.
    return stackItems.back()->object().at(0, blockPitch * Count());
}

void Stack::pop() {
    play(m_tapClip);
    if (stackItems.empty())
        return;
    log::debug("De pop");
    play(m_dePopClip);
    // A block may be tapped off while it is still falling; its tween would then fight update()
    // over the height.
    tween::killAll(stackItems.back()->object());
    itemToRemove.push_back(stackItems.back());
    stackItems.pop_back();
    if (!stackItems.empty())
        object().sizeDelta.y -= blockPitch;
    changed();
}

void Stack::refuse() {
    Animation& animation = object().get<Animation>();
    animation.stop();
    animation.play("StackRefusingAnimation");
    screen().vibrate();
    play(m_fullStackClip);
}

void Stack::changed() {
    minusSign_->at(0, blockPitch * Count()).setActive(Count() > 0);
    // New blocks become children after the sign and would otherwise cover it.
    minusSign_->bringToFront();
    onChanged.raise();
}

void Stack::update() {
    // Steps are per call, not per second. From an alpha of 1, a block is at 0.1 after six calls
    // and is destroyed in the seventh.
    for (Image& picture : itemToRemove) {
        picture.object().position.y += 30;
        picture.color.a -= 0.15f;
        if (picture.color.a <= 0)
            picture.object().destroy();
    }
    std::erase_if(itemToRemove, [](const Image& picture) { return picture.color.a <= 0; });
}

Stack& buildStack(Object& parent, const OptionModle& option, int index, int count) {
    const Color color = colors[index % colors.size()];
    // On a shelf 980 wide, five options get 196 each, while three stop at 216 instead of 326.
    const float width = std::min(widestPlace, parent.size().x / count);
    // The row is centred on the parent: three stacks of 216 stand at -216, 0 and 216. Dividing by
    // 2.f keeps the half step that an even count needs.
    Object& base =
        parent.addChild("stack").at((index - (count - 1) / 2.f) * width, 0).sized(width, baseHeight);
    Button& add = base.add<Button>();

    // Children are added from back to front, so the plinth and the shelf come after the column.
    ui::image(base.addChild("peg").anchored(anchor::top).pivoted(anchor::bottom).at(0, -10), "division/peg");
    Stack& stack = addColumn(base, option, color);
    Image& plinth = base.addChild("plinth").stretched({5, 5, 0, 0}).add<Image>("division/base", color);
    plinth.border = Insets{.left = 44, .right = 44};
    Object& shelf = base.addChild("shelf").spanning(1, 32, 3).pivoted(anchor::top);
    shelf.add<Image>("division/shelf").border = Insets{.left = 20, .right = 20};
    TextStyle style = ui::maths(68, true);
    style.wrap = false;
    ui::label(base.addChild("display").stretched({22, 22, 28, 82}), option.display, style);
    addSign(base.addChild("plus").at(0, -40).sized(52, 52), "plus", theme::ink);

    add.onClick.add(stack, &Stack::push);
    return stack;
}

} // namespace tolvan::division
