/*
 * Builds the report's difficulty and proficiency blocks and one pop-up that explains either of
 * them. addProficiencyPanel() creates the blocks inactive and gives their parts to an EPQpanel on
 * the pop-up. _SetupData() reads the server's answer into `GE`, then fills and shows the blocks
 * that have a header. A click on a block passes its words from `GE` to explain(), and a click on
 * the pop-up hides it again. turnNeedle() also reads `GE`, so it has an effect only after a usable
 * answer.
 */
#include "frame/report/epq_panel.h"

#include "engine/base/format.h"
#include "engine/tween/tween.h"
#include "frame/report/report_sheet.h"
#include "services/layers.h"

namespace tolvan {
namespace {

/// Shows the block that a header text stands in, if the server sent that block.
bool showBlock(Text& heading, const std::string& header) {
    // A missing block can come as an empty header or as the literal text "Null".
    const bool present = !header.empty() && header != "Null";
    heading.setText(header);
    // Switches the header's direct parent, so the header text has to stay an immediate child of
    // its block.
    heading.object().parent()->setActive(present);
    return present;
}

/// The blocks' parts, gathered while they are built.
struct Blocks {
    Ref<Text> difficultyHeader, hike, current, next;
    Ref<Object> needle;
    Ref<Text> proficiencyHeader, letter, title, subtitle;
    Ref<Object> pulse;
};

// Makes what both blocks share. The block is returned for the caller to add its own parts, while
// the header text goes out through `header`. It starts inactive, so that an empty frame does not
// show before showBlock() has found a header.
Object& addBlock(Object& column, const std::string& name, Ref<Text>& header) {
    Object& block = column.addChild(name).sized(reportWidth, 270).inactive();
    ui::card(block, theme::parchment);
    header = ui::label(block.addChild("header").stretched({330, 90, 16, 180}), "",
                       {.size = 48, .color = theme::purple, .bold = true, .align = Align::Left});
    ui::icon(block.addChild("info").anchored(anchor::topRight).at(-52, -52).sized(56, 56), "info",
             theme::blue);
    block.add<Button>();
    return block;
}

Button& addDifficultyBlock(Object& column, Blocks& panel) {
    Object& block = addBlock(column, "difficulty", panel.difficultyHeader);
    Object& gauge = block.addChild("gauge").at(-235, 0).scaled(0.7f);
    ui::image(gauge, "ui/gauge");
    // The pivot at 0.9 of the width lets the needle swing about a point near its right end instead
    // of its middle.
    panel.needle = ui::image(gauge.addChild("needle").at(0, -90).pivoted({0.9f, 0.5f}), "ui/needle").object();

    const auto number = [&](const char* name, float x, Color color) -> Text& {
        return ui::label(block.addChild(name).at(x, -36).sized(120, 110), "",
                         {.size = 80, .color = color, .bold = true});
    };
    panel.current = number("current", -20, theme::softInk);
    ui::icon(block.addChild("arrow").at(70, -36).sized(56, 56), "next", theme::softInk);
    panel.next = number("coming", 160, theme::ink);
    panel.hike = number("hike", 300, theme::green.shaded(0.85f));
    return block.get<Button>();
}

Button& addProficiencyBlock(Object& column, Blocks& panel) {
    Object& block = addBlock(column, "proficiency", panel.proficiencyHeader);
    // The scale applies to the children as well: the disc of 92 shows about 175 wide.
    Object& badge = block.addChild("badge").at(-235, 4).scaled(1.9f);
    panel.pulse = ui::image(badge.addChild("pulse").sized(120, 120), "ui/dot", theme::gold).object();
    ui::image(badge.addChild("disc").sized(92, 92), "ui/dot", theme::purple);
    panel.letter = ui::label(badge.addChild("letter").sized(70, 70), "",
                             {.size = 54, .color = theme::white, .bold = true});
    panel.title = ui::label(block.addChild("title").stretched({330, 20, 86, 112}), "",
                            {.size = 56, .bold = true, .align = Align::Left});
    panel.subtitle = ui::label(block.addChild("subtitle").stretched({330, 20, 154, 14}), "",
                               {.size = theme::smallSize, .align = Align::Left});
    return block.get<Button>();
}

} // namespace

EPQpanel::EPQpanel(const Parts& parts)
    : m_headerTitle(parts.m_headerTitle), m_content_1(parts.m_content_1),
      m_difficultyHeader(parts.m_difficultyHeader), m_hike(parts.m_hike),
      m_curruntLevel(parts.m_curruntLevel), m_nextLevel(parts.m_nextLevel), m_gotoRotate(parts.m_gotoRotate),
      m_epqHeader(parts.m_epqHeader), m_levelAlphabet(parts.m_levelAlphabet), m_epq_1(parts.m_epq_1),
      m_epq_2(parts.m_epq_2), m_AnimImage(parts.m_AnimImage) {}

void EPQpanel::turnNeedle() const {
    // A hike of 2 gives a rotation of -72. While `GE` is empty the needle stays where it is.
    if (GE)
        tween::rotate(m_gotoRotate, GE->difficulty_block.hike * -36.f, 1);
}

void EPQpanel::_SetupData(const std::string& answer) {
    const Json json = Json::parse(answer);
    // An answer that is no object, or that reports an error, changes nothing: `GE` and the blocks
    // stay as they were.
    if (!json.isObject() || json.has("error"))
        return;
    // Set before a block is shown, because a click on one calls GE.value(), which throws while
    // `GE` is empty.
    GE = fromJson<game_end>(json["game_end"]);

    // Each block is judged by its own header, so one can show without the other. The texts of a
    // block that stays hidden are left alone.
    if (const Difficulty_Block& difficulty = GE->difficulty_block;
        showBlock(m_difficultyHeader, difficulty.header)) {
        m_hike->setText(format("+{}", difficulty.hike));
        m_curruntLevel->setNumber(difficulty.current);
        m_nextLevel->setNumber(difficulty.next);
    }
    if (const auto& proficiency = GE->proficiency_block; showBlock(m_epqHeader, proficiency.header)) {
        m_levelAlphabet->setText(proficiency.icon);
        m_epq_1->setText(proficiency.title);
        m_epq_2->setText(proficiency.sub_title);
        tween::resize(m_AnimImage, {50, 50}, 0.7f, {.delay = 1, .loops = tween::forever, .yoyo = true});
    }
}

void EPQpanel::explain(const std::string& header, const std::string& info) {
    FadeIn();
    m_headerTitle->setText(header);
    m_content_1->setText(info);
}

void EPQpanel::FadeIn() {
    object().setActive(true);
    // The fade starts from alpha 0, which addProficiencyPanel() sets at first and FadeOut() sets
    // after each use.
    tween::fade(object().get<CanvasGroup>(), 1, 0.3f);
}

void EPQpanel::FadeOut() {
    // Tweens end first, or a fade-in cut short by a quick click could raise the alpha again. The
    // hiding itself is immediate.
    tween::killAll(object());
    object().get<CanvasGroup>().alpha = 0;
    object().setActive(false);
}

EPQpanel& addProficiencyPanel(Object& column, Object& page) {
    Object& popUp = page.addChild("explanation").inactive();
    ui::sheet(popUp, layer::report + 5).alpha = 0;
    // The button sits on the pop-up itself, where EPQpanel::onCreate() looks it up to attach
    // FadeOut(), so it is added before the panel.
    popUp.add<Button>().dips = false;
    Object& paper = popUp.addChild("panel").sized(900, 560);
    ui::panel(paper);
    Text& heading = ui::ribbon(paper.addChild("title").anchored(anchor::top).at(0, -10), "", theme::blue);
    Text& text = ui::label(paper.addChild("text").stretched({70, 70, 110, 130}), "", {.size = 56});
    ui::label(paper.addChild("tip").anchored(anchor::bottom).at(0, 95).sized(600, 60), "Tap to close",
              ui::caption);

    Blocks blocks;
    // Both builders have to run before the Parts are put together, because those dereference the
    // Refs that the builders fill in `blocks`.
    Button& difficulty = addDifficultyBlock(column, blocks);
    Button& proficiency = addProficiencyBlock(column, blocks);
    EPQpanel& panel = popUp.add<EPQpanel>(EPQpanel::Parts{
        .m_headerTitle = heading,
        .m_content_1 = text,
        .m_difficultyHeader = *blocks.difficultyHeader,
        .m_hike = *blocks.hike,
        .m_curruntLevel = *blocks.current,
        .m_nextLevel = *blocks.next,
        .m_gotoRotate = *blocks.needle,
        .m_epqHeader = *blocks.proficiencyHeader,
        .m_levelAlphabet = *blocks.letter,
        .m_epq_1 = *blocks.title,
        .m_epq_2 = *blocks.subtitle,
        .m_AnimImage = *blocks.pulse,
    });
    // The blocks stand in the report's column, outside the panel's own object, so their clicks are
    // joined to it here.
    difficulty.onClick.add(panel, &EPQpanel::_DifficultyData);
    proficiency.onClick.add(panel, &EPQpanel::_EPQData);
    return panel;
}

} // namespace tolvan
