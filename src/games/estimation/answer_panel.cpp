#include "games/estimation/answer_panel.h"

#include "engine/tween/tween.h"
#include "games/estimation/palette.h"

namespace tolvan::estimation {
namespace {

constexpr float flagX = 290;
constexpr float complimentOffset = 135;

} // namespace

void AnswerPanel::MoveActualSumObject(Grade grade, const answer& right, float rightHeight,
                                      float chosenHeight) {
    const float height = grade == Grade::Wrong ? rightHeight : chosenHeight;
    m_ActualSumTitleText->setText(right.title);
    m_ActualSumText->setText(right.sub_title);
    m_ComplimentText->object().position.y = height > middleHeight ? -complimentOffset : complimentOffset;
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
    m_playerFolllowerDot->color = color.withAlpha(bullseye ? 0 : 0.3f);
    m_ActualSumTitleText->color = m_ActualSumText->color = bullseye ? palette::bullseye : theme::white;
    badge->sprite = grade == Grade::Wrong ? "ui/wrong" : "ui/right";

    m_ComplimentText->setText(bullseye ? "bullseye" : grade == Grade::Nice ? "nice" : "");
    m_ComplimentText->color = color.withAlpha(0);
    tween::fade(m_ComplimentText, 1, 0.4f);
}

void AnswerPanel::hide() {
    tween::fade(m_ActualSum, 0, 0.3f);
    tween::fade(m_PlayerFollower, 0, 0.2f);
    tween::moveY(m_ActualSum->object(), parkingHeight, 0.2f, {.delay = 0.2f});
}

AnswerPanel& addAnswerPanel(Object& object, float lineLength) {
    AnswerPanel& panel = object.add<AnswerPanel>();
    panel.parkingHeight = -60;
    panel.middleHeight = lineLength / 2;

    Object& sum = object.addChild("answer");
    panel.m_ActualSum = sum.add<CanvasGroup>(0);
    panel.m_PointImage_2 = ui::image(sum.addChild("halo").sized(92, 92), "ui/dot");
    panel.m_PointImage_1 = ui::image(sum.addChild("point").sized(56, 56), "ui/dot");
    panel.staff =
        ui::box(sum.addChild("staff").pivoted(anchor::left).at(-5, 0).sized(140, 10), theme::white, 5);
    Object& flag = sum.addChild("flag").at(flagX, 0);
    panel.flag = ui::image(flag, "estimation/flag");
    panel.m_ActualSumTitleText =
        ui::label(flag.addChild("title").at(12, 56).sized(290, 62), "", ui::maths(42));
    panel.m_ActualSumText =
        ui::label(flag.addChild("value").at(12, -28).sized(290, 110), "", ui::maths(68, true));
    panel.m_ComplimentText =
        ui::label(sum.addChild("compliment").at(flagX + 12, 0).sized(340, 90), "", ui::maths(68, true));

    Object& follower = object.addChild("follower");
    panel.m_PlayerFollower = follower.add<CanvasGroup>(0);
    panel.m_playerFolllowerDot = ui::image(follower.addChild("dot").sized(52, 52), "ui/dot");
    panel.badge = ui::image(follower.addChild("badge").at(72, 0).sized(76, 76), "ui/right");
    return panel;
}

} // namespace tolvan::estimation
