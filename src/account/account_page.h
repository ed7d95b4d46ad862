#pragma once

#include "engine/json/json.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace tolvan {

/// What the account pages have in common. A request in flight is lost when its page is hidden.
class AccountPage : public Component {
public:
    /// Where the back key leads, and the back button if the page has one.
    Ref<Object> previousPage;
    Ref<Button> back;

protected:
    /// Fades the page in and empties its fields. Call it in `onActivate`.
    void appear(std::vector<Ref<InputField>> fields);
    void switchTo(Object& page);
    virtual void goBack() { switchTo(previousPage); }
    void update() override;
    void lateUpdate() override;

    /// Shows a check's message, if there is one, and says whether there was.
    static bool complain(std::string_view message);
    /// The same for the "error" of an answer.
    static bool showError(const Json& answer);

private:
    std::vector<Ref<InputField>> fields_;
    /// Clear while the back key is meant for the keyboard, or was for the page that has just left.
    bool takesBackKey_ = false;
};

} // namespace tolvan
