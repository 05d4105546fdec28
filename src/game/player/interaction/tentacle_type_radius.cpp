/*
 * Explains a missing upgrade in a timed pop-up when a catchable target is touched. The target's
 * type decides both whether a hint is due and which text and icon it gets.
 */
#include "game/player/interaction/tentacle_type_radius.h"

#include "engine/async/when.h"
#include "game/app/popups/global_text_info.h"
#include "game/economy/market/black_market_manager.h"
#include "game/player/tentacles/catchable.h"

namespace zarv {

void TentacleConditionInfo::Describe(Fields& fields) {
    fields("tentacleType", tentacleType)("upgradeIcon", upgradeIcon)("description", description);
    fields("onScreenDuration", onScreenDuration);
}

const TentacleConditionInfo* TentacleTypeInfoConfigs::GetInfo(TentacleType type) const {
    const auto found = std::ranges::find(infos, type, &TentacleConditionInfo::tentacleType);
    return found == infos.end() ? nullptr : &*found;
}

bool TentacleTypeRadius::HasUpgrade(TentacleType type) {
    // Only ghost targets need an upgrade: at level 0 they bring up the hint, from level 1 on they
    // do not. All other types pass without a look at the market.
    return type != TentacleType::GhostTentacle ||
           BlackMarketManager::GetUpgradeDetailLevel(BlackMarketUpgradeType::GhostTentacleCount) > 0;
}

void TentacleTypeRadius::OnTriggerEnter(Collider& other) {
    const ICatchable* target = other.Find<ICatchable>();
    // One hint runs at a time, and targets touched meanwhile are dropped, not queued.
    if (!target || !hint.IsDone() || HasUpgrade(target->GetTentacleType())) return;
    hint = Activate(target->GetTentacleType());
    // A task that is only kept says nothing of its failure until it is dropped.
    Run(AsTask(hint));
}

Task<> TentacleTypeRadius::Activate(TentacleType type) {
    auto* popUp = manager ? manager->TryGetInfo<GlobalTextInfoWithCountdown>() : nullptr;
    const TentacleConditionInfo* info = infoConfigs->GetInfo(type);
    // Without pop-up or matching info the task ends at once, so the next touch can try again.
    if (popUp && info) co_await popUp->Activate({info->upgradeIcon, info->description, info->onScreenDuration});
}

}  // namespace zarv
