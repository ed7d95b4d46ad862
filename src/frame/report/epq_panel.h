#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "frame/report/game_end_answer.h"

namespace tolvan {

/// The older report's difficulty and proficiency blocks. It sits on the pop-up that explains them.
class EPQpanel : public Component {
public:
    struct Parts {
        /// The pop-up's.
        Text& m_headerTitle;
        Text& m_content_1;
        Text& m_difficultyHeader;
        Text& m_hike;
        Text& m_curruntLevel;
        Text& m_nextLevel;
        /// The needle of the difficulty's gauge.
        Object& m_gotoRotate;
        Text& m_epqHeader;
        Text& m_levelAlphabet;
        Text& m_epq_1;
        Text& m_epq_2;
        Object& m_AnimImage;
    };

    explicit EPQpanel(const Parts& parts);

    /// Empty until a usable answer has been read.
    std::optional<game_end> GE;

    /// Fills and shows the blocks that the server's answer holds.
    void _SetupData(const std::string& answer);
    void _DifficultyData() { explain(GE.value().difficulty_block.header, GE.value().difficulty_block.info); }
    void _EPQData() { explain(GE.value().proficiency_block.header, GE.value().proficiency_block.info); }
    /// Turns the gauge's needle as far as the difficulty rose, once an answer has been read.
    void turnNeedle() const;

protected:
    void onCreate() override { object().get<Button>().onClick.add(*this, &EPQpanel::FadeOut); }

private:
    void explain(const std::string& header, const std::string& info);
    void FadeIn();
    void FadeOut();

    Ref<Text> m_headerTitle, m_content_1;
    Ref<Text> m_difficultyHeader, m_hike, m_curruntLevel, m_nextLevel;
    Ref<Object> m_gotoRotate;
    Ref<Text> m_epqHeader, m_levelAlphabet, m_epq_1, m_epq_2;
    Ref<Object> m_AnimImage;
};

/// Puts the two blocks into the report's column, and the pop-up over its page.
EPQpanel& addProficiencyPanel(Object& column, Object& page);

} // namespace tolvan
