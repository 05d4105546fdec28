/*
 * Fills a registry with the engine's own parts: the object pool, a system that saves the
 * preferences in the suspend phase, and then the subsystems, registered one after another on that
 * same registry.
 */
#include "engine/components.h"

#include "engine/animation/components.h"
#include "engine/audio/components.h"
#include "engine/camera/components.h"
#include "engine/core/engine_prefs.h"
#include "engine/injection/components.h"
#include "engine/input/components.h"
#include "engine/model/components.h"
#include "engine/navigation/components.h"
#include "engine/particles/components.h"
#include "engine/physics/components.h"
#include "engine/render/components.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/registry.h"
#include "engine/tween/components.h"
#include "engine/ui/components.h"

namespace zarv {

void RegisterEngine(Registry& registry) {
    // The system captures nothing, so it holds no reference to the registry or the pool and cannot
    // outlive what it uses.
    registry.Add<ObjectPool>().AddSystem(Phase::Suspend, [] { EnginePrefs::Save(); });
    RegisterTweens(registry);
    RegisterInjection(registry);
    RegisterInput(registry);
    RegisterPhysics(registry);
    RegisterNavigation(registry);
    RegisterAnimation(registry);
    RegisterCameras(registry);
    RegisterParticles(registry);
    RegisterRendering(registry);
    RegisterModels(registry);
    RegisterUi(registry);
    RegisterAudio(registry);
}

}  // namespace zarv
