/*
 * Keeps a row of counters in step with the wallet. While the component is enabled, wallet events
 * lead to `ShowChange`, which finds the counter by its currency and reads the present balance from
 * `EconomyManager`, since the events carry only a type. `UpdateListWith` changes which counters
 * exist, taking them from the object pool and giving them back to it.
 */
#include "game/economy/currency_ui/ui_currency_body.h"

#include <algorithm>

#include "engine/scene/object_pool.h"
#include "game/app/events/economy_events.h"
#include "game/app/events/hud_events.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"

namespace zarv {

void UICurrencyBody::Describe(Fields& fields) {
    fields("uiCurrencyPrefab", uiCurrencyPrefab)("uiCurrenciesParent", uiCurrenciesParent);
    fields("uiCurrencyList", uiCurrencyList);
}

void UICurrencyBody::OnEnable() {
    // Each of these has its `RemoveAll` in `OnDisable`, so a bar that is switched on again is not
    // subscribed twice.
    EventManager::Economy::OnCurrencyIncreased.Add(this, &UICurrencyBody::OnCurrencyIncreased);
    EventManager::Economy::OnCurrencyDecreased.Add(this, &UICurrencyBody::OnCurrencyDecreased);
    EventManager::HUD::OnUpgradeViewOpened.Add(this, &UICurrencyBody::InitialSettings);
}

void UICurrencyBody::OnDisable() {
    EventManager::Economy::OnCurrencyIncreased.RemoveAll(this);
    EventManager::Economy::OnCurrencyDecreased.RemoveAll(this);
    EventManager::HUD::OnUpgradeViewOpened.RemoveAll(this);
}

void UICurrencyBody::UpdateListWith(const std::vector<CurrencyType>& types) {
    // The predicate also gives an unwanted counter back to the pool, while its entry still refers
    // to it. A bar of A and B that is asked for B and C loses A here, keeps B and gets C at the
    // end.
    std::erase_if(uiCurrencyList, [&types](const UICurrencySettings& entry) {
        const bool unwanted = std::ranges::find(types, entry.type) == types.end();
        if (unwanted) ObjectPool::Despawn(entry.ui->GetObject());
        return unwanted;
    });
    for (const CurrencyType type : types) {
        // This also passes over a type that occurs twice in `types`, because its first occurrence
        // is in the list by then.
        if (GetUICurrencyByType(type)) continue;
        UICurrency& counter = ObjectPool::Spawn(uiCurrencyPrefab, uiCurrenciesParent.Get())->Require<UICurrency>();
        counter.SetIcon(GetSprite(type), type);
        uiCurrencyList.push_back({type, counter});
    }
    // A new counter has only its icon so far and gets its amount here.
    UpdateBody();
}

void UICurrencyBody::UpdateBody() {
    for (const UICurrencySettings& entry : uiCurrencyList) OnCurrencyIncreased(entry.type);
}

void UICurrencyBody::InitialSettings() {
    for (const auto& [type, counter] : uiCurrencyList) {
        counter->SetIcon(GetSprite(type), type);
        counter->UpdateText(EconomyManager::GetCurrencyAmount(type));
        // No time for a fade here, whereas `ShowChange` takes the counter's own `fadeDuration`.
        counter->Fade(0);
    }
}

void UICurrencyBody::ShowChange(CurrencyType type, bool increased) {
    UICurrency* counter = GetUICurrencyByType(type);
    if (!counter) return;
    counter->PunchIcon(increased);
    counter->PunchText(increased);
    counter->UpdateText(EconomyManager::GetCurrencyAmount(type));
    counter->Fade(counter->fadeDuration);
}

UICurrency* UICurrencyBody::GetUICurrencyByType(CurrencyType type) const {
    const auto entry = std::ranges::find(uiCurrencyList, type, &UICurrencySettings::type);
    return entry == uiCurrencyList.end() ? nullptr : entry->ui.Get();
}

Sprite UICurrencyBody::GetSprite(CurrencyType type) const {
    return CurrencyManager::GetIconByType(type);
}

Transform* UICurrencyBody::GetIconTransform(CurrencyType type) const {
    const UICurrency* counter = GetUICurrencyByType(type);
    return counter && counter->GetObject().ActiveSelf() ? counter->iconTransform.Get() : nullptr;
}

}  // namespace zarv
