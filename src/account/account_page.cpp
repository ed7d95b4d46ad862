/*
 * Gives account pages their shared fade-in, back navigation and error messages. `appear` resets
 * the page's state, after which `update` acts on the back key and `lateUpdate` decides whether the
 * next press counts.
 */
#include "account/account_page.h"

#include "engine/scene/input.h"
#include "engine/tween/tween.h"
#include "home/gameui_manager.h"

#include <algorithm>

namespace tolvan {

void AccountPage::appear(std::vector<Ref<InputField>> fields) {
    fields_ = std::move(fields);
    takesBackKey_ = false;
    for (InputField& field : fields_)
        field.clear();
    CanvasGroup& group = object().get<CanvasGroup>();
    group.alpha = 0;
    tween::fade(group, 1, 0.3f);
    if (back)
        listen(back->onClick, &AccountPage::goBack);
}

void AccountPage::switchTo(Object& page) {
    object().setActive(false);
    page.setActive(true);
}

void AccountPage::update() {
    if (previousPage && takesBackKey_ && input().keyDown(Key::Escape))
        goBack();
}

void AccountPage::lateUpdate() {
    // Noted here for the next `update`, so an Escape that takes the focus from a field does not
    // also leave the page. With no fields the key counts.
    takesBackKey_ = std::ranges::none_of(fields_, [](const InputField& field) { return field.focused(); });
}

bool AccountPage::complain(std::string_view message) {
    if (!message.empty())
        GameuiManager::Instance->OpenValidationPanal(message);
    return !message.empty();
}

bool AccountPage::showError(const Json& answer) {
    if (answer.has("error"))
        GameuiManager::Instance->OpenValidationPanal(answer["error"].text());
    return answer.has("error");
}

} // namespace tolvan
