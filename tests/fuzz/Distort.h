#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include "platform/data/Json.h"

namespace fuzz {

/// A genuine message with a few of its values removed, repeated or replaced as the input says. Random bytes would
/// hardly ever get past the parser, let alone a compressed field.
platform::Json distort(const platform::Json& genuine, FuzzedDataProvider& input);

/// The bytes with a few of them changed, and perhaps cut short.
std::string damage(std::string bytes, FuzzedDataProvider& input);

}  // namespace fuzz
