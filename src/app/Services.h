#pragma once

namespace zephrun {

/// Installs our own implementation of everything that a phone's services would give.
void installServices();

}  // namespace zephrun
