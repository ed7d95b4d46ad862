#pragma once

#include "engine/scene/component.h"
#include "frame/level/game_start_page_modal.h"

namespace tolvan {

/// Fetches the level that the child picked, keeps its details and announces it to the scene.
class ExtractGameStartPage : public Component {
public:
    using _Delegate_EventWithOutParameater = Event<>;
    using _DelegateEventWithPara = Event<const std::string&, const std::string&>;

    static inline Ref<ExtractGameStartPage> Instance;

    /// The level's area and practice mode; raised first.
    static inline _DelegateEventWithPara _OnThemeUpdated;
    /// The details are read and the hint mode is set: a game reads `GameJson` now.
    static inline _Delegate_EventWithOutParameater _OnJsonDowanLodAssingData;
    /// The game has its content, so Play may be pressed.
    static inline _Delegate_EventWithOutParameater _OnCurruntGameDataAssign;
    static inline _Delegate_EventWithOutParameater _OnStartParticleEffect;
    static inline _Delegate_EventWithOutParameater _OnDisableParticleEffect;

    GameStartPageModal GSPM;
    /// The game's own content as JSON text.
    std::string GameJson;
    std::vector<ContertReport> m_CR;
    int GameId = 0;
    /// The first-run scene brings its level along, and nothing is requested.
    bool m_introduction = false;

    static void _OnThemeChangeMethod(const std::string& theme, const std::string& gamemode) {
        _OnThemeUpdated.raise(theme, gamemode);
    }
    static void _Notyfy_OnJsonDataAssign() { _OnJsonDowanLodAssingData.raise(); }
    static void _Notyfy_OnLocalJsonDataAssign() { _OnCurruntGameDataAssign.raise(); }

    /// Takes the id, the score rules and the dialogues from a shipped level, and raises nothing.
    void _OfflineJson(const Json& json);

protected:
    void onCreate() override { claim(Instance, *this); }
    void onActivate() override;

private:
    void DownloadHomePageData();
    void onReply(const std::string& body);
    void ExtractStartPageJson(const Json& json);
    void readRulesAndDialogues(const Json& details, bool offline);
};

/// The score rules of the scene's level. Fails before the level has arrived.
inline const Score_algo& scoreRules() {
    return ExtractGameStartPage::Instance->GSPM.score_algo.value();
}

} // namespace tolvan
