#pragma once

#include "frame/frame.h"

namespace tolvan::refinement {

/// How one block went.
struct Attempt {
    /// The answer that was tapped; 0 when the time ran out.
    int m_curruntSubBlockID = 0;
    /// It was answered right.
    bool m_CurruntAnswerStatus = false;
    /// For how long its countdown ran.
    float m_currntOptionTimer = 0;
    int currntOptionSpeedy = 0;
};

/// Keeps the score and the result records, and hands the finished level over to the frame.
class RefinmentHandller : public Component {
public:
    struct Parts {
        Frame frame;
        Announcer& m_speedyAnswerText;
        Announcer& m_BONUSText;
    };

    explicit RefinmentHandller(const Parts& parts);

    /// Counts an answer, notes in it the speedy points that it earns, and records it in the attempt log.
    void _ScoreUpdator(Attempt& attempt);
    /// The records of a block that has closed, and of a section whose blocks all have.
    void _DataToBeSendOnEveryQuestion(const Attempt& attempt);
    void _DataUploadOnSectionEnd(int sectionId);
    /// Leads to the win page or the try-again page, whichever way the level has ended.
    Task _Gameover(int livesLeft);

protected:
    void onActivate() override;

private:
    void _DataSendOnGameOver() const;

    Frame frame;
    Ref<Announcer> m_speedyAnswerText, m_BONUSText;

    /// Normal and speedy points together.
    int m_gameScore = 0;
    int totalspeedy = 0;
    int m_speedyanswerCount = 0;
    float m_gaametimeCount = 0;
    /// The record of the section being played.
    EndGameSection section_;
};

} // namespace tolvan::refinement
