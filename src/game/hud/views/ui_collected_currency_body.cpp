/*
 * Keeps a row of pooled entries, one for each showable currency that the player holds. Changes in
 * the economy lead to `Refresh`, which reads the current amount and adds, updates or removes the
 * entry, so the amounts shown come from `EconomyManager` and are not counted here.
 * `activeCollectedCurrencies` lists the entries on show, and each is found by its `type`.
 */
#include "game/hud/views/ui_collected_currency_body.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/scene/object_pool.h"
#include "engine/tween/tween.h"
#include "game/app/events/economy_events.h"
#include "game/app/events/quest_events.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {
namespace {

constexpr float kPunch = 0.25f;
constexpr float kPunchSeconds = 0.25f;

void ShowAmount(const UICollectedCurrency& entry, double amount) {
    entry.amount->SetText(ToCurrencyFormat(amount, 2, 1));
    Transform& icon = entry.icon->GetTransform();
    // A punch swings back to the scale it started from. Finishing the running one first keeps
    // quick changes from starting at a swollen scale and leaving the icon too large.
    tween::Complete(&icon);
    tween::PunchScale(icon, Vec3(kPunch), kPunchSeconds);
}

}  // namespace

void UICollectedCurrencyBody::Describe(Fields& fields) {
    fields("collectedCurrencyPrefab", collectedCurrencyPrefab)("parent", parent);
}

void UICollectedCurrencyBody::OnCreate() {
    EventManager::Quest::OnQuestAdded.Add(this, &UICollectedCurrencyBody::OnQuestAdded);
    EventManager::Quest::OnQuestUpdated.Add(this, &UICollectedCurrencyBody::OnQuestAdded);
    EventManager::Economy::OnCurrencyIncreased.Add(this, &UICollectedCurrencyBody::Refresh);
    EventManager::Economy::OnCurrencyDecreased.Add(this, &UICollectedCurrencyBody::Refresh);
    Run(Init());
}

Task<> UICollectedCurrencyBody::Init() {
    // The first fill reads the amounts from `EconomyManager`, so it waits until that is
    // constructed.
    co_await Until(EconomyManager::Constructed);
    CreateAllActiveUIs();
}

void UICollectedCurrencyBody::CreateAllActiveUIs() {
    // Returns the old entries first, so the new ones are spawned in the order of the enumeration.
    ClearUIs();
    for (const CurrencyType type : EnumValues<CurrencyType>()) Refresh(type);
}

void UICollectedCurrencyBody::ClearUIs() {
    // The list is emptied before the entries go back, so it never holds one that the pool may hand
    // out again.
    for (const auto& entry : std::exchange(activeCollectedCurrencies, {})) ObjectPool::Despawn(entry->GetObject());
}

void UICollectedCurrencyBody::Refresh(CurrencyType type) {
    if (!CurrencyManager::IsShowableOnCollectedUI(type)) return;

    const double amount = EconomyManager::GetCurrencyAmount(type);
    // An amount of 0 or less removes the entry: going from 5 to 0 takes it away, and from 0 to 3
    // brings it back.
    amount > 0 ? AddToUI(type, amount) : ClearFromUI(type);
}

void UICollectedCurrencyBody::AddToUI(CurrencyType type, double amount) {
    const auto entry = FindEntry(type);
    // `CreateUI` runs only when no entry was found, which keeps a currency from being listed
    // twice.
    ShowAmount(entry != activeCollectedCurrencies.end() ? **entry : CreateUI(type), amount);
}

void UICollectedCurrencyBody::ClearFromUI(CurrencyType type) {
    const auto entry = FindEntry(type);
    // Having no entry is normal: the first fill comes here for each showable currency the player
    // does not hold.
    if (entry == activeCollectedCurrencies.end()) return;
    // Must come before the erase, which makes the iterator invalid.
    ObjectPool::Despawn((*entry)->GetObject());
    activeCollectedCurrencies.erase(entry);
}

UICollectedCurrencyBody::Entries::iterator UICollectedCurrencyBody::FindEntry(CurrencyType type) {
    return std::ranges::find(activeCollectedCurrencies, type, [](const auto& each) { return each->type; });
}

UICollectedCurrency& UICollectedCurrencyBody::CreateUI(CurrencyType type) {
    auto& entry = ObjectPool::Spawn(collectedCurrencyPrefab, parent.Get())->Require<UICollectedCurrency>();
    // A pooled entry may still carry the type of its last use, and `FindEntry` goes by this field,
    // so it is set on every spawn.
    entry.type = type;
    entry.icon->SetSprite(CurrencyManager::GetIconByType(type));
    activeCollectedCurrencies.emplace_back(entry);
    // Refers to the spawned component and not to the vector's element, so it stays good when the
    // vector grows.
    return entry;
}

}  // namespace zarv
