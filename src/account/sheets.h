#pragma once

#include "engine/ui/form_widgets.h"
#include "engine/ui/widgets.h"
#include "services/layers.h"

namespace tolvan {

/// What lies over what among the account and home pages.
namespace mainLayer {
inline constexpr int page = layer::hud;
inline constexpr int dialog = layer::hint;
inline constexpr int message = layer::note;
} // namespace mainLayer

/// The land of Tolvan, filling its parent.
Object& buildBackdrop(Object& parent);

/// A hidden page with a sheet of paper in the middle, filled from the top down.
class FormSheet {
public:
    FormSheet(Object& parent, std::string name, std::string title, Sprite picture = {});

    /// Has a `CanvasGroup` and takes every touch.
    Object& page;
    Object& paper;

    /// A line of the sheet's full width.
    Object& line(std::string name, float height = 130) const;
    void note(std::string text) const;
    InputField& field(std::string name, std::string placeholder, InputField::Content content,
                      std::string_view icon) const;
    /// What the page is for.
    Button& action(std::string name, std::string text) const;
    /// A quiet button that leads to another page.
    Button& link(std::string name, std::string text) const;
    /// The round button "back" on the sheet's corner.
    Button& backButton() const;
};

/// Shakes the sheet of a `FormSheet`'s page, like a head: its request got nowhere, and no text says why.
void shakeSheet(Object& page);

/// A message from Zarel over everything else, active as built. Nothing listens to its button yet.
struct MessagePopUp {
    Object& page;
    Object& body;
    Text& text;
    Button& close;
};

MessagePopUp buildMessagePopUp(Object& parent);

} // namespace tolvan
