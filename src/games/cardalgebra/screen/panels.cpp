#include "games/cardalgebra/screen/panels.h"

#include "engine/base/format.h"
#include "engine/tween/tween.h"
#include "services/layers.h"

namespace tolvan::cardalgebra {
namespace {

/// `up` is 1 for the upper half and -1 for the lower.
Object& addLidHalf(Object& lid, std::string name, float up) {
    constexpr float height = 760;
    Object& panel = lid.addChild(std::move(name)).spanning(0.5f, 0).at(0, -up * Lid::slideDistance);
    Object& wood =
        panel.addChild("wood").spanning(0.5f, height).at(0, up * (Lid::slideDistance + height / 2));
    addPlanks(wood, up > 0 ? anchor::bottom : anchor::top);
    wood.add<Blocker>();
    return panel;
}

std::vector<Ref<Object>> addStars(Object& sheet) {
    std::vector<Ref<Object>> stars;
    for (int i = 0; i < 3; ++i) {
        const Vec2 place{(i - 1) * 250.f, i == 1 ? 264.f : 244.f};
        ui::image(sheet.addChild("socket").at(place).sized(220, 220), "ui/star_empty");
        Object& star = sheet.addChild("star").at(place).sized(220, 220);
        ui::image(star, "ui/star");
        stars.push_back(star);
    }
    return stars;
}

std::vector<Ref<Image>> addCriteria(Object& sheet, Sprite met) {
    std::vector<Ref<Image>> statuses;
    for (int i = 0;
         const char* words : {"The box is alone", "No more steps than the target", "No useless cards"}) {
        Object& row = sheet.addChild(format("criterion{}", i)).at(0, 66 - 124.f * i).sized(940, 112);
        ++i;
        ui::card(row, theme::paper);
        ui::label(row.addChild("words").stretched({40, 140, 0, 8}), words,
                  ui::aligned({.size = 52, .bold = true}, Align::Left));
        statuses.push_back(
            ui::image(row.addChild("status").anchored(anchor::right).at(-72, 4).sized(84, 84), met));
    }
    return statuses;
}

} // namespace

void addPlanks(Object& object, Vec2 trimmedEdge) {
    object.add<Image>("cardalgebra/planks").fit = Image::Fit::Tile;
    Object& trim = object.addChild("trim").spanning(trimmedEdge.y, 40).pivoted(trimmedEdge);
    trim.add<Image>("cardalgebra/trim").fit = Image::Fit::Tile;
}

void Lid::slide(float distance, float logoAlpha) const {
    constexpr float seconds = 0.7f;
    tween::moveY(m_UP, -distance, seconds);
    tween::moveY(m_Dowan, distance, seconds);
    tween::fade(m_Logo, logoAlpha, seconds);
}

Lid buildSlidePanels(Object& stage) {
    Object& lid = stage.addChild("lid").stretched().onLayer(layer::hud + 10);
    Object& upper = addLidHalf(lid, "upper", 1);
    Object& lower = addLidHalf(lid, "lower", -1);

    Object& logo = lid.addChild("logo");
    CanvasGroup& group = logo.add<CanvasGroup>();
    ui::image(logo, "cardalgebra/logo");
    Object& plate = logo.addChild("plate").at(0, -200).sized(200, 84);
    ui::card(plate, theme::gold);
    Text& id = ui::label(plate.addChild("id").stretched({16, 16, 0, 8}), "", {.bold = true});
    return {.m_UP = upper, .m_Dowan = lower, .m_Logo = group, .m_idText = id};
}

ResultPanel buildResultPanel(Object& stage) {
    Object& sheet = stage.addChild("result").inactive();
    CanvasGroup& panel = ui::sheet(sheet, layer::endPage, theme::clear);
    Image& cloth = sheet.addChild("cloth").at(0, 70).sized(clothSize).add<Image>();
    ui::ribbon(sheet.addChild("title").at(0, 452).sized(720, 160), "Solved!", theme::gold);
    std::vector<Ref<Object>> stars = addStars(sheet);
    const Sprite met = "ui/right";
    std::vector<Ref<Image>> statuses = addCriteria(sheet, met);

    const auto addButton = [&](const char* name, float x, const char* text, Color color,
                               const char* icon) -> Button& {
        return ui::button(sheet.addChild(name).at(x, -372).sized(420, 140).inactive(), text, color, icon);
    };
    Button& replay = addButton("replay", -240, "Replay", theme::blue, "replay");
    Button& done = addButton("done", 240, "Done", theme::green, "check");
    return {.m_gameoverPanel = panel,
            .resultCloth = cloth,
            .m_pointStatus = std::move(statuses),
            .m_true = met,
            .m_wrong = "ui/wrong",
            .m_Stars = std::move(stars),
            .m_Replay = replay,
            .m_Done = done};
}

} // namespace tolvan::cardalgebra
