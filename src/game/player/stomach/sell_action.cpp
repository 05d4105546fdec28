/*
 * Turns contact with a base into a delivery. If an energy system sits beside this component and is
 * running, the load goes to its cells; otherwise an event asks `CapacityManager` to sell it.
 */
#include "game/player/stomach/sell_action.h"

#include "game/app/bridges/feedback.h"
#include "game/app/events/economy_events.h"
#include "game/app/startup/r_rate_us.h"
#include "game/app/startup/r_version_checker.h"
#include "game/player/interaction/activity_radii.h"
#include "game/player/stomach/capacity_manager.h"
#include "game/player/stomach/energy_drop.h"

namespace zarv {

namespace {

// Must run before the load is handed over: it stays silent for an empty stomach, and a sale brings
// the count to 0.
void AcknowledgeDelivery(SFXType sound) {
    if (CapacityManager::CurrentCapacity() == 0) return;
    Feedback::PlaySFX(sound);
    Feedback::Haptic(HapticPreset::SoftImpact);
    if (RVersionChecker::IsVersionUpdated()) RRateUs::RequestReview();
}

}  // namespace

void SellAction::OnTriggerEnter(Collider& other) {
    if (other.GetObject().Tag() != kBaseTag) return;
    const Vec3 position = GetTransform().Position();
    // May be null, in which case the load is sold.
    IEnergyDrop* energy = Find<IEnergyDrop>();
    if (energy && energy->OnRunning()) {
        AcknowledgeDelivery(energy->CurrentEnergyAmount() < 1 ? SFXType::out_of_energy : SFXType::sell_fishbone);
        energy->DropCapacity(other, position);
    } else {
        AcknowledgeDelivery(SFXType::sell_fishbone);
        EventManager::Economy::OnSellAllDrops.Invoke(position);
    }
}

}  // namespace zarv
