#pragma once

#include "engine/scene/component.h"
#include "frame/hints/hint_structure.h"

namespace tolvan::refinement {

/// One answer.
struct ROption {
    int id = 0;
    std::string answer;
    bool correct = false;
    TOLVAN_FIELDS(id, answer, correct)
};

struct RBlock {
    /// The content report's rows go by this id.
    int id = 0;
    /// While the block is open these stand on its card and in the main question line.
    std::string question;
    std::string section_question;
    /// Seconds to answer.
    int time = 0;
    HintStructure hint_structure;
    /// From the key "options".
    std::vector<ROption> option;
    TOLVAN_FIELDS(id, question, section_question, time, hint_structure)
};

/// A spoken question and its row of blocks.
struct Rsections {
    int id = 0;
    std::string question;
    std::string audio_url;
    /// From the key "blocks".
    std::vector<RBlock> block;
    TOLVAN_FIELDS(id, question, audio_url)
};

struct RefinementJsonModel {
    std::vector<Rsections> sections;
};

/// Reads the game's content when the frame announces the level, and makes Play usable or refuses it.
class RefinmentJson : public Component {
public:
    RefinementJsonModel RM;

protected:
    void onActivate() override;

private:
    void FeedDataByJson();
    void ExtractJsonData(const std::string& text);
};

} // namespace tolvan::refinement
