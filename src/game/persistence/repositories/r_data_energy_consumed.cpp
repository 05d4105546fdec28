/*
 * Keeps two floats directly in the key-value repository, not in a storage model, with 0 as the
 * fallback for both.
 */
#include "game/persistence/repositories/r_data_energy_consumed.h"

namespace zarv::inline GAME::inline DAL {
namespace {

// Saved values are found by these exact strings; changing one leaves the old value unread.
constexpr const char* kConsumedTime = "EVENT_CONSUMED_TIME";
constexpr const char* kElapsedTime = "EVENT_CONSUMED_ELAPSED_TIME";

}  // namespace

float RDataEnergyConsumed::GetEventConsumedTime() {
    return repository.Get(kConsumedTime, 0.0f);
}

void RDataEnergyConsumed::SetEventConsumedTime(float time) {
    repository.Set(kConsumedTime, time);
}

float RDataEnergyConsumed::GetEventElapsedTime() {
    return repository.Get(kElapsedTime, 0.0f);
}

void RDataEnergyConsumed::SetEventElapsedTime(float time) {
    repository.Set(kElapsedTime, time);
}

}  // namespace zarv::inline GAME::inline DAL
