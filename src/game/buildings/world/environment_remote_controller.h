#pragma once

#include "game/framework/r_behaviour.h"

namespace zarv {

/// Lets remote configuration switch decoration off. It asks once, when the system is up.
class EnvironmentRemoteController : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("targetEnvironments", targetEnvironments); }
    void OnCreate() override { Run(Initialize()); }

private:
    Task<> Initialize();

    std::vector<Ref<Object>> targetEnvironments;
};

}  // namespace zarv
