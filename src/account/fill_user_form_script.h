#pragma once

#include "account/account_page.h"
#include "account/standard_modal.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/snap_wheel.h"
#include "services/constant_helper.h"

namespace tolvan {

/// The user form: name, birth date, gender, school standard and mobile number.
class FillUserFormScript : public AccountPage {
public:
    /// The setting that keeps the last form sent until the server has a standard for the child.
    static constexpr const char* savedFormKey = settingsKey::fillFormData;

    static inline Ref<FillUserFormScript> Instance;

    Ref<InputField> FirstName;
    Ref<InputField> LastName;
    Ref<InputField> PhoneNumber;
    Ref<Text> BirthDate;
    Ref<DropDown> GenderDropDown;
    Ref<DropDown> StandardDropDown;
    Ref<Button> btnFillUserForm;
    Ref<Button> btnBirthDate;
    Ref<Button> btnBirthDatePanalOk;
    Ref<Object> DatePickerPanal;
    Ref<SnapWheel> Day;
    Ref<SnapWheel> Month;
    Ref<SnapWheel> Year;

    void OpenDatePickerPanal() { DatePickerPanal->setActive(true); }
    void CloseDatePickerPanal();
    void FillUserForm();
    void CallApiForFillData(const std::string& Data);

protected:
    void onActivate() override;

private:
    void fillYearWheel();
    void SetStandardList();
    void ExtractStandardList(const std::string& Status);
    Task sendForm(std::string body);
    void ExtractUserFormData(const std::string& json);

    /// The ids of the drop-down's items are indexes into this.
    std::vector<StandardModal> standards_;
};

} // namespace tolvan
