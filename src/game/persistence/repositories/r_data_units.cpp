/*
 * Keeps a time text, an alive count and an open flag for a unit spawner, all in the repository
 * under a prefix followed by the tag. The prefixes differ from those of the static spawners, so
 * the same tag can be used for both without a clash.
 */
#include "game/persistence/repositories/r_data_units.h"

namespace zarv::inline GAME::inline DAL {
namespace {

// Tag "A" gives "SPW_U_TIME_A".
constexpr const char* SPAWNER_TIMER_UNIT_TIME = "SPW_U_TIME_";
constexpr const char* SPAWNER_TIMER_UNIT_ALIVE_COUNT = "SPW_U_ALIVE_COUNT_";
constexpr const char* SPAWNER_TIMER_UNIT_IS_OPEN = "SPW_U_IS_OPEN_";

}  // namespace

std::string RDataUnits::GetSpawnerUnitTime(const std::string& tag) {
    return repository.Get(SPAWNER_TIMER_UNIT_TIME + tag, std::string());
}

void RDataUnits::SetSpawnerUnitTime(const std::string& time, const std::string& tag) {
    repository.Set(SPAWNER_TIMER_UNIT_TIME + tag, time);
}

int RDataUnits::GetSpawnerUnitAliveCount(const std::string& tag, int maxCount) {
    // Without a saved count the spawner reads as full: maxCount 8 gives 8.
    return repository.Get(SPAWNER_TIMER_UNIT_ALIVE_COUNT + tag, maxCount);
}

void RDataUnits::SetSpawnerUnitAliveCount(int count, const std::string& tag) {
    repository.Set(SPAWNER_TIMER_UNIT_ALIVE_COUNT + tag, count);
}

bool RDataUnits::GetSpawnerUnitIsOpen(const std::string& tag) {
    // A unit spawner counts as closed until it is saved as open.
    return repository.Get(SPAWNER_TIMER_UNIT_IS_OPEN + tag, false);
}

void RDataUnits::SetSpawnerUnitIsOpen(bool isOpen, const std::string& tag) {
    repository.Set(SPAWNER_TIMER_UNIT_IS_OPEN + tag, isOpen);
}

}  // namespace zarv::inline GAME::inline DAL
