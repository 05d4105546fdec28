#pragma once

#include "game/framework/r_behaviour.h"

namespace zarv {

/// Owns the canvases of a site, and passes each call on to all of them.
class BaseHUD : public RBehaviour {
public:
    virtual void InitialiseCanvas() = 0;
    virtual void UpdateCanvas() = 0;
};

}  // namespace zarv
