/*
 * Builds the lid, two plank halves with a logo over them, and the result sheet with its stars,
 * criteria and buttons. The parts that change later are stored in the ZididuBoxUI, whose methods
 * also answer the two buttons.
 */
#include "games/cardalgebra/screen/panels.h"

#include "engine/base/format.h"
#include "services/layers.h"

namespace tolvan::cardalgebra {
namespace {

/// `up` is 1 for the upper half and -1 for the lower.
Object& addLidHalf(Object& lid, std::string name, float up) {
    constexpr float height = 760;
    // The panel's offset and the wood's cancel out, so the lid starts closed: the upper wood is
    // centred at 760 / 2 = 380 and spans 0 to 760, and the lower mirrors it. A panel moved to 0
    // has its wood slideDistance away from the middle.
    Object& panel = lid.addChild(std::move(name)).spanning(0.5f, 0).at(0, -up * ZididuBoxUI::slideDistance);
    Object& wood =
        panel.addChild("wood").spanning(0.5f, height).at(0, up * (ZididuBoxUI::slideDistance + height / 2));
    // The trim goes on the edge where the halves meet.
    addPlanks(wood, up > 0 ? anchor::bottom : anchor::top);
    wood.add<Blocker>();
    return panel;
}

void addStars(Object& sheet, ZididuBoxUI& ui) {
    for (int i = 0; i < 3; ++i) {
        const Vec2 place{(i - 1) * 250.f, i == 1 ? 264.f : 244.f};
        ui::image(sheet.addChild("socket").at(place).sized(220, 220), "ui/star_empty");
        // Lies exactly on its socket, so the empty star shows wherever this one is hidden.
        Object& star = sheet.addChild("star").at(place).sized(220, 220);
        ui::image(star, "ui/star");
        ui.m_Stars.push_back(star);
    }
}

void addCriteria(Object& sheet, ZididuBoxUI& ui) {
    ui.m_true = "ui/right";
    ui.m_wrong = "ui/wrong";
    for (int i = 0;
         const char* words : {"The box is alone", "No more steps than the target", "No useless cards"}) {
        // The rows are centred at 66, -58 and -182; at 112 high they stay 12 apart.
        Object& row = sheet.addChild(format("criterion{}", i)).at(0, 66 - 124.f * i).sized(940, 112);
        ++i;
        ui::card(row, theme::paper);
        ui::label(row.addChild("words").stretched({40, 140, 0, 8}), words,
                  ui::aligned({.size = 52, .bold = true}, Align::Left));
        // Stored in the order of the words, so index 0 is the lone box, 1 the steps and 2 the
        // cards.
        ui.m_pointStatus.push_back(
            ui::image(row.addChild("status").anchored(anchor::right).at(-72, 4).sized(84, 84), ui.m_true));
    }
}

} // namespace

// The edge is both anchor and pivot, which keeps the 40-unit trim inside the object.
void addPlanks(Object& object, Vec2 trimmedEdge) {
    object.add<Image>("cardalgebra/planks").fit = Image::Fit::Tile;
    Object& trim = object.addChild("trim").spanning(trimmedEdge.y, 40).pivoted(trimmedEdge);
    trim.add<Image>("cardalgebra/trim").fit = Image::Fit::Tile;
}

void buildSlidePanels(Object& stage, ZididuBoxUI& ui) {
    Object& lid = stage.addChild("lid").stretched().onLayer(layer::hud + 10);
    ui.m_UP = addLidHalf(lid, "upper", 1);
    ui.m_Dowan = addLidHalf(lid, "lower", -1);

    Object& logo = lid.addChild("logo");
    // The group is on the logo's object, so it takes in the plate and the level's id too.
    ui.m_Logo = logo.add<CanvasGroup>();
    ui::image(logo, "cardalgebra/logo");
    Object& plate = logo.addChild("plate").at(0, -200).sized(200, 84);
    ui::card(plate, theme::gold);
    ui.m_idText = ui::label(plate.addChild("id").stretched({16, 16, 0, 8}), "", {.bold = true});
}

void buildResultPanel(Object& stage, ZididuBoxUI& ui) {
    Object& sheet = stage.addChild("result").inactive();
    ui.m_gameoverPanel = ui::sheet(sheet, layer::endPage, theme::clear);
    ui.resultCloth = sheet.addChild("cloth").at(0, 70).sized(clothSize).add<Image>();
    ui::ribbon(sheet.addChild("title").at(0, 452).sized(720, 160), "Solved!", theme::gold);
    addStars(sheet, ui);
    addCriteria(sheet, ui);

    const auto addButton = [&](const char* name, float x, const char* text, Color color,
                               const char* icon) -> Button& {
        // Inactive in their own right, so showing the sheet does not yet show the buttons.
        return ui::button(sheet.addChild(name).at(x, -372).sized(420, 140).inactive(), text, color, icon);
    };
    ui.m_Replay = addButton("replay", -240, "Replay", theme::blue, "replay");
    ui.m_Done = addButton("done", 240, "Done", theme::green, "check");
    ui.m_Replay->onClick.add(ui, &ZididuBoxUI::_ReloadScene);
    ui.m_Done->onClick.add(ui, &ZididuBoxUI::_HomeButtonMethod);
}

} // namespace tolvan::cardalgebra
