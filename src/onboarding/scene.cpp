/*
 * Builds the first-run scene: the frame with its start pages, the guide, the sign-up sheets, the
 * demo's ending and the conversion game. Control then moves by activating objects: the end of the
 * welcome dialogue wakes the guide, the end of its bubbles shows the level details and frees the
 * play button, and both a win and a loss lead to the mobile-number sheet. The builder's order
 * matters, because later steps read references that earlier ones have filled in.
 */
#include "onboarding/scene.h"

#include "account/phone_sheets.h"
#include "frame/dialogue/dialogue_system.h"
#include "frame/dialogue/speech_bubble_panel.h"
#include "frame/dialogue/speech_bubble_script.h"
#include "frame/effects/ui_effector.h"
#include "frame/effects/won_effect.h"
#include "frame/end/closing_dialogue.h"
#include "frame/end/try_again_ui.h"
#include "frame/level/extract_game_start_page.h"
#include "frame/level/level_flow.h"
#include "frame/level/menu_controller.h"
#include "games/conversion/conversion_game_controller.h"
#include "games/conversion/scene.h"
#include "onboarding/introducation_handller.h"
#include "onboarding/introduction_controller.h"
#include "services/android_back_button.h"
#include "services/layers.h"

namespace tolvan {
namespace {

// Parsed only at run time, by `SpawnTheDialogobject`, so the compiler catches no slip in the JSON.
// An entry may leave out the comment, as Quarn's entrance does.
constexpr const char* guideScript = R"({"character_dialogs": [
    {"character": {"name": "Zarel"}, "animation": "talk", "comment": "Here comes Quarn, my pupil."},
    {"character": {"name": "Quarn"}, "animation": "walk_in", "position": "right"},
    {"character": {"name": "Quarn"}, "animation": "talk", "comment": "Hello! Will you help me build a tower?"},
    {"character": {"name": "Zarel"}, "animation": "talk",
     "comment": "Drag each block to its place. The smallest number goes at the bottom."}]})";

/// The demo's win page: a cheer and a last dialogue, which leads on to the sign-up.
class DemoEnding : public Component {
public:
    Ref<Object> game;
    Ref<Object> signUp;

protected:
    // Relies on `game` and `signUp`, which `buildFirstRunScene` sets after adding the component.
    void onCreate() override {
        UIEFFECTOR::_JustFadeOut(0.3f, game);
        Object& cheer = scene().canvas().spawn(buildWonEffect);
        cheer.get<WonEffect>()._ChangeSpriteAcording(3);
        cheer.at(0, 384).setActive(true);
        DialogueSystem::Instance->m_completeddialogue = true;
        // The callback captures `this`, so it may run only while this component is alive.
        playClosingDialogue(*this, ExtractGameStartPage::Instance->GSPM.success_character_discussion,
                            "sucess", [this] { signUp->setActive(true); });
    }
};

/// The shipped level has no title and the child no record yet, so the pages say what the scene wants.
void dressStartPages(MenuController& menu) {
    Object& logo = menu.loadingPage().child("game icon");
    logo.sized(Sprite("ui/logo").size());
    menu.loadingPage().child("title").get<Text>().setText("Maths is an adventure");
    menu.replaceLevelNumber("Let's try!");
    Object& details = menu.levelDetails();
    details.child("panel/level/title").get<Text>().setText("Your first tower");
    details.child("panel/level/subtitle").get<Text>().setText("Stack the numbers, smallest at the bottom");
    details.child("panel/level/game icon").get<Image>().sprite = "game_icons/conversion";
    details.child("panel/level/stars").inactive();
    details.child("panel/record").inactive();
    // Stays hidden until the `_DialogEnds` listener in `addGuide` shows it.
    details.inactive();
}

