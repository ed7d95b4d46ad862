#pragma once

#include "engine/scene/component.h"
#include "frame/hints/hint_structure.h"

namespace tolvan::inversion {

/// A word and its opposite.
struct pairs {
    int id = 0;
    HintStructure hint_structure{};
    /// The word of the blue balloons, then that of the green ones.
    std::vector<std::string> options{};
    /// Whether one of its balloons may carry a power.
    bool powerup = false;
    TOLVAN_FIELDS(id, hint_structure, options, powerup)
};

struct NEWQUESTIONS {
    std::string audio_url;
    TOLVAN_FIELDS(audio_url)
};

struct InversionModal {
    static constexpr const char* ENTRY_SEQUENCE = "entry_sequence";
    static constexpr const char* ENTRY_DELAY = "entry_delay";
    static constexpr const char* TIME = "time";
    static constexpr const char* TOTAL = "total";
    static constexpr const char* QUESTION = "question";
    static constexpr const char* QUESTIONS = "questions";
    static constexpr const char* PAIRS = "pairs";

    /// How many balloons each wave has. From the third right pair on the last wave repeats, and it must then
    /// be a single balloon: larger ones would follow frame by frame.
    std::vector<int> entry_sequence;
    /// The seconds between the balloons of a wave of one.
    int entry_delay = 0;
    std::string question;
    /// The first holds the question's voice.
    std::vector<NEWQUESTIONS> questions;
    /// Shuffled.
    std::vector<pairs> pair;
};

/// Reads the game's content when the frame announces the level.
class ExtractJsonScriptInversion : public Component {
public:
    static inline Ref<ExtractJsonScriptInversion> Instance;

    InversionModal IM;

    /// Makes Play usable, or refuses the level.
    void ExtractJson(const std::string& text);

protected:
    void onCreate() override { claim(Instance, *this); }
    void onActivate() override;

private:
    void CheckStatus();
};

} // namespace tolvan::inversion
