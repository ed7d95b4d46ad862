/*
 * Builds the answer card and moves it in and out. A cover coloured like the chosen block travels
 * from the block to the card, hides it while the answers are laid out, and later travels back.
 * unfold() stores the block in m_selectedOption, which showCover() and blockPlace() read, so it
 * has to run before foldAway(). Taps leave through onAnswer as an index that answer() takes as
 * well.
 */
#include "games/refinement/answer_card.h"

#include "engine/base/format.h"
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

namespace tolvan::refinement {
namespace {

// The y is minus half the card's height, so its top edge lies at the board's origin; change the
// two together.
constexpr Vec2 cardPlace{0, -500};
constexpr Vec2 cardSize{1000, 1000};
constexpr float tallestAnswer = 230;

// Up to three answers stack in one column. From four on the root is rounded to the nearest whole
// number: 6 has a root of 2.45 and gives 2 columns, 7 has 2.65 and gives 3.
int columnsFor(int answers) {
    return answers <= 3 ? 1 : std::max(2, truncate(std::ceil(std::sqrt(answers) - 0.5)));
}

} // namespace

void RefinmentSubOptions::showResult(bool right, float tintSeconds) {
    tween::color(object().get<Image>(), right ? theme::leaf : theme::coral, tintSeconds);
    Object& mark = object().child("mark");
    mark.get<Image>().sprite = right ? "ui/right" : "ui/wrong";
    tween::scale(mark, 1, 0.3f, {.ease = Ease::OutBack});
    if (!right)
        tween::punchPosition(object(), {14, 0}, 0.3f);
}

RefinmentSubOptions& buildAnswer(Object& object, std::string answer) {
    ui::card(object, theme::sky);
    ui::label(object.addChild("label").stretched({30, 30, 10, 18}), std::move(answer), ui::maths(68, true));
    // Starts at scale 0 and so unseen; showResult() finds it by this name and grows it.
    object.addChild("mark").anchored(anchor::topRight).at(-24, -24).sized(76, 76).scaled(0).add<Image>();
    return object.add<RefinmentSubOptions>();
}

// The block is a copy, so its answers can still be read after two waits, when a reference might no
// longer hold.
Task AnswerCard::unfold(Ref<RefinmentOptions> from, RBlock block) {
    m_selectedOption = from;
    from->shine(true);
    m_suboptionTitleIcon->sprite = from->icon().sprite;
    rim_->color = badge_->color = from->stone().color;
    m_SectionQuestion->setText(block.question);
    m_timerImage.show(1);

    Object& cover = showCover().at(blockPlace()).sized(from->object().size());
    tween::moveY(cover, 0, 0.3f);
    co_await realSeconds(0.5f);
    tween::move(cover, cardPlace, 0.3f);
    tween::resize(cover, cardSize, 0.3f);
    co_await realSeconds(0.6f);
    // By now the 0.3 s tweens are over and the cover has the card's place and size, so the answers
    // and the panel come in unseen.
    addAnswers(block.option);
    m_subOptionPanel->object().setActive(true);
    tween::fade(m_subOptionPanel, 1, 0.2f);
    co_await realSeconds(0.1f);
    tween::fade(m_blankAnimation, 0, 0.2f);
    co_await realSeconds(0.2f);
    cover.setActive(false);
}

// The cover still has the place and size that unfold() left it with, so it can reappear over the
// card at once. It shrinks on its way to y = 0 in line with the block, then slips into it.
Task AnswerCard::foldAway() {
    tween::fade(m_subOptionPanel, 0, 0.2f);
    Object& cover = showCover();
    tween::move(cover, {blockPlace().x, 0}, 0.4f);
    tween::resize(cover, m_selectedOption->object().size(), 0.4f);
    co_await realSeconds(0.5f);
    tween::move(cover, blockPlace(), 0.1f);
    co_await realSeconds(0.1f);
    tween::fade(m_blankAnimation, 0, 0.2f);
    m_selectedOption->shine(false);
    co_await realSeconds(0.2f);
    cover.setActive(false);
    m_subOptionPanel->object().setActive(false);
    // The buttons and the list of references to them go together; a leftover entry would shift
    // every index of the next block's answers.
    answers_->destroyChildren();
    m_subOptionButtonsList.clear();
    co_await realSeconds(0.2f);
}

Object& AnswerCard::showCover() {
    Object& cover = m_blankAnimation->object();
    cover.get<Image>().color = m_selectedOption->stone().color;
    cover.child("icon").get<Image>().sprite = m_selectedOption->icon().sprite;
    // Undoes the fade to 0 that ended the cover's last trip.
    m_blankAnimation->alpha = 1;
    cover.setActive(true);
    return cover;
}

// Five answers make 2 columns and 3 rows. With a panel of 920 by 490 the pitch is 460 by 163, and
// the lone fifth answer has inRow = 1, which centres it at x = 0. A block without answers would
// give 0 rows, but readBlock() refuses it.
void AnswerCard::addAnswers(const std::vector<ROption>& options) {
    const int count = static_cast<int>(options.size());
    const int columns = columnsFor(count);
    const int rows = (count + columns - 1) / columns;
    const Vec2 pitch{answers_->size().x / columns, std::min(answers_->size().y / rows, tallestAnswer)};
    const float gap = std::min(theme::gap, pitch.y / 10);
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        const int inRow = std::min(columns, count - row * columns);
        answers_->spawn([&](Object& parent) -> Object& {
            Object& object = parent.addChild(format("answer {}", index + 1)).sized(pitch - Vec2{gap, gap});
            object.at((index % columns - (inRow - 1) / 2.f) * pitch.x, ((rows - 1) / 2.f - row) * pitch.y);
            m_subOptionButtonsList.push_back(buildAnswer(object, options[index].answer));
            object.add<Button>().onClick.add(*this, [this, index] { onAnswer.raise(index); });
            return object;
        });
    }
}

