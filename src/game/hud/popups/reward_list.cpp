/*
 * Turns a list of currency amounts into pooled elements under a given parent, and holds the steps
 * that reward pop-ups share around it. A pop-up asks `IsShowableReward` first, fills its
 * `RewardList`, and on collection clears the list, flies the icons and reports the reward. The
 * elements belong to the object pool, so the list gives them back instead of destroying them.
 */
#include "game/hud/popups/reward_list.h"

#include <algorithm>

#include "engine/scene/object_pool.h"
#include "engine/tween/tween.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/widgets/collection_updater.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/framework/extensions/currency_format.h"
#include "game/player/controller/player_controller.h"

namespace zarv {
namespace {

constexpr int kIconsPerCurrency = 10;
constexpr float kPopSeconds = 0.35f;
constexpr float kPopInterval = 0.1f;

bool IsUnlimited(CurrencyType type) {
    // The name of the enumerator decides, so renaming a currency to or from `_infinite` changes
    // how its amount is shown.
    return EnumName(type).find("_infinite") != std::string::npos;
}

}  // namespace

void UIGlobalInfoElement::Show(const CurrencyAmount& reward) {
    icon->SetSprite(CurrencyManager::GetIconByType(reward.currencyType));
    amount->SetText(IsUnlimited(reward.currencyType) ? "∞" : "+" + ToCurrencyFormat(reward.currencyValue));
}

void RewardList::Show(const std::vector<CurrencyAmount>& currencies, const Template& element, Transform& parent) {
    Clear();
    for (const CurrencyAmount& reward : currencies) {
        Object& copy = *ObjectPool::Spawn(element, &parent);
        copy.Require<UIGlobalInfoElement>().Show(reward);
        elements.emplace_back(copy);

        // The new element is already counted, so the first waits 0.1 s and the third 0.3 s, which
        // ends its pop at 0.65 s.
        const float delay = kPopInterval * static_cast<float>(elements.size());
        tween::Scale(copy.GetTransform(), 1.f, kPopSeconds).From(0.0).Delay(delay).Ease(Ease::OutBack).Unscaled();
    }
}

void RewardList::Clear() {
    // The member is emptied before the loop, so a second call finds nothing to give back twice.
    for (const Ref<Object>& element : std::exchange(elements, {})) {
        // Killed before the object returns to the pool: a tween still waiting or running would go
        // on scaling it for its next user.
        tween::Kill(&element->GetTransform());
        ObjectPool::Despawn(*element);
    }
}

bool IsShowableReward(const std::vector<CurrencyAmount>& currencies) {
    // A single `nocurrency` entry refuses the whole reward, however many good ones stand beside
    // it.
    return !currencies.empty() &&
           std::ranges::count(currencies, CurrencyType::nocurrency, &CurrencyAmount::currencyType) == 0;
}

void FlyRewardToHud(const std::vector<CurrencyAmount>& currencies, CollectionUpdater& collectionUpdater) {
    for (const CurrencyAmount& reward : currencies) {
        // The number of icons does not depend on the amount: three entries make 30 flights,
        // whether they are worth 1 or 1000.
        for (int i = 0; i < kIconsPerCurrency; ++i) {
            collectionUpdater.CollectWithAnimation(PlayerController::GetPlayerPosition(), true, reward.currencyType);
        }
    }
}

void ReportRewardCollected(RewardCollectedType type, const std::string& source) {
    if (type != RewardCollectedType::None) RAnalytics::Economy::RewardCollected(type, source);
}

}  // namespace zarv
