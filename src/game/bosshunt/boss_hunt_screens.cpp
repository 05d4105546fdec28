#include "game/bosshunt/boss_hunt_screens.h"

#include "game/app/events/economy_events.h"
#include "game/app/events/iap_shop_events.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

namespace {

/// Green-yellow, for what the next level brings.
constexpr std::string_view kHighlight = "#ADFF2FFF";
constexpr const char* kPurchaseSource = "Boss_Hunt";

/// A reduction as the screen shows it: "-12.50%", and no reduction as "0%" rather than "-0%".
std::string Reduction(float value) {
    return value > 0 ? fmt::format("-{}%", ToCurrencyFormat(value, 2, 0)) : "0%";
}

}  // namespace

void BossHuntUICurrencyLayout::CheckCurrencies() {
    neededCurrencies = localData->hud->space->UpgradeLayout()->GetCurrentPurchaseCurrencies();
    currencyBody->UpdateListWith(neededCurrencies);
}

void BossHuntUICurrencyLayout::UpdateCurrencyUI() {
    for (const CurrencyType type : neededCurrencies) currencyBody->OnCurrencyIncreased(type);
}

void BossHuntUIInfoLayout::InitialiseLayout() {
    const BossHuntConfigs& configs = *localData->configs;
    huntIcon->SetSprite(configs.huntIcon);
    huntTitle->SetText(configs.huntInfoTitle);
    huntGoalInfo->SetText(configs.huntInfoGoal);
}

void BossHuntUIUpgradeElement::Initialise(BossHuntLocalData& data) {
    localData = &data;
    upgradeConfigs = BossHuntExtensions::GetUpgradeConfigByType(data.configs->upgrades, upgradeType);
    cost.button->OnClick.Add(this, [this] { OnPurchase(); });
}

void BossHuntUIUpgradeElement::InitialiseLayout() {
    if (!upgradeConfigs) return;
    upgrade.icon->SetSprite(upgradeConfigs->icon);
    upgrade.title->SetText(upgradeConfigs->title);
    UpdateLayout();
}

void BossHuntUIUpgradeElement::UpdateLayout() {
    if (!upgradeConfigs) return;
    UpdateDescription();
    UpdateCost();
}

bool BossHuntUIUpgradeElement::IsMaxed() const {
    return BossHuntExtensions::DidMaxLevelled(localData->configs->upgrades, upgradeType, Level());
}

const std::vector<CurrencyAmount>& BossHuntUIUpgradeElement::Price() const {
    return BossHuntExtensions::GetCurrentSettings(*upgradeConfigs, Level()).currencies;
}

void BossHuntUIUpgradeElement::UpdateDescription() {
    const int level = Level();
    const int maxLevel = BossHuntExtensions::MaxLevel(localData->configs->upgrades, upgradeType);
    const std::string now = Reduction(BossHuntExtensions::GetCurrentSettings(*upgradeConfigs, level).value);
    if (IsMaxed()) {
        upgrade.description->SetText(
            fmt::format("{} BY {}<color={}> (MAX)", upgradeConfigs->description, now, kHighlight));
    } else {
        const std::string next = Reduction(BossHuntExtensions::GetNextSettings(*upgradeConfigs, level).value);
        upgrade.description->SetText(
            fmt::format("{} FROM {} TO <color={}>{}</color>", upgradeConfigs->description, now, kHighlight, next));
    }
    upgrade.progress->SetText(fmt::format("<color={}>LEVEL {}/{}</color>", kHighlight, level, maxLevel));
}

void BossHuntUIUpgradeElement::UpdateCost() {
    Object& button = cost.button->GetObject();
    if (IsMaxed()) {
        button.SetActive(false);
        return;
    }
    button.SetActive(true);
    const std::vector<CurrencyAmount>& price = Price();
    for (std::size_t i = 0; i < cost.currencies.size(); ++i) {
        UICurrencyElement& element = *cost.currencies[i];
        element.GetObject().SetActive(i < price.size());
        if (i >= price.size()) continue;
        const CurrencyAmount& entry = price[i];
        if (element.icon) element.icon->SetSprite(CurrencyManager::GetIconByType(entry.currencyType));
        element.amount->SetText(ToCurrencyFormat(entry.currencyValue, 2, 0));
        element.amount->SetColor(EconomyManager::GetCurrencyColor(entry.currencyType, entry.currencyValue));
        if (auto* image = button.Find<Image>()) {
            image->SetColor(EconomyManager::GetButtonCurrencyColor(entry.currencyType, entry.currencyValue));
        }
    }
}

bool BossHuntUIUpgradeElement::IsPurchaseAvailable() const {
    // At the last level the row's price buys nothing.
    if (!upgradeConfigs || IsMaxed()) return false;
    return EconomyManager::HasEnoughCurrencies(Price());
}

std::vector<CurrencyType> BossHuntUIUpgradeElement::CurrentPurchaseCurrencies() const {
    std::vector<CurrencyType> types;
    if (!upgradeConfigs || IsMaxed()) return types;
    for (const CurrencyAmount& entry : Price()) {
        if (std::ranges::count(types, entry.currencyType) == 0) types.push_back(entry.currencyType);
    }
    return types;
}

