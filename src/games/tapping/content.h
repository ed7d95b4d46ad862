#pragma once

#include "engine/scene/component.h"
#include "frame/hints/hint_structure.h"

namespace tolvan::tapping {

/// One answer bubble.
struct options {
    /// Also names its row of the content report, which several options may share.
    int id = 0;
    std::string answer;
    /// Whether it is to be tapped.
    bool correct = false;
    HintStructure hint_structure;
    TOLVAN_FIELDS(id, answer, correct, hint_structure)
};

/// One question, and its bubbles in the order of their release.
struct Sections {
    int id = 0;
    std::string question;
    std::string tip;
    /// From the key "options".
    std::vector<options> option;
    TOLVAN_FIELDS(id, question, tip)
};

struct FishModal {
    std::vector<Sections> Section;
};

/// Reads the game's content when the frame announces the level.
class ExtractJsonScriptTipping : public Component {
public:
    static inline Ref<ExtractJsonScriptTipping> Instance;

    FishModal FM;

protected:
    void onCreate() override { claim(Instance, *this); }
    void onActivate() override;

private:
    void CheckStatus();
    /// Makes Play usable, or refuses the level.
    void ExtractJson(const std::string& text);
};

} // namespace tolvan::tapping