/// The welcome dialogue is followed by the speech bubbles, and those by the start page.
void addGuide(Object& world, const Frame& frame) {
    // Kept inactive so that `IntroductionController::onStart`, and with it the first bubble, waits
    // for the end of the welcome dialogue.
    Object& guide = world.addChild("guide").inactive();
    IntroductionController& controller = guide.add<IntroductionController>();
    controller.jsonInput = guideScript;
    controller.playButton = frame.play;
    controller.dialogobjectPrefab = buildSpeechBubbles;
    guide.add<Introduction::InputManager>();
    guide.add<IntroductionBlockMovementHandler>();

    // `guide` is itself a reference, so the capture leads to the object in the world and stays
    // valid after this function returns, for as long as that object lives.
    DialogueSystem::_OnFinishDailogue.add(guide, [&guide](const std::string&) { guide.setActive(true); });
    // `frame` is captured by value because the builder's local `Frame` is long gone when the
    // bubbles end.
    SpeechBubbleScript::_DialogEnds.add(guide, [frame] {
        frame.menu->levelDetails().setActive(true);
        frame.play->interactable = true;
    });
}

Button& addWonButton(Object& canvas) {
    Object& object = canvas.addChild("finish").anchored(anchor::bottomRight).pivoted(anchor::bottomRight);
    // With `layer::dialogue` at 600 the button is drawn at 605, above the dialogue it ends and
    // below the cards at 650.
    object.at(-theme::margin, 50).sized(400, 140).onLayer(layer::dialogue + 5).inactive();
    Button& button = ui::button(object, "Sign up", theme::green, "user");
    // The dialogue system is looked up at the tap, not while the scene is being built.
    button.onClick.add(button, [] { DialogueSystem::Instance->_Finish(); });
    return button;
}

void addSignUp(Object& canvas, IntroducationHandller& handler) {
    const PhoneSheet phone = buildPhoneSheet(canvas, AskName::No);
    // The same method that the back key reaches through `leave`, so both ways off this sheet
    // behave alike.
    phone.sheet.link("home", "Use e-mail instead").onClick.add(handler, &IntroducationHandller::goBack);
    handler.m_registerpanel = phone.sheet.page;
    handler.m_mobileno = phone.number;
    handler.m_register = phone.registerButton;

    const OtpSheet otp = buildOtpSheet(canvas);
    handler.m_otppanel = otp.sheet.page;
    handler.m_otp = otp.code;
    handler.m_verify = otp.verify;
    handler.m_backbutton = otp.back;
    phone.sheet.page.add<Fader>();
    otp.sheet.page.add<Fader>();

    const MessagePopUp message = buildMessagePopUp(canvas);
    // Hidden by its scale alone, so showing it means restoring the scale; activating it would
    // change nothing visible.
    handler.m_popup = message.page.scaled(0);
    handler.m_popuptext = message.text;
    handler.m_Closebutton = message.close;
}

/// The loss page's way home would lead to the Main scene, which knows only the e-mail sign-up.
void leadLossToSignUp(Object& lossPage, IntroducationHandller& handler) {
    handler.m_trypanel = lossPage;
    Button& home = lossPage.child("panel/buttons/menu").get<Button>();
    // The page's own listener has to go first, or one tap would run both it and the sign-up.
    home.onClick.remove(lossPage.get<TryAgainUI>());
    home.onClick.add(handler, &IntroducationHandller::_OpenSignUp);
}

} // namespace

void buildFirstRunScene(Scene& scene, const std::string& pushApplicationId) {
    IntroducationHandller& handler = scene.world().addChild("first run").add<IntroducationHandller>();
    handler.pushApplicationId = pushApplicationId;

    // The frame is asked for no win page, since `DemoEnding` takes that place below.
    Frame frame = buildFrame(scene, {.winPage = WinPage::None, .introduction = true});
    frame.menu->m_hintmode = GameHintMode::learning;
    frame.menu->object().get<AndroidBackButton>().leave = [&handler] { handler.goBack(); };
    dressStartPages(frame.menu);
    addGuide(scene.world(), frame);
    addSignUp(scene.canvas(), handler);

    // Inactive from the start, because `DemoEnding` needs its two references before its page is
    // shown.
    frame.winPage = scene.canvas().addChild("demo ending").inactive();
    DemoEnding& ending = frame.winPage->add<DemoEnding>();
    ending.game = frame.inGame->object();
    // Filled in by `addSignUp`, which therefore has to run earlier.
    ending.signUp = handler.m_registerpanel;
    leadLossToSignUp(frame.lossPage, handler);

    // Comes last, so that the game receives a frame whose win page is set and whose loss page
    // already leads to the sign-up.
    conversion::buildGame(scene, frame, addWonButton);
}

} // namespace tolvan
