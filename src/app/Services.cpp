#include "app/Services.h"

namespace zephrun {

void installServices() {}

}  // namespace zephrun
