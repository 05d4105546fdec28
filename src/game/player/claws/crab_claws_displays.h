#pragma once

#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/framework/r_behaviour.h"
#include "game/player/claws/crab_claws_states.h"

namespace zarv {

class CrabClawsAttackCooldown;
class CrabClawsStateHandler;

/// Lights the claws' trails during a strike, and only then.
class CrabClawsEffects : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("attackTrailParticleList", attackTrailParticleList); }
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnStateChanged(CrabClawsStateType state);

    std::vector<Ref<Object>> attackTrailParticleList;
    Ref<CrabClawsStateHandler> stateHandler;
};

/// Fills up over each cooldown, and shows only while the claws cool down.
class CrabClawsCooldownProgress : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnCooldownStart();
    void OnCooldownComplete();

    Ref<Image> progressImage;
    Ref<Object> content;
    Ref<CrabClawsAttackCooldown> crabClawsAttackCooldown;
    Tween fill;
};

/// The claws' tab in the market: usable, or locked, by the remote record alone.
class CrabClawsBuildingTabActivator : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("lockGo", lockGo)("button", button); }
    void OnCreate() override;

private:
    Ref<Object> lockGo;
    Ref<Button> button;
};

}  // namespace zarv
