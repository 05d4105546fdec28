#pragma once

#include "engine/physics/collider.h"
#include "engine/render/trail_renderer.h"
#include "game/economy/drops/currency_tweens.h"

namespace zarv {

class CurrencyEffects : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("trailRenderer", trailRenderer); }

    /// Starts the trail afresh, or hides it.
    void SetTrail(bool shown);

private:
    Ref<TrailRenderer> trailRenderer;
};

/// A pooled pickup worth one unit of a currency. It acts out each state that its creator puts it in.
class CurrencyComponentHandler : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("coll", coll)("tweens", tweens)("effects", effects); }
    void OnDestroy() override;

    /// Leaves the pickup unseen until its state next changes.
    void Initialise(std::shared_ptr<CurrencyLocalData> data);

private:
    void OnStateChanged();
    void Vanish();
    void Drop();
    void Hover();
    void Collect();
    void Spend();

    Ref<Collider> coll;
    Ref<CurrencyTweens> tweens;
    Ref<CurrencyEffects> effects;
    std::shared_ptr<CurrencyLocalData> localData;
};

}  // namespace zarv
