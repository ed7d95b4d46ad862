/*
 * Works form widgets as a user would, by taps, typed text and keys, on a page that the fixture
 * builds afresh for each test. Fields and lists are added by short helpers, then found again by
 * object name through the player's methods. The tests cover what the widgets hold and also what
 * they share: the focus, the on-screen keyboard, pop-ups and the flags in `input()`.
 */
#include "engine/engine_fixture.h"
#include "engine/scene/input.h"
#include "engine/ui/form_widgets.h"
#include "engine/ui/widgets.h"

namespace tolvan {
namespace {

using Content = InputField::Content;

class FormTest : public EngineTest {
protected:
    // `page` has its own initialiser, so it exists by the time this body runs, although it is
    // declared last.
    FormTest() { ui::box(page.stretched(), theme::paper, 0); }

    InputField& addField(const char* name, float y, Content content = Content::Text, const char* icon = "") {
        return ui::inputField(page.addChild(name).at(0, y), name, content, icon);
    }

    DropDown& addList(float y, int count) {
        std::vector<DropDown::Item> items;
        // Ids start at 101 while the list's objects are named from item0, so "item10" is "Standard
        // 11" with id 111.
        for (int i = 1; i <= count; ++i)
            items.push_back({"Standard " + std::to_string(i), 100 + i});
        return ui::dropDown(page.addChild("standard").at(0, y), "Standard", items, "book");
    }

    void pressAll(std::initializer_list<const char*> names) {
        for (const char* name : names)
            press(name);
    }

