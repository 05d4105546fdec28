#include "game/companions/building/rizid_building_screens.h"

#include "game/app/events/economy_events.h"
#include "game/app/events/iap_shop_events.h"
#include "game/app/services/time_formatter.h"
#include "game/companions/companion/rizid_local_data.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

namespace {

constexpr Color kGreenYellow{173 / 255.f, 1, 47 / 255.f, 1};
constexpr Color kAffordable{1, 1, 1, 1};
constexpr Color kUnaffordable{0.5f, 0.5f, 0.5f, 1};
constexpr const char* kPurchaseSource = "Rizid_Building";
/// The second slot's container hides with it; any further slot keeps its container.
constexpr std::size_t kSlotWithOwnContainer = 1;

int ToByte(float channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

}  // namespace

void RizidBuildingUICurrencyLayout::CheckCurrencies() {
    _neededCurrencies = _localData->hud->space->UpgradeLayout()->GetCurrentPurchaseCurrencies();
    currencyBody->UpdateListWith(_neededCurrencies);
}

void RizidBuildingUICurrencyLayout::UpdateCurrencyUI() {
    for (const CurrencyType type : _neededCurrencies) currencyBody->OnCurrencyIncreased(type);
}

std::string RizidBuildingUIUpgradeElement::GetColorHex(Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
}

void RizidBuildingUIUpgradeElement::Initialise(RizidBuildingLocalData& data) {
    _localData = &data;
    _upgradeConfigs = RizidBuildingExtensions::GetUpgradeConfigByType(data.configs->upgrades, upgradeType);
    cost.button->OnClick.Add(this, &RizidBuildingUIUpgradeElement::OnPurchase);
}

void RizidBuildingUIUpgradeElement::OnDestroy() {
    if (cost.button) cost.button->OnClick.RemoveAll(this);
}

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

std::string RizidBuildingUIUpgradeElement::ValueText(float value) const {
    switch (upgradeType) {
        case RizidBuildingUpgradeTypes::Damage: return ToCurrencyFormat(value, 2, 0);
        case RizidBuildingUpgradeTypes::ActionDuration: return fmt::format("{}S.", value);
        case RizidBuildingUpgradeTypes::CooldownDuration: return TimeFormatter::FormatTime(value);
    }
    return {};
}

void RizidBuildingUIUpgradeElement::UpdateDescription() {
    const int level = Level();
    const int maxLevel = RizidBuildingExtensions::MaxLevel(_localData->configs->upgrades, upgradeType);
    const std::string colour = GetColorHex(kGreenYellow);
    const std::string now = ValueText(RizidBuildingExtensions::GetCurrentSettings(*_upgradeConfigs, level).value);
    // The next row is read only below the maximum: at the maximum there is none.
    if (IsMaxLevelReached()) {
        upgrade.description->SetText(
            fmt::format("{} BY {}<color={}> (MAX)", _upgradeConfigs->description, now, colour));
    } else {
        const std::string next = ValueText(RizidBuildingExtensions::GetNextSettings(*_upgradeConfigs, level).value);
        upgrade.description->SetText(
            fmt::format("{} FROM {} TO <color={}>{}</color>", _upgradeConfigs->description, now, colour, next));
    }
    upgrade.progress->SetText(fmt::format("<color={}>LEVEL {}/{}</color>", colour, level, maxLevel));
}

void RizidBuildingUIUpgradeElement::UpdateCost() {
    Object& button = cost.button->GetObject();
    if (IsMaxLevelReached()) {
        button.SetActive(false);
        return;
    }
    button.SetActive(true);
    const std::vector<CurrencyAmount>& price =
        RizidBuildingExtensions::GetCurrentSettings(*_upgradeConfigs, Level()).currencies;
    std::vector<CurrencyAmount> displayed;
    for (std::size_t i = 0; i < cost.currencies.size(); ++i) {
        UICurrencyElement& slot = *cost.currencies[i];
        Transform* container = slot.GetTransform().Parent();
        if (i < price.size()) {
            const CurrencyAmount& entry = price[i];
            slot.GetObject().SetActive(true);
            if (container) container->GetObject().SetActive(true);
            if (slot.icon) slot.icon->SetSprite(CurrencyManager::GetIconByType(entry.currencyType));
            slot.amount->SetText(ToCurrencyFormat(entry.currencyValue, 2, 0));
            slot.amount->SetColor(EconomyManager::GetCurrencyColor(entry.currencyType, entry.currencyValue));
            displayed.push_back(entry);
            continue;
        }
        slot.GetObject().SetActive(false);
        if (container) container->GetObject().SetActive(i != kSlotWithOwnContainer);
    }
    if (auto* image = button.Find<Image>()) {
        image->SetColor(EconomyManager::HasEnoughCurrencies(displayed) ? kAffordable : kUnaffordable);
    }
}

bool RizidBuildingUIUpgradeElement::IsMaxLevelReached() const {
    return RizidBuildingExtensions::DidMaxLevelled(_localData->configs->upgrades, upgradeType, Level());
}

bool RizidBuildingUIUpgradeElement::IsPurchaseAvailable() const {
    if (!_upgradeConfigs || IsMaxLevelReached()) return false;
    return EconomyManager::HasEnoughCurrencies(
        RizidBuildingExtensions::GetCurrentSettings(*_upgradeConfigs, Level()).currencies);
}

std::vector<CurrencyType> RizidBuildingUIUpgradeElement::CurrentPurchaseCurrencies() const {
    std::vector<CurrencyType> types;
    if (!_upgradeConfigs || IsMaxLevelReached()) return types;
    for (const CurrencyAmount& entry :
         RizidBuildingExtensions::GetCurrentSettings(*_upgradeConfigs, Level()).currencies) {
        if (std::ranges::count(types, entry.currencyType) == 0) types.push_back(entry.currencyType);
    }
    return types;
}

/// The difference is announced before the level changes, and the level rises before the price is paid.
void RizidBuildingUIUpgradeElement::OnPurchase() {
    if (!_upgradeConfigs) return;
    const int level = Level();
    const std::vector<CurrencyAmount> price =
        RizidBuildingExtensions::GetCurrentSettings(*_upgradeConfigs, level).currencies;
    if (!IsPurchaseAvailable()) {
        EventManager::IAPShop::OnIAPShopTopUpPurchaseWithCurrency.Invoke(price);
        return;
    }
    IncrementUpgradeLevel(level);
    EconomyManager::DecreaseCurrencies(price, kPurchaseSource);
    _localData->Events.OnUpgradePurchased.Invoke();
}

void RizidBuildingUIUpgradeElement::IncrementUpgradeLevel(int level) {
    const float now = RizidBuildingExtensions::GetCurrentSettings(*_upgradeConfigs, level).value;
    const float next = RizidBuildingExtensions::GetNextSettings(*_upgradeConfigs, level).value;
    UpgradeEvent(std::abs(now - next));
    auto& saved = *_localData->data->upgrades;
    const auto entry = std::ranges::find(saved, upgradeType, &RizidBuildingUpgradeData::type);
    if (entry == saved.end()) return;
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
        case RizidBuildingUpgradeTypes::Damage: break;
    }
}

