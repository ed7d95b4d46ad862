#pragma once

#include "engine/audio/audio_source.h"

namespace tolvan {

class Image;
class ParticleSystem;
class Text;

/// The app's one sound hub: effects, music, and voice clips streamed while the mentor's portrait shows.
/// It lives from the first scene to the end of the run, so what it plays carries on across scene loads.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> Instance;
    /// Set by the game frame, which knows the hint mode.
    static inline bool (*isPracticeMode)() = nullptr;

    Ref<AudioSource> m_oneShotAudioSource;
    /// The score-counting and writing loops.
    Ref<AudioSource> m_LoopAUdioSource;
    Ref<AudioSource> _secondaryAudioSource;
    Ref<AudioSource> _voiceAudioSource;
    /// Music.
    Ref<AudioSource> m_loopedaudiosource;

    Ref<Image> _speakingZarel;
    /// Sparkles round the portrait, which come and go with it.
    Ref<ParticleSystem> _fireAnim;
    /// Shown in place of the portrait by the voice that was given it.
    Ref<Object> _zarelGO;
    /// The portrait's centre, from the top left of the canvas. A scene that needs the corner moves it.
    static constexpr Vec2 usualSpeakerPosition{100, -330};
    Vec2 speakerPosition = usualSpeakerPosition;

    AudioClip m_tryAgainClip{"ui/try_again"};
    AudioClip m_pauseBlink{"ui/timer_blink"};
    AudioClip m_gameWonClip{"ui/game_won"};
    AudioClip m_scoreCountingClip{"ui/score_counting"};
    AudioClip m_CollectingEffect{"ui/collect"};
    AudioClip m_GameEndLeaderBoard{"ui/dialogue_end"};
    AudioClip m_EachStar{"ui/each_star"};
    AudioClip m_star_1{"ui/star_1"};
    AudioClip m_star_2{"ui/star_2"};
    AudioClip m_star_3{"ui/star_3"};
    AudioClip m_Claps{"ui/claps"};
    AudioClip m_introclip{"music/intro"};
    AudioClip m_introgameplayclip{"music/gameplay"};
    AudioClip m_prcticegameplayclip{"music/practice"};
    AudioClip m_hintloopedclip{"music/hint"};
    AudioClip m_writingclip{"ui/writing"};
    AudioClip m_succesclip{"music/success"};
    AudioClip m_faliurclip{"music/failure"};
    AudioClip m_levelpopup{"ui/level_popup"};
    AudioClip m_levelpopupplay{"ui/level_play"};
    AudioClip m_uiclosepopup{"ui/close"};
    AudioClip m_hintopneclip{"ui/hint_open"};
    AudioClip m_victorycardopen{"ui/cards_open"};
    AudioClip m_uidisutionclip{"ui/next"};
    AudioClip m_playbuttonclip{"ui/play"};
    AudioClip m_discutionskiped{"ui/skip"};
    AudioClip m_swordstrikeclip{"ui/strike"};

    SoundManager() { claim(Instance, *this); }

    /// Cuts off the last clip played this way.
    void _PlayOneShotClip(const AudioClip& playthis);
    /// The same on the secondary source; the number means nothing.
    void _PlayOneShotClip(const AudioClip& playthis, int a);
    /// Plays over everything else, after `delay` scaled seconds.
    void _PlaySingleClip(const AudioClip& playthis, float delay);
    void _StarSound(int stars);

    void _PlayPauseBlinkAudio() { _PlayOneShotClip(m_pauseBlink, 1); }
    void _PlayGameWonAudio() { _PlayOneShotClip(m_gameWonClip, 1); }
    void _PlayTryAgainPanelSound() { _PlayOneShotClip(m_tryAgainClip, 1); }
    void _CommonButtonSound() { _PlayOneShotClip(m_uiclosepopup, 1); }

    void _PlayLoopSound() { m_LoopAUdioSource->play(m_scoreCountingClip); }
    void _StopLoopSound() { m_LoopAUdioSource->pause(); }
    void _PlayWritingSound() { m_LoopAUdioSource->play(m_writingclip); }
    void _StopWritingSound() { m_LoopAUdioSource->stop(); }

    void _PlayIntroSound() { m_loopedaudiosource->play(m_introclip); }
    void _PlayGameplayLoopedSound();
    void _PlaySuccessLoopedAudio() { m_loopedaudiosource->play(m_succesclip); }
    void _PlayFailedLoopedAudio() { m_loopedaudiosource->play(m_faliurclip); }
    void _HintMusicPlay() { m_loopedaudiosource->play(m_hintloopedclip); }

    /// An optional "http://" or "https://", a host with a dot, and at least one more URL character.
    static bool IsValidURL(std::string_view URL);
    static bool validUrl(std::string_view _urlPath) { return IsValidURL(_urlPath); }

    /// A voice that cannot start playing within so many seconds is given up, so that a slow or hung
    /// download never holds up a question or a dialogue.
    static constexpr float longestVoiceWait = 5;

    /// Streams an MP3 in place of any earlier voice. An invalid URL does nothing.
    void StartVoiceAudio(const std::string& _urlPath, bool _displayZarel);
    void StartVoiceAudio(const std::string& _urlPath, bool _displayZarel, Ref<Object> m_zarelGO);
    /// The same, ending when the clip's length has passed, or when it turns out that it will not play.
    Task StartVoiceAudioWait(std::string _urlPath, bool _displayZarel);
    /// Silences the voice, hides its speaker, and keeps one that is still downloading from starting.
    void StopVoiceAudio();

    /// Types a question while its voice plays and ends with the voice. Without one, shows it at once.
    Task setQuestionText(Ref<Text> quesText, std::string text, std::string _audioUrl);
    /// Appends a text letter by letter, until someone sets another.
    Task typeEffect(Ref<Text> quesText, std::string text);

protected:
    void onCreate() override;
    void lateUpdate() override;

private:
    Task playVoice(std::string url, Ref<Object> speaker);
    void showSpeaker(Ref<Object> speaker);
    void hideSpeaker();

    /// Counts the voices stopped or replaced, so that each can tell whether it is still wanted.
    unsigned voiceTurn_ = 0;
    TaskHandle latestVoice_;
    Ref<Object> shownSpeaker_;
};

/// Builds the hub with its sources and the portrait.
SoundManager& addSoundManager(Object& parent);

} // namespace tolvan
