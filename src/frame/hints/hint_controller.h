#pragma once

#include "engine/ui/widgets.h"
#include "frame/hints/hint_structure.h"

namespace tolvan {

/// The hint scroll: unrolls, and types a hint line by line while the mentor speaks.
class HintController : public Component {
public:
    using _EventsCuston = Event<>;

    static inline Ref<HintController> Instance;

    /// The scroll starts to close: the game may go on.
    static inline _EventsCuston _HintFinished;
    /// An end page is appearing, and its buttons should pop in.
    static inline _EventsCuston _PopupButtons;

    /// How far each roller moves when the scroll opens.
    static constexpr float rollerTravel = 325;

    /// What the next opening shows.
    HintStructure m_hintstructure;

    /// The scroll and its buttons, built before the controller.
    struct Parts {
        CanvasGroup& group;
        /// Keeps touches from the game from the moment a hint is asked for.
        Blocker& blocker;
        Object& m_hintscroll;
        Object& m_upper;
        Object& m_lower;
        /// Shines behind the mentor while he speaks.
        Object& zarelGO;
        Text& m_hinttext;
        Button& m_next;
        Button& m_privious;
        Button& m_finish;
        Button& m_skip;
        Button& m_bluedot;
    };

    explicit HintController(const Parts& parts);

    static void _NotyfyOnHintFinish() { _HintFinished.raise(); }
    static void _NotyFyOnPopUpButtons() { _PopupButtons.raise(); }

    /// Reads the key "hint_structure" of a question.
    static HintStructure parseJsonObject(const Json& q);

    /// Mind the name: true when there is nothing to show. Call `hasHint` instead.
    bool _HintAvailable() const;
    /// The structure handed over last has something to show.
    bool hasHint() const { return !_HintAvailable(); }
    void _OpenHint();
    void _OpenHint(HintStructure m_h);
    /// From `_OpenHint` until `_HintFinished`.
    bool isOpen() const { return blocker_->enabled(); }
    /// Takes the scroll away at once, without `_HintFinished`.
    void dismiss();

protected:
    void onCreate() override;

private:
    Task _HintOpennAnimation();
    Task _TypeWriterEffect();
    Task _CloseHint();
    void showPage(int page);
    void stopLine();
    void offerNextMove();
    void hideMoves();
    void rollUp();
    void _NextButton() { showPage(m_curruntpage + 1); }
    void _PriviousButton() { showPage(m_curruntpage > 0 ? m_curruntpage - 1 : 0); }
    void _SkipMethod();
    void _FinishMethod();
    void _BlueDotMethod();

    Ref<CanvasGroup> group_;
    Ref<Blocker> blocker_;
    Ref<Object> m_hintscroll, m_upper, m_lower, zarelGO;
    Ref<Text> m_hinttext;
    Ref<Button> m_next, m_privious, m_finish, m_skip, m_bluedot;

    /// The open hint's pages that have lines. The game may set the next hint meanwhile.
    std::vector<Pages> pages_;
    int m_curruntpage = 0;
    int m_curruntline = 0;
    TaskHandle typing_;
};

/// The scene's hint scroll.
inline HintController& hints() {
    return HintController::Instance;
}

Object& buildHintScroll(Object& canvas);

} // namespace tolvan
