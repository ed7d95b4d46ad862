#include "engine/gfx/rasteriser.h"
#include "games/conversion/bot.h"
#include "games/game_test.h"
#include "support/map_play.h"

#include <algorithm>

namespace tolvan {
namespace {

/// Draws every frame as the window does, only where it changed, and also whole, and compares the two.
class Redraw : public GameTest {
protected:
    Redraw() : GameTest("conversion") {}

    /// Compares the frames of a while of play. Some of them must have changed in part only.
    void compareWhile(const std::function<void()>& play) {
        comparing_ = true;
        partlyChanged_ = 0;
        play();
        comparing_ = false;
        EXPECT_GT(partlyChanged_, 0);
    }

    void frame() override {
        GameTest::frame();
        if (!comparing_ || mismatch_)
            return;
        DrawList list;
        engine().draw(list);
        const std::vector<Rect> changes = rasteriseChanges(list, shown_, changed_);
        rasterise(list, whole_);
        const auto [seen, drawn] = std::ranges::mismatch(changed_.pixels(), whole_.pixels());
        if (seen != changed_.pixels().end()) {
            const auto place = seen - changed_.pixels().begin();
            ADD_FAILURE() << "the pixel at " << place % whole_.width() << ", " << place / whole_.width()
                          << " is " << std::hex << *seen << " and should be " << *drawn;
            mismatch_ = true;
        }
        partlyChanged_ += !changes.empty() && changes.front().size() != list.size();
        shown_ = std::move(list);
    }

private:
    bool comparing_ = false;
    bool mismatch_ = false;
    int partlyChanged_ = 0;
    DrawList shown_;
    Bitmap changed_;
    Bitmap whole_;
};

TEST_F(Redraw, TheMapDialogueAndGameLookAsIfDrawnWhole) {
    scene().load("Main");
    waitForMap(*this);
    compareWhile([&] {
        wait(0.5f);
        drag({270, 600}, {270, 500}, 0.3f);
        wait(0.5f);
    });

    // Falling leaves, drifting mist and snow on the start page: a few large soft changes or many small ones.
    for (const int levelId : {101, 102, 103}) {
        open(levelId);
        waitFor("skip");
        compareWhile([&] { wait(1); });
    }

    const Json level = begin(101);
    const Json& section = level["question_input"]["sections"][0];
    compareWhile([&] { conversion::dropAt(*this, section["options"][1], conversion::slotOf(section, 1)); });
}

} // namespace
} // namespace tolvan
