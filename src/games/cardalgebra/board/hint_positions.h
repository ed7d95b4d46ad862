#pragma once

#include "games/cardalgebra/board/hint_scripts.h"
#include "games/cardalgebra/board/main_controller.h"

namespace tolvan {
class Text;
}

namespace tolvan::cardalgebra {

/// Runs a hinted question's script: its positions, its text, and the markers, which are its children.
class HintPositions : public Component {
public:
    static inline Ref<HintPositions> Instance;

    /// The text's parent is shown and hidden with it.
    explicit HintPositions(Text& text) : m_HintText_1(text) {}

    /// Places the terms for a type of hint. An unknown type shows nothing.
    void _SetPositionAndGetHintObject(std::string_view type);
    /// Shows the opening text and markers.
    void _HintCases();
    void _HintObjectDeactivation();

    /// Takes away the markers that a move on this term has answered.
    void _HintCases(const MainController& term);
    /// A deck card has been laid on that side, and others may wait for it.
    void _HintSetup(Side laidOn);
    void onStep();

    std::optional<Row> forcedRow() const { return script_ ? script_->forcedRow : std::nullopt; }
    /// Until a fraction hint's first card is laid, no other drop is taken.
    bool _IsHintHere() const { return forcedRow() && stage_ == &script_->opening; }
    bool showsHinter() const { return script_ && script_->showsHinter; }

protected:
    void onCreate() override { claim(Instance, *this); }

private:
    void enter(const HintStage& stage);
    void say(const char* text);

    Text& m_HintText_1;
    const HintScript* script_ = nullptr;
    const HintStage* stage_ = nullptr;
};

} // namespace tolvan::cardalgebra
