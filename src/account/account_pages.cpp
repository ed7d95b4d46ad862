/*
 * Builds the account pages and the profile sheet out of FormSheet parts and gives their fields and
 * buttons to the scripts that run them. The finished pages are stored in GameuiManager, and the
 * scripts look them up there to switch from one to another. The build order matters, because a
 * page's script is given the previous page as an object that must already exist. The action
 * buttons are only stored here and get their listeners when their script is activated, while the
 * links between pages, the closing of the message pop-up and the opening and closing of the
 * profile are connected during the build.
 */
#include "account/account_pages.h"

#include "account/email_pages.h"
#include "account/fill_user_form_script.h"
#include "account/phone_pages.h"
#include "account/phone_sheets.h"
#include "account/profile_script.h"
#include "engine/base/format.h"

namespace tolvan {
namespace {

using Content = InputField::Content;

/// A front door: the logo above the sheet, and the two friends beside the title.
FormSheet welcomeSheet(Object& canvas, std::string name, std::string title) {
    const FormSheet sheet(canvas, std::move(name), std::move(title));
    // The paper moves down by 150 to leave room for the logo, which sits 320 above the middle of
    // the title.
    sheet.paper.at(0, -150);
    // The title is a child that the FormSheet constructor has already made, and it is found by its
    // name, so that name has to stay "title".
    Object& heading = sheet.paper.child("title").sized(470, 160);
    ui::image(heading.addChild("logo").at(0, 320), "ui/logo");
    // The portraits flank the title without touching it: half of its width is 235, and a portrait
    // 156 wide centred at 325 begins at 325 - 78 = 247, which leaves a gap of 12 on either side.
    ui::image(heading.addChild("zarel").at(-325, 4).sized(156, 156), "characters/zarel_portrait");
    ui::image(heading.addChild("quarn").at(325, 4).sized(156, 156), "characters/quarn_portrait");
    return sheet;
}

// Leaves the script's previousPage unset, because the login page does not exist yet;
// buildAccountPages sets it once it does.
Object& buildSignUp(Object& canvas, GameuiManager& pages) {
    const FormSheet sheet = welcomeSheet(canvas, "sign-up page", "Welcome!");
    SignUpScript& script = sheet.page.add<SignUpScript>();
    script.UserId = sheet.field("email", "E-mail", Content::Email, "mail");
    script.Password = sheet.field("password", "Password", Content::Password, "lock");
    script.ConfirmPassword = sheet.field("confirm", "Password again", Content::Password, "lock");
    script.btnSignUp = sheet.action("sign up", "Sign up");
    // The script has no field for this link, so its listener is added here once, unlike that of
    // btnSignUp, which the script adds in onActivate.
    sheet.link("phone", "Use a mobile number").onClick.add(script, &SignUpScript::openPhonePage);
    // This button goes to the manager and not to the script, and nothing is connected to it here.
    pages.m_LogInButton = sheet.link("log in", "I have an account");
    return sheet.page;
}

// Has no previous page and no back button: the sign-up, forgotten-password and reset pages lead
// here.
Object& buildLogin(Object& canvas) {
    const FormSheet sheet = welcomeSheet(canvas, "login page", "Welcome back!");
    LoginScript& script = sheet.page.add<LoginScript>();
    script.UserId = sheet.field("email", "E-mail", Content::Email, "mail");
    script.Password = sheet.field("password", "Password", Content::Password, "lock");
    script.btnLogin = sheet.action("log in", "Log in");
    script.btnForgetPassword = sheet.link("forgot", "I forgot my password");
    sheet.link("sign up", "I am new here").onClick.add(script, &LoginScript::OpenSignUpPage);
    return sheet.page;
}

// Adds the script to the sheet's page and gives it what going back needs: the page to return to
// and the button that does it. The previous page must be built already, since a reference to it is
// taken here.
template <class Script>
Script& addPageAfter(Object& previousPage, const FormSheet& sheet, Button& back) {
    Script& script = sheet.page.add<Script>();
    script.previousPage = previousPage;
    script.back = back;
    return script;
}

Object& buildForgotPassword(Object& canvas, Object& loginPage) {
    const FormSheet sheet(canvas, "forgot page", "Forgot your password?", "account/letter");
    auto& script = addPageAfter<ForgotPasswordScript>(loginPage, sheet, sheet.backButton());
    sheet.note("No worries! Type the e-mail address that you signed up with.");
    script.m_email = sheet.field("email", "E-mail", Content::Email, "mail");
    script.btnForgotPassword = sheet.action("continue", "Continue");
    return sheet.page;
}

Object& buildResetPassword(Object& canvas, Object& forgotPage) {
    const FormSheet sheet(canvas, "reset page", "A new password", "account/key");
    auto& script = addPageAfter<ResetPassword>(forgotPage, sheet, sheet.backButton());
    sheet.note("Pick one that is easy for you to remember and hard to guess.");
    script.m_password = sheet.field("password", "New password", Content::Password, "lock");
    script.btnResetPassword = sheet.action("save", "Save password");
    return sheet.page;
}

// Needs pages.SignUpPage to be set, as the phone page goes back to it. The two pages form a chain:
// sign-up, phone number, one-time code.
void buildPhonePages(Object& canvas, GameuiManager& pages) {
    const PhoneSheet phone = buildPhoneSheet(canvas, AskName::Yes);
    auto& signUp = addPageAfter<RegisterScript>(pages.SignUpPage, phone.sheet, phone.sheet.backButton());
    signUp.mFirstName = phone.firstName;
    signUp.mPhoneNumber = phone.number;
    signUp.mRegisterButton = phone.registerButton;
    // Stored before the code page is built, because that page takes pages.phonePage as its
    // previous page.
    pages.phonePage = phone.sheet.page;

    const OtpSheet otp = buildOtpSheet(canvas);
    auto& check = addPageAfter<OTPVarification>(pages.phonePage, otp.sheet, otp.back);
    check.inOTP = otp.code;
    check.verifyButton = otp.verify;
    pages.OTPPanel = otp.sheet.page;

    // They hide the login page, which their requests switch on.
    for (Object& page : {pages.phonePage, pages.OTPPanel})
        buildBackdrop(page).setSiblingIndex(0);
}

// Gives the texts from "01" to `last`, so 12 ends with "12" and the text for a number is at index
// number - 1. Zero gives an empty list. The leading zero carries over into the birth date, which
// is put together from the wheels' texts.
std::vector<std::string> twoDigitsUpTo(int last) {
    std::vector<std::string> texts;
    for (int number = 1; number <= last; ++number)
        texts.push_back(format("{:02}", number));
    return texts;
}

// The picker is a hidden child of the form page and holds no logic: the form script shows it,
// hides it and reads its wheels. It is added after the form's own lines.
void buildDatePicker(Object& page, FillUserFormScript& form) {
    Object& picker = page.addChild("date picker").inactive();
    ui::sheet(picker, mainLayer::dialog);
    Object& body = picker.addChild("body").sized(920, 1120);
    ui::panel(body);
    ui::ribbon(body.addChild("title").anchored(anchor::top).at(0, -24), "Your birthday");
    // Builds one column, a heading with a wheel below it that is five rows high. The columns are
    // 264 apart and 244 wide, so 20 stays free between two of them.
    const auto wheel = [&](const char* name, const char* heading, float x, int last) -> SnapWheel& {
        ui::label(body.addChild("heading").at(x, 385).sized(240, 70), heading, {.bold = true});
        return ui::wheel(body.addChild(name).at(x, 40).sized(244, 5 * SnapWheel::rowHeight),
                         twoDigitsUpTo(last));
    };
    form.Day = wheel("day", "Day", -264, 31);
    form.Month = wheel("month", "Month", 0, 12);
    // The year wheel starts without items, because the years depend on today's date; fillYearWheel
    // sets them whenever the form is activated.
    form.Year = wheel("year", "Year", 264, 0);
    form.btnBirthDatePanalOk =
        ui::button(body.addChild("ok").at(0, -390).sized(440, 150), "OK", theme::green);
    form.DatePickerPanal = picker;
}

Object& buildUserForm(Object& canvas, Object& signUpPage) {
    const FormSheet sheet(canvas, "form page", "Tell us about you", "account/form");
    auto& form = addPageAfter<FillUserFormScript>(signUpPage, sheet, sheet.backButton());
    form.FirstName = sheet.field("first name", "First name", Content::Text, "user");
    form.LastName = sheet.field("last name", "Last name", Content::Text, "user");
    form.PhoneNumber = sheet.field("number", "Mobile number", Content::Digits, "phone");

    // The birth date is not typed, so this line is drawn to look like an input field but is one
    // large button that opens the date picker.
    Object& birth = sheet.line("birth date");
    ui::box(birth, theme::sand);
    // The white face is inset by 5 on all sides and its corner radius is 5 smaller as well, so the
    // sand-coloured rim keeps the same width around the corners.
    ui::box(birth.addChild("face").stretched(Insets::all(5)), theme::white, theme::radius - 5);
    ui::icon(birth.addChild("icon").anchored(anchor::left).at(66, 0).sized(60, 60), "calendar",
             theme::purple);
    ui::label(birth.addChild("caption").stretched({.left = 124}), "Birthday",
              {.color = theme::softInk, .align = Align::Left});
    // Empty until FillUserFormScript::onActivate writes the text for a date not yet chosen.
    form.BirthDate =
        ui::label(birth.addChild("date").stretched({.right = 40}), "", {.size = 48, .align = Align::Right});
    form.btnBirthDate = birth.add<Button>();

    // The caption of the chosen item is what the form sends as the sex, so changing a caption
    // changes the data sent. The numbers are just the items' ids.
    form.GenderDropDown =
        ui::dropDown(sheet.line("gender"), "Gender", {{"Female", 0}, {"Male", 1}, {"Other", 2}}, "star");
    // Starts empty; the script fills it with the standards that it downloads on activation.
    form.StandardDropDown = ui::dropDown(sheet.line("standard"), "School standard", {}, "book");
    form.btnFillUserForm = sheet.action("save", "Let's go!");
    buildDatePicker(sheet.page, form);
    return sheet.page;
}

// Adds a row with a fixed caption on the left and returns the value's text on the right, which
// stays empty until ProfileScript::show writes to it.
Text& addDetail(const FormSheet& sheet, std::string name, std::string caption) {
    Object& line = sheet.line(std::move(name), 96);
    ui::box(line, theme::parchment, 28);
    ui::label(line.addChild("caption").stretched({.left = 32}), std::move(caption),
              ui::aligned(ui::caption, Align::Left));
    return ui::label(line.addChild("value").stretched({270, 32}), "", {.bold = true, .align = Align::Right});
}

} // namespace

void buildAccountPages(Object& canvas, GameuiManager& pages) {
    pages.SignUpPage = buildSignUp(canvas, pages);
    pages.LoginPage = buildLogin(canvas);
    // Closes the circle between the two front doors, which could not be done inside buildSignUp
    // because it runs before the login page is built.
    pages.SignUpPage->get<SignUpScript>().previousPage = pages.LoginPage;
    pages.ForgotPasswordPage = buildForgotPassword(canvas, pages.LoginPage);
    pages.ResetPasswordPage = buildResetPassword(canvas, pages.ForgotPasswordPage);
    pages.FillUserFormPage = buildUserForm(canvas, pages.SignUpPage);
    // Comes after the sign-up page is stored, which the phone page needs for its way back.
    buildPhonePages(canvas, pages);

    const MessagePopUp message = buildMessagePopUp(canvas);
    // The capture refers to the page object itself and not to the local `message`, which is gone
    // when the button is clicked.
    message.close.onClick.add(message.page, [&page = message.page] { page.setActive(false); });
    pages.ValidationPanal = message.page.inactive();
    pages.txtcontent = message.text;
}

void buildProfile(Object& home, Button& opener) {
    const FormSheet sheet(home, "profile page", "My profile", "characters/quarn_portrait");
    ui::box(sheet.page, theme::scrim, 0);
    // The script sits on the home object and not on the sheet, so it can hear that the home page's
    // data has loaded while the sheet is hidden.
    ProfileScript& profile = home.add<ProfileScript>();
    profile.sheet = sheet.page;
    profile.m_first_name = addDetail(sheet, "first name", "First name");
    profile.m_last_name = addDetail(sheet, "last name", "Last name");
    profile.m_Email_id = addDetail(sheet, "email", "E-mail");
    profile.m_Gender = addDetail(sheet, "gender", "Gender");
    profile.m_standard = addDetail(sheet, "standard", "Standard");
    profile.m_btnLogOut =
        ui::button(sheet.line("log out", 150).sized(520, 150), "Log out", theme::orange, "logout");
    // Opening only shows the sheet. Its texts were filled earlier, when the home page's data
    // arrived, so no request starts here.
    opener.onClick.add(sheet.page, [&page = sheet.page] { page.setActive(true); });
    sheet.backButton().onClick.add(sheet.page, [&page = sheet.page] { page.setActive(false); });
}

} // namespace tolvan
