#pragma once

#include "account/modals.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tolvan {

/// Shows the signed-in user's details, asked for whenever the home data arrives, and logs the user out.
class ProfileScript : public Component {
public:
    Ref<Text> m_first_name;
    Ref<Text> m_last_name;
    Ref<Text> m_Email_id;
    Ref<Text> m_Gender;
    Ref<Text> m_standard;
    Ref<Button> m_btnLogOut;
    /// The part that can be opened and closed; this component is active all the while.
    Ref<Object> sheet;

    void LoadProfile();
    void btnLogOut();

protected:
    void onActivate() override;

private:
    void show(const Modals::user& user);
    void ExtractMeData(const std::string& json);
    void ExtractLogOutData(const std::string& json);
};

} // namespace tolvan