void RizidBuildingUIUpgradeLayout::Initialise(RizidBuildingLocalData& data) {
    for (const Ref<RizidBuildingUIUpgradeElement>& element : uiUpgradeElements) element->Initialise(data);
}

void RizidBuildingUIUpgradeLayout::IterateUpgradeElements(void (RizidBuildingUIUpgradeElement::*action)()) {
    for (const Ref<RizidBuildingUIUpgradeElement>& element : uiUpgradeElements) ((*element).*action)();
}

bool RizidBuildingUIUpgradeLayout::IsPurchaseAvailable() const {
    return std::ranges::any_of(uiUpgradeElements, [](const Ref<RizidBuildingUIUpgradeElement>& element) {
        return element->IsPurchaseAvailable();
    });
}

std::vector<CurrencyType> RizidBuildingUIUpgradeLayout::GetCurrentPurchaseCurrencies() const {
    std::vector<CurrencyType> types;
    for (const Ref<RizidBuildingUIUpgradeElement>& element : uiUpgradeElements) {
        for (const CurrencyType type : element->CurrentPurchaseCurrencies()) {
            if (std::ranges::count(types, type) == 0) types.push_back(type);
        }
    }
    return types;
}

void RizidBuildingCanvasWorld::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("button", button)("icon", icon)("title", title)("hintIcon", hintIcon);
}

