#pragma once

#include "engine/scene/component.h"
#include "frame/hints/hint_structure.h"

namespace tolvan::purchasing {

struct PurchasingOptions {
    int id = 0;
    std::string answer;
    bool correct = false;
};

struct PurchasingQuestions {
    int id = 0;
    /// Typed out and spoken above the card.
    std::string question;
    std::string audio_url;
    /// What the card says.
    std::string title;
    /// The kind of question, which names its icon.
    std::string mode;
    HintStructure hint_structure;
    std::vector<PurchasingOptions> m_PurchasingOptionList;
};

struct PurchasingSections {
    PurchasingQuestions PQ;
};

/// A level's content, and the names of its document's keys.
struct PurchasingJsonMoedl {
    using Key = std::string_view;
    static constexpr Key GAMEID = "id", GAMENAME = "title", SECTIONS = "sections";
    static constexpr Key ID = "id", QUESTIONS = "question", AUDIO_URL = "audio_url", TITLE = "title",
                         MODE = "mode";
    static constexpr Key OPTIONS = "options", OPTIONID = "id", ANSWER = "answer", RIGHTANSWER = "correct";

    std::vector<PurchasingSections> PS;
};

/// Reads the game's content when the frame announces the level.
class PurchasingJson : public Component {
public:
    static inline Ref<PurchasingJson> Instance;

    PurchasingJsonMoedl PJM;
    /// The content's own id, under which the result is uploaded.
    int m_GameID = 0;

protected:
    void onCreate() override { claim(Instance, *this); }
    void onActivate() override;

private:
    void FeedDataByJson();
    void GetJsonData(const Json& tree);
};

/// The level's questions, in playing order.
inline const std::vector<PurchasingSections>& sections() {
    return PurchasingJson::Instance->PJM.PS;
}

} // namespace tolvan::purchasing
