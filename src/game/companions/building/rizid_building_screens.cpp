/*
 * Draws the building's upgrade rows, carries out a purchase, and shows the summon cooldown. Each
 * row looks up its table once and then reads the current level again at every refresh, so a redraw
 * is enough after a change. A purchase runs from the button through the level change and the
 * payment to OnUpgradePurchased, on which the building saves. The space canvas passes setup and
 * refresh on to its currency and upgrade layouts. The timer stands apart and follows Rizid's state
 * events alone.
 */
#include "game/companions/building/rizid_building_screens.h"

#include "game/app/events/economy_events.h"
#include "game/app/events/iap_shop_events.h"
#include "game/app/services/time_formatter.h"
#include "game/companions/companion/rizid_local_data.h"
#include "game/economy/panel/upgrade_texts.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

namespace {

constexpr Color kAffordable{1, 1, 1, 1};
constexpr Color kUnaffordable{0.5f, 0.5f, 0.5f, 1};
constexpr const char* kPurchaseSource = "Rizid_Building";
/// The second slot's container hides with it; any further slot keeps its container.
constexpr std::size_t kSlotWithOwnContainer = 1;

}  // namespace

std::string RizidBuildingUIUpgradeElement::GetColorHex(Color color) {
    return color.ToString();
}

void RizidBuildingUIUpgradeElement::Initialise(RizidBuildingLocalData& data) {
    _localData = &data;
    // Null when no table is configured for this type. The row then stays undrawn and can't be
    // bought, as the methods that read the table check for it first.
    _upgradeConfigs = RizidBuildingExtensions::GetUpgradeConfigByType(data.configs->upgrades, upgradeType);
    cost.button->OnClick.Add(this, &RizidBuildingUIUpgradeElement::OnPurchase);
}

void RizidBuildingUIUpgradeElement::OnDestroy() {
    // Takes back the handler added in Initialise, so that the button can't call a destroyed row.
    if (cost.button) cost.button->OnClick.RemoveAll(this);
}

// The icon and title come from the config and don't change with the level, so they are set here
// and left out of UpdateLayout.
void RizidBuildingUIUpgradeElement::InitialiseLayout() {
    if (!_upgradeConfigs) return;
    upgrade.icon->SetSprite(_upgradeConfigs->icon);
    upgrade.title->SetText(_upgradeConfigs->title);
    UpdateLayout();
}

void RizidBuildingUIUpgradeElement::UpdateLayout() {
    if (!_upgradeConfigs) return;
    UpdateDescription();
    UpdateCost();
}

// Formats by the kind of upgrade: an action time of 2.5 reads "2.5S.", while a cooldown goes
// through the time formatter.
std::string RizidBuildingUIUpgradeElement::ValueText(float value) const {
    switch (upgradeType) {
        case RizidBuildingUpgradeTypes::Damage: return ToCurrencyFormat(value, 2, 0);
        case RizidBuildingUpgradeTypes::ActionDuration: return fmt::format("{}S.", value);
        case RizidBuildingUpgradeTypes::CooldownDuration: return TimeFormatter::FormatTime(value);
    }
    // Reached only by a value outside the listed types.
    return {};
}

void RizidBuildingUIUpgradeElement::UpdateDescription() {
    const int level = Level();
    const int maxLevel = RizidBuildingExtensions::MaxLevel(_localData->configs->upgrades, upgradeType);
    // Throws if the level lies outside the table, so the saved levels must have been loaded and
    // clamped by now.
    const std::string now = ValueText(RizidBuildingExtensions::GetCurrentSettings(*_upgradeConfigs, level).value);
    // The next row is read only below the maximum: at the maximum there is none.
    std::optional<std::string> next;
    if (!IsMaxLevelReached()) next = ValueText(RizidBuildingExtensions::GetNextSettings(*_upgradeConfigs, level).value);
    upgrade.description->SetText(
        upgrade_texts::Description(UpgradeVoice::Shout, _upgradeConfigs->description, now, next));
    upgrade.progress->SetText(upgrade_texts::LevelText(UpgradeVoice::Shout, level, maxLevel));
}

