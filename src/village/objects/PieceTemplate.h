#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

/// Makes map objects or defences of one kind, and tells their footprint beforehand.
template <class Controller, class Kind>
struct PieceTemplate : Template<Controller> {
    Kind type;
    int width, height;

    int Width() const { return width; }
    int Height() const { return height; }
};

}  // namespace zephrun
