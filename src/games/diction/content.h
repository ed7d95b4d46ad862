#pragma once

#include "engine/scene/component.h"
#include "frame/hints/hint_structure.h"

namespace tolvan::diction {

/// A sentence's tip.
struct Hint {
    /// The sentence written correctly.
    std::string question;
    std::string solution;
    TOLVAN_FIELDS(question, solution)
};

/// One sentence to be judged.
struct DictionSections {
    /// Also names its row of the content report.
    int id = 0;
    std::string question;
    std::string audio_url;
    Hint hint;
    /// Whether it is correct as written.
    bool answer = false;
    HintStructure hint_structure;
    TOLVAN_FIELDS(id, question, audio_url, hint, answer, hint_structure)

    /// A tip that leaves the wording out changes nothing.
    const std::string& corrected() const { return hint.question.empty() ? question : hint.question; }
};

struct DictionModal : Component {
    static constexpr const char* CORRECT_COUNT = "correct_count";
    static constexpr const char* TIME = "time";
    static constexpr const char* SECTIONS = "sections";

    /// In playing order.
    std::vector<DictionSections> sections;
};

/// Reads the game's content when the frame announces the level.
class ExtractJsonFromDiction : public Component {
public:
    explicit ExtractJsonFromDiction(DictionModal& DM) : DM(DM) {}

protected:
    void onActivate() override;

private:
    void CheckStatus();
    /// Makes Play usable, or refuses the level.
    void ExtractJson(const std::string& text);

    Ref<DictionModal> DM;
};

} // namespace tolvan::diction
