/*
 * Builds the pieces the account pages share: a backdrop, a form page filled line by line, and a
 * message pop-up. The constructor of `FormSheet` makes the page and its paper, and the methods
 * that add content go through `line`, which appends a child to the paper, so the order of calls is
 * the order on the sheet. References to what was built go back to the caller, who attaches the
 * listeners.
 */
#include "account/sheets.h"

#include "engine/tween/tween.h"

namespace tolvan {
namespace {

constexpr float paperWidth = 960;
constexpr float lineWidth = 800;

} // namespace

Object& buildBackdrop(Object& parent) {
    Object& backdrop = parent.addChild("backdrop").stretched();
    backdrop.add<Image>(Sprite("account/backdrop")).fit = Image::Fit::Cover;
    return backdrop;
}

// `paper` is made from `page`, so `page` must stay the earlier member in the class. The paper's
// height of 0 is only a start: `fitsHeight` makes it follow its lines.
FormSheet::FormSheet(Object& parent, std::string name, std::string title, Sprite picture)
    : page(parent.addChild(std::move(name)).inactive()), paper(page.addChild("sheet").sized(paperWidth, 0)) {
    ui::sheet(page, mainLayer::page, theme::clear);
    ui::panel(paper);
    Layout& layout = ui::column(paper);
    layout.padding = {.top = 70, .bottom = 84};
    layout.fitsHeight = true;
    if (picture)
        ui::image(line("picture", 240), picture);
    ui::label(line("title", 100), std::move(title), ui::heading);
}

Object& FormSheet::line(std::string name, float height) const {
    return paper.addChild(std::move(name)).sized(lineWidth, height);
}

void FormSheet::note(std::string text) const {
    ui::label(line("note", 120), std::move(text), ui::colored(ui::body, theme::softInk));
}

InputField& FormSheet::field(std::string name, std::string placeholder, InputField::Content content,
                             std::string_view icon) const {
    return ui::inputField(line(std::move(name)), std::move(placeholder), content, icon);
}

Button& FormSheet::action(std::string name, std::string text) const {
    return ui::button(line(std::move(name), 150), std::move(text), theme::green);
}

Button& FormSheet::link(std::string name, std::string text) const {
    Object& link = line(std::move(name), theme::touchSize);
    ui::box(link, theme::parchment);
    ui::label(link.addChild("label").stretched({24, 24}), std::move(text), {.bold = true});
    return link.add<Button>();
}

// The constructor adds at least the title, so child 0 exists. With a picture, the button hangs on
// the picture's line instead.
Button& FormSheet::backButton() const {
    // A child of the first line, since the sheet lays out its own children.
    return ui::iconButton(paper.child(0).addChild("back").anchored(anchor::topLeft).at(-24, 14), "previous",
                          theme::blue);
}

// Finds the paper by the name "sheet" that the constructor of `FormSheet` gives it, so the two
// names must change together.
void shakeSheet(Object& page) {
    tween::punchPosition(page.child("sheet"), {24, 0}, 0.4f);
}

MessagePopUp buildMessagePopUp(Object& parent) {
    Object& page = parent.addChild("message");
    ui::sheet(page, mainLayer::message);
    Object& body = page.addChild("body").sized(880, 680);
    ui::panel(body);
    ui::image(body.addChild("portrait").anchored(anchor::top).at(0, -20), "characters/zarel_portrait");
    Text& text =
        ui::label(body.addChild("text").stretched({70, 70, 150, 250}), "", {.size = 52, .bold = true});
    Button& close = ui::button(body.addChild("ok").at(0, -190).sized(400, 140), "OK", theme::blue);
    return {page, body, text, close};
}

} // namespace tolvan
