/*
 * Stores two float clocks in the repository, with 0 as the fallback for both. They are
 * independent: setting one leaves the other as it was.
 */
#include "game/persistence/repositories/r_data_stomach_dumped.h"

namespace zarv::inline GAME::inline DAL {
namespace {

// These keys carry no tag, so a save holds a single pair of clocks.
constexpr const char* kDumpedTime = "EVENT_DUMPED_TIME";
constexpr const char* kElapsedTime = "EVENT_DUMPED_ELAPSED_TIME";

}  // namespace

float RDataStomachDumped::GetEventDumpedTime() {
    return repository.Get(kDumpedTime, 0.0f);
}

void RDataStomachDumped::SetEventDumpedTime(float time) {
    repository.Set(kDumpedTime, time);
}

float RDataStomachDumped::GetEventElapsedTime() {
    return repository.Get(kElapsedTime, 0.0f);
}

void RDataStomachDumped::SetEventElapsedTime(float time) {
    repository.Set(kElapsedTime, time);
}

}  // namespace zarv::inline GAME::inline DAL
