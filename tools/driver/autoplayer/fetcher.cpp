#include "driver/autoplayer/fetcher.h"

#include "engine/core/time.h"
#include "engine/navigation/navigation.h"
#include "game/player/controller/player_controller.h"

namespace zarv {
namespace {

constexpr double kPatienceSeconds = 40;
/// Longer than a step of its own between two questions means that another errand had the creature meanwhile.
constexpr double kLongestStep = 1;

}  // namespace

bool Fetcher::Pursues(Component& thing, Vec3 place, float sight) {
    const Ref<Component> handle = thing;
    const double now = Time::Now(Clock::Scaled);
    std::erase_if(givenUp, [&](const GivenUp& left) { return !left.thing || now - left.at > reach.restSeconds; });
    if (std::ranges::find(givenUp, handle, &GivenUp::thing) != givenUp.end()) return false;
    const Vec3 here = PlayerController::GetAgentPosition();
    // Not behind a gate that is still shut, nor off the floor.
    if (FlatDistance(here, place) > (fetching == handle ? std::max(sight, reach.followsTo) : sight)) return false;
    if (Navigation::CalculatePath(here, place).status != PathStatus::Complete) return false;
    const double step = now - std::exchange(lastAsked, now);
    if (fetching != handle) {
        fetching = handle;
        fetchingFor = 0;
        return true;
    }
    fetchingFor += std::min(step, kLongestStep);
    if (fetchingFor > kPatienceSeconds) {
        givenUp.push_back({handle, now});
        fetching = nullptr;
        return false;
    }
    return true;
}

bool Fetcher::IsFetching(const Component& thing) const {
    return fetching.Get() == &thing;
}

}  // namespace zarv
