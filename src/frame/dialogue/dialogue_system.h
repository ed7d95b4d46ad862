#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/dialogue/dialog_modal.h"
#include "frame/dialogue/outfit.h"

namespace tolvan {

class BubbleView;
class CharacterAnimation;
class CharacterViewer;

/// Plays the conversations between Zarel and Quarn before a level, after a win and after a loss. Put a
/// script into `m_dialogues`, open it, and go on when `_OnFinishDailogue` brings the mode back.
class DialogueSystem : public Component {
public:
    using _WIthParameater = Event<std::string>;

    static constexpr const char* m_menustate = "intro";
    static constexpr const char* m_successstate = "sucess";
    static constexpr const char* m_failedstate = "failed";

    static inline Ref<DialogueSystem> Instance;
    static inline _WIthParameater _OnStartDialogue;
    static inline _WIthParameater _OnFinishDailogue;

    /// The player's objects, built before it.
    struct Parts {
        Object& m_container;
        /// Each carries a `CharacterAnimation` and a `CharacterViewer`.
        Object& m_quarn;
        Object& m_zarel;
        Text& m_dialoguetext;
        /// Its object carries a `BubbleView`.
        Image& m_bublebg;
        Sprite m_rightsprite;
        Image& m_discussion_img;
        Button& m_next;
        Button& m_skip;
        Button& m_finish;
        /// May be absent.
        Ref<Button> m_home;
    };

    explicit DialogueSystem(const Parts& parts);

    /// Shown with the last comment and hidden on closing. A game may put a button of its own here; what
    /// its press does is then up to the game.
    Ref<Button> m_finish;
    /// When set, Home leaves through this, so that a result can be uploaded first.
    std::function<void()> leaveForHome;

    DialogModal m_dialogues;
    int game_level_id = 0;
    bool offline = false;
    /// Set by the win page: openings then wait for the celebration.
    bool m_completeddialogue = false;

    static void _NotyfyOnDailogueStart(std::string state);

    /// Plays `m_dialogues` from its first comment. A script without comments finishes in the next frame.
    void _OpenDialogueSystem(std::string mode);
    void _AutoFinishAfterVictoryCards();

    void _NextComment();
    void _SkipComment();
    void _Finish();
    void _GoHome();

    Object& zarel() const { return *m_zarel; }
    Object& quarn() const { return *m_quarn; }

protected:
    void onCreate() override;
    void onActivate() override;
    void onStart() override;
    void onDeactivate() override;

private:
    /// Distances from the middle of the stage, in its units.
    static constexpr float m_rightpos = 1.5f;
    static constexpr float m_initialpos = 10;
    /// The animation that a comment is given when the pupil holds a bow.
    static constexpr std::string_view shootBow = "Aim Bow and then Shot Bow";

    static void _NotyfyOnDailogueDone(std::string state);

    Task _Open();
    Task finishUnplayed();
    void _SetpositionAndCharacter();
    void _ExicuteDialogue();
    Task _Tallk();
    Task _WallkCharacter();
    Task _WallkOutCharacter();
    void playSpeakerAnimation();
    Task StartDiscussionImage(std::string url);
    void StopDiscussionImage();
    void changeDialogue();
    void stopLine();
    void leave();
    void _Close();

    Task _SetupWeapon();
    void _SetWeopnColor(const CharacterDialog& comment, const Tints& colours, std::string_view weapon);
    void _SetCharacterPartAndColor(const CharacterDialog& comment);
    static void _PartsSetup(const CharacterDialog& comment, CharacterViewer& viewer);
    CharacterViewer* viewerOf(const CharacterDialog& comment) const;

    CharacterDialog& currentComment() { return m_dialogues.character_dialogs.at(m_commentno); }
    bool atLastComment() const { return m_commentno + 1 >= m_dialogues.character_dialogs.size(); }
    void report(std::string_view trigger_type) const;
    static void sendDialogueSystemClick(std::string_view trigger_type, int comment_index,
                                        std::string_view mode, int game_level_id, bool offline);

    Ref<Object> m_container;
    Ref<Object> m_quarn;
    Ref<Object> m_zarel;
    Ref<Text> m_dialoguetext;
    Ref<Image> m_bublebg;
    Sprite m_rightsprite;
    Ref<Image> m_discussion_img;
    Ref<Button> m_next;
    Ref<Button> m_skip;
    Ref<Button> m_home;

    Ref<CharacterViewer> m_quarnviewer;
    Ref<CharacterViewer> m_zarelviewer;
    Sprite m_leftsprite;

    std::string m_curruntmode;
    std::size_t m_commentno = 0;
    std::string m_curruntcomment;
    std::string m_current_audio_url;
    std::string m_current_image_url;
    /// Where a walk-in ends.
    float m_curruntxpos = -m_rightpos;
    Ref<Object> m_curruntch;
    Ref<CharacterAnimation> m_characteranim;

    /// The opening, or the current comment's talk or walk.
    TaskHandle m_currntienumrator;
    TaskHandle pictureTask_;
    TaskHandle typingTask_;
    /// True while the buttons are locked.
    bool m_buttoninput = true;
    bool m_loder = false;
    /// After a skip the scene shows no more pictures.
    bool skipped = false;
};

} // namespace tolvan
