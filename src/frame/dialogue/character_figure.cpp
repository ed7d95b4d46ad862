/*
 * Builds the two speaking figures as trees of jointed drawings and adds the components that dress
 * and move them. buildZarel() and buildQuarn() fill in a look and hand it to buildFigure(), whose
 * builder notes the joints, the face pieces and the outfit mounts while it adds them. The viewer,
 * the face and the animator are given those notes, so they can only be made once the tree is
 * complete. Since siblings are drawn in the order they are added, the order of the calls is part
 * of the picture.
 */
#include "frame/dialogue/character_figure.h"

#include "engine/base/format.h"
#include "engine/ui/widgets.h"
#include "frame/dialogue/character_animation.h"
#include "frame/dialogue/character_animator.h"

#include <optional>

namespace tolvan {
namespace {

/// What tells the two apart. They share one body, so that every outfit part fits both.
struct Looks {
    std::string name;
    Color skin;
    float bodyScale;
    bool bearded;
    /// From the centre of the head.
    float eyeHeight;
    float browHeight;
    Vec2 mouth;
    float secondsBetweenBlinks;
    Outfit outfit{};

    // The slot's number is its index in the outfit. A second call for the same slot replaces both
    // part and tints.
    void wear(OutfitSlot slot, std::string_view part, const Tints& tints) {
        outfit[static_cast<std::size_t>(slot)] = {findOutfitPart(slot, part), tints};
    }
};

constexpr Tints leather{theme::wood, theme::sand, theme::gold};

/// The figure's joints, gathered while it is built.
struct Joints {
    Ref<Object> hips, back, chest, cape, head, brows, weapon, arrow, effects;
    Ref<Line> bowstring;
    std::optional<Skeleton::Limb> nearArm, farArm, nearLeg, farLeg;

    // Call this only after all four limbs are set, since value() throws on an empty one.
    Skeleton skeleton() const {
        return {.hips = *hips,
                .back = *back,
                .chest = *chest,
                .cape = *cape,
                .head = *head,
                .brows = *brows,
                .nearArm = nearArm.value(),
                .farArm = farArm.value(),
                .nearLeg = nearLeg.value(),
                .farLeg = farLeg.value(),
                .weapon = *weapon,
                .bowstring = *bowstring,
                .arrow = *arrow,
                .effects = *effects};
    }
};

/// Every drawing has its joint at its centre, so a piece needs no offset. Children are added from the
/// back to the front.
class FigureBuilder {
public:
    // Keeps a reference to the looks, which therefore have to outlive the builder.
    FigureBuilder(Object& figure, const Looks& looks) : figure_(figure), looks_(looks) {}

    /// Builds the figure, and then its outfit, its face and its animator.
    CharacterAnimator& build() {
        // The look's scale sits on this child because addStage() sets the scale of the figure
        // itself and would overwrite it.
        Object& body = figure_.addChild("body").scaled(looks_.bodyScale);
        // A child of the body and not of the hips, so the shadow stays on the ground when the hips
        // shift.
        ui::image(body.addChild("shadow").at(8, 4), "characters/body/shadow");
        // The stance holds the height of 170, which leaves the hips at zero, free to take a pose's
        // shift as their position.
        Object& hips = body.addChild("stance").at(0, 170).addChild("hips");
        joints_.hips = hips;
        addBack(hips.addChild("back"));
        joints_.farLeg.emplace(addLeg(hips.addChild("far_leg")));
        joints_.nearLeg.emplace(addLeg(hips.addChild("near_leg")));
        addChest(hips.addChild("chest"));
        joints_.effects = body.addChild("effects");

        // The viewer copies the list of mounts, so a mount added after this would never be
        // dressed.
        CharacterViewer& viewer = figure_.add<CharacterViewer>(
            CharacterViewer::Parts{.usual = looks_.outfit, .mounts = mounts_, .hair = *hair_});
        CharacterFace& face = figure_.add<CharacterFace>(CharacterFace::Parts{
            .openEyes = *openEyes_,
            .shutEyes = *shutEyes_,
            .mouth = *mouth_,
            .secondsBetweenBlinks = looks_.secondsBetweenBlinks,
        });
        return figure_.add<CharacterAnimator>(
            CharacterAnimator::Parts{.viewer = viewer, .face = face, .skeleton = joints_.skeleton()});
    }

private:
    // The cape comes before the far arm and so hangs behind it. The weapon hangs from the arm's
    // wrist, so the arm has to be built first.
    void addBack(Object& back) {
        joints_.back = back;
        joints_.cape = back.addChild("cape").at(0, 200);
        addMount(joints_.cape, OutfitSlot::Cape, "back");
        joints_.farArm.emplace(addArm(back.addChild("far_arm").at(50, 166)));
        joints_.weapon = joints_.farArm->end->addChild("weapon");
        // As the first of the wrist's children the weapon is drawn behind the hand and the glove,
        // which seem to close around it.
        joints_.weapon->setSiblingIndex(0);
        addMount(joints_.weapon, OutfitSlot::Weapon, "grip");
    }

