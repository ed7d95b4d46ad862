/*
 * Builds the Main scene in code: the home pages over the map ground, the tab bar, the account
 * pages and the loading page. The build functions create objects and hand references to the
 * scripts that run them, above all to GameuiManager, which must therefore exist before the home
 * view. Pages and tabs are joined by name alone: a tab or a close button passes a page's object
 * name to ActivateDesieredPanel. The home view and its pages start inactive, and are shown by the
 * manager later.
 */
#include "home/main_scene.h"

#include "account/account_pages.h"
#include "account/sheets.h"
#include "engine/ui/mask.h"
#include "home/activities_script.h"
#include "home/chapter_list.h"
#include "home/extract_home_page_json.h"
#include "home/gameui_manager.h"
#include "home/map_view.h"
#include "home/training_script.h"
#include "services/loading_screen.h"
#include "services/services.h"

namespace tolvan {
namespace {

// The training dock and the list pages are placed by this height too, so they move along when the
// bar changes.
constexpr float tabBarHeight = 170;

// A game's name and the colour of its tile. The name is also the name of its icon: "agility" gives
// "game_icons/agility" and "home/tile.sky".
constexpr std::pair<const char*, const char*> tileColors[] = {
    {"zididubox", "lilac"},  {"division", "gold"},    {"conversion", "leaf"}, {"estimation", "sky"},
    {"percentage", "coral"}, {"agility", "sky"},      {"inversion", "gold"},  {"tapping", "leaf"},
    {"diction", "sky"},      {"refinement", "coral"}, {"proportion", "leaf"}, {"discount", "sky"},
    {"purchasing", "gold"},
};

// Shared by the activities and the chapters pages, so both get the same colours in the same order.
std::vector<Color> chapterColors() {
    return {theme::green, theme::blue, theme::orange, theme::teal, theme::red, theme::purple};
}

// The greeting is left active while the training path beside it starts inactive. TrainingScript
// gets the canvas groups of both.
void buildGreeting(Object& dock, TrainingScript& training) {
    Object& greeting = dock.addChild("greeting").stretched();
    training.Recommendad_panal = greeting.add<CanvasGroup>(0);
    ui::image(greeting.addChild("portrait").at(-350, 6), "characters/zarel_portrait");
    ui::label(greeting.addChild("text").at(130, 84).sized(680, 90), "Today's training is ready!",
              {.size = 52, .bold = true});
    training.btnRecommendad =
        ui::button(greeting.addChild("start").at(130, -46).sized(440, 140), "Start", theme::green, "play");
}

void buildTrainingPath(Object& dock, TrainingScript& training) {
    Object& path = dock.addChild("path").stretched({40, 40, 24, 36}).inactive();
    training.Training_panal = path.add<CanvasGroup>(0);
    // Starts with no width at the left edge and is fitted to its row, so it grows to the right as
    // games are added.
    Object& content = path.addChild("content").anchored(anchor::left).pivoted(anchor::left).sized(0, 300);
    ui::row(content, -30).fitsWidth = true;
    training.TrainingGames = content.addChild("games").sized(0, 300);
    ui::row(training.TrainingGames, 0).fitsWidth = true;
    // Added after the games, so the trophy ends the row however many games there are.
    ui::image(content.addChild("goal").sized(130, 300).addChild("trophy").at(0, 56).sized(130, 130),
              "ui/trophy");
    path.add<Mask>();
    path.add<ScrollView>(content, ScrollView::Axis::Horizontal);
    training.m_GameBG = "home/training_tile";
}

Object& buildTrainingPage(Object& home) {
    Object& dock = home.addChild(trainingPanel).anchored(anchor::bottom).pivoted(anchor::bottom).inactive();
    // The dock's pivot is its bottom edge, so it stands right on the tab bar and reaches from 170
    // to 550.
    ui::panel(dock.at(0, tabBarHeight).sized(1064, 380));
    dock.add<Blocker>();
    TrainingScript& training = dock.add<TrainingScript>();
    buildGreeting(dock, training);
    buildTrainingPath(dock, training);
    return dock;
}

/// A home page that covers the map with a titled, scrolling list.
struct ListPage {
    ListPage(Object& home, GameuiManager& pages, std::string name, std::string heading)
        : page(home.addChild(std::move(name)).inactive()), sheet(page.addChild("sheet")) {
        ui::sheet(page, layer::canvas);
        sheet.anchorMin = anchor::bottom;
        sheet.anchorMax = anchor::top;
        // The sheet is stretched from bottom to top, so its height is relative to the page: 260
        // less, with the centre moved up by 40. That leaves 170 free below for the tab bar and 90
        // above.
        ui::panel(sheet.at(0, (tabBarHeight - 90) / 2).sized(1040, -tabBarHeight - 90));
        list = ui::scrollList(sheet.addChild("list").stretched({56, 56, 130, 64})).content();
        title = ui::ribbon(sheet.addChild("title").anchored(anchor::top).at(0, -30).sized(700, 180), heading);
        // Closing a list does not leave the home view; it goes back to the daily training.
        ui::iconButton(sheet.addChild("close").anchored(anchor::topRight).at(-76, -30), "close", theme::red)
            .onClick.add(pages, [&pages] { pages.ActivateDesieredPanel(trainingPanel); });
    }

