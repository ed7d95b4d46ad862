/*
 * Shows the outcome of an estimate beside the number line. A flag carrying the right answer rises
 * from its parking place, while a separate follower with a badge marks the height the player
 * chose. MoveActualSumObject places both and leaves colours and words to OtherObjectSetup; hide()
 * fades them out and parks the flag for the next round. addAnswerPanel builds the objects and
 * starts both groups at 0, so nothing shows before the first answer.
 */
#include "games/estimation/answer_panel.h"

#include "engine/tween/tween.h"
#include "games/estimation/palette.h"

namespace tolvan::estimation {
namespace {

constexpr float flagX = 290;
constexpr float complimentOffset = 135;

} // namespace

AnswerPanel::AnswerPanel(Parts parts)
    : m_ActualSum(parts.m_ActualSum), flag(parts.flag), staff(parts.staff),
      m_PointImage_1(parts.m_PointImage_1), m_PointImage_2(parts.m_PointImage_2),
      m_ActualSumTitleText(parts.m_ActualSumTitleText), m_ActualSumText(parts.m_ActualSumText),
      m_ComplimentText(parts.m_ComplimentText), badge(parts.badge), m_PlayerFollower(parts.m_PlayerFollower),
      m_playerFolllowerDot(parts.m_playerFolllowerDot), parkingHeight(parts.parkingHeight),
      middleHeight(parts.middleHeight) {}

void AnswerPanel::MoveActualSumObject(Grade grade, const answer& right, float rightHeight,
                                      float chosenHeight) {
    // A wrong answer sends the flag to the right height, away from the follower. Otherwise it goes
    // to the player's own height, so that a nice answer is not shown as a miss.
    const float height = grade == Grade::Wrong ? rightHeight : chosenHeight;
    m_ActualSumTitleText->setText(right.title);
    m_ActualSumText->setText(right.sub_title);
    // The compliment goes on the side of the flag that faces the middle of the line. With a middle
    // of 400, a flag at 500 has it 135 below, and one at 400 or lower has it 135 above.
    m_ComplimentText->object().position.y = height > middleHeight ? -complimentOffset : complimentOffset;
    // The flag is put back at the parking height first, so it rises from there even if hide() has
    // not finished or was not called.
    tween::moveY(m_ActualSum->object().at(0, parkingHeight), height, 0.7f);
    tween::fade(m_ActualSum, 1, 0.2f);

    m_PlayerFollower->object().at(0, chosenHeight);
    tween::fade(m_PlayerFollower, 1, 0.2f);
    OtherObjectSetup(grade);
}

void AnswerPanel::OtherObjectSetup(Grade grade) {
    const bool bullseye = grade == Grade::Bullseye;
    const Color color = bullseye ? palette::white : grade == Grade::Nice ? palette::nice : palette::wrong;
    flag->color = staff->color = color;
    m_PointImage_1->color = color.withAlpha(0.4f);
    m_PointImage_2->color = color.withAlpha(0.3f);
    // On a bullseye the dot is fully transparent, because the flag's own point stands at the same
    // height; the badge stays.
    m_playerFolllowerDot->color = color.withAlpha(bullseye ? 0 : 0.3f);
    // A bullseye has coloured text on a white flag, and the other grades have white text on a
    // coloured one.
    m_ActualSumTitleText->color = m_ActualSumText->color = bullseye ? palette::bullseye : theme::white;
    badge->sprite = grade == Grade::Wrong ? "ui/wrong" : "ui/right";

    m_ComplimentText->setText(bullseye ? "bullseye" : grade == Grade::Nice ? "nice" : "");
    // Starts at an alpha of 0, so that the fade below has something to do on later answers too.
    // After a wrong answer it fades in an empty text.
    m_ComplimentText->color = color.withAlpha(0);
    tween::fade(m_ComplimentText, 1, 0.4f);
}

void AnswerPanel::hide() {
    tween::fade(m_ActualSum, 0, 0.3f);
    tween::fade(m_PlayerFollower, 0, 0.2f);
    // The flag starts down 0.2 seconds into a fade of 0.3, so it is nearly gone before it moves.
    tween::moveY(m_ActualSum->object(), parkingHeight, 0.2f, {.delay = 0.2f});
}

AnswerPanel& addAnswerPanel(Object& object, float lineLength) {
    Object& sum = object.addChild("answer");
    CanvasGroup& group = sum.add<CanvasGroup>(0);
    // The larger halo is added before the point, so that the point lies on top of it.
    Image& halo = ui::image(sum.addChild("halo").sized(92, 92), "ui/dot");
    Image& point = ui::image(sum.addChild("point").sized(56, 56), "ui/dot");
    Image& staff =
        ui::box(sum.addChild("staff").pivoted(anchor::left).at(-5, 0).sized(140, 10), theme::white, 5);
    Object& flag = sum.addChild("flag").at(flagX, 0);
    Image& cloth = ui::image(flag, "estimation/flag");
    Text& title = ui::label(flag.addChild("title").at(12, 56).sized(290, 62), "", ui::maths(42));
    Text& value = ui::label(flag.addChild("value").at(12, -28).sized(290, 110), "", ui::maths(68, true));
    // As a child of the flag's group the compliment travels and fades with it; its height is set
    // again for each answer.
    Text& compliment =
        ui::label(sum.addChild("compliment").at(flagX + 12, 0).sized(340, 90), "", ui::maths(68, true));

    // Kept apart from the flag's group, so that it can stay at the chosen height while the flag
    // goes elsewhere.
    Object& follower = object.addChild("follower");
    CanvasGroup& trace = follower.add<CanvasGroup>(0);
    Image& dot = ui::image(follower.addChild("dot").sized(52, 52), "ui/dot");
    Image& badge = ui::image(follower.addChild("badge").at(72, 0).sized(76, 76), "ui/right");
    return object.add<AnswerPanel>(AnswerPanel::Parts{
        .m_ActualSum = group,
        .flag = cloth,
        .staff = staff,
        .m_PointImage_1 = point,
        .m_PointImage_2 = halo,
        .m_ActualSumTitleText = title,
        .m_ActualSumText = value,
        .m_ComplimentText = compliment,
        .badge = badge,
        .m_PlayerFollower = trace,
        .m_playerFolllowerDot = dot,
        .parkingHeight = -60,
        .middleHeight = lineLength / 2,
    });
}

} // namespace tolvan::estimation
