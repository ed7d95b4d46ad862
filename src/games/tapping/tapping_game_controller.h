#pragma once

#include "frame/frame.h"
#include "frame/level/level_flow.h"
#include "frame/play/countdown.h"
#include "games/tapping/fish.h"
#include "games/tapping/fish_details.h"
#include "games/tapping/results.h"
#include "games/tapping/section_controller.h"
#include "games/tapping/stillness.h"

namespace tolvan::tapping {

/// The rules: runs the sections against one timer and a stock of lives. Every three seconds of play a
/// tick adds to the score and releases a bubble.
class TappingGameController : public Component {
public:
    /// What the rules drive, built before them.
    struct Parts {
        Frame frame;
        const ExtractJsonScriptTipping& content;
        Stillness& stillness;
        sectionController& GamePlayFirstScreen;
        CanvasGroup& GamePlayScreen;
        CanvasGroup& BuboollsContainer;
        /// Builds a hidden bubble that answers to these rules.
        std::function<FishDetails&(Object& parent, TappingGameController& game)> BuboollsPrefeb;
        std::vector<Ref<FishMove>> BigFishies;
        LastFishiesAnimation& Fishies;
        /// Drifts round the first card.
        Object& particales;
        Hearts& LifeImages;
        /// Fills as the time passes, since lasting to its end wins.
        TimeBar TimerBar;
        Announcer& txtSpeedy;
        AudioClip m_startTapClip;
    };

    static inline Ref<TappingGameController> Instance;

    explicit TappingGameController(const Parts& parts);

    /// From the first section's start to the end of the level.
    bool m_IsGameRuning() const { return phase_ == Phase::InSection || phase_ == Phase::BetweenSections; }
    /// Whether the timer, the bubbles and the fish stand still.
    bool IsPause() const { return stillness_->holds(); }

    // For the bubbles.
    /// Records an answer given after that many seconds in view.
    void SetOptionData(int id, bool right, float seconds);
    /// Takes a life, and says whether that lost the level.
    bool CheckLifeCompleted();
    /// In the learning mode, opens the hint of the bubble that was released last.
    void explainMistake();
    FishMove& nextFish();
    /// Ends the section if all its bubbles have come and gone.
    void CheckQuestionisCompleted();

protected:
    void onCreate() override { claim(Instance, *this); }
    void onActivate() override;
    void update() override;

private:
    enum class Phase { BeforeFirstSection, InSection, BetweenSections, Ended };

    void OnPlayButton();
    Task StartGame();
    void tick();
    Task SetScore();
    void MoveObjectDisplay();
    int SetSpeedyScore(float seconds);
    int getRemainingLives() const { return LifeImages->left(); }

    Task _ShowHint(float delay);
    void _OnFinishHint();
    Task untilPlayGoesOn();

    Task FishEffect();
    void endLevel(Outcome outcome);
    Task GameEndCorutine();
    void SetGameEndPageData();
    void UploadGameData() const;
    void hideFreedFish();

    const std::vector<Sections>& sections() const { return content_->FM.Section; }

    Frame frame;
    Ref<const ExtractJsonScriptTipping> content_;
    Ref<Stillness> stillness_;
    Ref<sectionController> GamePlayFirstScreen;
    Ref<CanvasGroup> GamePlayScreen, BuboollsContainer;
    std::function<FishDetails&(Object& parent, TappingGameController& game)> BuboollsPrefeb;
    std::vector<Ref<FishMove>> BigFishies;
    Ref<LastFishiesAnimation> Fishies;
    Ref<Object> particales;
    Ref<Hearts> LifeImages;
    TimeBar TimerBar;
    Ref<Announcer> txtSpeedy;
    AudioClip m_startTapClip;

    Phase phase_ = Phase::BeforeFirstSection;
    Results results_;
    int questionno = 0;
    std::vector<Ref<FishDetails>> listBuboolls;
    /// The next bubble to release, and the next fish to free.
    std::size_t index = 0;
    std::size_t fishno = 0;
    /// The level's time, which runs only while a section is in play.
    std::optional<Countdown> countdown_;
    /// Seconds since the last tick.
    float m_Timer = 0;
    int TotalScore = 0;
    int speedyAnswers_ = 0;
    int speedyPoints_ = 0;
    int shownScore_ = 0;
    TaskHandle counting_;
    TaskHandle comingHint_;
};

} // namespace tolvan::tapping
