#pragma once

namespace tolvan {

struct GameHintMode {
    enum m_HintMode {
        /// A hint opens after a mistake.
        learning = 0,
        /// A hint opens with each question.
        introduction = 1,
        /// No hint opens by itself.
        practice = 2,
    };
};

} // namespace tolvan
