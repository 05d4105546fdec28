#pragma once

#include "engine/injection/lifetime_scope.h"

namespace zarv {

/// The composition root: every service of the game scene, and the order in which they are brought to life.
class GameLifetimeScope final : public LifetimeScope {
protected:
    void Configure(ContainerBuilder& builder) override;
};

}  // namespace zarv
