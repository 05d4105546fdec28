/*
 * Builds the container from what the derived class registers in Configure, so that OnStart finds
 * the entry points constructed.
 */
#include "engine/injection/lifetime_scope.h"

namespace zarv {

void LifetimeScope::OnCreate() {
    ContainerBuilder builder;
    Configure(builder);
    container.Build(std::move(builder));
}

}  // namespace zarv
