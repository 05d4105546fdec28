#include "driver/autoplayer/fetcher.h"

#include "engine/core/time.h"
#include "engine/navigation/navigation.h"
#include "game/player/controller/player_controller.h"

namespace zarv {

bool Fetcher::Pursues(Component& thing, Vec3 place) {
    const Ref<Component> handle = thing;
    const double now = Time::Now(Clock::Scaled);
    std::erase_if(givenUp, [&](const GivenUp& left) { return !left.thing || now - left.at > reach.restSeconds; });
    if (std::ranges::find(givenUp, handle, &GivenUp::thing) != givenUp.end()) return false;
    const Vec3 here = PlayerController::GetAgentPosition();
    // Not behind a gate that is still shut, nor off the floor.
    if (FlatDistance(here, place) > reach.sight) return false;
    if (Navigation::CalculatePath(here, place).status != PathStatus::Complete) return false;
    if (fetching != handle) {
        fetching = handle;
        fetchingSince = now;
    } else if (now - fetchingSince > reach.patienceSeconds) {
        givenUp.push_back({handle, now});
        fetching = nullptr;
        return false;
    }
    return true;
}

}  // namespace zarv
