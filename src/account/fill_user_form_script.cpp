/*
 * Runs the form that completes a new account. Activation resets the choices, fills the year wheel
 * and downloads the school standards; saving validates the form, keeps a copy in the settings and
 * sends it. An answer without an error opens the home screen, and one that is not an object shakes
 * the sheet.
 */
#include "account/fill_user_form_script.h"

#include "account/sheets.h"
#include "account/validation.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/storage/settings.h"
#include "engine/tween/tween.h"
#include "home/gameui_manager.h"
#include "services/api_helper.h"

namespace tolvan {

void FillUserFormScript::onActivate() {
    appear({FirstName, LastName, PhoneNumber});
    claim(Instance, *this);
    BirthDate->setText(std::string(validation::noBirthDate));
    // Clears the choice, so that FillUserForm can tell that no gender has been picked.
    GenderDropDown->select(-1);
    DatePickerPanal->setActive(false);
    SetStandardList();
    listen(btnFillUserForm->onClick, &FillUserFormScript::FillUserForm);
    listen(btnBirthDate->onClick, &FillUserFormScript::OpenDatePickerPanal);
    listen(btnBirthDatePanalOk->onClick, &FillUserFormScript::CloseDatePickerPanal);
    fillYearWheel();
}

// Lists 60 years, oldest first, so a year's index is 59 minus the age. If today is in 2024, the
// wheel runs from 1965 to 2024 and starts at index 59 - 10 = 49, which is 2014.
void FillUserFormScript::fillYearWheel() {
    constexpr int oldest = 59;
    constexpr int usualAge = 10;
    std::vector<std::string> years;
    for (int age = oldest; age >= 0; --age)
        years.push_back(std::to_string(gameTime().today().year - age));
    Year->setItems(years);
    Year->jumpTo(oldest - usualAge);
}

void FillUserFormScript::CloseDatePickerPanal() {
    DatePickerPanal->setActive(false);
    // Year first, for example "2014-03-07".
    BirthDate->setText(format("{}-{}-{}", Year->currentText(), Month->currentText(), Day->currentText()));
}

void FillUserFormScript::SetStandardList() {
    start(ApiHelper::downloadAPIData(ApiHelper::STANDARDS,
                                     [this](const std::string& json) { ExtractStandardList(json); }));
}

void FillUserFormScript::ExtractStandardList(const std::string& Status) {
    const Json answer = Json::parse(Status);
    standards_.clear();
    if (!answer.has("error"))
        readJson(answer[StandardModal::STANDARD], standards_);
    std::vector<DropDown::Item> items;
    // An item's id is the list's size before it is added: 0, 1, 2 and so on, matching the indexes
    // of standards_.
    for (const StandardModal& standard : standards_)
        items.push_back({standard.name, static_cast<int>(items.size())});
    StandardDropDown->setItems(std::move(items));
}

void FillUserFormScript::FillUserForm() {
    Modals::UserFillFormUploadModal form;
    form.first_name = FirstName->text();
    form.last_name = LastName->text();
    form.birth = BirthDate->text();
    form.mobile_number = PhoneNumber->text();
    if (complain(validation::userForm(form)))
        return;
    for (DropDown& choice : {GenderDropDown, StandardDropDown}) {
        if (!choice.selected()) {
            // A punch still running from an earlier click is stopped and the scale put back to 1,
            // so that repeated clicks do not add up.
            tween::killAll(choice.object());
            tween::punchScale(choice.object().scaled(1), 0.06f, 0.4f);
            return;
        }
    }
    form.sex = GenderDropDown->selected()->caption;
    form.standard_id = standards_.at(StandardDropDown->selected()->id).id;
    const std::string body = GameuiManager::CreateJson("user", toJson(form).print());
    // Saved before the request starts, so the form is kept even if sending fails.
    settings().setString(savedFormKey, body);
    CallApiForFillData(body);
}

void FillUserFormScript::CallApiForFillData(const std::string& Data) {
    start(sendForm(Data));
}

// Takes the body by value, because the coroutine can outlive the caller's string.
Task FillUserFormScript::sendForm(std::string body) {
    // Without a connection there is no callback, and the answer stays empty.
    std::string answer;
    const ApiHelper::Callback keep = [&answer](const std::string& json) { answer = json; };
    co_await ApiHelper::FillFormApiCall(ApiHelper::FILL_FORM, body, keep);
    ExtractUserFormData(answer);
}

void FillUserFormScript::ExtractUserFormData(const std::string& json) {
    const Json answer = Json::parse(json);
    if (showError(answer))
        return;
    if (!answer.isObject())
        return shakeSheet(object());
    GameuiManager::Instance->OpenHomeScreen();
}

} // namespace tolvan
