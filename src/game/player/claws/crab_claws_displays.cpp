/*
 * Shows the claws' condition to the player through three independent components. The trails follow
 * the state handler's changes, the gauge follows the start and end of the cooldown, and the market
 * tab reads the remote record once when it is created. The first two subscribe on creation and
 * unsubscribe on destruction, and do nothing if the object they listen to is not found.
 */
#include "game/player/claws/crab_claws_displays.h"

#include "engine/ui/ui_tweens.h"
#include "game/player/claws/crab_claws_attack_cooldown.h"
#include "game/player/claws/crab_claws_remote.h"
#include "game/player/claws/crab_claws_state_handler.h"

namespace zarv {

void CrabClawsEffects::OnCreate() {
    stateHandler = FindInParents<CrabClawsStateHandler>();
    if (stateHandler) stateHandler->OnStateChanged.Add(this, &CrabClawsEffects::OnStateChanged);
}

void CrabClawsEffects::OnDestroy() {
    if (stateHandler) stateHandler->OnStateChanged.Remove(this, &CrabClawsEffects::OnStateChanged);
}

void CrabClawsEffects::OnStateChanged(CrabClawsStateType state) {
    for (const Ref<Object>& trail : attackTrailParticleList) {
        // Any state other than the strike turns the trails off, so no separate stop signal is
        // needed.
        if (trail) trail->SetActive(state == CrabClawsStateType::Attack);
    }
}

void CrabClawsCooldownProgress::Describe(Fields& fields) {
    fields("progressImage", progressImage)("content", content)("crabClawsAttackCooldown", crabClawsAttackCooldown);
}

/// The gauge may stand far from the claws, so it searches the whole of its own hierarchy.
void CrabClawsCooldownProgress::OnCreate() {
    if (!crabClawsAttackCooldown)
        crabClawsAttackCooldown =
            GetTransform().Root().FindInChildren<CrabClawsAttackCooldown>(Search::IncludeInactive);
    // Without a cooldown nothing is subscribed, which is why the handlers below can use the
    // pointer unchecked.
    if (!crabClawsAttackCooldown) return;
    crabClawsAttackCooldown->OnCooldownStart.Add(this, &CrabClawsCooldownProgress::OnCooldownStart);
    crabClawsAttackCooldown->OnCooldownComplete.Add(this, &CrabClawsCooldownProgress::OnCooldownComplete);
}

void CrabClawsCooldownProgress::OnDestroy() {
    if (!crabClawsAttackCooldown) return;
    crabClawsAttackCooldown->OnCooldownStart.Remove(this, &CrabClawsCooldownProgress::OnCooldownStart);
    crabClawsAttackCooldown->OnCooldownComplete.Remove(this, &CrabClawsCooldownProgress::OnCooldownComplete);
}

void CrabClawsCooldownProgress::OnCooldownStart() {
    if (progressImage) {
        // The previous fill is ended before the image is reset, or two tweens could drive the same
        // image.
        fill.Kill();
        progressImage->SetFillAmount(0);
        // The fill takes the exact stat value while the cooldown ends on a whole tick: at 3.5 s
        // the gauge is full after 3.5 s but stays in view until the fourth second.
        fill = tween::Fill(progressImage, 1, crabClawsAttackCooldown->Cooldown().Value()).Ease(Ease::Linear);
    }
    if (content) content->SetActive(true);
}

void CrabClawsCooldownProgress::OnCooldownComplete() {
    if (content) content->SetActive(false);
}

void CrabClawsBuildingTabActivator::DescribeOperations(Operations& operations) {
    operations("ShowClaws", this, &CrabClawsBuildingTabActivator::ShowClaws);
}

void CrabClawsBuildingTabActivator::ShowClaws() {
    if (!list) return;
    // A second press, with the claws already in view, goes back to the top rather than doing nothing.
    constexpr float kAtTheBottom = 0.02f;
    // Position 1 is the top and 0 the bottom: from 0.5 the list goes to 0, and from 0.01 it goes
    // to 1. The small margin allows for a list that rests slightly above the bottom.
    list->SetVerticalPosition(list->VerticalPosition() <= kAtTheBottom ? 1 : 0);
}

void CrabClawsBuildingTabActivator::OnCreate() {
    // The market level is not asked here, so the tab can be usable before the claws themselves
    // run.
    const bool isActive = CrabClawsRemote::Read().isActive;
    if (button) button->SetInteractable(isActive);
    if (lockGo) lockGo->SetActive(!isActive);
}

}  // namespace zarv