// The cover is a child of this same object, so its position has to be in this object's space.
Vec2 AnswerCard::blockPlace() const {
    return object().worldMatrix().unmap(m_selectedOption->object().worldPosition()).xy();
}

AnswerCard::AnswerCard(const Parts& parts)
    : m_subOptionPanel(parts.m_subOptionPanel), m_blankAnimation(parts.m_blankAnimation), rim_(parts.rim),
      badge_(parts.badge), m_suboptionTitleIcon(parts.m_suboptionTitleIcon), m_timerImage(parts.m_timerImage),
      m_SectionQuestion(parts.m_SectionQuestion), answers_(parts.answers) {
    acceptAnswers(false);
}

AnswerCard& buildAnswerCard(Object& board) {
    Object& panel = board.addChild("card").at(cardPlace).sized(cardSize).inactive();
    CanvasGroup& group = panel.add<CanvasGroup>(0);
    Image& rim = ui::card(panel);
    ui::box(panel.addChild("paper").stretched({18, 18, 18, 25}), theme::paper, 20);

    Object& badge = panel.addChild("badge").anchored(anchor::topLeft).at(110, -106).sized(124, 124);
    Image& badgeImage = ui::image(badge, "refinement/block");
    Image& icon = ui::image(badge.addChild("icon").at(0, 4).sized(68, 68), {});
    const TimeBar timer =
        addTimeBar(panel.addChild("time").anchored(anchor::top).at(76, -106).sized(750, 100));
    timer.blink->tintSeconds = 0.2f;
    timer.blink->beatSeconds = 0.8f;
    Text& question =
        ui::label(panel.addChild("block question").anchored(anchor::top).at(0, -318).sized(880, 270), "",
                  ui::maths(68));
    Object& answers = panel.addChild("answers").anchored(anchor::bottom).at(0, 290).sized(920, 490);

    Object& cover = board.addChild("cover").inactive();
    CanvasGroup& coverGroup = cover.add<CanvasGroup>();
    ui::card(cover);
    ui::box(cover.addChild("inlay").stretched({18, 18, 18, 25}), theme::night.withAlpha(0.18f), 20);
    ui::image(cover.addChild("icon").at(0, 4).sized(104, 104), {});
    return board.add<AnswerCard>(AnswerCard::Parts{.m_subOptionPanel = group,
                                                   .m_blankAnimation = coverGroup,
                                                   .rim = rim,
                                                   .badge = badgeImage,
                                                   .m_suboptionTitleIcon = icon,
                                                   .m_timerImage = timer,
                                                   .m_SectionQuestion = question,
                                                   .answers = answers});
}

} // namespace tolvan::refinement