    Object& page;
    Object& sheet;
    Ref<Object> list;
    Ref<Text> title;
};

Object& buildActivitiesPage(Object& home, GameuiManager& pages) {
    const ListPage page(home, pages, GameuiManager::activitiesPanel, "Activities");
    Object& toggle = page.sheet.addChild("toggle").anchored(anchor::topLeft).at(76, -30);
    ui::iconButton(toggle, "chart", theme::blue).onClick.add(pages, &GameuiManager::btnToggle);
    // The button's own icon serves as the closed state, so it can be looked up only after
    // iconButton has made it. The open icon starts inactive, in line with isbtnToggle being false.
    pages.imgToggleClose = toggle.child("icon");
    pages.imgToggleOpne = toggle.addChild("open icon").at(0, 6).sized(68, 68).inactive();
    ui::icon(pages.imgToggleOpne, "undo");

    // The script sits on the manager and not on the page, so hiding the page does not deactivate
    // it.
    ActivitiesScript& activities = pages.object().add<ActivitiesScript>();
    activities.ChapterColor = chapterColors();
    activities.ChapterContainer = page.list;
    // The copy turns the table's character pointers into strings, which is what lets + join the
    // paths below.
    for (const std::pair<std::string, std::string> game : tileColors)
        activities.m_DetailsToFill.push_back(
            {game.first, "game_icons/" + game.first, "home/tile." + game.second});
    return page.page;
}

Object& buildChaptersPage(Object& home, GameuiManager& pages, const CardHooks& cards) {
    // The page's object takes its name from the constant that the tab uses too. The visible
    // heading is separate and can change freely.
    const ListPage page(home, pages, GameuiManager::chaptersPanel, "Chapters");
    ChapterListController& chapters = page.page.add<ChapterListController>();
    chapters.m_ChapterListParentGO = page.list;
    chapters.m_CurrentLevelText = page.title;
    chapters.chapterColors = chapterColors();
    chapters.cardPicture = cards.picture;
    // Added once the list controller has its container, title and colours.
    page.page.add<ChapterJson>();

    // The way back from one topic's map.
    page.list->parent()->stretched({56, 56, 130, 220});
    Object& wholeMap = page.sheet.addChild("whole map").anchored(anchor::bottom).at(0, 134).sized(600, 140);
    // LevelJson drops a stored topic as soon as it has used it, so a later load of the map asks
    // for no topic.
    ui::button(wholeMap, "The whole map", theme::teal, "map").onClick.add(wholeMap, [] { scene().reload(); });
    return page.page;
}

void buildTabs(Object& home, GameuiManager& pages) {
    Object& bar = home.addChild("tabs").spanning(0, tabBarHeight).pivoted(anchor::bottom);
    ui::box(bar, theme::paper, 0);
    ui::box(bar.addChild("rim").spanning(1, 8), theme::sand, 0);
    bar.add<Blocker>();
    // Starts at scale 0 and fully transparent, so it is not seen until the manager animates it.
    pages.m_RippleEffct =
        ui::image(bar.addChild("ripple").sized(260, 260).scaled(0), "ui/dot", theme::orange.withAlpha(0));

    // The page name becomes the tab's object name and is kept as a pointer by the click handler,
    // so it must be a constant that outlives this function.
    const auto addTab = [&](const char* page, std::string text, std::string_view icon, float x) {
        Object& tab = bar.addChild(page).at(x, 0).sized(330, 160);
        ui::icon(tab.addChild("icon").at(0, 28).sized(76, 76), icon, pages.m_DefalutColor);
        ui::label(tab.addChild("label").at(0, -42).sized(320, 64), std::move(text), {.bold = true});
        Button& button = tab.add<Button>();
        button.onClick.add(pages, [&pages, page] { pages.ActivateDesieredPanel(page); });
        pages.m_Buttons.push_back(button);
    };
    // The tabs are 330 wide and 340 apart, which leaves 10 between neighbours.
    addTab(trainingPanel, "Training", "dumbbell", -340);
    addTab(GameuiManager::activitiesPanel, "Activities", "grid", 0);
    addTab(GameuiManager::chaptersPanel, "Chapters", "book", 340);
}

// Builds what belongs to the home view under one object, so that the manager can show or hide it
// as a whole.
void buildHome(Object& canvas, GameuiManager& pages, const CardHooks& cards) {
    Object& home = canvas.addChild("home").stretched().inactive();
    pages.homeView = home;
    home.addChild("ground").stretched().add<MapGround>();

    const auto corner = [&](std::string name, float x) -> Object& {
        return home.addChild(std::move(name)).anchored(anchor::topLeft).at(x, -85);
    };
    buildProfile(home, ui::iconButton(corner("profile", 95), "user", theme::blue));
    // The collection button exists only if the caller supplied something to open.
    if (cards.openCollection)
        ui::iconButton(corner("cards", 240), "cards", theme::purple).onClick.add(home, cards.openCollection);

    // The pages are built in the order listed, and all of them before the tabs that name them.
    pages.m_AllPages = {buildTrainingPage(home), buildActivitiesPage(home, pages),
                        buildChaptersPage(home, pages, cards)};
    buildTabs(home, pages);
}

} // namespace

// Services come first, so that they exist before the objects that use them. The manager comes
// before the home view, which stores references in it and adds a script to its object.
void buildMainScene(Scene& scene, const CardHooks& cards) {
    addServices(scene);
    Object& canvas = scene.canvas();
    buildBackdrop(canvas);
    Object& manager = canvas.addChild("manager");
    GameuiManager& pages = manager.add<GameuiManager>();
    buildHome(canvas, pages, cards);
    buildAccountPages(canvas, pages);

    Object& loading = buildLoadingPage(canvas, "loading").inactive();
    loading.add<LoadingScreen>();
    // The loading page has to be built by now, because the loader of the home data is given it
    // here.
    manager.add<ExtractHomePageJson>().LoadingPage = loading;
}

} // namespace tolvan
