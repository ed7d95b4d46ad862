#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/contact.h"
#include "engine/ui/widgets.h"
#include "frame/play/play_clock.h"
#include "games/tapping/content.h"

namespace tolvan::tapping {

inline constexpr const char* bubbleTag = "bubool";

class TappingGameController;

/// An answer bubble. Activating it releases it, and however it fares it ends up hidden again.
class FishDetails : public Component {
public:
    struct Parts {
        /// The rules, which it tells of each answer and of its hiding.
        TappingGameController& game;
        const PlayClock& clock;
        Object& MainImage;
        /// The burst and the ring of a bubble that cost a life.
        Object& m_AnimateImage;
        Object& Circule;
        Object& tick;
        tolvan::Text& Text;
        Object& TopBorder;
        Object& BottomBorder;
        /// How long it takes from one border to the other, however high the screen is.
        float riseSeconds = 0;
        std::function<Object&(Object& parent)> EffectPrefeb;
        AudioClip m_rightClip, m_wrongClip;
    };

    explicit FishDetails(Parts parts);

    /// Given by the rules before its release.
    options option;

protected:
    void onActivate() override;
    void fixedUpdate() override;
    void update() override;
    void onDeactivate() override;

private:
    enum class State { Rising, Popped, Sinking };

    void ClickMe();
    void freeFish();
    void lose();
    Task AimateImageController();
    void leavePlay(State next);
    void HideMe();

    void onAreaEntered(const Contact& area);
    void reachSurface();
    void onBump(const Contact& other);
    void onParted(const Contact& other);
    /// How far its centre is above an object, in world units.
    float heightAbove(const Object& border) const;
    float worldRadius() const;

    Ref<TappingGameController> game_;
    Ref<const PlayClock> clock_;
    Ref<Object> MainImage, m_AnimateImage, Circule, tick;
    Ref<tolvan::Text> Text;
    Ref<Object> TopBorder, BottomBorder;
    float riseSeconds;
    std::function<Object&(Object& parent)> EffectPrefeb;
    AudioClip m_rightClip, m_wrongClip;

    State state_ = State::Rising;
    bool StartTimer = false;
    /// Seconds in view.
    float myTime = 0;
    /// World units that it sinks in a frame.
    float m_MultyPayer = 0;
    bool m_ICollided = false;
    Ref<Object> Effect;
};

} // namespace tolvan::tapping