void BossHuntUIUpgradeElement::OnPurchase() {
    if (!upgradeConfigs || IsMaxed()) return;
    const std::vector<CurrencyAmount> price = Price();
    if (!IsPurchaseAvailable()) {
        EventManager::IAPShop::OnIAPShopTopUpPurchaseWithCurrency.Invoke(price);
        return;
    }
    const int level = Level();
    const float value = BossHuntExtensions::GetNextSettings(*upgradeConfigs, level).value;
    auto& records = localData->data->upgrades;
    const auto record = std::ranges::find(records, upgradeType, &BossHuntUpgradeData::type);
    if (record != records.end()) {
        record->value = value;
        record->level = level + 1;
    }
    EconomyManager::DecreaseCurrencies(price, kPurchaseSource);
    localData->Events.Invoke_OnUpgradePurchased();
}

void BossHuntUIUpgradeLayout::Initialise(BossHuntLocalData& data) {
    for (const Ref<BossHuntUIUpgradeElement>& element : uiUpgradeElements) element->Initialise(data);
}

void BossHuntUIUpgradeLayout::InitialiseLayout() {
    for (const Ref<BossHuntUIUpgradeElement>& element : uiUpgradeElements) element->InitialiseLayout();
}

void BossHuntUIUpgradeLayout::UpdateLayout() {
    for (const Ref<BossHuntUIUpgradeElement>& element : uiUpgradeElements) element->UpdateLayout();
}

bool BossHuntUIUpgradeLayout::IsPurchaseAvailable() const {
    return std::ranges::any_of(
        uiUpgradeElements, [](const Ref<BossHuntUIUpgradeElement>& element) { return element->IsPurchaseAvailable(); });
}

std::vector<CurrencyType> BossHuntUIUpgradeLayout::GetCurrentPurchaseCurrencies() const {
    std::vector<CurrencyType> types;
    for (const Ref<BossHuntUIUpgradeElement>& element : uiUpgradeElements) {
        for (const CurrencyType type : element->CurrentPurchaseCurrencies()) {
            if (std::ranges::count(types, type) == 0) types.push_back(type);
        }
    }
    return types;
}

void BossHuntCanvasWorld::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("button", button)("huntIcon", huntIcon)("huntTitle", huntTitle)("hintIcon", hintIcon);
}

void BossHuntCanvasWorld::Initialise(BossHuntLocalData& data) {
    localData = &data;
    button->OnClick.Add(this, [this] { OnClick(); });
    EventManager::Economy::OnCurrencyIncreased.Add(this, [this](CurrencyType) { UpdateCanvas(); });
    EventManager::Economy::OnCurrencyDecreased.Add(this, [this](CurrencyType) { UpdateCanvas(); });
}

void BossHuntCanvasWorld::InitialiseCanvas() {
    huntIcon->SetSprite(localData->configs->huntIcon);
    huntTitle->SetText(localData->configs->huntTitle);
}

void BossHuntCanvasWorld::UpdateCanvas() {
    hintIcon->SetActive(localData->HasPurchasable());
}

void BossHuntCanvasWorld::OnClick() {
    if (localData->hud->space) localData->hud->space->SetView(true, true);
}

void BossHuntCanvasWorld::Dispose() {
    button->OnClick.RemoveAll(this);
    EventManager::Economy::OnCurrencyIncreased.RemoveAll(this);
    EventManager::Economy::OnCurrencyDecreased.RemoveAll(this);
}

void BossHuntCanvasSpace::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("currencyLayout", currencyLayout)("infoLayout", infoLayout)("upgradeLayout", upgradeLayout);
    fields("header", header)("exitButton", exitButton);
}

void BossHuntCanvasSpace::Initialise(BossHuntLocalData& data) {
    localData = &data;
    currencyLayout->Initialise(data);
    infoLayout->Initialise(data);
    upgradeLayout->Initialise(data);
    header->SetText(data.configs->huntTitle);
    exitButton->OnClick.Add(this, [this] { OnExit(); });
}

void BossHuntCanvasSpace::InitialiseCanvas() {
    currencyLayout->UpdateLayout();
    infoLayout->InitialiseLayout();
    upgradeLayout->InitialiseLayout();
}

void BossHuntCanvasSpace::UpdateCanvas() {
    currencyLayout->UpdateLayout();
    upgradeLayout->UpdateLayout();
}

void BossHuntCanvasSpace::Dispose() {
    exitButton->OnClick.RemoveAll(this);
}

void BossHuntHUD::Initialise(BossHuntLocalData& localData) {
    if (world) world->Initialise(localData);
    if (space) space->Initialise(localData);
}

void BossHuntHUD::InitialiseCanvas() {
    if (world) world->InitialiseCanvas();
    if (space) space->InitialiseCanvas();
}

void BossHuntHUD::UpdateCanvas() {
    if (world) world->UpdateCanvas();
    if (space) space->UpdateCanvas();
}

void BossHuntHUD::Dispose() {
    if (world) world->Dispose();
    if (space) space->Dispose();
}

}  // namespace zarv
