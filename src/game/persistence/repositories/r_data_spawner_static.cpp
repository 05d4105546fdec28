/*
 * Keeps three values for a spawner tag in the repository: a time text, an alive count and an
 * opened flag. Every key is a fixed prefix followed by the tag, so a value is found again only
 * under the exact tag it was set with.
 */
#include "game/persistence/repositories/r_data_spawner_static.h"

namespace zarv::inline GAME::inline DAL {
namespace {

// Tag "A" gives "SPW_S_TIME_A". Changing a prefix would leave values already saved under the old
// one unread.
constexpr const char* SPAWNER_STATIC_TIME = "SPW_S_TIME_";
constexpr const char* SPAWNER_STATIC_ALIVE_COUNT = "SPW_S_ALIVE_COUNT_";
constexpr const char* SPAWNER_STATIC_ISOPENED = "SPW_S_OPENED_";

}  // namespace

std::string RDataSpawnerStatic::GetSpawnerTime(const std::string& tag) {
    return repository.Get(SPAWNER_STATIC_TIME + tag, std::string());
}

void RDataSpawnerStatic::SetSpawnerTime(const std::string& time, const std::string& tag) {
    repository.Set(SPAWNER_STATIC_TIME + tag, time);
}

// The caller's maximum is the fallback, so with maxCount 5 a spawner without a saved count starts
// full at 5, not empty.
int RDataSpawnerStatic::GetSpawnerAliveCount(const std::string& tag, int maxCount) {
    return repository.Get(SPAWNER_STATIC_ALIVE_COUNT + tag, maxCount);
}

void RDataSpawnerStatic::SetSpawnerAliveCount(int count, const std::string& tag) {
    repository.Set(SPAWNER_STATIC_ALIVE_COUNT + tag, count);
}

bool RDataSpawnerStatic::GetSpawnerIsOpened(const std::string& tag) {
    return repository.Get(SPAWNER_STATIC_ISOPENED + tag, false);
}

void RDataSpawnerStatic::SetSpawnerIsOpened(const std::string& tag, bool isOpened) {
    repository.Set(SPAWNER_STATIC_ISOPENED + tag, isOpened);
}

}  // namespace zarv::inline GAME::inline DAL