    Object& page = canvas().addChild("page");
};

TEST_F(FormTest, AFieldEditsByCharactersAndOnlyWhileItHasTheFocus) {
    InputField& name = addField("name", 500);
    name.characterLimit = 8;
    std::vector<std::string> changes;
    name.onChange.add(page, [&](const std::string& text) { changes.push_back(text); });
    step();
    // Typed before any field has the focus, so it must leave no trace in `changes`.
    type("lost");
    press("name");
    // The invalid byte and the line break are dropped, and the tag is kept as plain text.
    type("<b>é\xFF\n₹");
    key(Key::Backspace);
    key(Key::Left);
    // The caret stands before the é and four of the eight characters are taken, so only 1234 fits.
    // The 7 after it finds no room and reports no change.
    type("123456");
    type("7");
    EXPECT_EQ(changes, (std::vector<std::string>{"<b>é₹", "<b>é", "<b>1234é"}));
    EXPECT_EQ(textOf("name/view/text"), "<b>1234é");
    EXPECT_FALSE(sees("name/view/placeholder"));

    page.setActive(false);
    EXPECT_FALSE(name.focused());
    EXPECT_FALSE(input().wantsText);
}

TEST_F(FormTest, TabAndEnterWalkThroughFieldsThatEachTakeTheirOwnKindOfText) {
    InputField& email = addField("email", 600, Content::Email);
    InputField& phone = addField("phone", 400, Content::Digits);
    InputField& password = addField("password", 200, Content::Password);
    std::string submitted;
    password.onSubmit.add(page, [&](const std::string& text) { submitted = text; });
    press("email");
    // The same text goes into each field: the email drops the space, the phone keeps only digits
    // and the password takes all five characters. The last Enter has no further field to go to, so
    // it submits.
    for (const Key ending : {Key::Tab, Key::Enter, Key::Enter}) {
        type("a 1@2");
        key(ending);
    }
    EXPECT_EQ(email.text(), "a1@2");
    EXPECT_EQ(phone.text(), "12");
    EXPECT_EQ(submitted, "a 1@2");
    EXPECT_EQ(textOf("password/view/text"), "•••••");
    EXPECT_FALSE(password.focused());
}

TEST_F(FormTest, LongTextScrollsToKeepTheCaretInTheBox) {
    InputField& email = addField("email", 500, Content::Email, "mail");
    press("email");
    type("a.very.long.address.that.cannot.fit@school.example.org");
    step();
    picture("form-long-text");
    const Rect view = find("email/view/text")->rect;
    const Object& caret = email.object().child("view/caret");
    EXPECT_NEAR(caret.position.x + caret.size().x, caret.parent()->size().x, 1);
    // Taps the first visible character. The text has 54 characters, so a "!" between 10 and 40
    // shows that the view had scrolled and that the caret left the end.
    tap({view.min.x + 1, view.centre().y});
    type("!");
    EXPECT_GT(email.text().find('!'), 10u);
    EXPECT_LT(email.text().find('!'), 40u);
}

TEST_F(FormTest, AFingerAloneCanTypeAndTheFieldStaysInView) {
    InputField& name = addField("name", -560, Content::Text, "user");
    InputField& phone = addField("phone", -760, Content::Digits, "phone");
    // Stops game time, so the keyboard has to work while the game is paused.
    gameTime().scale = 0;
    // The first letter is a capital without shift, the following ones are small, and shift brings
    // the capitals back for the K.
    pressAll({"name", "M", "i", "x", "backspace", "a", "space", "shift", "K"});
    picture("form-letters");
    pressAll({"symbols", "7"});
    picture("form-symbols");
    pressAll({"enter", "numbers/4", "numbers/0"});
    wait(0.5f);
    picture("form-numbers");
    EXPECT_EQ(name.text(), "Mia K7");
    EXPECT_EQ(phone.text(), "40");
    // Window y grows downwards, so the field's bottom edge lies above the keyboard's top.
    EXPECT_LT(find("phone")->rect.max.y, find("keyboard")->rect.min.y);

    press("hide");
    wait(0.5f);
    EXPECT_FALSE(sees("keyboard"));
    // The page is back in place: the field is 760 units below the centre at half a pixel each, and
    // 480 + 380 = 860.
    EXPECT_NEAR(find("phone")->rect.centre().y, 860, 0.5f);
}

TEST_F(FormTest, ATapOutsideClosesTheKeyboardAndStillPressesWhatItHit) {
    InputField& name = addField("name", -700);
    int clicks = 0;
    ui::button(page.addChild("send").sized(400, 130), "Send", theme::green).onClick.add(page, [&] {
        ++clicks;
    });
    press("name");
    wait(0.5f);
    // Read only after the wait, because the page may have moved to make room for the keyboard.
    const Vec2 button = find("send")->rect.centre();
    // A press held in place for 18 frames, so the click has to survive whatever the closing
    // keyboard does to the page meanwhile.
    drag(button, button, 0.3f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(name.focused());
}

TEST_F(FormTest, TheKeyboardGivesWayToOtherKeyboards) {
    addField("first", 500);
    addField("second", 300);
    press("first");
    waitFor("keyboard");
    // Text that does not come from the on-screen keys hides them, and they stay away when the
    // focus moves on. Pressing the field that already has the focus brings them back.
    type("real keys");
    EXPECT_FALSE(sees("keyboard"));
    press("second");
    wait(0.3f);
    EXPECT_FALSE(sees("keyboard"));
    press("second");
    waitFor("keyboard");

    input().hasScreenKeyboard = true;
    press("first");
    wait(0.5f);
    EXPECT_FALSE(sees("keyboard"));
    // The field still asks for text, although the keyboard on the page stays hidden.
    EXPECT_TRUE(input().wantsText);
}

TEST_F(FormTest, EscapeClosesWhatPoppedUpBeforeThePageSeesIt) {
    addField("name", 500);
    addList(300, 2);
    for (const auto& [widget, popUp] : {std::pair{"name", "keyboard"}, {"standard", "item0"}}) {
        press(widget);
        waitFor(popUp);
        key(Key::Escape);
        // The first Escape is used up by the pop-up; the second finds none open and reaches the
        // page.
        EXPECT_FALSE(input().keyDown(Key::Escape));
        wait(0.5f);
        EXPECT_FALSE(sees(popUp));
        key(Key::Escape);
        EXPECT_TRUE(input().keyDown(Key::Escape));
    }
}

TEST_F(FormTest, ALongListScrollsAndReopensAtItsChoice) {
    DropDown& standard = addList(-600, 12);
    int chosen = 0;
    standard.onChange.add(page, [&](const DropDown::Item& item) { chosen = item.id; });
    EXPECT_FALSE(standard.selected());
    press("standard");
    EXPECT_FALSE(canPress("item10"));
    // Drags the list up by five rows, which brings item10 into reach.
    drag(find("item5")->rect.centre(), find("item0")->rect.centre());
    press("item10");
    EXPECT_EQ(chosen, 111);
    EXPECT_EQ(textOf("standard/label"), "Standard 11");
    EXPECT_FALSE(sees("item10"));

    press("standard");
    picture("form-list");
    EXPECT_TRUE(canPress("item10"));
    // Emptying the items while the list is open must close it and clear the choice.
    standard.setItems({});
    step();
    EXPECT_FALSE(sees("item10"));
    EXPECT_FALSE(standard.selected());
}

TEST_F(FormTest, PopUpsGoWithTheirWidgetOrTheScene) {
    addList(300, 3);
    addField("name", 500);
    press("standard");
    page.child("standard").destroy();
    step();
    EXPECT_FALSE(sees("item0"));

    press("name");
    waitFor("keyboard");
    scene().load("other");
    step(2);
    EXPECT_FALSE(input().wantsText);
    // A listener left behind would let a pop-up of the old scene take the next Escape.
    EXPECT_FALSE(input().onDismiss.hasListeners());
}

} // namespace
} // namespace tolvan
