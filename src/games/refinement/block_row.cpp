/*
 * Lays out a section's blocks, reports the tap that picks one, and nudges a child who waits too
 * long. setUp() fills the two lists and shows the prompt; while the prompt is active, update()
 * counts idle time and starts the shine. open() hides the prompt and turns the buttons off, so
 * later blocks are opened by code through the same open().
 */
#include "games/refinement/block_row.h"

#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

#include <algorithm>
#include <array>

namespace tolvan::refinement {
namespace {

/// Green and red are kept for the results.
constexpr std::array m_optionColorList{Color::hex(0x3F8BDD), Color::hex(0xE09A1B), Color::hex(0x8E6CE0),
                                       Color::hex(0x18A5AE), Color::hex(0xD8569B), Color::hex(0x6C74A8)};
constexpr float largestPitch = 230;
constexpr float idleSeconds = 10;
constexpr float shineSeconds = 1.2f;

/// The fewest rows that leave the blocks as large as they can be.
int rowsFor(int count, Vec2 room) {
    int rows = 1;
    // Adds a row while the height that would leave per row still beats the present width per
    // block. Ten blocks in 1000 by 400: 200 beats 100, so 2 rows; then 133 does not beat 200, so
    // it stops.
    while (room.y / (rows + 1) > room.x / ((count + rows - 1) / rows))
        ++rows;
    return rows;
}

} // namespace

RefinmentOptions::RefinmentOptions(const Parts& parts)
    : stone_(parts.stone), m_myIcon(parts.m_myIcon), glow_(parts.glow) {}

void RefinmentOptions::showResult(bool right) {
    stone_->color = right ? theme::right : theme::wrong;
    m_myIcon->sprite = right ? "icons/check" : "icons/close";
    tween::punchScale(m_myIcon->object(), 0.35f, 0.5f);
}

RefinmentOptions& buildBlock(Object& parent, int index, float size) {
    // The looks repeat after six: index 6 has the colour and gem of index 0.
    const std::size_t kind = index % m_optionColorList.size();
    Object& object = parent.addChild(format("block {}", index + 1)).sized(size, size);
    Object& glow = object.addChild("glow").stretched(Insets::all(-0.45f * size)).inactive();
    ui::image(glow, "ui/glow", theme::gold);
    Image& stone =
        ui::image(object.addChild("stone").stretched(), "refinement/block", m_optionColorList[kind]);
    Image& icon = ui::image(object.addChild("icon").at(0, 0.03f * size).sized(Vec2{size, size} * 0.54f),
                            format("refinement/gem_{}", kind + 1));
    // Clear until _AnimBlink() finds it by name and fades it in.
    ui::image(object.addChild("shine").stretched(), "refinement/shine", theme::clear);
    return object.add<RefinmentOptions>(
        RefinmentOptions::Parts{.stone = stone, .m_myIcon = icon, .glow = glow});
}

BlockRow::BlockRow(const Parts& parts) : prompt_(parts.prompt) {}

// Appends to both lists, so clear() has to run between two sections; otherwise block(0) would
// still be an old block.
void BlockRow::setUp(int count) {
    const Vec2 room = object().size();
    const int rows = rowsFor(count, room);
    const int columns = (count + rows - 1) / rows;
    const float pitch = std::min({largestPitch, room.x / columns, room.y / rows});
    const float size = 0.92f * pitch;
    for (int index = 0; index < count; ++index) {
        object().spawn([&](Object& row) -> Object& {
            RefinmentOptions& block = buildBlock(row, index, size);
            Button& button = block.object().add<Button>();
            button.dims = false;
            button.onClick.add(*this, [this, index] { onChosen.raise(index); });
            m_OptionsButtonsList.push_back(block);
            buttons_.push_back(button);
            return block.object();
        });
        // Rows fill from the top down: with 10 blocks in 2 rows, indices 0 to 4 get shelf 1 and 5
        // to 9 get shelf 0, on the bottom edge.
        const int shelf = rows - 1 - index / columns;
        Object& placed = block(index).object().anchored(anchor::bottom).scaled(0);
        placed.at((index % columns - (columns - 1) / 2.f) * pitch, (shelf + 0.5f) * size);
        tween::scale(placed, 1, 0.3f, {.delay = 0.3f * index / count, .ease = Ease::OutBack});
    }
    m_freeTime = 0;
    prompt_->setActive(true);
}

void BlockRow::clear() {
    buttons_.clear();
    // The list is emptied at once, while each old block lives on until its shrinking ends and then
    // destroys itself.
    for (const Ref<RefinmentOptions>& block : std::exchange(m_OptionsButtonsList, {}))
        tween::scale(block->object(), 0, 0.25f,
                     {.ease = Ease::InBack, .then = [block] { block->object().destroy(); }});
}

std::optional<int> BlockRow::firstUnopened() const {
    for (int index = 0; index < std::ssize(m_OptionsButtonsList); ++index)
        if (!block(index).m_amIopened)
            return index;
    return std::nullopt;
}

RefinmentOptions& BlockRow::open(int index) {
    _AfterFisrtClickDisabledButtons();
    block(index).m_amIopened = true;
    return block(index);
}

void BlockRow::_AfterFisrtClickDisabledButtons() {
    prompt_->setActive(false);
    for (const Ref<Button>& button : buttons_)
        button->interactable = false;
}

void BlockRow::update() {
    if (!prompt_->active() || shining_.running())
        return;
    // The idle time grows by the scaled frame time, under the pause and a hint as well.
    m_freeTime += gameTime().delta();
    if (m_freeTime > idleSeconds)
        shining_ = start(_AnimBlink());
}

Task BlockRow::_AnimBlink() {
    // Each block needs 0.6 s there and back, and the delays stay below another 0.6 s, so the last
    // one ends within shineSeconds.
    const float stagger = shineSeconds / 2 / m_OptionsButtonsList.size();
    float delay = 0;
    for (const Ref<RefinmentOptions>& block : m_OptionsButtonsList) {
        const tween::Options thereAndBack{.delay = delay, .loops = 2, .yoyo = true};
        tween::fade(block->object().child("shine").get<Image>(), 1, shineSeconds / 4, thereAndBack);
        tween::scale(block->object(), 1.08f, shineSeconds / 4, thereAndBack);
        delay += stagger;
    }
    co_await realSeconds(shineSeconds);
    // Reset last: update() leaves the time alone while the task runs, and without this would start
    // the next shine at once.
    m_freeTime = 0;
}

} // namespace tolvan::refinement
