/*
 * Builds and animates the circle that shows the child's answer. buildAnswerCircle makes the
 * objects and clips, and last the component that ties them together. After that, `show` pops the
 * circle up or down as text appears or goes, `showVerdict` plays the right or the wrong clip to
 * its end, and `clear` puts everything away. They share `prevstate`, which lets an answer change
 * while the circle is up without the pop-up playing again.
 */
#include "games/division/display_answer.h"

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "frame/effects/flourishes.h"
#include "frame/effects/pop_ups.h"

namespace tolvan::division {
namespace {

/// Left to itself, a sum of products would wrap in the middle of one.
std::string oneProductALine(const std::string& answer) {
    // Breaks only before a plus, so "2 \times 5 + 3 \times 4" takes two lines, the second
    // beginning with "+ ". Text without \times stays as it is.
    return answer.find(R"(\times)") == answer.npos ? answer : replaceAll(answer, " + ", "\n+ ");
}

/// The four signs ride round on the rim, in front of the face.
struct Rim {
    Animation& spin;
    std::vector<Ref<Object>> signs;
};

Rim addRim(Object& circle) {
    Object& rim = circle.addChild("rim");
    ui::image(rim, "division/wheel");
    ui::image(circle.addChild("face"), "division/face");
    Object& signs = circle.addChild("signs");
    std::vector<Ref<Object>> gems;
    // With steps of 90 the signs land at 45, 135, 225 and 315 degrees. They start at scale 0 and
    // stay hidden until ChangeScale grows them.
    float angle = 45;
    for (const char* sign : {"plus", "minus", "times", "divide"}) {
        Object& gem = signs.addChild(sign).at(Vec2::direction(angle) * 212).scaled(0);
        gems.push_back(ui::image(gem, format("division/gem_{}", sign)).object());
        angle += 90;
    }
    // The rim and the signs' parent turn one way and each gem turns back by the same angle, which
    // keeps the signs upright: a quarter through, -90 on the parent and 360 * 0.25 = 90 on the gem
    // cancel out.
    const auto spin = [&signs](Object& object, float moment) {
        object.turned(-360 * moment);
        signs.turned(-360 * moment);
        for (Object* gem : signs.children())
            gem->turned(360 * moment);
    };
    // One turn takes 16 seconds, and the last argument makes it loop.
    return {rim.add<Animation>().add({"Rot", 16, spin, true}), std::move(gems)};
}

Animation& addClips(Object& circle) {
    const auto popUp = [](Object& object, float moment) { object.scaled(eased(Ease::OutBack, moment)); };
    const auto popDown = [](Object& object, float moment) { object.scaled(1 - eased(Ease::InQuad, moment)); };
    const auto swell = [](Object& object, float moment) {
        object.scaled(curve(moment, {{0, 1}, {0.15f, 1.1f}, {0.35f, 0.97f}, {0.5f, 1.04f}, {0.7f, 1}}));
    };
    // Most of this clip stands still, to give time to read the expected answer.
    const auto shake = [](Object& object, float moment) {
        // The shaking is over at 0.18 of 2.5 seconds, so after about 0.45 seconds the circle rests
        // for some 2 more. Setting the scale to 1 also brings up a circle that was down.
        object.scaled(1).at(curve(moment, {{0, 0}, {0.03f, -26}, {0.08f, 22}, {0.13f, -14}, {0.18f, 0}}), 0);
    };
    // The display is made after its clips, so the pop-up finds it when it ends.
    const auto popped = [&circle] { circle.get<DivisionDisplayAnswer>().PopComplate(); };
    return circle.add<Animation>()
        .add({"PopUpAnswer", 0.3f, popUp, false, popped})
        .add({"PopDownAnswer", 0.2f, popDown})
        .add({"CorrectAnswer", 1, swell})
        .add({"WrongAnswer", 2.5f, shake});
}

} // namespace

DivisionDisplayAnswer::DivisionDisplayAnswer(Parts parts)
    : text_(parts.text), rim_(parts.rim), clips_(parts.clips), decorations_(std::move(parts.decorations)),
      verdictMark_(parts.verdictMark), sparkles_(parts.sparkles), answerHint(parts.answerHint) {}

void DivisionDisplayAnswer::show(const std::string& answer) {
    if (prevstate && answer.empty()) {
        rim_->stop();
        // The signs shrink in 0.15 seconds, within the 0.2 of the pop-down clip. On the way up
        // they wait for PopComplate.
        ChangeScale(0);
        clips_->play("PopDownAnswer");
    } else if (!prevstate && !answer.empty()) {
        clips_->play("PopUpAnswer");
        rim_->play();
    }
    // Updated after the test above, which needs the old state to tell a change from a mere edit.
    prevstate = !answer.empty();
    text_->setText(oneProductALine(answer));
}

Task DivisionDisplayAnswer::showVerdict(bool right) {
    // A verdict shows the circle even if nothing was built, and without this the next `clear`
    // would not pop it down. The text is left alone, so the caller must have set what the circle
    // should say.
    prevstate = true;
    ChangeScale(1);
    verdictMark_->sprite = right ? "ui/right" : "ui/wrong";
    verdictMark_->object().setActive(true);
    answerHint->setActive(!right);
    if (right) {
        // Only a right answer stops the rim here. After a wrong one it spins on until `show` gets
        // an empty text.
        rim_->stop();
        sparkles_->play();
    }
    clips_->play(right ? "CorrectAnswer" : "WrongAnswer");
    // The clip must have been started above, or the wait could end at once.
    co_await until([this] { return !clips_->playing(); });
}

void DivisionDisplayAnswer::clear() {
    // Has to go through `show`, which stops the rim and pops the circle down only if it is up.
    show("");
    verdictMark_->object().setActive(false);
    answerHint->setActive(false);
}

void DivisionDisplayAnswer::ChangeScale(float scale) {
    for (Object& decoration : decorations_)
        tween::scale(decoration, scale, 0.15f);
}

DivisionDisplayAnswer& buildAnswerCircle(Object& place) {
    // The socket, burst, verdict and hint are children of the place and not of the circle, so they
    // neither shrink nor shake with it.
    ui::image(place.addChild("socket"), "division/socket");
    Object& burst = place.addChild("sparkles").scaled(2.2f);
    Object& circle = place.addChild("answer circle").scaled(0);
    Rim rim = addRim(circle);
    Animation& clips = addClips(circle);
    Text& text = ui::label(circle.addChild("answer").sized(280, 230), "", ui::maths(116, true));

    ParticleSettings settings = sparkles();
    // Otherwise the burst would play as soon as it became active. Now it waits for showVerdict.
    settings.playOnActivation = false;
    ParticleSystem& particles = burst.add<ParticleSystem>(std::move(settings));

    Object& mark = place.addChild("verdict").at(380, 0).sized(190, 190).inactive();
    // Only a starting sprite, as showVerdict picks the right or the wrong one before it activates
    // the mark.
    Image& verdict = ui::image(mark, "ui/right");
    mark.add<SinglePopUp>();

    Object& hint = place.addChild("answer hint").at(0, 176).sized(560, 130).inactive();
    ui::ribbon(hint, "The answer is", theme::blue)
        .setStyle({.size = 48, .color = theme::white, .bold = true});
    hint.add<SinglePopUp>();
    return circle.add<DivisionDisplayAnswer>(DivisionDisplayAnswer::Parts{
        .text = text,
        .rim = rim.spin,
        .clips = clips,
        .decorations = std::move(rim.signs),
        .verdictMark = verdict,
        .sparkles = particles,
        .answerHint = hint,
    });
}

} // namespace tolvan::division
