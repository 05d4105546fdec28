#pragma once

#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// A development aid that lists the loaders which are waiting to be unloaded.
class JobDisplay : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("jobText", jobText); }
    void OnUpdate() override;

private:
    Ref<Text> jobText;
};

}  // namespace zarv
