#include "game/app/startup/publisher_splash.h"

#include "engine/async/wait.h"
#include "engine/scene/scene.h"
#include "game/app/startup/scene_index.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

Task<> PublisherSplash::ShowAndMoveOn() {
    co_await Delay(PublisherServices::Config().GetFloat("splash_min_seconds", seconds), Clock::Real);
    co_await Scenes::Load(SceneIndex::kStartUp);
}

}  // namespace zarv