    void addChest(Object& chest) {
        joints_.chest = chest;
        addSkin(chest, "neck").at(0, 205);
        addMount(chest, OutfitSlot::Armor, "torso");
        // The arrow is a child of the string, so this one switch hides both.
        Object& bowstring = chest.addChild("bowstring").inactive();
        joints_.bowstring = bowstring.add<Line>(4, theme::paper);
        joints_.arrow = bowstring.addChild("arrow").pivoted({0.06f, 0.5f});
        ui::image(joints_.arrow, "characters/body/arrow");
        joints_.nearArm.emplace(addArm(chest.addChild("near_arm").at(-54, 166)));
        // The second piece of the cape slot: the collar lies over the chest and the near arm,
        // while the cape itself hangs behind the back.
        addMount(chest.addChild("collar").at(0, 200), OutfitSlot::Cape, "collar");
        // Heads keep their size on a smaller body, which is what makes a child of it.
        joints_.head = chest.addChild("nape").at(0, 205).scaled(1 / looks_.bodyScale);
        // The head is set off from the nape, so turning the nape swings it about the neck. For
        // Quarn the nape's scale is 1 / 0.82, about 1.22, which times the body's 0.82 is 1 again.
        addHead(joints_.head->addChild("head").at(4, 92));
    }

    // The helmet's two mounts enclose the head, the hair and the eyes, so a hat can have a brim
    // behind and in front. The mouth and the nose follow the beard, which would otherwise cover
    // them.
    void addHead(Object& head) {
        addMount(head, OutfitSlot::Helmet, "behind");
        addFeature(head, "head");
        hair_ = addFeature(head, "hair");
        openEyes_ = addFeature(head, "eyes").at(0, looks_.eyeHeight);
        // Lies exactly on the open eyes and starts hidden. CharacterFace::animate() then shows one
        // of the two at a time.
        shutEyes_ = addFeature(head, "eyes_shut").at(0, looks_.eyeHeight).inactive();
        addMount(head, OutfitSlot::Helmet, "head");
        if (looks_.bearded)
            addFeature(head, "beard");
        mouth_ = ui::image(head.addChild("mouth").at(looks_.mouth), "characters/body/mouth_smile");
        if (looks_.bearded)
            addFeature(head, "nose");
        // The forehead holds the height, so the brows rest at zero and can be lifted by the same
        // amount on either figure.
        joints_.brows = addFeature(head.addChild("forehead").at(0, looks_.browHeight), "brows");
    }

    // Each sleeve is added after the joint below it and so overlaps the top of the next piece. The
    // gloves' forearm comes after the armor's and lies over it. A straight arm puts the wrist 68 +
    // 72 = 140 below the shoulder.
    Skeleton::Limb addArm(Object& shoulder) {
        addSkin(shoulder, "upper_arm");
        Object& elbow = shoulder.addChild("elbow").at(0, -68);
        addSkin(elbow, "forearm");
        Object& wrist = elbow.addChild("wrist").at(0, -72);
        addSkin(wrist, "hand");
        addMount(wrist, OutfitSlot::Gloves, "hand");
        addMount(elbow, OutfitSlot::Armor, "forearm");
        addMount(shoulder, OutfitSlot::Armor, "upper_arm");
        addMount(elbow, OutfitSlot::Gloves, "forearm");
        return {shoulder, elbow, wrist};
    }

