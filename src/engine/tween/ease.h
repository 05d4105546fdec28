#pragma once

#include "engine/core/enum.h"

namespace zarv {

// After Linear, each family has its In, Out and InOut form in that order; Evaluate relies on it.
ZARV_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
          OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
          InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

/// How far along a motion is after that share of its time: exactly 0 and 1 at the ends, and past them in between
/// for Back and Elastic.
float Evaluate(Ease ease, float time);

}  // namespace zarv
