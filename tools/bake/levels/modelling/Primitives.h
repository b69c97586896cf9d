#pragma once

#include <optional>

#include "modelling/Model.h"
#include "modelling/Scope.h"
#include "modelling/Script.h"

namespace bake::levels {

/// The solid that a statement such as "box red 4 4 8" stands for; none when its word is not one of the shapes.
std::optional<Solid> makePrimitive(const Statement& statement, const Scope& scope, int sides, Chance& chance);

}  // namespace bake::levels
