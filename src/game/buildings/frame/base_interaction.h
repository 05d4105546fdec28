#pragma once

#include "engine/physics/collider.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// The reach of a site: its trigger, and the ring on the ground that shows it.
class BaseInteraction : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("coll", coll)("detectorIndicator", detectorIndicator); }
    void OnStart() override;

    void Activate() { coll->SetEnabled(true); }
    /// The creature's arrival no longer shows the site.
    void Inactivate() { coll->SetEnabled(false); }

    Ref<SphereCollider> coll;
    Ref<Object> detectorIndicator;
};

}  // namespace zarv
