#include "driver/autoplayer/fetcher.h"

#include "engine/core/time.h"
#include "engine/navigation/navigation.h"
#include "game/player/controller/player_controller.h"

namespace zarv {
namespace {

constexpr double kPatienceSeconds = 40;

}  // namespace

bool Fetcher::Pursues(Component& thing, Vec3 place) {
    const Ref<Component> handle = thing;
    if (std::ranges::find(givenUp, handle) != givenUp.end()) return false;
    const Vec3 here = PlayerController::GetAgentPosition();
    // Not behind a gate that is still shut, nor off the floor.
    if (FlatDistance(here, place) > (fetching == handle ? reach.followsTo : reach.sight)) return false;
    if (Navigation::CalculatePath(here, place).status != PathStatus::Complete) return false;
    const double now = Time::Now(Clock::Scaled);
    if (fetching != handle) {
        fetching = handle;
        fetchingSince = now;
    } else if (now - fetchingSince > kPatienceSeconds) {
        givenUp.push_back(handle);
        return false;
    }
    return true;
}

}  // namespace zarv
