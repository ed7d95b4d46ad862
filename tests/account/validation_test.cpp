/*
 * Checks the address rule and the form messages of the validation functions. Addresses are tried
 * by hand, then at random with a regular expression as the reference. The table at the end fixes
 * which message wins when several fields are wrong at once.
 */
#include "account/validation.h"

#include "engine/base/random.h"
#include "support/random_text.h"

#include <gtest/gtest.h>

#include <regex>

namespace tolvan::validation {
namespace {

TEST(Validation, RecognisesEmailAddresses) {
    // The last one passes because \w takes underscores and a lone dot will do before the "@".
    for (const char* good : {"a@b.cd", "first.last-1_x@my-school.org", "kid@school.co.in", ".@-.__"})
        EXPECT_TRUE(checkValidEmailId(good)) << good;
    // The first domain label holds no dot, and the parts after it have two or three characters:
    // "co.in" fits behind "school", but in "mail.school.org" the six letters of "school" do not.
    for (const char* bad : {"", "@b.cd", "a@b", "a@.cd", "a@b.c", "a@b.info", "a@mail.school.org", "a@b.cd.",
                            "a@b.c-d", "a+b@c.de", "a@b@c.de", " a@b.cd", "a@b.cd\n"})
        EXPECT_FALSE(checkValidEmailId(bad)) << bad;
    // A matcher that recurses for each character could exhaust the stack on these 400,002
    // characters.
    EXPECT_FALSE(checkValidEmailId(std::string(200'000, 'a') + "@" + std::string(200'000, 'b') + "!"));
}

TEST(Validation, AcceptsTheAddressesOfItsPatternAndNoOthers) {
    const std::regex pattern(R"(^([\w\.\-]+)@([\w\-]+)((\.(\w){2,3})+)$)");
    const std::vector<std::string> pieces = {"a",   "Z9",   "_",  ".",     "-", "@", "@x",
                                             ".cd", ".ind", ".c", ".info", "é", " ", "+"};
    Random random(1);
    int accepted = 0;
    for (int i = 0; i < 20'000; ++i) {
        const std::string text = randomText(random, pieces, 8);
        ASSERT_EQ(checkValidEmailId(text), std::regex_match(text, pattern)) << text;
        accepted += checkValidEmailId(text);
    }
    // Without enough accepted samples the comparison above would show agreement on rejections
    // alone.
    EXPECT_GT(accepted, 50);
}

// In {"bad", "pw", "PW"} both the address and the confirmation are wrong, and the address is
// reported. "YYYY-MM-DD" counts as no date chosen.
TEST(Validation, NamesOnlyTheFirstThingThatIsWrong) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {login({"", ""}), "Enter Email ID"},
        {login({"bad", ""}), "Enter Password"},
        {login({"a@b", "pw"}), "Enter Proper Email Id"},
        {login({"a@b.cd", "pw"}), ""},
        {signUp({"", "", ""}), "Enter Email Id"},
        {signUp({"bad", "pw", ""}), "Enter Confirm Password"},
        {signUp({"bad", "pw", "PW"}), "Enter Proper Email Id"},
        {signUp({"a@b.cd", "pw", "PW"}), "Password and Confirm Password Not Match"},
        {forgotPassword(""), "Enater Email Id"},
        {phoneSignUp("  ", "9876543210"), "Please Enter valid First Name"},
        {phoneSignUp("Asha", " "), "Please Enter valid Phone Number"},
        {otp(" "), "Please Enter an OTP that is sent to your mobile number."},
        {userForm({"Asha", "", "", "YYYY-MM-DD", "", ""}), "Enter Last Name"},
        {userForm({"Asha", "Rao", "", "YYYY-MM-DD", "", ""}), "Select Birth Date"},
        {userForm({"Asha", "Rao", "", "2015-01-02", "", ""}), "Enter Mobile Number"},
        {userForm({"Asha", "Rao", "", "2015-01-02", "", "१२३४५६७८९"}), "Enter Valid Mobile Number"},
        {userForm({"Asha", "Rao", "", "2015-01-02", "", "1234567890"}), ""},
    };
    for (const auto& [message, expected] : cases)
        EXPECT_EQ(message, expected);
}

} // namespace
} // namespace tolvan::validation
