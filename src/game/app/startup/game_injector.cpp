/*
 * Gathers the marked objects of the scenes first, then has the resolver inject them one by one.
 */
#include "game/app/startup/game_injector.h"

#include "engine/scene/object.h"
#include "game/framework/extensions/list_extensions.h"

namespace zarv {

void GameInjector::Construct(Resolver& resolver) {
    for (const Ref<Object>& marked : FindAllInjectors()) resolver.Inject(*marked);
}

std::vector<Ref<Object>> GameInjector::FindAllInjectors() {
    std::vector<Ref<Object>> marked;
    // Two markers that name the same object leave one entry, so it is not injected twice.
    for (const Injector* marker : FindAllInScenes<Injector>()) AddIfNotExists(marked, marker->GetInjectedObject());
    return marked;
}

}  // namespace zarv