void RizidBuildingUIUpgradeElement::UpdateCost() {
    Object& button = cost.button->GetObject();
    // At the maximum there is nothing left to buy. The button goes, and the price slots are left
    // untouched.
    if (IsMaxLevelReached()) {
        button.SetActive(false);
        return;
    }
    button.SetActive(true);
    const std::vector<CurrencyAmount>& price =
        RizidBuildingExtensions::GetCurrentSettings(*_upgradeConfigs, Level()).currencies;
    // Gathers the parts that found a slot; the button's tint is judged on these.
    std::vector<CurrencyAmount> displayed;
    // With three slots and a price of one part, slot 0 is filled, slot 1 is hidden along with its
    // container, and slot 2 is hidden while its container stays on.
    for (std::size_t i = 0; i < cost.currencies.size(); ++i) {
        UICurrencyElement& slot = *cost.currencies[i];
        Transform* container = slot.GetTransform().Parent();
        if (i < price.size()) {
            const CurrencyAmount& entry = price[i];
            slot.GetObject().SetActive(true);
            // An earlier, shorter price may have hidden the container, so it is switched on again
            // together with the slot.
            if (container) container->GetObject().SetActive(true);
            UpgradeRowPrice::ShowPart(slot, entry);
            displayed.push_back(entry);
            continue;
        }
        slot.GetObject().SetActive(false);
        if (container) container->GetObject().SetActive(i != kSlotWithOwnContainer);
    }
    if (auto* image = button.Find<Image>()) {
        // The tint only shows whether the price can be met. The button stays clickable, because a
        // click without enough currency leads to the top-up event.
        image->SetColor(EconomyManager::HasEnoughCurrencies(displayed) ? kAffordable : kUnaffordable);
    }
}

bool RizidBuildingUIUpgradeElement::IsMaxLevelReached() const {
    return RizidBuildingExtensions::DidMaxLevelled(_localData->configs->upgrades, upgradeType, Level());
}

bool RizidBuildingUIUpgradeElement::IsPurchaseAvailable() const {
    // The maximum is tested first, since the last row's price leads to no further level.
    if (!_upgradeConfigs || IsMaxLevelReached()) return false;
    return EconomyManager::HasEnoughCurrencies(
        RizidBuildingExtensions::GetCurrentSettings(*_upgradeConfigs, Level()).currencies);
}

// Lists the currencies the next level costs, each of them once; a finished or unconfigured line
// gives an empty list.
std::vector<CurrencyType> RizidBuildingUIUpgradeElement::CurrentPurchaseCurrencies() const {
    std::vector<CurrencyType> types;
    if (!_upgradeConfigs || IsMaxLevelReached()) return types;
    AddDistinctCurrencies(types, RizidBuildingExtensions::GetCurrentSettings(*_upgradeConfigs, Level()).currencies);
    return types;
}

/// The difference is announced before the level changes, and the level rises before the price is paid.
void RizidBuildingUIUpgradeElement::OnPurchase() {
    if (!_upgradeConfigs) return;
    const int level = Level();
    // Copied before the level rises. Looked up afterwards, the current row would be the next one,
    // and the player would pay for the wrong level.
    const std::vector<CurrencyAmount> price =
        RizidBuildingExtensions::GetCurrentSettings(*_upgradeConfigs, level).currencies;
    if (!IsPurchaseAvailable()) {
        // Without the means to buy, the price is handed to the shop's top-up event, and the level
        // and the wallet stay as they are.
        EventManager::IAPShop::OnIAPShopTopUpPurchaseWithCurrency.Invoke(price);
        return;
    }
    IncrementUpgradeLevel(level);
    EconomyManager::DecreaseCurrencies(price, kPurchaseSource);
    // Sent last, because the building saves on it and the record must already hold the new level.
    _localData->Events.OnUpgradePurchased.Invoke();
}

