/*
 * Builds the painted face of a chunk and lights it up once its set is found. `addFace` stacks a
 * coloured side, a plaque, a lit plate with a tick, and the value as a pie or a formula. One
 * canvas group ties the lighting together: `MyContent` changes its alpha, and `OwnLight` reads the
 * same alpha to tint the plaque.
 */
#include "games/proportion/my_content.h"

#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "games/proportion/image_shape_genrator.h"

#include <array>

namespace tolvan::proportion {
namespace {

constexpr float rim = 36;

/// Lifts a plaque out of the scene's lighting as it lights up, so that it shines while the rest dims.
class OwnLight : public Visual {
public:
    explicit OwnLight(CanvasGroup& lit) : lit_(lit) {}

    // At alpha 0 the scene's tint stays as it is, at 1 it is plain white, and between them it is a
    // blend. The tint's own alpha is kept, so a face that is fading out still fades.
    void adjust(Placement& placement) const override {
        placement.tint = mix(placement.tint, theme::white.withAlpha(placement.tint.a), lit_->alpha);
    }

private:
    Ref<CanvasGroup> lit_;
};

void addPlate(Object& object, Sprite sprite, float border, Color tint = {}) {
    object.add<Image>(std::move(sprite), tint).border = Insets::all(border);
}

void addValue(Object& plaque, const PrapotionBlocks& block, const PrapotionFace& face) {
    if (block.showsPies()) {
        plaque.addChild("pie").stretched({24, 24, 24, 18}).add<ImageShapeGenrator>(face.Obtain, face.Total);
        return;
    }
    TextStyle style = ui::maths(200, true);
    style.wrap = false;
    Object& value = plaque.addChild("value").stretched({30, 30, 20, 14});
    // A single line of digits would otherwise dwarf the fractions above and below it.
    if (block.title == "Percent" || block.title == "Decimal")
        value.spanning(0.5f, plaque.parent()->size().y / 2, 30);
    ui::label(value, face.Blockvalue, style);
}

} // namespace

MyContent::MyContent(Parts parts)
    : m_Key(std::move(parts.m_Key)), m_MyHint(std::move(parts.m_MyHint)),
      m_BackGrounImage(parts.m_BackGrounImage) {}

// For a turn about the upright axis, z is the cosine of the angle: 1 in front, 0 for the next of
// four faces and -0.5 for the next of three. The limit of 0.99 forgives about 8 degrees.
bool MyContent::inFront() const {
    // A face that is a whole step away has 0 or less.
    return (object().worldRotation() * Vec3{0, 0, 1}).z > 0.99f;
}

// Fading this one alpha brings in the plate, the tick and the plaque's own light in step.
void MyContent::light() {
    tween::fade(m_BackGrounImage, 1, 0.7f);
}

void MyContent::lit() {
    m_BackGrounImage->alpha = 1;
}

// Give the side its size before calling this, since `addValue` measures the plaque's parent when
// it places a percentage or a decimal.
MyContent& addFace(Object& side, const PrapotionBlocks& block, const PrapotionFace& face, int row) {
    addPlate(side, "proportion/side", 20, rowColor(row));
    Object& plaque = side.addChild("plaque").stretched(Insets::all(rim));
    addPlate(plaque, "proportion/plaque", 60);
    Object& lit = plaque.addChild("lit").stretched();
    // The plaque's light and the returned component must share this group, or the plate could
    // light up while the plaque stayed dim.
    CanvasGroup& litGroup = lit.add<CanvasGroup>(0);
    plaque.add<OwnLight>(litGroup);
    addPlate(lit, "proportion/plaque_lit", 60);
    ui::image(lit.addChild("tick").anchored(anchor::topRight).at(-26, -26).sized(112, 112), "ui/right");
    addValue(plaque, block, face);
    return side.add<MyContent>(
        MyContent::Parts{.m_Key = face.key, .m_MyHint = face.hint, .m_BackGrounImage = litGroup});
}

Color rowColor(int row) {
    constexpr std::array colors{Color::hex(0xF8605A), Color::hex(0x3F95F5), Color::hex(0x43BD6A),
                                Color::hex(0xFF9A36), Color::hex(0xA07CF5)};
    // Allowing more blocks without adding colours stops the build here, rather than failing in
    // `at` during play.
    static_assert(colors.size() == mostBlocks);
    return colors.at(row);
}

} // namespace tolvan::proportion
