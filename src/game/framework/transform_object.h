#pragma once

#include "game/framework/r_behaviour.h"

namespace zarv {

/// A behaviour whose place in the world matters to others, who read it through `GetTransform`.
class TransformObject : public RBehaviour {};

}  // namespace zarv