void RizidBuildingUIUpgradeElement::IncrementUpgradeLevel(int level) {
    // Both rows are read before anything changes. The level must be below the maximum, or the read
    // of the next row throws; OnPurchase has checked that.
    const float now = RizidBuildingExtensions::GetCurrentSettings(*_upgradeConfigs, level).value;
    const float next = RizidBuildingExtensions::GetNextSettings(*_upgradeConfigs, level).value;
    // Only the size of the change is passed on: 60 to 50 and 50 to 60 both give 10. A listener has
    // to know from the event which way the value moves.
    UpgradeEvent(std::abs(now - next));
    auto& saved = *_localData->data->upgrades;
    // Finds the entry in the shared record and edits it in place, so SaveData writes the change
    // without being handed it.
    const auto entry = std::ranges::find(saved, upgradeType, &RizidBuildingUpgradeData::type);
    if (entry == saved.end()) return;
    // Value and level change together, because GetValue returns the stored value without looking
    // at the table.
    entry->value = next;
    entry->level = level + 1;
}

void RizidBuildingUIUpgradeElement::UpgradeEvent(double difference) const {
    switch (upgradeType) {
        case RizidBuildingUpgradeTypes::CooldownDuration:
            RizidBuildingEvents::OnCooldownDurationDifferenceCalculated.Invoke(difference);
            break;
        case RizidBuildingUpgradeTypes::ActionDuration:
            RizidBuildingEvents::OnActionDurationDifferenceCalculated.Invoke(difference);
            break;
        // Damage is no duration, so no countdown has to move with it.
        case RizidBuildingUpgradeTypes::Damage: break;
    }
}

void RizidBuildingCanvasWorld::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("button", button)("icon", icon)("title", title)("hintIcon", hintIcon);
}

void RizidBuildingCanvasWorld::InitialiseCanvas() {
    // The icon and title are optional parts of this canvas, and nothing here depends on the level.
    if (icon) icon->SetSprite(_localData->configs->icon);
    if (title) title->SetText(_localData->configs->title);
}

void RizidBuildingCanvasSpace::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("currencyLayout", currencyLayout)("upgradeLayout", upgradeLayout)("title", title)("exitButton", exitButton);
}

void RizidBuildingCanvasSpace::Initialise(RizidBuildingLocalData& data) {
    _localData = &data;
    // The layouts get the shared data before InitialiseCanvas or UpdateCanvas asks them to draw
    // from it.
    currencyLayout->Initialise(data);
    upgradeLayout->Initialise(data);
    if (title) title->SetText(data.configs->title);
    exitButton->OnClick.Add(this, &RizidBuildingCanvasSpace::OnExitClick);
}

void RizidBuildingCanvasSpace::InitialiseCanvas() {
    currencyLayout->UpdateLayout();
    // The first drawing also sets the icons and titles; later refreshes go through UpdateCanvas,
    // which redraws just what can change.
    upgradeLayout->InitialiseLayout();
}

void RizidBuildingCanvasSpace::UpdateCanvas() {
    currencyLayout->UpdateLayout();
    upgradeLayout->UpdateLayout();
}

void RizidBuildingCanvasSpace::Dispose() {
    // Undoes the subscription made in Initialise. The upgrade rows drop theirs in their own
    // OnDestroy.
    exitButton->OnClick.RemoveAll(this);
}

void RizidBuildingUITimer::OnCreate() {
    // The event is shared and not tied to this timer, so OnDestroy has to remove the handler
    // again.
    CompanionSystem::RizidEvents::OnStateUpdated.Add(this, &RizidBuildingUITimer::HandleRizidStateUpdated);
}

void RizidBuildingUITimer::OnDestroy() {
    CompanionSystem::RizidEvents::OnStateUpdated.RemoveAll(this);
}

void RizidBuildingUITimer::HandleRizidStateUpdated(RizidStates state, const std::string& text) {
    // Only Cooldown shows the text; every other state hides it, and the text that came with the
    // event is dropped.
    if (state == RizidStates::Cooldown) {
        UpdateForCooldownState(text);
    } else {
        UpdateForAvailableState();
    }
}

void RizidBuildingUITimer::UpdateForCooldownState(const std::string& text) {
    SetSummonCooldownTextVisibility(true, text);
}

void RizidBuildingUITimer::UpdateForAvailableState() {
    SetSummonCooldownTextVisibility(false, "");
}

void RizidBuildingUITimer::SetSummonCooldownTextVisibility(bool visible, const std::string& text) {
    if (!summonCooldownText) return;
    summonCooldownText->GetObject().SetActive(visible);
    // Hiding also empties the text, so no old countdown is left in it.
    summonCooldownText->SetText(text);
}

}  // namespace zarv
