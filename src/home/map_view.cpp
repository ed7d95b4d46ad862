/*
 * Builds the map screen once the home data has arrived: the scrolling road, the avatar, the top
 * bar, the pop-ups and a progress page. buildMap makes the LevalMapGenrator first, and most of the
 * builders after it store their labels, buttons and panels in its fields. The road is joined to it
 * through a MapController. The pop-ups are built along with the rest but start hidden.
 */
#include "home/map_view.h"

#include "account/sheets.h"
#include "engine/audio/audio_source.h"
#include "home/extract_home_page_json.h"
#include "home/leval_map_genrator.h"
#include "home/main_menupanel.h"
#include "home/map_controller.h"
#include "home/map_pages.h"
#include "home/rotate_avatar.h"
#include "services/layers.h"
#include "services/loading_screen.h"

namespace tolvan {
namespace {

struct Tip {
    const char* picture;
    const char* text;
};

constexpr Tip tips[] = {
    {"home/road", "Follow the road and tap a number to play that level."},
    {"map/crown.won", "Play well to win three stars and three crowns."},
    {"game_icons/agility", "Training has new games for you each day. Chapters takes you to any topic."},
};

/// A hidden sheet. Its "body", which is returned, starts at no size, ready to pop up.
Object& buildPopUp(Object& map, std::string name, float height) {
    // The sheet is switched off and the body inside it is scaled to 0, so showing a pop-up takes
    // two steps: activating the sheet and growing the body. Callers get the body and reach the
    // sheet through body.parent().
    Object& panel = map.addChild(std::move(name)).inactive();
    ui::sheet(panel, mainLayer::dialog);
    Object& body = panel.addChild("body").sized(900, height).scaled(0);
    ui::panel(body);
    return body;
}

Text& buildTitle(Object& body, std::string text) {
    return ui::ribbon(body.addChild("title").anchored(anchor::top).at(0, -24).sized(680, 180),
                      std::move(text));
}

Button& buildClose(Object& body) {
    return ui::iconButton(body.addChild("close").anchored(anchor::topRight).at(-36, -40).scaled(0), "close",
                          theme::red);
}

Object& placeAction(Object& body, std::string name) {
    return body.addChild(std::move(name)).anchored(anchor::bottom).at(0, 160).sized(520, 160);
}

// The title and the name are made empty, and the generator holds both so that they can be filled
// for a level.
void buildLevelPopUp(Object& map, LevalMapGenrator& generator) {
    Object& body = buildPopUp(map, "level pop-up", 880);
    generator.m_leveldescriptionpanel = body.parent();
    generator.m_levelpopup = body;
    generator.m_levelno = buildTitle(body, "");
    const auto addCrown = [&body](int side) -> Image& {
        // Side -1 stands at x = -240, y = 160 and is turned by 12; side 0 stands at x = 0, y =
        // 200, upright and a fifth larger; side 1 mirrors side -1.
        Object& crown = body.addChild("crown").at(240 * side, side == 0 ? 200 : 160).turned(-12 * side);
        return ui::image(crown.scaled(side == 0 ? 1.2f : 1), "map/crown.empty");
    };
    generator.m_Crown1 = addCrown(-1);
    generator.m_Crown2 = addCrown(0);
    generator.m_Crown3 = addCrown(1);
    generator.m_WinCrown1 = generator.m_WinCrown2 = generator.m_WinCrown3 = "map/crown.won";
    generator.m_levelname = ui::label(body.addChild("name").at(0, -60).sized(760, 190), "", ui::heading);
    generator.m_playbutton = ui::button(placeAction(body, "play").scaled(0), "Play", theme::green, "play");
    generator.m_closebutton = buildClose(body);
}

void buildLogoutPanel(Object& map, LevalMapGenrator& generator) {
    Object& body = buildPopUp(map, "logout panel", 860);
    generator.m_LogoutPanel = body.parent();
    generator.m_LooutPopup = body;
    buildTitle(body, "Log out");
    ui::image(body.addChild("portrait").at(0, 170), "characters/zarel_portrait");
    ui::label(body.addChild("question").at(0, -60).sized(740, 170),
              "Leaving already? Your stars will be waiting when you sign in again.");
    generator.m_Okbutton = ui::button(placeAction(body, "ok").scaled(0), "Log out", theme::orange, "logout");
    generator.m_Logoutclosebutton = buildClose(body);
}

// The tips lie on top of one another in the same frame, each with a CanvasGroup at 0, so none
// shows at first. The pager gets them in the order of the table.
void buildTips(Object& stack) {
    MainMenupanel& pager = stack.add<MainMenupanel>();
    ui::box(stack, theme::parchment);
    for (const Tip& tip : tips) {
        Object& panel = stack.addChild("tip").stretched({24, 160, 24, 20});
        ui::image(panel.addChild("picture").spanning(1, 240).pivoted(anchor::top), tip.picture);
        ui::label(panel.addChild("text").stretched({.top = 250}), tip.text);
        pager.m_panels.push_back(panel.add<CanvasGroup>(0));
    }
    pager.m_upbutton =
        ui::iconButton(stack.addChild("up").anchored(anchor::topRight).at(-86, -90), "up", theme::blue);
    pager.m_dowanbutton =
        ui::iconButton(stack.addChild("down").anchored(anchor::bottomRight).at(-86, 90), "down", theme::blue);
}

void buildExplorePanel(Object& map, LevalMapGenrator& generator) {
    Object& body = buildPopUp(map, "explore panel", 1220);
    generator.m_ExplorePanel = body.parent();
    generator.explorePopUp = body;
    generator.m_ExploreUsername = buildTitle(body, "");
    ui::image(body.addChild("portrait").at(-270, 360).sized(220, 220), "characters/zarel_portrait");
    ui::label(body.addChild("welcome").at(125, 360).sized(510, 220),
              "The land of Tolvan is yours to explore!", {.size = 52, .bold = true, .align = Align::Left});
    buildTips(body.addChild("tips").at(0, -60).sized(760, 520));
    // This action button starts at full size and comes into view along with the body, whereas
    // play, log out and the close buttons have a scale of 0 of their own and must be grown
    // separately.
    generator.m_Resumebutton = ui::button(placeAction(body, "resume"), "Let's go!", theme::green);
    generator.m_ExploreClosebutton = buildClose(body);
}

void buildProgress(Object& map, LevalMapGenrator& generator) {
    // Stands one layer above the plain loading pages, so that it covers one that is still up.
    Object& page = buildLoadingPage(map, "map loading").onLayer(layer::loading + 1);
    generator.m_loadingpage = page;
    generator.m_loaderImage =
        ui::bar(page.addChild("bar").at(0, 60).sized(720, 64), theme::gold, theme::scrim);
    // The percentage uses the text that buildLoadingPage made, so the child's name there and here
    // must stay the same.
    generator.m_percentage = page.child("label").get<Text>();
}

void buildAvatar(Object& map) {
    Object& group = map.addChild("avatar");
    // Transparent until RotateAvatar finds a current level, since before that the avatar has no
    // button to stand on.
    group.add<CanvasGroup>(0);
    // The pin stands 148 above the group's origin, which is put on the button. When the group
    // turns about that origin, pin and portrait swing round the button together.
    Object& pin = group.addChild("pin").at(0, 148);
    ui::image(pin, "map/pin");
    Object& portrait = pin.addChild("portrait").at(0, 22).sized(118, 118);
    ui::image(portrait, "characters/quarn_portrait");
    group.add<RotateAvatar>().maskRect = portrait;
}

void buildTopBar(Object& map, LevalMapGenrator& generator) {
    Object& bar = map.addChild("top bar").spanning(1, 170).pivoted(anchor::top);
    ui::box(bar, theme::paper, 0);
    ui::box(bar.addChild("rim").spanning(0, 8), theme::sand, 0);
    bar.add<Blocker>();
    ui::image(bar.addChild("sign").sized(350, 138), "ui/logo");
    const auto place = [&](std::string name, float x) -> Object& {
        return bar.addChild(std::move(name)).anchored(anchor::right).at(x, 0);
    };
    generator.m_Explorebutton = ui::iconButton(place("explore", -240), "compass", theme::teal);
    generator.m_LogOutbutton = ui::iconButton(place("logout", -95), "logout", theme::orange);
}

Object& buildMap(Object& ground) {
    Object& map = ground.addChild("map").stretched();
    map.add<AudioSource>(AudioClip("music/intro"), AudioSourceOptions{.loop = true, .autoplay = true});
    LevalMapGenrator& generator = map.add<LevalMapGenrator>();
    generator.m_leveldata = map.add<LevelJson>();
    // The generator and its data hold references to each other, so both must have been added
    // before this line.
    generator.m_leveldata->m_mapgenrator = generator;

    Object& view = map.addChild("view").stretched();
    // The controller sits on the column that buildRoad returns, because it adds pages as children
    // of its own object. buildRoad must run before the next line, since its scroll list gives the
    // view the ScrollView fetched there.
    MapController& controller = buildRoad(view).add<MapController>();
    controller.sRect = view.get<ScrollView>();
    controller.clearance = {.top = 600, .bottom = 880};
    generator.mapController = controller;
    buildAvatar(map);
    buildTopBar(map, generator);
    buildLevelPopUp(map, generator);
    buildExplorePanel(map, generator);
    buildLogoutPanel(map, generator);
    buildProgress(map, generator);
    return map;
}

} // namespace

void MapGround::onActivate() {
    // If the event comes again, map_ keeps a second map from being made.
    listen(ExtractHomePageJson::_OnHomePageDataLoad, [this] {
        if (!map_)
            map_ = object().spawn(buildMap);
    });
}

Object& buildLoadingPage(Object& parent, std::string name) {
    Object& page = parent.addChild(std::move(name));
    ui::sheet(page, layer::loading, theme::clear);
    buildBackdrop(page);
    ui::image(page.addChild("logo").at(0, 460), "ui/logo");
    ui::label(page.addChild("label").at(0, 150).sized(600, 90), "Loading…", ui::heading);
    addLateRetry(page);
    return page;
}

} // namespace tolvan