    // The thigh's garment comes last and overlaps the knee. Boots follow pants on the shin, so
    // trouser legs go into them. A leg has no third joint, hence the null.
    Skeleton::Limb addLeg(Object& hip) {
        addSkin(hip, "thigh");
        Object& knee = hip.addChild("knee").at(0, -76);
        addSkin(knee, "shin");
        addMount(knee, OutfitSlot::Pants, "shin");
        addMount(knee, OutfitSlot::Boots, "shin");
        addMount(hip, OutfitSlot::Pants, "thigh");
        return {hip, knee, nullptr};
    }

    void addMount(Object& joint, OutfitSlot slot, std::string place) {
        mounts_.push_back(CharacterViewer::addMount(joint, slot, std::move(place)));
    }

    // Both figures use the same body drawings, so the tint alone gives each its skin colour.
    Object& addSkin(Object& joint, const std::string& piece) {
        return ui::image(joint.addChild(piece), "characters/body/" + piece, looks_.skin).object();
    }

    // The name in the looks doubles as a folder, as in "characters/zarel/beard".
    Object& addFeature(Object& head, const std::string& piece) {
        return ui::image(head.addChild(piece), format("characters/{}/{}", looks_.name, piece)).object();
    }

    Object& figure_;
    const Looks& looks_;
    std::vector<CharacterViewer::Mount> mounts_;
    Ref<Object> hair_;
    Ref<Object> openEyes_;
    Ref<Object> shutEyes_;
    Ref<Image> mouth_;
    Joints joints_;
};

// The viewer keeps its own copy of the outfit, so the looks may be a local variable of the caller.
Object& buildFigure(Object& parent, const Looks& looks) {
    Object& figure = parent.addChild(looks.name);
    CharacterAnimator& animator = FigureBuilder(figure, looks).build();
    figure.add<CharacterAnimation>(CharacterAnimation::Parts{.m_animatorcontroller = animator});
    return figure;
}

} // namespace

// Armor and pants have to be given, because equip() falls back on them even for an empty name.
Object& buildZarel(Object& parent) {
    constexpr Color cream = Color::hex(0xFFF0B8);
    constexpr Color plum = Color::hex(0x4E3596);
    Looks looks{.name = "zarel",
                .skin = Color::hex(0xF6C9A2),
                .bodyScale = 1,
                .bearded = true,
                .eyeHeight = 2,
                .browHeight = 38,
                .mouth = {40, -82},
                .secondsBetweenBlinks = 3.7f};
    looks.wear(OutfitSlot::Helmet, "WizardHat", {theme::purple, theme::gold, cream});
    looks.wear(OutfitSlot::Armor, "Robe", {theme::purple, theme::gold, cream});
    looks.wear(OutfitSlot::Cape, "LongCape", {plum, theme::gold, theme::gold});
    looks.wear(OutfitSlot::Pants, "Trousers", {plum, theme::gold, cream});
    looks.wear(OutfitSlot::Boots, "Boots", leather);
    return buildFigure(parent, looks);
}

Object& buildQuarn(Object& parent) {
    constexpr Color grass = Color::hex(0x3DAA5C);
    constexpr Color carrot = Color::hex(0xF28A30);
    Looks looks{.name = "quarn",
                .skin = Color::hex(0xE0A170),
                .bodyScale = 0.82f,
                .bearded = false,
                .eyeHeight = -10,
                .browHeight = 32,
                .mouth = {36, -72},
                .secondsBetweenBlinks = 2.9f};
    looks.wear(OutfitSlot::Armor, "Tunic", {grass, carrot, theme::gold});
    looks.wear(OutfitSlot::Pants, "Shorts", {carrot, theme::orange, theme::gold});
    looks.wear(OutfitSlot::Boots, "Boots", leather);
    return buildFigure(parent, looks);
}

// Sets the rotation outright, so a repeated call does not turn the figure back.
void faceLeft(Object& figure) {
    figure.rotation = Quat::around({0, 1, 0}, 180);
}

void faceRight(Object& figure) {
    figure.rotation = {};
}

} // namespace tolvan
