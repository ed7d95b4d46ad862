#pragma once

#include "engine/ui/button.h"

namespace tolvan {

class Text;

/// Shows one chosen item, and at a tap a list above everything else to choose from. Nothing is chosen
/// at first. `ui::dropDown` builds one.
class DropDown : public Button {
public:
    struct Item {
        std::string caption;
        int id = 0;
    };

    /// `placeholder` shows while nothing is chosen.
    DropDown(Text& caption, Text& placeholder) : caption_(caption), placeholder_(placeholder) {}

    /// Raised when the person chooses another item, not by `select`.
    Event<const Item&> onChange;

    const std::vector<Item>& items() const { return items_; }
    /// Drops the choice and closes the list.
    void setItems(std::vector<Item> items);

    std::optional<Item> selected() const;
    /// Any index that has no item chooses nothing.
    void select(int index);

    void onRelease(bool tapped) override;

protected:
    void onDeactivate() override;

private:
    void open();
    void close();
    void choose(int index);
    Object& buildList(Object& canvas);
    Rect listRect(const Object& canvas) const;
    void addRow(Object& content, int index, float width);

    Ref<Text> caption_;
    Ref<Text> placeholder_;
    Ref<Object> list_;
    std::vector<Item> items_;
    int selected_ = -1;
};

} // namespace tolvan