void RizidBuildingCanvasWorld::Initialise(RizidBuildingLocalData& data) {
    _localData = &data;
    button->OnClick.Add(this, &RizidBuildingCanvasWorld::OnClicked);
    EventManager::Economy::OnCurrencyIncreased.Add(this, [this](CurrencyType) { UpdateCanvas(); });
    EventManager::Economy::OnCurrencyDecreased.Add(this, [this](CurrencyType) { UpdateCanvas(); });
}

void RizidBuildingCanvasWorld::InitialiseCanvas() {
    if (icon) icon->SetSprite(_localData->configs->icon);
    if (title) title->SetText(_localData->configs->title);
}

void RizidBuildingCanvasWorld::UpdateCanvas() {
    hintIcon->SetActive(_localData->HasPurchasable());
}

void RizidBuildingCanvasWorld::OnClicked() {
    if (_localData->hud->space) _localData->hud->space->SetView(true, true);
}

void RizidBuildingCanvasWorld::Dispose() {
    button->OnClick.RemoveAll(this);
    EventManager::Economy::OnCurrencyIncreased.RemoveAll(this);
    EventManager::Economy::OnCurrencyDecreased.RemoveAll(this);
}

void RizidBuildingCanvasSpace::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("currencyLayout", currencyLayout)("upgradeLayout", upgradeLayout)("title", title)("exitButton", exitButton);
}

void RizidBuildingCanvasSpace::Initialise(RizidBuildingLocalData& data) {
    _localData = &data;
    currencyLayout->Initialise(data);
    upgradeLayout->Initialise(data);
    if (title) title->SetText(data.configs->title);
    exitButton->OnClick.Add(this, &RizidBuildingCanvasSpace::OnExitClick);
}

void RizidBuildingCanvasSpace::InitialiseCanvas() {
    currencyLayout->UpdateLayout();
    upgradeLayout->InitialiseLayout();
}

void RizidBuildingCanvasSpace::UpdateCanvas() {
    currencyLayout->UpdateLayout();
    upgradeLayout->UpdateLayout();
}

void RizidBuildingCanvasSpace::Dispose() {
    exitButton->OnClick.RemoveAll(this);
}

void RizidBuildingHUD::Initialise(RizidBuildingLocalData& localData) {
    if (world) world->Initialise(localData);
    if (space) space->Initialise(localData);
}

void RizidBuildingHUD::InitialiseCanvas() {
    if (world) world->InitialiseCanvas();
    if (space) space->InitialiseCanvas();
}

void RizidBuildingHUD::UpdateCanvas() {
    if (world) world->UpdateCanvas();
    if (space) space->UpdateCanvas();
}

void RizidBuildingHUD::Dispose() {
    if (world) world->Dispose();
    if (space) space->Dispose();
}

void RizidBuildingUITimer::OnCreate() {
    CompanionSystem::RizidEvents::OnStateUpdated.Add(this, &RizidBuildingUITimer::HandleRizidStateUpdated);
}

void RizidBuildingUITimer::OnDestroy() {
    CompanionSystem::RizidEvents::OnStateUpdated.RemoveAll(this);
}

void RizidBuildingUITimer::HandleRizidStateUpdated(RizidStates state, const std::string& text) {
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
    summonCooldownText->SetText(text);
}

}  // namespace zarv
