#pragma once

#include "engine/ui/drop_down.h"
#include "engine/ui/input_field.h"

/// The themed pieces of a form, built like those of widgets.h. An object without a size gets 840 x 130,
/// and an icon stands at the left if one is named.
namespace tolvan::ui {

/// What it shows is in "view/text" and "view/placeholder".
InputField& inputField(Object& object, std::string placeholder,
                       InputField::Content content = InputField::Content::Text,
                       std::string_view iconName = "");

/// What it shows is in "label" and "placeholder". The rows of its open list are "item0", "item1" and so on.
DropDown& dropDown(Object& object, std::string placeholder, std::vector<DropDown::Item> items = {},
                   std::string_view iconName = "");

} // namespace tolvan::ui
