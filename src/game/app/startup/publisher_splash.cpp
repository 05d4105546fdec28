#include "game/app/startup/publisher_splash.h"

#include "engine/async/wait.h"
#include "engine/scene/scene.h"
#include "game/app/startup/scene_index.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {
namespace {

/// No remote value may keep the player from the game.
constexpr float kLongestSeconds = 10;

}  // namespace

Task<> PublisherSplash::ShowAndMoveOn() {
    const float wanted = PublisherServices::Config().GetFloat("splash_min_seconds", seconds);
    co_await Delay(std::clamp(wanted, 0.f, kLongestSeconds), Clock::Real);
    co_await Scenes::Load(SceneIndex::kStartUp);
}

}  // namespace zarv
