#pragma once

#include <optional>
#include <string>

#include "game/vocabulary/currency_type.h"
#include "game/vocabulary/enemy_type.h"

// What follows from the currency that stands for one of the rocket's modules.
namespace zarv {

/// The name under which its repair and its bonus are saved; empty for any other currency.
std::string ModuleSaveName(CurrencyType module);

/// The enemy that carries the item of that sub-quest; nothing beyond the module's chain.
std::optional<EnemyType> SpecialEnemyOf(CurrencyType module, int questIndex);

}  // namespace zarv
