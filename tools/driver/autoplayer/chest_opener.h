#pragma once

#include "driver/autoplayer/errand.h"
#include "engine/scene/component.h"

namespace zarv {

/// Opens the breakable chest when nothing more pressing is left: cracks its bottles with the claws, hands in what they
/// held, sends for the key and claims the chest. Carrying the key is the puzzler's.
class ChestOpener : public Errand {
public:
    using Errand::Errand;

    Deed Pursue() override;

private:
    /// The bottle that it swims for, since when, and the bottles that it gave up on.
    Ref<Component> fetching;
    double fetchingSince = 0;
    std::vector<Ref<Component>> givenUp;
};

}  // namespace zarv
