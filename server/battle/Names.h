#pragma once

#include <string>

#include "server/Dice.h"

namespace zephrun::server {

/// A name for the owner of a generated village.
std::string inventName(Dice& dice);

}  // namespace zephrun::server
