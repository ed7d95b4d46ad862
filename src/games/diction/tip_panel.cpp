/*
 * Brings up the right wording and its explanation after a wrong judgement and puts them away
 * again. The sheet rises to where the judged sentence stands while the box comes up from below.
 * The panel is built once and refilled by each `open()`; until then it is transparent and takes no
 * presses.
 */
#include "games/diction/tip_panel.h"

#include "engine/tween/tween.h"
#include "games/diction/sentence_card.h"

namespace tolvan::diction {
namespace {

constexpr float sheetRise = 500;
constexpr float boxShownY = 342;
constexpr float boxHiddenY = -500;

} // namespace

void TipPanel::open(std::string sentence, bool hadError, std::string solution) {
    sheet().child("tag/words").get<Text>().setText(hadError ? "It should read" : "It was correct");
    m_TipsQuestion->setText(std::move(sentence));
    m_TipsAnswer->setText(std::move(solution));
    CanvasGroup& group = object().get<CanvasGroup>();
    group.interactable = true;
    tween::fade(group, 1, 0.4f);
    sheet().setActive(true);
    tween::moveY(sheet(), sheetRise, 0.5f);
    tween::moveY(m_HintContainer, boxShownY, 0.5f);
}

void TipPanel::close() {
    CanvasGroup& group = object().get<CanvasGroup>();
    // Comes before the fade, so that Continue cannot be pressed a second time while it is still to
    // be seen.
    group.interactable = false;
    // At once, since the misjudged sentence is back in its place.
    tween::killAll(object());
    tween::fade(group, 0, 0.2f);
    // The box's rise is a tween of its own; left running, it would overwrite the hidden position
    // set next.
    tween::killAll(m_HintContainer);
    m_HintContainer->position.y = boxHiddenY;
    tween::moveY(sheet(), 0, 0.4f, {.then = [this] { sheet().setActive(false); }});
}

TipPanel& addTipPanel(Object& object, float sentenceY) {
    object.stretched().add<CanvasGroup>(0).interactable = false;

    // The extra parent puts the sheet's 0 at the start of its rise: with `sentenceY` 380 it rests
    // at -120, and 500 more brings it to 380.
    Object& sheet = object.addChild("rest").at(0, sentenceY - sheetRise).addChild("corrected").inactive();
    // The text must be a direct child, since `sheet()` finds the sheet as its parent.
    Text& corrected = dressAsSheet(sheet, "");
    Object& tag = sheet.addChild("tag").anchored(anchor::top).at(0, -4).sized(440, 84);
    ui::box(tag, theme::right, 42);
    ui::label(tag.addChild("words").stretched(), "", {.size = 48, .color = theme::white, .bold = true});

    Object& box = object.addChild("box").anchored(anchor::bottom).at(0, boxHiddenY).sized(1000, 620);
    ui::panel(box);
    ui::icon(box.addChild("bulb").anchored(anchor::topLeft).at(110, -226).sized(110, 110), "hint",
             theme::orange);
    Text& solution = ui::label(box.addChild("solution").stretched({190, 56, 50, 220}), "",
                               ui::aligned(ui::maths(54), Align::Left));
    Button& onward = ui::button(box.addChild("continue").anchored(anchor::bottom).at(0, 130).sized(480, 140),
                                "Continue", theme::green);
    return object.add<TipPanel>(TipPanel::Parts{.m_TipsQuestion = corrected,
                                                .m_TipsAnswer = solution,
                                                .m_HintContainer = box,
                                                .m_ContinueButton = onward});
}

} // namespace tolvan::diction
