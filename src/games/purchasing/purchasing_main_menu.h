#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/button.h"

namespace tolvan::purchasing {

class ContentHandler;

/// What stands around the play: the play button that starts it, and the hints that interrupt it.
class PurchasingMainMenu : public Component {
public:
    Ref<Button> m_PlayButton;
    Ref<ContentHandler> game;
    AudioClip m_openHint;

    /// Opens the question's hint, and ends when the child has closed it.
    Task ShowHint();

protected:
    void onActivate() override;

private:
    void PlayButtonPressed();
    void _OnHintFinishes();
};

} // namespace tolvan::purchasing
