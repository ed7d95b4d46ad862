#pragma once

#include "engine/scene/component.h"
#include "frame/hints/hint_structure.h"

namespace tolvan::conversion {

/// One block.
struct coptions {
    int id = 0;
    /// Its value, and the conversion that it shows after a wrong drop.
    std::string upper;
    std::string lower;
    /// A tower is right when these ascend from the bottom.
    int sequence = 0;
    HintStructure hint_structure;
    TOLVAN_FIELDS(id, upper, lower, sequence, hint_structure)
};

/// One tower. The game places the first option, and the child the others in turn.
struct csections {
    int id = 0;
    std::string question;
    std::string audio_url;
    std::vector<coptions> options;
    TOLVAN_FIELDS(id, question, audio_url, options)
};

struct ConversionModal {
    std::vector<csections> sections;
    TOLVAN_FIELDS(sections)
};

/// Reads the game's content when the frame announces the level.
class ExtractJsonConversion : public Component {
public:
    static inline Ref<ExtractJsonConversion> Instance;

    ConversionModal CM;

    /// Makes Play usable, or refuses the level.
    void ExtractJson(const std::string& json);

protected:
    void onCreate() override { claim(Instance, *this); }
    void onActivate() override;

private:
    void LoadData();
};

} // namespace tolvan::conversion
