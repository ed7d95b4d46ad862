#include "account/account_page.h"

#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "home/gameui_manager.h"

namespace tolvan {

void AccountPage::appear(std::initializer_list<Ref<InputField>> fields) {
    shownInFrame_ = gameTime().frame();
    for (InputField& field : fields)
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
    // One press of the key goes back one page, whichever of the two pages is updated first.
    if (previousPage && input().keyDown(Key::Escape) && gameTime().frame() != shownInFrame_)
        goBack();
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
