#include "game/app/startup/game_injector.h"

#include "engine/scene/object.h"

namespace zarv {

void GameInjector::Construct(Resolver& resolver) {
    for (const Injector* marker : FindAllInScenes<Injector>()) resolver.Inject(marker->GetObject());
}

}  // namespace zarv
