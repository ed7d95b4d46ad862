/*
 * Prepares each scene's shared services and keeps the marks of who is using the app. A scene's
 * builder calls addServices, which reuses the kept sound hub and connection panel or builds them,
 * then puts them back to their resting state.
 */
#include "services/services.h"

#include "engine/scene/scene.h"
#include "engine/storage/credentials.h"
#include "engine/storage/settings.h"
#include "services/api_helper.h"
#include "services/constant_helper.h"
#include "services/no_internet.h"
#include "services/sound_manager.h"

namespace tolvan {

void loadFirstRunScene() {
    scene().load("newintroduction");
}

void finishFirstRun() {
    settings().setString(settingsKey::firstFlow, "Done");
}

bool firstRunFinished() {
    return settings().getString(settingsKey::firstFlow) == "Done";
}

void addServices(Scene& scene) {
    ApiHelper::_OnAuthError.add(scene.world(), [] {
        // Kept, the dead token would bounce the child off the Main scene and its login page for ever.
        settings().remove(ConstantHelper::AUTH_TOKEN);
        ApiHelper::resetToken();
        loadFirstRunScene();
    });
    if (!SoundManager::Instance)
        addSoundManager(scene.kept());
    if (!NoInternet::Instance)
        addNoInternet(scene.kept());
    // Both references are set by now, whether the objects were just built or kept from an earlier
    // scene.
    SoundManager::Instance->speakerPosition = SoundManager::usualSpeakerPosition;
    NoInternet::Instance->_DeActiveNoInternetPanel();
}

void deleteAllSettings() {
    settings().clear();
    settings().save();
    // The password lives outside the settings, so clearing those does not remove it.
    credentials().remove(ConstantHelper::PASSWORD);
    ApiHelper::resetToken();
    // Raised last, so that listeners find the stored data already gone.
    _OnSettingsDeleted.raise();
}

} // namespace tolvan
