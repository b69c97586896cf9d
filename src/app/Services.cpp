#include "app/Services.h"

#include "sdk/local/LocalPush.h"

namespace zephrun {

void installServices() {
    sdk::Push::install(std::make_unique<sdk::LocalPush>());
}

}  // namespace zephrun
