#pragma once

#include "engine/injection/container_builder.h"

namespace zarv {

/// The base of a scene's composition root. It builds its container before any other component is created.
class LifetimeScope : public Component {
public:
    static constexpr int kOrder = -100'000;

    void OnCreate() override;
    void OnStart() override { container.StartEntryPoints(); }

    Resolver& GetResolver() { return container; }

protected:
    virtual void Configure(ContainerBuilder& builder) = 0;

private:
    Container container;
};

}  // namespace zarv
