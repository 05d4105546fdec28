/*
 * Shows the stomach's state from events and keeps its own copies of the maximum and of the units
 * in use. A capacity event replaces the used units and the currency rows, a stat event replaces
 * the maximum, and both redraw the bar and its label. The room between the two copies also decides
 * when a refusal message comes down early; otherwise its timer removes it.
 */
#include "game/player/stomach/ui_capacity.h"

#include "engine/core/numbers.h"
#include "engine/scene/object_pool.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"
#include "game/app/events/economy_events.h"
#include "game/app/events/upgrade_events.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"
#include "game/framework/time_methods.h"
#include "game/player/stat_value.h"
#include "game/player/stomach/capacity_manager.h"

namespace zarv {

namespace {

constexpr float kFillSeconds = 0.2f;
constexpr float kNoSpaceSeconds = 2;
constexpr int kLargestCapacityWithLongLabel = 10000;

}  // namespace

void UICapacity::Describe(Fields& fields) {
    fields("capacityFillImage", capacityFillImage)("capacityText", capacityText)("maxCapacity", fullMark);
    fields("noSpaceGo", noSpaceGo)("noSpaceIcon", noSpaceIcon)("noSpaceText", noSpaceText);
    fields("noSpaceRoomText", noSpaceRoomText);
    fields("rowTemplate", rowTemplate)("currencyUIContainer", currencyUIContainer);
}

void UICapacity::Construct() {
    EventManager::Upgrade::OnStatUpdated.Add(this, &UICapacity::OnStatUpdated);
    EventManager::Economy::OnCapacityUpdated.Add(this, &UICapacity::OnCapacityUpdated);
    EventManager::Economy::OnToggleFullCapacity.Add(this, &UICapacity::OnToggleFullCapacity);
    EventManager::Economy::OnNoSpace.Add(this, &UICapacity::OnNoSpace);
    // Sets the maximum before the saved load is shown. The load is read from the save here because
    // `CapacityManager` fills its own state only a frame after its construction.
    OnStatUpdated(StatName::CargoCapacity);
    HideNoSpace();
    fullMark->SetActive(false);
    const std::shared_ptr<CollectedCurrency> saved = EconomyManager::GetCollectedCurrency();
    OnCapacityUpdated(saved->currencyDrops, saved->capacity);
}

void UICapacity::OnCapacityUpdated(const std::vector<CurrencyAmount>& drops, int usedCapacity) {
    // Has to be worked out before the count changes. A sale at 143 of 150 raises the room from 7
    // to 150 and takes the message down; eating lowers the room and leaves it up.
    const int roomBefore = maxCapacity - currentCapacity;
    currentCapacity = usedCapacity;
    HideNoSpaceOnMoreRoomThan(roomBefore);
    std::vector<CurrencyAmount> carried = drops;
    // `CapacityManager` keeps emptied currencies listed at 0, and those must not hold a row.
    std::erase_if(carried, [](const CurrencyAmount& drop) { return drop.currencyValue == 0; });
    RemoveRowsOtherThan(carried);
    for (const auto& [type, amount] : carried) RowOf(type).amount->SetText(ToCurrencyFormat(amount));
    ReloadCapacityTextAndImage();
}

void UICapacity::RemoveRowsOtherThan(const std::vector<CurrencyAmount>& drops) {
    std::erase_if(collectedCurrencies, [&](const Ref<UICollectedCurrency>& row) {
        if (std::ranges::count(drops, row->type, &CurrencyAmount::currencyType) > 0) return false;
        // The object goes back to the pool while the list still refers to it; returning true then
        // drops that reference.
        ObjectPool::Despawn(row->GetObject());
        return true;
    });
}

UICollectedCurrency& UICapacity::RowOf(CurrencyType type) {
    for (const Ref<UICollectedCurrency>& row : collectedCurrencies) {
        if (row->type == type) return *row;
    }
    UICollectedCurrency& row =
        ObjectPool::Spawn(rowTemplate, currencyUIContainer.Get())->Require<UICollectedCurrency>();
    // A spawned row may have served another currency before, so its type and icon are set anew.
    // The caller sets the amount.
    row.type = type;
    row.icon->SetSprite(CurrencyManager::GetIconByType(type));
    collectedCurrencies.emplace_back(row);
    return row;
}

void UICapacity::ReloadCapacityTextAndImage() {
    const float fill = InverseLerp(0, static_cast<float>(maxCapacity), static_cast<float>(currentCapacity));
    // Stops a fill still under way, so that two tweens do not drive the same image.
    tween::Kill(capacityFillImage.Get());
    tween::Fill(capacityFillImage, fill, kFillSeconds);
    capacityText->SetText(fmt::format("{} ({}/{})", maxCapacity <= kLargestCapacityWithLongLabel ? "CAPACITY" : "CAP.",
                                      ToCurrencyFormat(currentCapacity), ToCurrencyFormat(maxCapacity)));
}

void UICapacity::OnNoSpace(bool needsUpgrade) {
    // A message already up keeps its text and its timer, however many catches are refused
    // meanwhile.
    if (noSpaceGo->ActiveSelf()) return;
    noSpaceText->SetText(needsUpgrade ? "UPGRADE STOMACH CAPACITY!" : "STOMACH IS FULL!");
    noSpaceIcon->SetActive(needsUpgrade);
    // At 143 of 150 the stomach is full for this catch only: the line under the message says so.
    const int room = maxCapacity - currentCapacity;
    const bool hasRoom = !needsUpgrade && room > 0;
    if (noSpaceRoomText) {
        noSpaceRoomText->GetObject().SetActive(hasRoom);
        if (hasRoom)
            noSpaceRoomText->SetText(fmt::format("ROOM FOR {}, THIS ONE NEEDS {}", ToCurrencyFormat(room),
                                                 ToCurrencyFormat(CapacityManager::LastRefusedCapacity())));
    }
    noSpaceGo->SetActive(true);
    // If message 1 goes up at 0 s and a sale hides it at 1 s, message 2 may go up at 1.5 s. The
    // first timer fires at 2 s, finds 2 instead of 1 and does nothing; the second takes its own
    // message down at 3.5 s.
    const int shown = ++noSpaceShown;
    TimeMethods::CallMethodWithDelay(WhileAlive(this,
                                                [this, shown] {
                                                    if (shown == noSpaceShown) HideNoSpace();
                                                }),
                                     kNoSpaceSeconds, GetObject());
}

void UICapacity::HideNoSpace() {
    noSpaceGo->SetActive(false);
    noSpaceIcon->SetActive(false);
}

void UICapacity::HideNoSpaceOnMoreRoomThan(int roomBefore) {
    if (maxCapacity - currentCapacity > roomBefore) HideNoSpace();
}

void UICapacity::OnStatUpdated(StatName stat) {
    if (stat != StatName::CargoCapacity) return;
    const int roomBefore = maxCapacity - currentCapacity;
    // Reads the stat itself, not `CapacityManager::MaxCapacity`, so it does not matter which of
    // the two hears of the upgrade first.
    maxCapacity = Saturate<int>(StatValue(stat));
    HideNoSpaceOnMoreRoomThan(roomBefore);
    ReloadCapacityTextAndImage();
}

}  // namespace zarv
