#pragma once

#include "game/player/graphics/tentacle_graphics.h"

namespace zarv {

/// Gives a body part other renderers and ornaments while the crab claws are switched off remotely.
class TentacleGraphicsClawsSetter : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct();

private:
    Ref<TentacleGraphics> tentacleGraphics;
    std::vector<Ref<Renderer>> tentacleRenderers;
    std::vector<TentacleLevelGraphic> levelGraphics;
};

}  // namespace zarv
