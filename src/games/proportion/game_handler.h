#pragma once

#include "games/proportion/chunk_genrator.h"
#include "games/proportion/tiv_input_manager.h"

namespace tolvan::proportion {

/// Turns the chunk nearest to where a swipe began.
class GameHandler : public Component {
public:
    struct Parts {
        TivInputManager& touches;
        ChunkGenrator& board;
    };

    explicit GameHandler(Parts parts);

    /// A chunk has come to rest. Input is off, and stays so until a listener switches it on.
    Event<> onTurned;

protected:
    void onActivate() override;
    void update() override;

private:
    void OnClick(Vec2 pos);
    void OnClickEnd(Vec2 pos);
    Task Rotate(Ref<ChunkManager> chunk, Turn turn);
    void letGo();

    Ref<TivInputManager> touches_;
    Ref<ChunkGenrator> board_;
    /// The chunk under the finger, and where the finger came down.
    Ref<ChunkManager> m_CurrunObjToRotate;
    Vec2 m_StartPos;
};

} // namespace tolvan::proportion
