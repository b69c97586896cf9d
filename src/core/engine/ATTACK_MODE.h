#pragma once

namespace zephrun {

/// A raid opens treasure chests; an attack destroys target buildings.
enum class ATTACK_MODE { MODE_RAID, MODE_ATTACK };

}  // namespace zephrun
