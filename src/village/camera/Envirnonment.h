#pragma once

namespace zephrun {

/// A level's weather.
enum class Envirnonment { None = -1, SNOW, Rain };

}  // namespace zephrun
