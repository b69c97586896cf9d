/*
 * Logs escaped exceptions as faults under a readable type name, and throws the error for an empty
 * Ref.
 */
#include "platform/scene/Guard.h"

#include <cxxabi.h>

#include "platform/data/Log.h"
#include "platform/scene/Ref.h"

namespace platform {

void throwDeadRef() {
    throw std::logic_error("an empty Ref was followed");
}

void reportEscape(const std::type_info& culprit, const std::exception& error) {
    // The name comes from malloc, hence std::free; it is null when demangling fails.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(culprit.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    Log::fault(fmt::format("{}: {}", name ? name.get() : culprit.name(), error.what()));
}

}  // namespace platform
