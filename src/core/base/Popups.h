#pragma once

#include "core/base/Runtime.h"

/// The movements that popups and their rows share.
namespace zephrun {

/// To 1.1 over 0.3 s, then to 1 over 0.1 s.
Routine popIn(Ref<Object> panel);
/// A message popup's: to 1, to 1.1 and to 1, over 0.1 s each.
Routine popInMessage(Ref<Object> panel);
/// To 0 over 0.1 s.
Routine popOut(Ref<Object> panel);
/// To 0 now, whatever it was doing.
void shrinkAtOnce(Object& panel);

}  // namespace zephrun
