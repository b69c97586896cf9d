#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

/// A creature that wanders over the map, flying straight and turning by turns, with its head up its own y axis.
class Flier : public Component {
public:
    /// World units a second.
    float movementSpeed = 1;

protected:
    /// Somewhere in the generator's box.
    void appear(float heading);
    /// One frame's flight; true when the phase changed.
    bool fly(float speed, Seconds straightFor, Seconds turningFor);

    /// In the turning phase.
    bool animChange = false;

private:
    void keepInBox();

    /// When the phase began.
    double time = 0;
    /// The side that it turns to.
    int multiplier = -1;
};

}  // namespace zephrun
