/*
 * Makes the slots and keys of a question and sizes them to the room that their parent has.
 * addSlots and addKeys do the measuring, and addSlot and addKey build one piece each. A
 * PercentageAnswer is then the handle through which a slot is written, outlined and coloured. Both
 * slots and keys choose their markup through markupOf, so a label looks the same on its key and in
 * the slot.
 */
#include "games/percentage/keypad_parts.h"

#include "engine/base/strings.h"

#include <algorithm>
#include <cmath>

namespace tolvan::percentage {
namespace {

constexpr float slotGap = 10;
constexpr float widestKey = 240;
constexpr int usualRows = 3;

/// A lone character stands for itself, even one such as ^ that means something to the typesetter.
Markup markupOf(std::string_view label) {
    // Counting characters and not bytes keeps a lone sign such as ÷ plain, although it takes two
    // bytes.
    return utf8::length(label) > 1 ? Markup::Maths : Markup::Plain;
}

PercentageAnswer& addSlot(Object& object, float size) {
    // The outline reaches 8 units past the slot on each side and the face covers its middle, so
    // only a golden rim shows. Its corner radius is 8 larger as well, which keeps the rim even: 26
    // around 18 for a slot of 100.
    Object& outline = object.sized(size, size).addChild("outline").stretched(Insets::all(-8)).inactive();
    ui::box(outline, theme::gold, size * 0.18f + 8);
    ui::box(object.addChild("face").stretched(), theme::paper, size * 0.18f);
    // A line of text is taller than its letters, so it gets more room than the slot has.
    Text& character = ui::label(object.addChild("character").sized(size, size * 1.6f), "",
                                {.size = size * 0.8f, .bold = true, .wrap = false});
    return object.add<PercentageAnswer>(
        PercentageAnswer::Parts{.m_answertext = character, .m_outline = outline});
}

Button& addKey(Object& object, const std::string& label) {
    // Keys whose label reads as a whole number are paper-coloured; the others, such as a percent
    // sign, are gold.
    ui::image(object, "percentage/key", parseInt(label) ? theme::paper : theme::gold);
    Image& cap = object.get<Image>();
    cap.fit = Image::Fit::Stretch;
    cap.border = Insets::all(50);
    ui::label(object.addChild("00").stretched({16, 16, 0, 18}), label,
              {.size = 76, .bold = true, .markup = markupOf(label), .wrap = false});
    return object.add<Button>();
}

} // namespace

PercentageAnswer::PercentageAnswer(const Parts& parts)
    : m_answertext(parts.m_answertext), m_outline(parts.m_outline) {}

void PercentageAnswer::write(std::string label) {
    TextStyle style = m_answertext->style();
    // Chosen anew at each write, because a slot can be overwritten with a label of the other kind.
    style.markup = markupOf(label);
    m_answertext->setStyle(style);
    m_answertext->setText(std::move(label));
}

std::string PercentageAnswer::text() const {
    return m_answertext->text();
}

void PercentageAnswer::showOutline(bool shown) {
    m_outline->setActive(shown);
}

void PercentageAnswer::showRight(Color color, std::optional<float> size) {
    TextStyle style = m_answertext->style();
    style.color = color;
    // Without a size the character keeps the one that addSlot gave it.
    if (size)
        style.size = *size;
    m_answertext->setStyle(style);
    m_outline->setActive(false);
}

float slotSize(int length) {
    return length <= 7 ? 100 : length <= 10 ? 70 : 55;
}

std::vector<Ref<PercentageAnswer>> addSlots(Object& parent, int length) {
    const float pitch = slotSize(length) + slotGap;
    // In a row 780 wide, seven slots need 110 * 7 = 770 and keep their size, while ten need 80 *
    // 10 = 800 and are scaled to 0.975.
    Object& row = parent.addChild("row").scaled(std::min(1.f, parent.size().x / (pitch * length)));
    std::vector<Ref<PercentageAnswer>> slots;
    for (int index = 0; index < length; ++index) {
        // Offsets are taken from the middle of the row: three slots of 100 stand at -110, 0 and
        // 110.
        Object& place = row.addChild("Answer_").at((index - (length - 1) / 2.f) * pitch, 0);
        slots.emplace_back(addSlot(place, slotSize(length)));
    }
    return slots;
}

std::vector<Ref<Button>> addKeys(Object& parent, const std::vector<std::string>& labels) {
    const int count = static_cast<int>(labels.size());
    const Vec2 room = parent.size();
    // The root gives the number of rows that makes the cells roughly square. In a room of 560 by
    // 420, 24 keys give 4.2 and so 4 rows, while 3 keys give 1.5 and are raised to the usual 3.
    const int rows = std::max(usualRows, truncate(std::sqrt(count * room.y / room.x)));
    // The division rounds up so that every key has a place: 24 keys in 4 rows take 6 columns.
    const int columns = std::max((count + rows - 1) / rows, 3);
    // Extra rows make every key smaller.
    const float shrink = static_cast<float>(usualRows) / rows;
    const Vec2 cell{std::min(widestKey, room.x / shrink / columns), room.y / usualRows};

    // The spacing is taken off each key's size below, so keys and gaps together fill the cells
    // exactly.
    constexpr Vec2 spacing{14, 14};
    // The grid is laid out larger and then scaled down to fit the room again. With 4 rows the
    // scale is 0.75, so 420 becomes 560, which holds four rows of 140.
    Object& grid = parent.addChild("grid").sized(room / shrink).scaled(shrink);
    grid.add<Layout>(columns, spacing);
    std::vector<Ref<Button>> keys;
    for (const std::string& label : labels)
        keys.emplace_back(addKey(grid.addChild("key").sized(cell - spacing), label));
    return keys;
}

} // namespace tolvan::percentage
