#pragma once

#include "engine/scene/component.h"
#include "frame/hints/hint_structure.h"

namespace tolvan::discount {

/// The most cards of one section that are still large enough to read and to tap.
inline constexpr int mostCards = 12;

/// One card.
struct Items {
    int id = 0;
    std::string Upper{};
    /// The discount. A money card has none.
    std::string Lower{};
    /// What the answer card says once this one has been taken.
    std::string Attempted{};
    /// Its place in the tapping order, from 1.
    int Sequence = 0;

    bool isDiscount() const { return !Lower.empty(); }
};

/// One round.
struct SectionsOfDiscount {
    int Id = 0;
    std::string Question;
    std::string AudioUrl;
    HintStructure hint_structure;
    std::vector<Items> ItemsList;
};

/// The sections of a content document. Throws `UnplayableContent` for a document that is not sound.
std::vector<SectionsOfDiscount> GetJsonData(const Json& tree);

/// Reads the game's content when the frame announces the level.
class DiscountJson : public Component {
public:
    std::vector<SectionsOfDiscount> m_Sections;
    /// The content is playable, and Play has become usable.
    Event<> onRead;

protected:
    void onActivate() override;

private:
    void GetDataFromJson();
};

} // namespace tolvan::discount
