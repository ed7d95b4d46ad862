#pragma once

#include "engine/scene/component.h"
#include "frame/hints/hint_structure.h"

namespace tolvan::percentage {

/// One question.
struct psections {
    int id = 0;
    std::string question;
    std::string audio_url;
    std::vector<std::string> tips;
    /// Each of its characters gets a slot.
    std::string answer;
    /// The labels of the keys.
    std::vector<std::string> numpad;
    HintStructure hint_structure;
    /// "left" fills the slots from the first one; anything else from the last one.
    std::string mode;
    TOLVAN_FIELDS(id, question, audio_url, tips, answer, numpad, hint_structure, mode)
};

struct PercentagesModal {
    std::vector<psections> sections;
    TOLVAN_FIELDS(sections)
};

/// Reads the game's content when the frame announces the level.
class ExtractJsonScriptPercentage : public Component {
public:
    static inline Ref<ExtractJsonScriptPercentage> Instance;

    PercentagesModal PM;

    /// Makes Play usable, or refuses the level.
    void ExtractJson(const std::string& jsonstring);

protected:
    void onCreate() override { claim(Instance, *this); }
    void onActivate() override;

private:
    void _ActivePlayButton();
};

} // namespace tolvan::percentage
