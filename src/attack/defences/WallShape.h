#pragma once

namespace zephrun {

class DefenceController;

/// The number of the picture, 1 to 15, by which a wall joins the walls around it.
int wallShape(const DefenceController& wall);

}  // namespace zephrun
