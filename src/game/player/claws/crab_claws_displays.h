#pragma once

#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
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
    void Describe(Fields& fields) override { fields("lockGo", lockGo)("button", button)("list", list); }
    void DescribeOperations(Operations& operations) override;
    void OnCreate() override;
    /// Takes the market's list down to the claws' cards, which stand last, or back to the top once it is there.
    void ShowClaws();

private:
    Ref<Object> lockGo;
    Ref<Button> button;
    Ref<ScrollView> list;
};

}  // namespace zarv
