#pragma once

#include "server/Vocabulary.h"

namespace zephrun::server {

class Call;

/// Opens an attack: spends its energies and answers with the village and what to do there.
Json getObjective(Call& call);
/// Closes it: pays the attacker, damages the victim and tells everybody concerned.
Json reportAttack(Call& call);

}  // namespace zephrun::server
