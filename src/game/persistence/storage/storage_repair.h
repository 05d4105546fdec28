#pragma once

#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {

/// Leaves room for sums and bonuses without reaching infinity.
inline constexpr double kLargestSavedAmount = 1e200;

/// Takes out of a loaded root the values that the game can never have written, with a warning: unknown enumeration
/// values, negative amounts, levels and counts, absurd numbers and null list entries. Such a member returns to its
/// value in a new game; a list entry that cannot be identified is dropped. A sound root is left untouched.
void RepairStorage(RStorage& storage);

}  // namespace zarv::inline GAME::inline DAL
