#pragma once

#include "engine/scene/component.h"
#include "frame/hints/hint_structure.h"

namespace tolvan::proportion {

inline constexpr int fewestBlocks = 2;
inline constexpr int mostBlocks = 5;

struct PrapotionFace {
    /// Formula source.
    std::string Blockvalue;
    /// Faces of different blocks with one key form a set.
    std::string key;
    std::string hint;
    /// The coloured and all the portions of a pie; 0 on a text face.
    int Obtain = 0;
    int Total = 0;
};

/// What one chunk carries.
struct PrapotionBlocks {
    /// The kind of value, such as "Percent".
    std::string title;
    std::string type;
    HintStructure hint_structure;
    /// Three or four, in random order.
    std::vector<PrapotionFace> faces;

    bool showsPies() const { return type == "sector"; }
};

struct PrapotionSections {
    int sectionid = 0;
    /// From the top. Each has one face for every set.
    std::vector<PrapotionBlocks> blocks;

    /// The faces of each block, and so the sets to match.
    int faceCount() const { return static_cast<int>(blocks.at(0).faces.size()); }
};

/// Reads the game's content when the frame announces the level, and refuses it unless every section can
/// be finished.
class PrapositionData : public Component {
public:
    /// In playing order.
    std::vector<PrapotionSections> sections;

protected:
    void onActivate() override;

private:
    void FillJsonData();
};

} // namespace tolvan::proportion
