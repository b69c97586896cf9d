#pragma once

#include "core/base/Runtime.h"
#include "platform/draw/Drawable.h"

namespace zephrun {

/// The tornado's track: one picture on each cell that it has crossed, all drawn as one thing.
class DustMarks : public Graphic {
public:
    /// Makes room, so that adding marks never allocates.
    void reserve(size_t count) { marks.reserve(count); }
    void add(Vec2 position, Sprite picture);
    void clear() { marks.clear(); }
    size_t count() const { return marks.size(); }

    void draw(Painter& painter) override;

private:
    struct Mark {
        Vec2 position;
        double born;
    };

    Sprite dust;
    std::vector<Mark> marks;
};

}  // namespace zephrun
