#pragma once

#include "engine/ui/visual.h"
#include "games/proportion/my_content.h"
#include "games/proportion/swipe.h"

namespace tolvan::proportion {

/// One turnable block of the column.
class ChunkManager : public Component {
public:
    struct Parts {
        /// One for each side.
        std::vector<Ref<MyContent>> m_Contents;
        /// The kind of value on its faces.
        std::string m_ValueType;
        /// The part that turns on the pole.
        Object& drum;
    };

    explicit ChunkManager(Parts parts);

    const std::string& valueType() const { return m_ValueType; }

    /// Brings the next face to the front.
    Task Rotate(Turn turn);
    /// The face in front, while the chunk is at rest.
    MyContent& front() const;

    /// Gives way to a finger that has moved so far to the right, in world units. This is only for the
    /// eye: it does not change which face is in front.
    void follow(float distance);
    void letGo();

private:
    std::vector<Ref<MyContent>> m_Contents;
    std::string m_ValueType;
    Ref<Object> drum_;
};

/// Shows a drum pressed in and turned a little by the finger that holds it.
class Grip : public Visual {
public:
    /// In degrees; nothing while no finger holds the drum.
    std::optional<float> wantedLean;

    void adjust(Placement& placement) const override;

protected:
    void animate() override;

private:
    float lean_ = 0;
    float squeeze_ = 0;
};

} // namespace tolvan::proportion
