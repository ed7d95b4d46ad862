/*
 * Builds the object trees of the victory cards and attaches the views that fill them. A shared
 * blank gives frame, picture and bar; the whole card adds a title, a description and a complete
 * mark, the small one just a title. The views get references looked up by child path, so the names
 * used while building must match those paths, and the children must exist before a view is added.
 * Cards start inactive, which leaves time to set a view's data before activation shows it.
 */
#include "frame/report/victory_card_faces.h"

#include "engine/particles/particle_system.h"
#include "engine/ui/widgets.h"
#include "frame/report/victory_card_views.h"

namespace tolvan::card_face {
namespace {

/// Slams its object down like a rubber stamp.
class Stamp : public Component {
protected:
    void onActivate() override { tween::scale(object().scaled(2.2f), 1, 0.5f, {.ease = Ease::OutBounce}); }
};

// `top` is the distance down from the card's upper edge, hence the minus sign. The pivot is on the
// strip's own top edge, so a strip at 288 with a height of 112 ends 400 below the card's top.
Object& fromTop(Object& card, std::string name, float top, float height, float margin) {
    return card.addChild(std::move(name)).spanning(1, height, margin).pivoted(anchor::top).at(0, -top);
}

/// The frame, the picture and the bar, which cards of both sizes have.
Object& blank(Object& parent, Vec2 size, float pictureSize) {
    Object& card = parent.addChild("card").sized(size).inactive();
    card.add<Image>("victory/frame").border = Insets::all(80);

    Object& mount = card.addChild("mount").anchored(anchor::top).pivoted(anchor::top).at(0, -36);
    // The last value grows with the picture, 39.2 for a picture of 280 and 34.72 for one of 248,
    // so both card sizes keep the same look.
    ui::box(mount.sized(pictureSize, pictureSize), theme::parchment, pictureSize * 0.14f);
    ui::image(mount.addChild("picture").stretched(), {});

    Object& bar = card.addChild("bar").spanning(0, 60, 36).at(0, 76);
    ui::bar(bar, theme::leaf, theme::parchment);
    ui::label(bar.addChild("count").stretched(), "", {.size = theme::smallSize, .bold = true, .wrap = false});
    return card;
}

void addCompleteMark(Object& card) {
    // Stays hidden until the details view activates it at the end of the fill, which also sets off
    // the star's stamp.
    Object& mark = card.addChild("complete").anchored(anchor::topRight).at(-84, -84).inactive();
    mark.add<ParticleSystem>(ParticleSettings{.sprites = {"ui/sparkle"},
                                              .colors = {theme::gold, theme::coral, theme::sky},
                                              .burst = 16,
                                              .lifetime = {0.6f, 1},
                                              .speed = {250, 520},
                                              .drag = 2.5f,
                                              .size = {30, 60}});
    Object& star = mark.addChild("star").sized(130, 130).turned(-14);
    ui::image(star, "ui/star");
    star.add<Stamp>();
}

Object& whole(Object& parent) {
    Object& card = blank(parent, {490, 690}, 280);
    ui::label(fromTop(card, "title", 320, 72, 30), "", {.size = 50, .color = theme::purple, .bold = true});
    ui::label(fromTop(card, "description", 390, 184, 36), "", {.size = theme::smallSize});
    addCompleteMark(card);
    return card;
}

// Needs a card from `whole`, as `blank` alone has no title, description or complete mark to look
// up.
VictoryCardDetailsHolder& addEarnedView(Object& card) {
    return card.add<VictoryCardDetailsHolder>(VictoryCardDetailsHolder::Parts{
        .m_titlename = card.child("title").get<Text>(),
        .m_descriptiontext = card.child("description").get<Text>(),
        .m_leveltext = card.child("bar/count").get<Text>(),
        .m_icon = card.child("mount/picture").get<Image>(),
        .m_loadingfiller = card.child("bar/fill").get<Image>(),
        .completeMark = card.child("complete"),
    });
}

VictoryAvailableCard& addCollectionView(Object& card, const GetVictoryCard& pictures) {
    // Small cards have no description, so this one is looked up with `find` and may be null.
    const Object* description = card.find("description");
    return card.add<VictoryAvailableCard>(VictoryAvailableCard::Parts{
        .m_title = card.child("title").get<Text>(),
        .m_description = description ? &description->get<Text>() : nullptr,
        .m_levelcount = card.child("bar/count").get<Text>(),
        .m_icon = card.child("mount/picture").get<Image>(),
        .m_filler = card.child("bar/fill").get<Image>(),
        .m_allcards = pictures,
    });
}

} // namespace

Object& earned(Object& parent) {
    Object& card = whole(parent);
    card.add<Button>().dims = false;
    addEarnedView(card);
    return card;
}

Object& collected(Object& parent, const GetVictoryCard& pictures) {
    Object& card = blank(parent, {320, 510}, 248);
    ui::label(fromTop(card, "title", 288, 112, 30), "", {.size = theme::smallSize, .bold = true});
    card.add<Button>().dims = false;
    addCollectionView(card, pictures);
    return card;
}

Object& enlarged(Object& parent, const GetVictoryCard& pictures) {
    Object& card = whole(parent);
    // Both views write to the same texts, picture and bar. If both were enabled, each would
    // overwrite the other and start its own fill.
    addEarnedView(card).setEnabled(false);
    addCollectionView(card, pictures).setEnabled(false);
    return card;
}

} // namespace tolvan::card_face
