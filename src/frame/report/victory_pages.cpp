/*
 * Builds the earned page, the collection and the pop-up, and connects them to one controller. Each
 * page builder returns a struct of references into the tree it has made, and the last function
 * passes these on as the controller's parts. Columns, insets and the pop-up's zoom are chosen from
 * the screen's orientation once, while building; the showcase reads it again on each update. The
 * pages start inactive under an inactive parent, so both must be activated before a page can show.
 */
#include "frame/report/victory_pages.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/mask.h"
#include "engine/ui/widgets.h"
#include "frame/report/victory_card_controller.h"
#include "frame/report/victory_card_faces.h"
#include "services/layers.h"

#include <algorithm>

namespace tolvan {
namespace {

bool wideScreen() {
    return screen().orientation() == Orientation::Landscape;
}

/// Springs its object up to size whenever it appears.
class SpringUp : public Component {
public:
    explicit SpringUp(float size) : size_(size) {}

protected:
    void onActivate() override {
        // Starts at half the final scale, so the pop-up's 1.75 grows from 0.875. `OutBack`
        // overshoots a little before it settles.
        tween::scale(object().scaled(size_ / 2), size_, 0.4f, {.ease = Ease::OutBack});
    }

private:
    float size_;
};

/// Keeps a few earned cards in the middle of their list and a single one large; many scroll.
class Showcase : public Component {
public:
    Showcase(Object& content, Object& cards, Object& emptyNote)
        : content_(content), cards_(cards), emptyNote_(emptyNote) {}

protected:
    // Counts afresh on each update, so cards can be added, shown or hidden without telling the
    // showcase. Inactive cards do not count.
    void lateUpdate() override {
        const auto count = std::ranges::count_if(cards_->children(), &Object::active);
        // A lone card is enlarged only when the screen is not wide; two cards, or a wide screen,
        // give 1.
        const float zoom = count == 1 && !wideScreen() ? 1.6f : 1;
        cards_->scaled(zoom);
        // The content is at least as tall as the list, which leaves room to centre a few cards,
        // and grows beyond it when the grid is taller, which makes it scroll. With a list of 1000,
        // a grid of 700 keeps it at 1000, but at a zoom of 1.6 the height becomes 1120.
        content_->sizeDelta.y = std::max(object().size().y, cards_->size().y * zoom);
        emptyNote_->setActive(count == 0);
    }

private:
    Ref<Object> content_;
    Ref<Object> cards_;
    Ref<Object> emptyNote_;
};

CanvasGroup& addPage(Object& pages, std::string name, float darkness) {
    CanvasGroup& page =
        ui::sheet(pages.addChild(std::move(name)).inactive(), layer::cards, theme::night.withAlpha(darkness));
    // The page is both inactive and transparent, so opening it takes an activation and a raised
    // alpha.
    page.alpha = 0;
    return page;
}

Object& addGrid(Object& parent, std::string name, int columns) {
    Object& grid = parent.addChild(std::move(name));
    Layout& layout = grid.add<Layout>(columns, Vec2{theme::gap, theme::gap});
    // The grid takes its size from its cells. `Showcase` relies on this when it reads the height
    // of the cards.
    layout.fitsWidth = layout.fitsHeight = true;
    return grid;
}

void addRadiance(Object& page) {
    ui::image(page.addChild("glow").sized(2800, 2800), "ui/glow", Color::hex(0x9A5CF0));
    Object& rays = page.addChild("rays").sized(2100, 2100);
    ui::image(rays, "ui/rays", theme::lilac.withAlpha(0.55f));
    // One full turn takes 40 seconds. Linear easing keeps the speed even where one loop meets the
    // next.
    tween::rotateBy(rays, -360, 40, {.ease = Ease::Linear, .loops = tween::forever});
    // Prewarming fills the page with twinkles from the start instead of letting them build up. At
    // 12 a second, living 1.7 seconds on average, about 20 are visible at a time.
    page.addChild("twinkles")
        .stretched()
        .add<ParticleSystem>(ParticleSettings{.sprites = {"ui/sparkle"},
                                              .colors = {theme::gold, theme::white, theme::lilac},
                                              .rate = 12,
                                              .loop = true,
                                              .prewarm = true,
                                              .fillRect = true,
                                              .lifetime = {1.2f, 2.2f},
                                              .speed = {10, 40},
                                              .direction = 90,
                                              .size = {24, 64},
                                              .fadeIn = 0.4f,
                                              .fadeOut = 0.5f});
}

// `direction` is a range of angles in degrees, with 90 pointing straight up. The left corner uses
// 55 to 90 and the right one 90 to 125, so the two bursts mirror each other and lean inwards.
void addConfetti(Object& page, Vec2 corner, Spread direction) {
    page.addChild("confetti")
        .anchored(corner)
        .add<ParticleSystem>(
            ParticleSettings{.sprites = {"ui/confetti"},
                             .colors = {theme::gold, theme::coral, theme::sky, theme::leaf, theme::lilac},
                             .burst = 60,
                             .lifetime = {2, 3},
                             .speed = {1800, 5200},
                             .direction = direction,
                             .gravity = {0, -800},
                             .drag = 1.8f,
                             .sway = 20,
                             .angle = {0, 360},
                             .spin = {-400, 400},
                             .size = {26, 44}});
}

struct EarnedPage {
    CanvasGroup& page;
    Object& slots;
    Button& close;
};

EarnedPage buildEarnedPage(Object& pages) {
    CanvasGroup& sheet = addPage(pages, "earned", 0.94f);
    Object& page = sheet.object();
    addRadiance(page);
    addConfetti(page, anchor::bottomLeft, {55, 90});
    addConfetti(page, anchor::bottomRight, {90, 125});

    // Keeps the list clear of the heading above and the button below. Both are placed from the
    // same value: on a wide screen the heading sits 100 from the top and the button 95 from the
    // bottom, otherwise 160 and 155.
    const float inset = wideScreen() ? 190 : 250;
    Object& list = page.addChild("list").stretched({.top = inset, .bottom = inset});
    // The height starts at 0 because `Showcase` sets it on each update. With the pivot at the top,
    // the content grows downwards.
    Object& content = list.addChild("content").spanning(1, 0).pivoted(anchor::top);
    list.add<Mask>();
    list.add<ScrollView>(content);
    Object& slots = addGrid(content, "cards", wideScreen() ? 3 : 2);
    // Belongs to the page and not to the scrolling content, so it stays in place. `Showcase` shows
    // it when there is no active card.
    Object& note = page.addChild("note").sized(900, 240).inactive();
    ui::label(note, "No cards this time.\nKeep exploring!", ui::outlined(theme::headingSize));
    list.add<Showcase>(content, slots, note);

    Object& heading = page.addChild("heading").anchored(anchor::top).at(0, 90 - inset);
    ui::ribbon(heading, "Victory Cards", theme::gold);
    heading.add<SpringUp>(1);
    Object& close = page.addChild("close").anchored(anchor::bottom).at(0, inset - 95).sized(520, 150);
    return {sheet, slots, ui::button(close, "Continue", theme::green)};
}

Object& addListTitle(Object& list, std::string name, std::string text) {
    Object& title = list.addChild(std::move(name)).sized(1000, 100).inactive();
    ui::label(title, std::move(text), ui::colored(ui::heading, theme::gold));
    return title;
}

struct CollectionPage {
    CanvasGroup& page;
    Object& content;
    Object& title;
    Object& cards;
    Object& foundTitle;
    Object& faceDown;
    Button& explore;
    Button& close;
};

CollectionPage buildCollectionPage(Object& pages) {
    CanvasGroup& sheet = addPage(pages, "collection", 1);
    Object& page = sheet.object();
    ui::image(page.addChild("glow").sized(2400, 2400), "ui/glow", theme::purple.withAlpha(0.7f));

    Object& content = ui::scrollList(page.addChild("list").stretched({.top = 210})).content();
    content.get<Layout>().padding.bottom = 2 * theme::margin;
    Object& title = addListTitle(content, "collection_title", "The collection");
    Object& cards = addGrid(content, "cards", wideScreen() ? 5 : 3).inactive();

    Object& foundTitle = addListTitle(content, "found_title", "More to be found");
    Object& faceDown = addGrid(content, "to_be_found", Layout::oneRow).inactive();
    faceDown.get<Layout>().padding.bottom = theme::margin;
    // Three backs, fanned out by their tilt, are added here whatever the number of cards still to
    // be found.
    for (const float tilt : {6.f, 0.f, -6.f})
        ui::image(faceDown.addChild("back").turned(tilt), "victory/back");

    Button& explore = ui::button(content.addChild("explore").sized(640, 150).inactive(), "Explore Tolvan",
                                 theme::green, "compass");

    // Centred 120 below the top edge and 180 high, the ribbon ends at 210, where the list begins.
    ui::ribbon(page.addChild("heading").anchored(anchor::top).at(0, -120).sized(740, 180), "Victory Cards",
               theme::gold);
    Button& close =
        ui::iconButton(page.addChild("close").anchored(anchor::topRight).at(-95, -105), "close", theme::red);
    return {sheet, content, title, cards, foundTitle, faceDown, explore, close};
}

struct PopUp {
    CanvasGroup& page;
    Object& card;
    Button& close;
};

PopUp buildPopUp(Object& pages, const GetVictoryCard& pictures) {
    CanvasGroup& sheet = addPage(pages, "popup", 1);
    Object& page = sheet.object();
    addRadiance(page);

    const float zoom = wideScreen() ? 1.3f : 1.75f;
    Object& card = card_face::enlarged(page, pictures);
    card.add<SpringUp>(zoom);

    // The card gets its zoom only when `SpringUp` is activated, so it is multiplied in here. A
    // card of 490 by 690 at 1.75 has a half size of 428.75 by 603.75.
    const Vec2 edge = card.size() * zoom / 2;
    // On a wide screen the button goes beside the card's upper right corner; otherwise it goes
    // below the card, at -713.75 for a zoom of 1.75, where the width leaves less room.
    const Vec2 place = wideScreen() ? edge + Vec2{100, -65} : Vec2{0, -edge.y - 110};
    return {sheet, card, ui::iconButton(page.addChild("close").at(place), "close", theme::red)};
}

} // namespace

Object& buildVictoryCards(Object& canvas, bool training) {
    Object& root = canvas.addChild("victory_cards").stretched();
    const GetVictoryCard pictures = GetVictoryCard::shipped();

    Object& pages = root.addChild("pages").stretched().inactive();
    const EarnedPage earned = buildEarnedPage(pages);
    const CollectionPage collection = buildCollectionPage(pages);
    const PopUp popUp = buildPopUp(pages, pictures);
    // The controller sits on the root and not on `pages`, so it is not switched off along with the
    // closed pages.
    auto& controller = root.add<VictoryCardController>(VictoryCardController::Parts{
        .m_victorycanvas = pages,
        .m_allcards = pictures,
        .m_training = training,
        .m_victorycardpage = earned.page,
        .closeVictoryCardBtn = earned.close,
        .slotParent = earned.slots,
        .slotTemplate = card_face::earned,
        .m_allcardpage = collection.page,
        .m_cardscrollcontainer = collection.content,
        .m_collectiontitle = collection.title,
        .m_collectiuonparent = collection.cards,
        .m_foundtitle = collection.foundTitle,
        .m_tobefoundparent = collection.faceDown,
        .explore_Tolvan_Btn = collection.explore,
        .viewTemplate = [pictures](Object& parent) -> Object& {
            // The template is kept by the controller and can run after this function has returned.
            // `pictures` is therefore captured by value, as a reference to the local would dangle.
            return card_face::collected(parent, pictures);
        },
        .m_victorycardpopuppage = popUp.page,
        .m_popupcard = popUp.card,
    });
    // The explore button closes the collection just as the close button does. The earned page's
    // button is not connected here but handed to the controller as `closeVictoryCardBtn`.
    for (Button* close : {&collection.explore, &collection.close})
        close->onClick.add(controller, &VictoryCardController::_CloseOfflineCards);
    popUp.close.onClick.add(controller, &VictoryCardController::_ClosePopup);
    return root;
}

} // namespace tolvan
