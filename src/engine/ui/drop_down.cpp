/*
 * Opens a list of rows over the canvas and turns a tap on one into the new choice. `selected_` is
 * either -1 or a valid index into `items_`, and `select` alone changes it, together with the
 * caption and the placeholder. The open list exists just while `list_` refers to it; choosing,
 * tapping outside, dismissing, deactivating and replacing the items all end in `close`. The rows
 * hold indexes, so the items must not change under an open list.
 */
#include "engine/ui/drop_down.h"

#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"

#include <algorithm>

namespace tolvan {
namespace {

constexpr float rowHeight = theme::touchSize;
constexpr float padding = 20;
constexpr float distanceFromField = 12;
/// Half a row peeps out at the end of a long list, to show that it scrolls.
constexpr float mostRows = 6.5f;

} // namespace

void DropDown::setItems(std::vector<Item> items) {
    close();
    items_ = std::move(items);
    // The old index could point to an unrelated item in the new list.
    select(-1);
}

std::optional<DropDown::Item> DropDown::selected() const {
    return selected_ < 0 ? std::nullopt : std::optional(items_[selected_]);
}

void DropDown::select(int index) {
    selected_ = index >= 0 && index < std::ssize(items_) ? index : -1;
    caption_->setText(selected().value_or(Item{}).caption);
    placeholder_->object().setActive(selected_ < 0);
}

void DropDown::onRelease(bool tapped) {
    Button::onRelease(tapped);
    // The base class has just raised `onClick`, whose listeners may have changed this widget, so
    // its state is checked after that.
    if (tapped && live() && !items_.empty())
        open();
}

void DropDown::onDeactivate() {
    Button::onDeactivate();
    close();
}

void DropDown::open() {
    const Canvas* own = object().inParents<Canvas>();
    // The list hangs from the canvas and not from the field, so it is not confined to the field's
    // own branch.
    Object& canvas = own ? own->object() : scene().canvas();
    list_ = canvas.spawn([this](Object& parent) -> Object& { return buildList(parent); });
    input().onDismiss.add(*list_, [this] { close(); });
}

void DropDown::close() {
    // The reference is cleared before the list is destroyed, so a repeated call does nothing.
    if (const Ref<Object> list = std::exchange(list_, nullptr))
        list->destroy();
}

void DropDown::choose(int index) {
    close();
    if (index == selected_)
        return;
    select(index);
    // The item is a copy, so a listener may call `setItems` without the argument vanishing under
    // it.
    if (const std::optional<Item> item = selected())
        onChange.raise(*item);
}

Object& DropDown::buildList(Object& canvas) {
    Object& sheet = canvas.addChild(object().name + " list");
    ui::sheet(sheet, layer::popUp, theme::night.withAlpha(0.3f));
    Button& outside = sheet.addChild("outside").stretched().add<Button>();
    outside.dips = false;
    outside.onClick.add(*this, [this] { close(); });

    const Rect rect = listRect(canvas);
    Object& card = sheet.addChild("card").at(rect.centre()).sized(rect.size());
    ui::card(card);
    // Keeps a tap on the card's padding from reaching the button behind, which would close the
    // list.
    card.add<Blocker>();
    ScrollView& rows = ui::scrollList(card.addChild("rows").stretched(Insets::all(padding)), 0);
    for (int index = 0; index < std::ssize(items_); ++index)
        addRow(rows.content(), index, rect.width() - 2 * padding);

    rows.content().get<Layout>().arrange();
    // Aims the middle of the chosen row at the middle of the view: for index 4 that is 4.5 rows
    // down, less half the view's height.
    rows.scrollTo((selected_ + 0.5f) * rowHeight - rows.object().size().y / 2);
    return sheet;
}

/// Below the field, or above it when only there is room.
Rect DropDown::listRect(const Object& canvas) const {
    // The field may sit deep in a scaled branch, so its corners go through world space into the
    // canvas's units.
    const auto onCanvas = [&](Vec2 point) {
        return canvas.worldMatrix().unmap(object().worldMatrix().point(point)).xy();
    };
    const Rect field{onCanvas(object().rect().min), onCanvas(object().rect().max)};
    const Rect room = canvas.rect().grown(-theme::gap);
    const float roomBelow = field.min.y - distanceFromField - room.min.y;
    const float roomAbove = room.max.y - field.max.y - distanceFromField;

    const float wanted = std::min(static_cast<float>(items_.size()), mostRows) * rowHeight + 2 * padding;
    // If neither side has the wanted height, the roomier one sets it. Wanting 500 with 300 below
    // and 400 above gives 400, placed above; with 450 below it gives 450, placed below.
    const float height = std::min(wanted, std::max(roomBelow, roomAbove));
    const float bottom =
        roomBelow >= height ? field.min.y - distanceFromField - height : field.max.y + distanceFromField;
    return {{field.min.x, bottom}, {field.max.x, bottom + height}};
}

void DropDown::addRow(Object& content, int index, float width) {
    Object& row = content.addChild("item" + std::to_string(index)).sized(width, rowHeight);
    if (index == selected_) {
        ui::box(row, theme::lilac.withAlpha(0.5f), 24);
        ui::icon(row.addChild("tick").anchored(anchor::right).at(-52, 0).sized(52, 52), "check",
                 theme::purple);
    } else if (index > 0 && index - 1 != selected_) {
        // No rule touches the highlighted row: with index 2 chosen, rows 2 and 3 go without one.
        ui::box(row.addChild("rule").spanning(1, 2, 20), theme::parchment, 0);
    }
    ui::label(row.addChild("label").stretched({20, 90, 6, 6}), items_[index].caption,
              ui::aligned(caption_->style(), Align::Left));
    row.add<Button>().onClick.add(*this, [this, index] { choose(index); });
}

} // namespace tolvan
